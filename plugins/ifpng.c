/* The PNG plug-in shipped with Quor, through libpng. Palette pictures come out at 8 bits
   with their palette, others at 24 bits, or 32 bits when they carry alpha; 16-bit samples
   are cut to 8. Rows are bottom-up, or top-down (negative height) when built with
   PNG_TOP_DOWN.

   Files come from anywhere: every failure of libpng ends in SPI_BROKEN_DATA, nothing is
   printed, and a picture larger than its file can plausibly hold is refused before its
   pixels are allocated. */
#include <png.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "susie_plugin.h"

#ifndef PNG_TOP_DOWN
#define PNG_TOP_DOWN 0
#endif

/* The program's own limits for a bitmap: 256 million pixels at most, and beyond 16 million
   no more than 4,096 pixels for each byte of the file (deflate packs a row at most about a
   thousand times, so more is a header that claims what the data does not hold). */
#define MAX_PIXELS (256ull * 1024 * 1024)
#define ANY_FILE_PIXELS (16ull * 1024 * 1024)
#define PIXELS_PER_BYTE 4096ull
/* The largest block libpng may allocate for itself (a chunk's data, a row): a chunk's
   length field alone would otherwise have it allocate gigabytes before the data turns out
   to be missing. The pixels themselves are the plug-in's own allocation. */
#define MAX_LIBPNG_BLOCK ((size_t)64 * 1024 * 1024)

static const char* const kInfo[] = {"00IN", "PNG plug-in for Quor (libpng)", "*.png", "PNG"};

SPI_EXPORT int GetPluginInfo(int infono, char* buf, int buflen) {
  if (infono < 0 || infono > 3 || buflen <= 0) return 0;
  const size_t n = strlen(kInfo[infono]);
  const size_t copied = n < (size_t)buflen - 1 ? n : (size_t)buflen - 1;
  memcpy(buf, kInfo[infono], copied);
  buf[copied] = '\0';
  return (int)copied;
}

SPI_EXPORT int IsSupported(const char* filename, const void* dw) {
  (void)filename;
  return png_sig_cmp((png_const_bytep)dw, 0, 8) == 0;
}

typedef struct Input {
  const unsigned char* data;
  size_t size;
  size_t pos;
} Input;

static void readInput(png_structp png, png_bytep out, png_size_t count) {
  Input* in = (Input*)png_get_io_ptr(png);
  if (count > in->size - in->pos) png_error(png, "truncated");
  memcpy(out, in->data + in->pos, count);
  in->pos += count;
}

/* libpng's messages would go to the program's standard error: a failure is the answer. */
static void failSilently(png_structp png, png_const_charp message) {
  (void)message;
  png_longjmp(png, 1);
}

static void ignoreWarning(png_structp png, png_const_charp message) {
  (void)png;
  (void)message;
}

/* A refused block is libpng's "out of memory", which ends in failSilently. */
static png_voidp boundedMalloc(png_structp png, png_alloc_size_t size) {
  (void)png;
  return size <= MAX_LIBPNG_BLOCK ? malloc(size) : NULL;
}

static void plainFree(png_structp png, png_voidp block) {
  (void)png;
  free(block);
}

/* The whole file from `offset`, for file input. */
static unsigned char* readFile(const char* name, long offset, size_t* size) {
  FILE* f = fopen(name, "rb");
  if (!f) return NULL;
  unsigned char* data = NULL;
  if (offset >= 0 && fseek(f, 0, SEEK_END) == 0) {
    const long end = ftell(f);
    if (end >= offset && fseek(f, offset, SEEK_SET) == 0) {
      *size = (size_t)(end - offset);
      data = (unsigned char*)malloc(*size ? *size : 1);
      if (data && fread(data, 1, *size, f) != *size) {
        free(data);
        data = NULL;
      }
    }
  }
  fclose(f);
  return data;
}

typedef struct Result {
  HLOCAL info;
  HLOCAL bits;
  int code;
} Result;

/* Sets the transformations and answers the output depth and colour count. */
static int chooseOutput(png_structp png, png_infop info, int* colors) {
  const int type = png_get_color_type(png, info);
  *colors = 0;
  png_set_strip_16(png);
  png_set_packing(png);
  png_set_bgr(png);
  if (type == PNG_COLOR_TYPE_PALETTE) {
    png_colorp palette;
    if (!png_get_PLTE(png, info, &palette, colors)) *colors = 0;
    return 8;
  }
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_gray_to_rgb(png);
  }
  return (type & PNG_COLOR_MASK_ALPHA) ? 32 : 24;
}

static int plausibleSize(uint64_t width, uint64_t height, size_t fileBytes) {
  const uint64_t pixels = width * height;
  return pixels <= MAX_PIXELS &&
         (pixels <= ANY_FILE_PIXELS || pixels / PIXELS_PER_BYTE <= fileBytes);
}

static void copyPalette(png_structp png, png_infop pinfo, SpiBitmapHeader* header, int colors) {
  png_colorp palette;
  int count;
  if (!png_get_PLTE(png, pinfo, &palette, &count)) return;
  SpiColor* table = (SpiColor*)(header + 1);
  for (int i = 0; i < colors && i < count; ++i) {
    table[i].red = palette[i].red;
    table[i].green = palette[i].green;
    table[i].blue = palette[i].blue;
  }
}

static void decode(Input* in, SpiProgress progress, intptr_t data, Result* volatile out) {
  png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, NULL, failSilently,
                                             ignoreWarning, NULL, boundedMalloc, plainFree);
  png_infop pinfo = png ? png_create_info_struct(png) : NULL;
  png_bytep* volatile rows = NULL;
  if (!pinfo) {
    png_destroy_read_struct(&png, NULL, NULL);
    out->code = SPI_NO_MEMORY;
    return;
  }
  if (setjmp(png_jmpbuf(png))) {
    free(rows);
    png_destroy_read_struct(&png, &pinfo, NULL);
    LocalFree(out->info);
    LocalFree(out->bits);
    out->info = out->bits = NULL;
    out->code = SPI_BROKEN_DATA;
    return;
  }
  png_set_read_fn(png, in, readInput);
  png_read_info(png, pinfo);
  const png_uint_32 width = png_get_image_width(png, pinfo);
  const png_uint_32 height = png_get_image_height(png, pinfo);
  if (!plausibleSize(width, height, in->size)) png_error(png, "too large");
  int colors;
  const int depth = chooseOutput(png, pinfo, &colors);
  png_set_interlace_handling(png);
  png_read_update_info(png, pinfo);
  const size_t stride = 4 * (((size_t)width * (size_t)depth + 31) / 32);
  if (png_get_rowbytes(png, pinfo) > stride) png_error(png, "unexpected row size");

  out->info = LocalAlloc(LHND, sizeof(SpiBitmapHeader) + 4 * (size_t)colors);
  out->bits = LocalAlloc(LMEM_FIXED, stride * (size_t)height);
  rows = (png_bytep*)malloc(sizeof(png_bytep) * (size_t)height);
  if (!out->info || !out->bits || !rows) png_error(png, "no memory");
  unsigned char* pixels = (unsigned char*)LocalLock(out->bits);
  for (png_uint_32 y = 0; y < height; ++y)
    rows[y] = pixels + stride * (PNG_TOP_DOWN ? y : height - 1 - y);

  if (progress(0, (int)height, data)) {
    free(rows);
    png_destroy_read_struct(&png, &pinfo, NULL);
    out->code = SPI_CANCELLED;
    return;
  }
  /* The pixels are all there once the image is read; what follows them is not needed. */
  png_read_image(png, rows);

  SpiBitmapHeader* header = (SpiBitmapHeader*)LocalLock(out->info);
  header->size = sizeof(SpiBitmapHeader);
  header->width = (int32_t)width;
  header->height = PNG_TOP_DOWN ? -(int32_t)height : (int32_t)height;
  header->planes = 1;
  header->bitCount = (uint16_t)depth;
  header->clrUsed = (uint32_t)colors;
  copyPalette(png, pinfo, header, colors);
  LocalUnlock(out->info);
  free(rows);
  png_destroy_read_struct(&png, &pinfo, NULL);
  out->code = progress((int)height, (int)height, data) ? SPI_CANCELLED : SPI_SUCCESS;
}

SPI_EXPORT int GetPicture(const char* buf, intptr_t len, unsigned int flag, HLOCAL* info,
                          HLOCAL* bits, SpiProgress progress, intptr_t data) {
  Input in = {(const unsigned char*)buf, (size_t)len, 0};
  unsigned char* fileData = NULL;
  if ((flag & SPI_INPUT_MASK) == SPI_INPUT_FILE) {
    fileData = readFile(buf, (long)len, &in.size);
    if (!fileData) return SPI_READ_ERROR;
    in.data = fileData;
  } else if ((flag & SPI_INPUT_MASK) != SPI_INPUT_MEMORY || len < 0) {
    return SPI_NOT_IMPLEMENTED;
  }
  Result result = {NULL, NULL, SPI_INTERNAL_ERROR};
  decode(&in, progress, data, &result);
  free(fileData);
  if (result.code != SPI_SUCCESS) {
    LocalFree(result.info);
    LocalFree(result.bits);
    return result.code;
  }
  *info = result.info;
  *bits = result.bits;
  return SPI_SUCCESS;
}
