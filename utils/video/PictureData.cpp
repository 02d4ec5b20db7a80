/*
 * Holds decoded pictures as FFmpeg frames with clear ownership. The RGB holder keeps its own
 * packed pixel buffer and a frame whose plane pointers refer into it; the YUV holder takes over a
 * finished frame and frees it.
 */
#include "utils/video/PictureData.h"

#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

namespace UTILS {

namespace {

size_t byteCount(int width, int height)
{
  // Widening before multiplying keeps the product out of int arithmetic. At 3 bytes per pixel, 640
  // by 480 needs 921600 bytes.
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
}

std::unique_ptr<unsigned char[]> copyOf(const unsigned char* pixels, int width, int height)
{
  std::unique_ptr<unsigned char[]> copy(new unsigned char[byteCount(width, height)]);
  std::memcpy(copy.get(), pixels, byteCount(width, height));
  return copy;
}

}

RgbData::RgbData(const unsigned char* pixels, int width, int height, int numFrames)
  : picture_(av_frame_alloc()),
    pixels_(copyOf(pixels, width, height)),
    width_(width),
    height_(height),
    numFrames_(numFrames)
{
  fillPicture_();
}

RgbData::RgbData(std::unique_ptr<unsigned char[]> pixels, int width, int height, int numFrames)
  : picture_(av_frame_alloc()),
    pixels_(std::move(pixels)),
    width_(width),
    height_(height),
    numFrames_(numFrames)
{
  fillPicture_();
}

RgbData::~RgbData()
{
  // Frees only the frame; the pixels belong to the unique_ptr.
  av_frame_free(&picture_);
}

std::unique_ptr<RgbData> RgbData::clone() const
{
  return std::make_unique<RgbData>(static_cast<const unsigned char*>(pixels_.get()), width_, height_, numFrames_);
}

void RgbData::fillPicture_()
{
  if (!picture_)
    return;
  // Alignment 1 means rows without padding, matching byteCount. On failure the frame is freed and
  // picture_ becomes null, while the pixels stay.
  if (av_image_fill_arrays(picture_->data, picture_->linesize, pixels_.get(), AV_PIX_FMT_RGB24, width_, height_, 1) < 0)
  {
    av_frame_free(&picture_);
    return;
  }
  picture_->format = AV_PIX_FMT_RGB24;
  picture_->width = width_;
  picture_->height = height_;
}

YuvData::YuvData(AVFrame* picture, int height, int numFrames)
  : picture_(picture),
    height_(height),
    numFrames_(numFrames)
{
}

YuvData::~YuvData()
{
  av_frame_free(&picture_);
}

}
