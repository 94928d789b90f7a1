/* Plug-ins that misbehave, one per build: MISBEHAVE_FAIL accepts every file, writes into the
   buffers it is given (past the end of the info buffer too), never ends its pattern list and
   fails to decode; MISBEHAVE_BAD_HEADER hands back the broken header that
   the input names; MISBEHAVE_NO_MEMORY reports success and hands back no memory; MISBEHAVE_NO_ENTRY
   exports nothing; MISBEHAVE_NO_PATTERN reports neither a description nor patterns and answers
   IsSupported with what it found in its block (see below). */
#include <stdint.h>
#include <string.h>

#include "susie_plugin.h"

#if !defined(MISBEHAVE_NO_ENTRY)
static int copyInfo(const char* text, char* buf, int buflen) {
  if (!text || buflen <= 0) return 0;
  const size_t n = strlen(text);
  const size_t copied = n < (size_t)buflen - 1 ? n : (size_t)buflen - 1;
  memcpy(buf, text, copied);
  buf[copied] = '\0';
  return (int)copied;
}
#endif

#if defined(MISBEHAVE_NO_ENTRY)

/* Not exported: the module has no entry point at all. */
int quorTestPluginMarker(void) { return 0; }

#elif defined(MISBEHAVE_FAIL)

/* Info 1 overruns the buffer by 16 bytes and writes no NUL; from 2 on every number is a
   pattern, so a host that waits for the list to end waits forever. */
SPI_EXPORT int GetPluginInfo(int infono, char* buf, int buflen) {
  if (infono == 1 && buflen > 0) {
    memset(buf, 'x', (size_t)buflen + 16);
    return buflen;
  }
  return copyInfo(infono == 0 ? "00IN" : infono >= 2 ? "*.fail" : NULL, buf, buflen);
}

SPI_EXPORT int IsSupported(const char* filename, const void* dw) {
  (void)filename;
  memset((void*)dw, 0xEE, 2048);
  return 1;
}

SPI_EXPORT int GetPicture(const char* buf, intptr_t len, unsigned int flag, HLOCAL* info,
                          HLOCAL* bits, SpiProgress progress, intptr_t data) {
  (void)info;
  (void)bits;
  if (progress(0, 1, data)) return SPI_CANCELLED;
  if ((flag & SPI_INPUT_MASK) == SPI_INPUT_MEMORY && len > 0) memset((void*)buf, 0xEE, (size_t)len);
  return SPI_BROKEN_DATA;
}

#elif defined(MISBEHAVE_BAD_HEADER)

SPI_EXPORT int GetPluginInfo(int infono, char* buf, int buflen) {
  static const char* const info[] = {"00IN", "Bad header test", "*.bad", "*.hdr",
                                     "Bad header format"};
  return infono >= 0 && infono <= 4 ? copyInfo(info[infono], buf, buflen) : 0;
}

SPI_EXPORT int IsSupported(const char* filename, const void* dw) {
  (void)filename;
  (void)dw;
  return 1;
}

/* A 4 x 2 picture whose header is broken the way the input text says: "size12", "size56",
   "bitfields" (16 bits with colour masks) or "depth7"; anything else gives a sound 24-bit
   header, so the test sees the difference. */
SPI_EXPORT int GetPicture(const char* buf, intptr_t len, unsigned int flag, HLOCAL* info,
                          HLOCAL* bits, SpiProgress progress, intptr_t data) {
  (void)progress;
  (void)data;
  if ((flag & SPI_INPUT_MASK) != SPI_INPUT_MEMORY) return SPI_NOT_IMPLEMENTED;
  char kind[16] = {0};
  memcpy(kind, buf, len < 15 ? (size_t)len : 15);
  SpiBitmapHeader header = {40, 4, 2, 1, 24, 0, 0, 0, 0, 0, 0};
  size_t infoSize = 40;
  if (strcmp(kind, "size12") == 0) header.size = 12;
  if (strcmp(kind, "size56") == 0) header.size = 56, infoSize = 56;
  if (strcmp(kind, "bitfields") == 0) header.bitCount = 16, header.compression = 3, infoSize = 52;
  if (strcmp(kind, "depth7") == 0) header.bitCount = 7;
  *info = LocalAlloc(LPTR, infoSize);
  *bits = LocalAlloc(LPTR, 2 * 12);
  if (!*info || !*bits) return SPI_NO_MEMORY;
  memcpy(*info, &header, sizeof header);
  if (header.compression == 3) {
    const uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    memcpy((char*)*info + 40, masks, sizeof masks);
  }
  memset(*bits, 0x80, 2 * 12);
  return SPI_SUCCESS;
}

#elif defined(MISBEHAVE_NO_MEMORY)

SPI_EXPORT int GetPluginInfo(int infono, char* buf, int buflen) {
  static const char* const info[] = {"00IN", "No memory test", "*.nomem", "No memory format"};
  return infono >= 0 && infono <= 3 ? copyInfo(info[infono], buf, buflen) : 0;
}

SPI_EXPORT int IsSupported(const char* filename, const void* dw) {
  (void)filename;
  (void)dw;
  return 1;
}

SPI_EXPORT int GetPicture(const char* buf, intptr_t len, unsigned int flag, HLOCAL* info,
                          HLOCAL* bits, SpiProgress progress, intptr_t data) {
  (void)buf, (void)len, (void)flag, (void)progress, (void)data;
  *info = NULL;
  *bits = NULL;
  return SPI_SUCCESS;
}

#elif defined(MISBEHAVE_NO_PATTERN)

SPI_EXPORT int GetPluginInfo(int infono, char* buf, int buflen) {
  return infono == 0 ? copyInfo("00IN", buf, buflen) : 0;
}

/* The block as this plug-in sees it: 1 + the length of the leading run of non-zero bytes
   when every byte after it up to 2,048 is zero, else 0. A short file thus gives its length
   + 1 only when the host padded it with zeros. */
SPI_EXPORT int IsSupported(const char* filename, const void* dw) {
  (void)filename;
  const unsigned char* p = (const unsigned char*)dw;
  int n = 0;
  while (n < 2048 && p[n] != 0) ++n;
  for (int i = n; i < 2048; ++i) {
    if (p[i] != 0) return 0;
  }
  return n + 1;
}

SPI_EXPORT int GetPicture(const char* buf, intptr_t len, unsigned int flag, HLOCAL* info,
                          HLOCAL* bits, SpiProgress progress, intptr_t data) {
  (void)buf, (void)len, (void)flag, (void)info, (void)bits, (void)progress, (void)data;
  return SPI_UNKNOWN_FORMAT;
}

#else
#error "choose a misbehaviour"
#endif
