/*
 * Scales and reformats pictures through one converter set up by reinitialize. Each frame passed to
 * convert is written into an output frame, new or supplied, and handed on by signal.
 */
#include "osgplugins/media/ffmpeg/ConvertPixelFormatFilter.h"

#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/Frame.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace FFmpeg
{

ConvertPixelFormatFilter::ConvertPixelFormatFilter(const CodecContext& codecContext, AVPixelFormat outputFormat,
                                                   QObject* parent)
  : QObject(parent),
    codecContext_(codecContext),
    outputFormat_(outputFormat),
    outputWidth_(codecContext.width()),
    outputHeight_(codecContext.height())
{
  // -1 keeps the size just taken from the codec context.
  reinitialize(outputFormat, -1, -1);
}

int ConvertPixelFormatFilter::reinitialize(AVPixelFormat outputFormat, int width, int height)
{
  outputFormat_ = outputFormat;
  if (width >= 1)
    outputWidth_ = width;
  if (height >= 1)
    outputHeight_ = height;
  return converter_.initialize(codecContext_.width(), codecContext_.height(), codecContext_.pixelFormat(), outputWidth_,
                               outputHeight_, outputFormat_);
}

Frame* ConvertPixelFormatFilter::createFrame() const
{
  auto* frame = new Frame;
  frame->allocateBuffer(outputFormat_, outputWidth_, outputHeight_);
  return frame;
}

void ConvertPixelFormatFilter::convert(std::shared_ptr<Frame> frame)
{
  // A new frame for each call lets receivers hold one while the next is converted.
  convert(frame, std::shared_ptr<Frame>(createFrame()));
}

// A supplied output frame needs buffers fit for the current output format and size, such as
// createFrame() makes.
void ConvertPixelFormatFilter::convert(std::shared_ptr<Frame> inputFrame, std::shared_ptr<Frame> outputFrame)
{
  outputFrame->copyMetadata(*inputFrame);
  AVFrame* in = inputFrame->avFrame();
  AVFrame* out = outputFrame->avFrame();
  converter_.scale(in->data, in->linesize, 0, in->height, out->data, out->linesize);
  // Written after the metadata copy, so that they describe the converted picture.
  out->format = outputFormat_;
  out->width = outputWidth_;
  out->height = outputHeight_;
  emit convertedFrameReady(outputFrame);
}

}
