/*
 * Reads a rectangle of the OpenGL view into memory in two steps that share one record. The first
 * settles the corners, checks the size and allocates the buffers; the second fills the RGBA buffer
 * and copies it, flipped and without alpha, into the RGB one. The second step refuses a record
 * without buffers, so the first has to succeed before it.
 */
#include "utils/snapshot/ScreenPixels.h"

#include <GL/gl.h>

#include <cstddef>
#include <cstring>
#include <iostream>

namespace UTILS {

namespace {

// Widens before multiplying, so that a large rectangle does not overflow int. Both sizes must
// already be known to be positive, as a negative one would turn into a huge count.
size_t pixelCount(const OpenGLSnapShotInfo& info)
{
  return static_cast<size_t>(info.width) * static_cast<size_t>(info.height);
}

}

int openGLPreObtainScreenPixels(const int& viewWidth, const int& viewHeight, const int& x1, const int& x2,
  const int& y1, const int& y2, OpenGLSnapShotInfo* info)
{
  if (!info)
  {
    std::cerr << "UTILS::openGLSaveSnapShot: unexpected NULL.\n";
    return -1;
  }
  // Released before the checks, so after a refusal the record has no buffers and the read step
  // rejects it.
  info->rgbPixels.reset();
  info->rgbaPixels.reset();
  info->x1 = x1 < 0 ? 0 : x1;
  info->x2 = x2 < 0 ? viewWidth : x2;
  info->y1 = y1 < 0 ? 0 : y1;
  info->y2 = y2 < 0 ? viewHeight : y2;
  info->width = info->x2 - info->x1;
  info->height = info->y2 - info->y1;
  if (info->width < 1 || info->height < 1)
  {
    std::cerr << "UTILS::openGLSaveSnapShot: screen size is too small to save.\n";
    return -1;
  }
  if (info->width > viewWidth)
  {
    std::cerr << "UTILS::openGLSaveSnapShot: illegal values for x1 & x2" << std::endl;
    return -1;
  }
  if (info->height > viewHeight)
  {
    std::cerr << "UTILS::openGLSaveSnapShot: illegal values for y1 & y2" << std::endl;
    return -1;
  }
  // Not cleared: the read-back overwrites every byte.
  info->rgbPixels.reset(new unsigned char[pixelCount(*info) * 3]);
  info->rgbaPixels.reset(new unsigned char[pixelCount(*info) * 4]);
  return 0;
}

int openGLObtainScreenPixels(OpenGLSnapShotInfo& info, bool readFrontBuffer)
{
  if (!info.rgbPixels || !info.rgbaPixels || info.x1 < 0 || info.x2 < 0 || info.y1 < 0 || info.y2 < 0 ||
      info.width < 1 || info.height < 1)
  {
    std::cerr << "UTILS::openGLSaveSnapShot: invalid snap shot info.\n";
    return -1;
  }
  glReadBuffer(readFrontBuffer ? GL_FRONT : GL_BACK);
  // An RGBA row takes width × 4 bytes, a multiple of 4, so this alignment adds no padding and the
  // buffer size fits exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glReadPixels(info.x1, info.y1, info.width, info.height, GL_RGBA, GL_UNSIGNED_BYTE, info.rgbaPixels.get());
  // OpenGL rows run bottom-up; the image's first row is the view's top one.
  const size_t width = static_cast<size_t>(info.width);
  for (int row = 0; row < info.height; ++row)
  {
    const unsigned char* source = info.rgbaPixels.get() + static_cast<size_t>(row) * width * 4;
    // With a height of 3, source row 0 goes to target row 2 and source row 2 to target row 0.
    unsigned char* target = info.rgbPixels.get() + static_cast<size_t>(info.height - 1 - row) * width * 3;
    for (size_t column = 0; column < width; ++column)
      std::memcpy(target + 3 * column, source + 4 * column, 3);
  }
  return 0;
}

int openGLObtainScreenPixels(const int& viewWidth, const int& viewHeight, const int& x1, const int& x2, const int& y1,
  const int& y2, bool readFrontBuffer, unsigned char** result)
{
  if (!result || *result)
    return 0;
  OpenGLSnapShotInfo info;
  int answer = openGLPreObtainScreenPixels(viewWidth, viewHeight, x1, x2, y1, y2, &info);
  if (answer == 0)
  {
    answer = openGLObtainScreenPixels(info, readFrontBuffer);
    // Ownership passes to the caller here; the record then frees just the RGBA buffer. On a
    // failure it frees both and *result stays null.
    if (answer == 0)
      *result = info.rgbPixels.release();
  }
  return answer;
}

}
