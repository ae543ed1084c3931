// Line-by-line tridiagonal solver of the current equation.
#pragma once

// One call solves every i-line, then every j-line, then every k-line of the
// inner cells, each by the tridiagonal recurrence in pt and qt, and updates
// the field `f` in place. Returns 0; callers ignore it.
int WaterTDMA();
