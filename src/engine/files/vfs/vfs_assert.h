// Caller errors inside the file system (a null path or name) are reported,
// naming the argument, and the operation answers its failure value.
// Safe on any thread.
#pragma once

// Writes "Assertion failed: <argument>" to the standard error stream.
void VfsAssert(const char* argument);
