// Moving the nodes of a grid column to a new bed level below its fixed top.
#pragma once

// The depth measure of the minimum column depth: the half cell lengths
// m_dist_x[i][ynumber/2+1][znumber], i = 2..xnumber, summed and divided by
// xnumber (m). The bed routines take a fraction of it as d_min.
double columnDepthMeasure();

// Re-spaces node column (i, j) to the bed level zval[i][j][0] below its top
// node zval[i][j][znumber], which stays: every node keeps its relative place
// between bed node and top. Where the water above the bed would be thinner
// than dmin, the bed node goes to dmin below the top instead (the bed level
// itself stays).
void respaceColumn(int i, int j, double dmin);
