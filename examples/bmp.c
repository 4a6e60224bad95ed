/*
 * Converts an I420 frame to blue, green and red bytes pixel by pixel, streaming them to the file
 * behind a 54-byte header.
 */
#include "bmp.h"

#include <stdio.h>

enum { FILE_HEADER_SIZE = 14, INFO_HEADER_SIZE = 40, BYTES_PER_PIXEL = 3 };

/* Writes the low byte first, as BMP requires; a count of 0 writes nothing. */
static void PutNumber(FILE* file, uint32_t value, int bytes) {
  for (; bytes > 0; --bytes, value >>= 8) fputc(value & 0xFF, file);
}

static void PutColour(FILE* file, double value) {
  fputc(value < 0 ? 0 : value > 255 ? 255 : (int)(value + 0.5), file);
}

/* BT.601 in its limited range. */
static void PutPixel(FILE* file, const CachedVideoFrame* frame, int x, int row) {
  const double y = 1.164 * (frame->yBuffer[row * frame->yStride + x] - 16);
  /* One chroma sample serves a 2 x 2 block: columns 4 and 5 of rows 2 and 3 share sample 2 of
     chroma row 1. */
  const int u = frame->uBuffer[row / 2 * frame->uStride + x / 2] - 128;
  const int v = frame->vBuffer[row / 2 * frame->vStride + x / 2] - 128;
  PutColour(file, y + 2.017 * u);             /* blue */
  PutColour(file, y - 0.392 * u - 0.813 * v); /* green */
  PutColour(file, y + 1.596 * v);             /* red */
}

bool SaveBmp(const char* path, const CachedVideoFrame* frame) {
  FILE* const file = fopen(path, "wb");
  if (!file) return false;
  /* Of an odd height the last row has no whole row of chroma. */
  const int height = frame->height / 2 * 2;
  /* BMP rows fill whole groups of 4 bytes: width 5 needs 15, and 18 / 4 * 4 gives 16. */
  const int row_size = (frame->width * BYTES_PER_PIXEL + 3) / 4 * 4;

  fputs("BM", file);
  PutNumber(file, FILE_HEADER_SIZE + INFO_HEADER_SIZE + row_size * height, 4);
  PutNumber(file, 0, 4);
  PutNumber(file, FILE_HEADER_SIZE + INFO_HEADER_SIZE, 4);
  PutNumber(file, INFO_HEADER_SIZE, 4);
  PutNumber(file, frame->width, 4);
  PutNumber(file, height, 4);
  PutNumber(file, 1, 2); /* planes */
  PutNumber(file, BYTES_PER_PIXEL * 8, 2);
  PutNumber(file, 0, 24); /* no compression, resolution or palette */

  /* A positive height in the header means that the bottom row comes first. */
  for (int row = height - 1; row >= 0; --row) {
    for (int x = 0; x < frame->width; ++x) PutPixel(file, frame, x, row);
    PutNumber(file, 0, row_size - frame->width * BYTES_PER_PIXEL);
  }
  /* Must be read before fclose ends the stream; fclose can still fail while flushing. */
  const bool written = !ferror(file);
  return fclose(file) == 0 && written;
}
