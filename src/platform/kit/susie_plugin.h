/* Image plug-ins for Quor on Linux: what a plug-in exports and what it may call.

   A plug-in is a shared object named "IF....spi" (the program loads only names beginning
   with "IF", in any case) that exports the three entry points below with C linkage. They
   keep the classic import-filter interface in its 64-bit form: lengths, offsets and user
   data are pointer-sized. All calls come from the program's one GUI thread.

   Results are handed back in local memory: allocate them with LocalAlloc (fixed or
   moveable; the program locks before reading and frees them with LocalFree). The program
   exports these functions itself, so do not link a definition of them into the plug-in. */
#ifndef QUOR_SUSIE_PLUGIN_H
#define QUOR_SUSIE_PLUGIN_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Local memory, provided by the program ---- */

typedef void* HLOCAL;

#define LMEM_FIXED 0x0000u
#define LMEM_MOVEABLE 0x0002u
#define LMEM_ZEROINIT 0x0040u
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)

HLOCAL LocalAlloc(unsigned int flags, size_t bytes);
void* LocalLock(HLOCAL mem);
int LocalUnlock(HLOCAL mem);
HLOCAL LocalFree(HLOCAL mem);
size_t LocalSize(HLOCAL mem);

/* ---- The picture a plug-in hands back ---- */

/* The information block starts with this header (40 bytes, little-endian; a 108- or
   124-byte successor may be used, `size` tells which), followed by `clrUsed` colour
   entries, or the full table of 2, 16 or 256 entries when `clrUsed` is 0 at 1, 4 or 8 bits.
   The program accepts 1, 4, 8, 16 (5-5-5), 24 and 32 bits, coding kind 0 (plain rows)
   only. The pixel block holds |height| rows of 4 * ((width * bitCount + 31) / 32) bytes,
   pixels in blue-green-red order, the bottom row first unless the height is negative. */
typedef struct SpiBitmapHeader {
  uint32_t size;
  int32_t width;
  int32_t height;
  uint16_t planes;
  uint16_t bitCount;
  uint32_t compression;
  uint32_t sizeImage;
  int32_t xPelsPerMeter;
  int32_t yPelsPerMeter;
  uint32_t clrUsed;
  uint32_t clrImportant;
} SpiBitmapHeader;

typedef struct SpiColor {
  uint8_t blue, green, red, reserved;
} SpiColor;

/* ---- Entry points a plug-in exports ---- */

/* Return codes of GetPicture. */
enum {
  SPI_NOT_IMPLEMENTED = -1,
  SPI_SUCCESS = 0,
  SPI_CANCELLED = 1, /* the progress callback asked to stop */
  SPI_UNKNOWN_FORMAT = 2,
  SPI_BROKEN_DATA = 3,
  SPI_NO_MEMORY = 4,
  SPI_MEMORY_ERROR = 5,
  SPI_READ_ERROR = 6,
  SPI_INTERNAL_ERROR = 8
};

/* Input kinds: the low three bits of GetPicture's `flag`; the other bits are 0. */
#define SPI_INPUT_FILE 0u   /* buf: the file name, len: the offset of the picture in it */
#define SPI_INPUT_MEMORY 1u /* buf: the bytes, len: their count */
#define SPI_INPUT_MASK 7u

/* Called now and then while decoding; a non-zero answer cancels. Never null. */
typedef int (*SpiProgress)(int num, int denom, intptr_t data);

#if defined(__GNUC__)
#define SPI_EXPORT __attribute__((visibility("default")))
#else
#define SPI_EXPORT
#endif

/* Info number 0: the interface version, "00IN" for an import filter; 1: the description
   (name, version, author); 2n+2: a pattern list such as "*.JPG;*.JPEG"; 2n+3: the name of
   that format. Writes at most `buflen` bytes, the NUL included (the program ends the text
   at `buflen` when there is none); returns the characters written, 0 for unknown numbers. */
SPI_EXPORT int GetPluginInfo(int infono, char* buf, int buflen);

/* Non-zero when the plug-in can decode the file. `dw` points to the start of the file:
   at least 2,048 bytes, zero-padded after the end of a shorter file. */
SPI_EXPORT int IsSupported(const char* filename, const void* dw);

/* Decodes the picture: on success *info receives the information block (header and colour
   table) and *bits the pixel block, both from LocalAlloc; the program frees them. */
SPI_EXPORT int GetPicture(const char* buf, intptr_t len, unsigned int flag, HLOCAL* info,
                          HLOCAL* bits, SpiProgress progress, intptr_t data);

/* The same entry points as the program looks them up. */
typedef int (*SpiGetPluginInfoFn)(int infono, char* buf, int buflen);
typedef int (*SpiIsSupportedFn)(const char* filename, const void* dw);
typedef int (*SpiGetPictureFn)(const char* buf, intptr_t len, unsigned int flag, HLOCAL* info,
                               HLOCAL* bits, SpiProgress progress, intptr_t data);

#ifdef __cplusplus
}
#endif

#endif /* QUOR_SUSIE_PLUGIN_H */
