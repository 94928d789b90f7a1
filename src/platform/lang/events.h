#pragma once
// Yielding to pending window events from inside a long handler.

namespace lang {

// Runs pending window events once (the runtime's DoEvents): input and timers get through at
// every call. Paints are not forced: the windows layer holds them to about one per frame
// while a DoEvents runs (it installs that throttle), so a yield per item stays cheap.
void DoEvents();

// Runs DoEvents when a frame (about 16 ms) has passed since the last one ended, else returns
// at once: a loop that yields per item then costs its items alone, and input, timers and
// paints still get through within a frame of work.
void DoEventsWhenDue();

// How many DoEvents calls are running at this moment (a handler that yields is on the stack
// below each of them).
int yieldDepth();

}  // namespace lang
