#pragma once

#include "kalo/kalo.h"

/* Writes a three-plane (I420) frame as a 24-bit BMP file. False if that fails. */
bool SaveBmp(const char* path, const CachedVideoFrame* frame);
