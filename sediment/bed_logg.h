// Restart of earlier bed changes from "loggfil.pre", a copy of the bed-change
// log "loggfil".
#pragma once

// Applies every block of "loggfil.pre" in file order to the bed levels
// zval[i][j][0] and re-spaces the node columns; sets stime, bedlevchange[0]
// and bedgrain from the records. The caller recomputes the metric.
void bed_logg();
