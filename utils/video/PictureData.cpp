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
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
}

unsigned char* copyOf(const unsigned char* pixels, int width, int height)
{
  auto* copy = new unsigned char[byteCount(width, height)];
  std::memcpy(copy, pixels, byteCount(width, height));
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

RgbData::RgbData(unsigned char* pixels, bool adopt, int width, int height, int numFrames)
  : picture_(av_frame_alloc()),
    pixels_(adopt ? pixels : copyOf(pixels, width, height)),
    width_(width),
    height_(height),
    numFrames_(numFrames)
{
  fillPicture_();
}

RgbData::~RgbData()
{
  delete[] pixels_;
  av_frame_free(&picture_);
}

RgbData* RgbData::clone() const
{
  return new RgbData(static_cast<const unsigned char*>(pixels_), width_, height_, numFrames_);
}

void RgbData::fillPicture_()
{
  if (!picture_)
    return;
  if (av_image_fill_arrays(picture_->data, picture_->linesize, pixels_, AV_PIX_FMT_RGB24, width_, height_, 1) < 0)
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
