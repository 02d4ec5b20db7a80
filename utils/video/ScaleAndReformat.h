#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVCodecContext;
struct SwsContext;

namespace UTILS {

/// Converts pictures between sizes and pixel formats through a cached scaling context of libswscale
/// with bicubic filtering. The context is made again only when the parameters change.
class ScaleAndReformat
{
public:
  ScaleAndReformat() = default;
  ~ScaleAndReformat();
  ScaleAndReformat(const ScaleAndReformat&) = delete;
  ScaleAndReformat& operator=(const ScaleAndReformat&) = delete;

  /// Prepares the conversion from the source size and format to the destination size and format.
  /// Returns 0 on success, 1 when no context could be made (the object then holds none).
  int initialize(int srcWidth, int srcHeight, AVPixelFormat srcFormat, int dstWidth, int dstHeight, AVPixelFormat dstFormat);
  /// Prepares the conversion into the encoder context's size and pixel format.
  int initialize(int srcWidth, int srcHeight, AVPixelFormat srcFormat, const AVCodecContext* destination);
  /// Prepares the conversion from the encoder context's size and pixel format.
  int initialize(const AVCodecContext& source, int dstWidth, int dstHeight, AVPixelFormat dstFormat);

  /// Converts `srcRows` rows from `srcFirstRow` on; returns the number of destination rows written,
  /// 0 without a context.
  int scale(const unsigned char* const* srcPlanes, const int* srcStrides, int srcFirstRow, int srcRows,
    unsigned char* const* dstPlanes, const int* dstStrides);

private:
  SwsContext* context_ = nullptr;
};

}
