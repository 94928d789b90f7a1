#pragma once
// Little-endian reads from byte buffers, the byte order of the system's picture formats.
// Callers check the bounds first.
#include <cstdint>

namespace gdi {

inline uint16_t readLe16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline int16_t readLeS16(const unsigned char* p) { return int16_t(readLe16(p)); }
inline uint32_t readLe32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline int32_t readLeS32(const unsigned char* p) { return int32_t(readLe32(p)); }

}  // namespace gdi
