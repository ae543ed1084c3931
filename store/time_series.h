// The time-series input file "timei": output times with their cells and
// variables (O data sets -> TimePrint) and boundary values in time (I data
// sets -> TimeIn, with the inflow concentrations in Cinn).
#pragma once

// Error codes of ReadTimes (0: read, or no "timei").
enum TimeiCode : int {
  kTimeiOHeader = 1,       // O: too few numbers or over 25 items
  kTimeiONegative = 2,     // O: negative time
  kTimeiODecreasing = 3,   // O: time below the previous O
  kTimeiCell = 4,          // O item: cell index outside the grid
  kTimeiLetter = 5,        // O item: unknown variable letter
  kTimeiSize = 6,          // O item c: sediment size outside 0..lnumber
  kTimeiOFull = 7,         // a 21st O data set
  kTimeiIValues = 8,       // I: too few numbers or negative time
  kTimeiIDecreasing = 9,   // I: time below the previous I
  kTimeiConc = 10,         // I: too few inflow concentrations
  kTimeiIFull = 11,        // a 201st I data set
  kTimeiComponent = 17,    // O item q: component outside 0..NoComponents-1
};

// Reads "timei" into TimePrint, TimeIn and Cinn (the counts start at 0).
// 0 when read or when the file does not exist; else the code of the first
// error, after a status line and a log line.
int ReadTimes();
