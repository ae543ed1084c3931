// Allocation of the store's grid-sized arrays.
#pragma once

// Creates every array that the current options need and that is still null.
// 0 on success; -1 when the log cannot be opened or memory runs out.
// Ends the process with -2 when znumber+2 exceeds 99.
int qzalloc();

// Marks every array as not allocated (program start).
void SetArraysZero();

// Bytes one qzalloc call may take; negative: no limit. Lets tests run out of memory.
inline long qzallocMemoryLimit = -1;
