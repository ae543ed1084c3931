// The porosity file "porosity": per cell the porosity profile of the bed
// roughness estimated from the survey points of "geodata"; log "boogie.por",
// created anew on each run.
#pragma once

// Writes one "P" record per cell i = 2..xnumber, j = 2..ynumber. 0 when
// "porosity" was written, -1 otherwise (a previous "porosity" is then kept).
int porbed();
