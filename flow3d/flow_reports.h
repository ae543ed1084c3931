// Reports of the flow driver: which iterations log, the time-series file
// "timeo", the debug dump of single cells, the specific-energy line and the
// force log "forcelog".
#pragma once

// FlagPrint for the current Iter: 0 when this outer iteration reports (every
// PrintIterBoogie iterations, or every `period`).
void setFlagPrint();
void setFlagPrint(int period);

// How a driver reports a "timeo" that cannot be opened before the process
// ends with -3: only to the fatal report, or with a line in "boogie".
enum class TimeoFailure { unlogged, logged };

// Empties "timeo" (exit -3 when it cannot be created).
void emptyTimeo(TimeoFailure failure = TimeoFailure::unlogged);

// Appends one "timeo" line when Iter is a multiple of PrintIterTime and stime
// has reached the first record's time. withTemp: the letter t (temperature) is
// known to the calling driver. Shared by the flow, sediment and quality drivers.
void writeTimeoLine(bool withTemp);

// The items a "timeo" line holds: the flow's letters (t only where the driver
// knows the temperature), or only the water-quality letter q.
enum class TimeoItems { flow, flowWithTemp, components };

// Appends one "timeo" line now, without the rhythm tests: "%10.4e " stime, then
// "%10.6e " per item of record timeoRecord() that `items` holds, then "\n".
// Exit -3 when "timeo" cannot be opened.
void appendTimeoLine(TimeoItems items, TimeoFailure failure = TimeoFailure::unlogged);

// The record of TimePrint whose items a "timeo" line holds at the current
// stime: the first whose time is at or below stime, else the last.
int timeoRecord();

// Debug dump of every DebugDump record of the current Equation into "boogie";
// the depth-averaged one reads the column values at k = 0.
void writeDebugDump();
void writeDebugDump2D();

// "Specifice energy for section %d = %e" of cross-section SpecEnergy, over
// the levels 2..znumber, or over the column faces at k = 0 when `averaged`.
void writeSpecificEnergy(bool averaged = false);

// Pressure forces on the OutBlock boxes into "forcelog": over each box's
// levels, or from the column values at k = 0 when `averaged`.
void writeForceLog(bool averaged = false);
