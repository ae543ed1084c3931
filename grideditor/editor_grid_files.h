// The grid files of the grid editor: a modified grid read from
// "koordina.mod", and the edited grid written as "koordina".
#pragma once

// Reads "koordina.mod" in the grid-file layout of the model (five values a
// line with a free surface, six with a closed top) until a line does not
// read whole or 5 xnumber ynumber lines are read. A line for a node in
// 1..xnumber+1, 1..ynumber+1 sets x, y, zval[0] = the bed and the levels by
// zdistrib: with a free surface k = 1..znumber-1 between the bed and the
// surface zval[znumber] (which stays), with a closed top k = 1..znumber
// between the bed and the top of the line. Other lines are skipped. The
// geometry is not recomputed. False when the file cannot be opened.
bool readKoordinaMod();

// Writes "koordina" from the grid (i outer, j inner). False when it cannot be
// created.
bool writeKoordina();
