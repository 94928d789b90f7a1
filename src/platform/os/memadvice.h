#pragma once
// Advice to the kernel about large buffers.
#include <cstddef>
#include <thread>

namespace os {

// Asks for huge pages behind the untouched part of a large buffer that is about to be filled:
// faulting in hundreds of megabytes page by page costs more than the work that fills them.
// Does nothing for buffers below a few megabytes or where the system has no such pages.
void adviseHugePages(void* data, std::size_t size);

// Faults in the pages of a buffer that is about to be written, on a helper thread, in one call
// rather than one fault per page as the writing reaches them. The contents stay as they are,
// so the buffer may be written meanwhile; it must stay mapped until the thread is joined.
// Nothing (an empty thread) where the system cannot do it.
std::thread populateAhead(void* data, std::size_t size);

}  // namespace os
