#pragma once

// Where secrets linger after the code that used them has wiped its own buffers: in the vector
// registers (saved to the stack by the next signal or lazily bound call, and written into a
// core's register notes) and in the stack below the current frame.

// Zeroes every vector register the processor has (x86-64: xmm/ymm/zmm 0-31); elsewhere nothing.
void WipeVectorRegisters();

// Zeroes the stack below the caller's frame, as deep as a run's calls go, and the vector
// registers.
void WipeStackBelow();
