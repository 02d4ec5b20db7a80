/*
 * Keeps one libswscale context, which the initialize overloads set up and scale then applies, so
 * an initialize must have succeeded before anything is converted. The overloads that take an
 * encoder context only read its size and pixel format and pass them on.
 */
#include "utils/video/ScaleAndReformat.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

namespace UTILS {

ScaleAndReformat::~ScaleAndReformat()
{
  // Does nothing for null, the state before the first initialize and after a failed one.
  sws_freeContext(context_);
}

int ScaleAndReformat::initialize(int srcWidth, int srcHeight, AVPixelFormat srcFormat, int dstWidth, int dstHeight, AVPixelFormat dstFormat)
{
  // The cached call gives the same context back when nothing changed, and frees it when it
  // cannot serve the new parameters.
  context_ = sws_getCachedContext(context_, srcWidth, srcHeight, srcFormat, dstWidth, dstHeight, dstFormat,
    SWS_BICUBIC, nullptr, nullptr, nullptr);
  return context_ ? 0 : 1;
}

int ScaleAndReformat::initialize(int srcWidth, int srcHeight, AVPixelFormat srcFormat, const AVCodecContext* destination)
{
  // The fields are read at the time of the call, so they must be set before it.
  return initialize(srcWidth, srcHeight, srcFormat, destination->width, destination->height, destination->pix_fmt);
}

int ScaleAndReformat::initialize(const AVCodecContext& source, int dstWidth, int dstHeight, AVPixelFormat dstFormat)
{
  return initialize(source.width, source.height, source.pix_fmt, dstWidth, dstHeight, dstFormat);
}

int ScaleAndReformat::scale(const unsigned char* const* srcPlanes, const int* srcStrides, int srcFirstRow, int srcRows,
  unsigned char* const* dstPlanes, const int* dstStrides)
{
  if (!context_)
    return 0;
  return sws_scale(context_, srcPlanes, srcStrides, srcFirstRow, srcRows, dstPlanes, dstStrides);
}

}
