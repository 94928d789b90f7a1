#pragma once
// Yielding to pending window events from inside a long handler.

namespace lang {

// Runs pending window events once (the runtime's DoEvents). Paints are not forced: the window
// system coalesces them, so a yield per item stays cheap.
void DoEvents();

// How many DoEvents calls are running at this moment (a handler that yields is on the stack
// below each of them).
int yieldDepth();

}  // namespace lang
