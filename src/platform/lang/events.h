#pragma once
// Yielding to pending window events from inside a long handler.

namespace lang {

// Runs pending window events once (the runtime's DoEvents). Paints are not forced: the window
// system coalesces them, so a yield per item stays cheap.
void DoEvents();

}  // namespace lang
