#pragma once
// A block of memory that ends exactly where an inaccessible page begins, so a read one
// byte past its end faults instead of landing on other heap data. Shows where a size check
// of a handed-over block matters.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace testing_support {

class GuardedBlock {
 public:
  explicit GuardedBlock(size_t size) : size_(size) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t dataPages = (size + page - 1) / page;
    length_ = (dataPages + 1) * page;
    base_ = static_cast<char*>(
        mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (base_ == MAP_FAILED) {
      base_ = nullptr;
      return;
    }
    mprotect(base_ + dataPages * page, page, PROT_NONE);
    data_ = base_ + dataPages * page - size;
  }
  ~GuardedBlock() {
    if (base_) munmap(base_, length_);
  }
  GuardedBlock(const GuardedBlock&) = delete;
  GuardedBlock& operator=(const GuardedBlock&) = delete;

  char* data() const { return data_; }
  size_t size() const { return size_; }
  // The first byte after the block: inaccessible.
  char* end() const { return data_ + size_; }
  void fill(const void* bytes, size_t count) const { std::memcpy(data_, bytes, count); }

 private:
  char* base_ = nullptr;
  char* data_ = nullptr;
  size_t size_;
  size_t length_ = 0;
};

// An address whose page was mapped a moment ago and is unmapped now.
inline const void* unmappedAddress() {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* p = mmap(nullptr, page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  munmap(p, page);
  return p;
}

}  // namespace testing_support
