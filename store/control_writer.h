// Writers of control files in the syntax the control-file reader accepts.
#pragma once

// Writes "control.new" from the parameters the store holds now. When the file
// cannot be created it says so in mc_message and returns.
void writeControl();

// Writes a minimal "control" for a new project (title, sizes, an even vertical
// distribution, water level and solver defaults); sets zdistrib, initnumber
// and initarray. Ends the process when the file cannot be created.
void writeControlMin();
