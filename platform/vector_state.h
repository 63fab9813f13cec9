#pragma once
// The upper halves of the processor's vector registers (AVX). Qt's vectorised fills and
// painting leave them in use; the program's own code and the maths library, built for
// the baseline x86-64 instruction set, then pay a transition penalty on every vector
// instruction, on some processors a slowdown of ten times and more, until the halves
// are cleared. A thread inherits the state of the thread that starts it.
//
// The platform clears the state wherever control goes back from Qt to the program's
// code: at the start of every thread it starts; on return from every operation of the
// raster surface, from every call carried out on the GUI thread, from dialog and file
// chooser shows; and before a menu or dialog routine runs. On a processor without AVX
// both calls below do nothing.

namespace platform {

// Clears the upper halves of the vector registers of the calling thread. Cheap (one
// instruction and a test made once per process); safe to call anywhere.
void clear_upper_vector_state();

// True when the processor reports the upper halves of the calling thread's vector
// registers in use; false when they are clear or the processor cannot tell. For checks.
bool upper_vector_state_in_use();

// Clears the upper vector state when the scope it is declared in ends.
class UpperVectorStateClear {
public:
    UpperVectorStateClear() = default;
    ~UpperVectorStateClear() { clear_upper_vector_state(); }
    UpperVectorStateClear(const UpperVectorStateClear&) = delete;
    UpperVectorStateClear& operator=(const UpperVectorStateClear&) = delete;
};

}  // namespace platform
