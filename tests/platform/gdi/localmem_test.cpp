/*
 * Exercises the local heap calls purely through handles. A fixed block's handle is its address,
 * while a moveable block's handle differs from the address that locking gives. The tests follow
 * blocks from allocation through lock, size and unlock to free, and pass in pointers that are no
 * handles or are already freed. Each test frees the blocks it allocates.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/localmem.h"

TEST(LocalMemory, FixedBlockIsItsOwnAddress) {
  HLOCAL h = LocalAlloc(LPTR, 64);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(LocalLock(h), h);
  EXPECT_EQ(LocalSize(h), 64u);
  const char zeros[64] = {};
  EXPECT_EQ(std::memcmp(h, zeros, 64), 0);
  EXPECT_EQ(LocalUnlock(h), 0);  // fixed blocks are never locked
  EXPECT_EQ(LocalFree(h), nullptr);
  EXPECT_EQ(LocalSize(h), 0u);
}

TEST(LocalMemory, MoveableBlockCountsLocks) {
  HLOCAL h = LocalAlloc(LHND, 10);
  ASSERT_NE(h, nullptr);
  auto* p = static_cast<unsigned char*>(LocalLock(h));
  ASSERT_NE(p, nullptr);
  EXPECT_NE(static_cast<void*>(p), h);
  EXPECT_EQ(p[9], 0);
  p[9] = 7;
  // The second lock returns the same address and raises the count to 2, so the unlocks below
  // report 1, then 0.
  EXPECT_EQ(LocalLock(h), p);
  EXPECT_EQ(LocalUnlock(h), 1);  // still locked once
  EXPECT_EQ(LocalUnlock(h), 0);
  EXPECT_EQ(LocalUnlock(h), 0);  // not locked any more: stays 0
  EXPECT_EQ(static_cast<unsigned char*>(LocalLock(h))[9], 7);
  EXPECT_EQ(LocalSize(h), 10u);
  EXPECT_EQ(LocalFree(h), nullptr);
}

TEST(LocalMemory, StrayHandlesAreRefusedHarmlessly) {
  int onStack = 0;
  // A refused free returns the handle it was given, a successful one null. Freeing null therefore
  // looks like success.
  EXPECT_EQ(LocalFree(&onStack), &onStack);
  EXPECT_EQ(LocalFree(nullptr), nullptr);
  EXPECT_EQ(LocalLock(&onStack), nullptr);
  EXPECT_EQ(LocalSize(&onStack), 0u);

  HLOCAL h = LocalAlloc(LMEM_MOVEABLE, 8);
  void* address = LocalLock(h);
  EXPECT_EQ(LocalFree(address), address);  // a moveable block is freed by its handle only
  EXPECT_EQ(LocalFree(h), nullptr);
  EXPECT_EQ(LocalFree(h), h);  // a second free is refused
  EXPECT_EQ(LocalLock(h), nullptr);
}

TEST(LocalMemory, EdgeSizesAndFlags) {
  HLOCAL empty = LocalAlloc(LMEM_FIXED, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(LocalSize(empty), 0u);
  EXPECT_EQ(LocalFree(empty), nullptr);
  EXPECT_EQ(LocalAlloc(0x8000, 16), nullptr);                               // unknown flag
  // Half the address space cannot be supplied, so null must come back.
  EXPECT_EQ(LocalAlloc(LMEM_FIXED, static_cast<size_t>(-1) / 2), nullptr);  // out of memory
}

TEST(LocalMemory, LargeBlocksLikeDecodedPictures) {
  const size_t size = 72u << 20;  // a 24-megapixel picture at 24 bits
  for (const unsigned flags : {LPTR, LHND}) {
    HLOCAL h = LocalAlloc(flags, size);
    ASSERT_NE(h, nullptr);
    auto* p = static_cast<unsigned char*>(LocalLock(h));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[size / 2], 0);
    EXPECT_EQ(p[size - 1], 0);
    p[size - 1] = 1;
    // The size reported is the one asked for, with no rounding up.
    EXPECT_EQ(LocalSize(h), size);
    LocalUnlock(h);
    EXPECT_EQ(LocalFree(h), nullptr);
  }
}
