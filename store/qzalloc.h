// Allocation of the store's grid-sized arrays.
#pragma once

// Creates every array that the current options need and that is still null.
// 0 on success; -1 when the log cannot be opened or memory runs out.
// Ends the process with -2 when znumber+2 exceeds 99.
int qzalloc();

// Marks every array as not allocated (program start).
void SetArraysZero();

// Outer extent of the block qzalloc made for the array whose pointer global
// lies at `global` (&comp: the components it holds); 0 when qzalloc made none
// or the global points elsewhere now.
int allocatedExtent(const void *global);

// Components that both NoComponents names and comp holds: a NoComponents
// raised after the allocation does not reach past the block.
int componentsInUse();

// Bytes one qzalloc call may take; negative: no limit. Lets tests run out of memory.
inline long qzallocMemoryLimit = -1;
