#pragma once
// Advice to the kernel about large buffers.
#include <cstddef>

namespace os {

// Asks for huge pages behind the untouched part of a large buffer that is about to be filled:
// faulting in hundreds of megabytes page by page costs more than the work that fills them.
// Does nothing for buffers below a few megabytes or where the system has no such pages.
void adviseHugePages(void* data, std::size_t size);

}  // namespace os
