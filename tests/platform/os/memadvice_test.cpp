#include "platform/os/memadvice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Faulting in a buffer ahead keeps what it holds, also while it is being written.
TEST(PopulateAhead, KeepsTheBufferAsWritten) {
  std::vector<std::uint8_t> buffer(std::size_t(8) << 20);
  for (std::size_t i = 0; i < buffer.size() / 2; ++i) buffer[i] = static_cast<std::uint8_t>(i * 7);
  std::thread faulting = os::populateAhead(buffer.data(), buffer.size());
  for (std::size_t i = buffer.size() / 2; i < buffer.size(); ++i)
    buffer[i] = static_cast<std::uint8_t>(i * 7);
  if (faulting.joinable()) faulting.join();
  for (std::size_t i = 0; i < buffer.size(); ++i)
    ASSERT_EQ(buffer[i], static_cast<std::uint8_t>(i * 7)) << i;
  EXPECT_FALSE(os::populateAhead(buffer.data(), 0).joinable());
}
