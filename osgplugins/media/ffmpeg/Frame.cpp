/*
 * Manages an FFmpeg frame and its reference to the data. The queries give zero or no format when
 * the frame could not be allocated. Filling a picture depends on allocateBuffer() having recorded
 * the buffer's size first.
 */
#include "osgplugins/media/ffmpeg/Frame.h"

#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

namespace FFmpeg
{

Frame::Frame()
  : frame_(av_frame_alloc()), overrideTime_(AV_NOPTS_VALUE)
{
}

Frame::Frame(const Frame& other)
  : frame_(av_frame_clone(other.frame_)), overrideTime_(other.overrideTime_)
{
}

Frame::~Frame()
{
  av_frame_free(&frame_);
}

int Frame::allocateBuffer(AVPixelFormat format, int width, int height)
{
  if (!frame_)
    return 1;
  // Resets the fields as well as the data, so the format and size must be set after it.
  av_frame_unref(frame_);
  frame_->format = format;
  frame_->width = width;
  frame_->height = height;
  if (av_frame_get_buffer(frame_, 1) < 0 || av_frame_make_writable(frame_) < 0)
    return 1;
  // A BGRA picture of 4 by 2 pixels gives 4 * 2 * 4 = 32 bytes.
  bufferSize_ = av_image_get_buffer_size(format, width, height, 1);
  return 0;
}

int Frame::fillImage(const unsigned char* bytes, unsigned long length)
{
  // The size is zero until allocateBuffer() sets it, and copies start at zero too, so every length
  // is refused there.
  if (!frame_ || !bytes || length == 0 || length > static_cast<unsigned long>(bufferSize_) ||
      av_frame_make_writable(frame_) < 0)
    return 1;
  std::memcpy(frame_->data[0], bytes, length);
  return 0;
}

int Frame::copyMetadata(const Frame& other)
{
  if (!frame_ || !other.frame_ || frame_ == other.frame_)
    return 1;
  return av_frame_copy_props(frame_, other.frame_) < 0 ? 1 : 0;
}

int Frame::numSamples() const
{
  return frame_ ? frame_->nb_samples : 0;
}

int Frame::sampleRate() const
{
  return frame_ ? frame_->sample_rate : 0;
}

int64_t Frame::bestEffortTimeStamp() const
{
  if (overrideTime_ != AV_NOPTS_VALUE)
    return overrideTime_;
  return frame_ ? frame_->best_effort_timestamp : 0;
}

int Frame::width() const
{
  return frame_ ? frame_->width : 0;
}

int Frame::height() const
{
  return frame_ ? frame_->height : 0;
}

AVPixelFormat Frame::pixelFormat() const
{
  return frame_ ? static_cast<AVPixelFormat>(frame_->format) : AV_PIX_FMT_NONE;
}

}
