/*
 * Turns captured frames into RGB pictures, each with the number of output frames it has to fill.
 * That number is known only when the following frame or a flush arrives, so one picture is held
 * back in pending_ with its time. Counts are differences of rounded indexes on one clock starting
 * at the first picture, so rounding errors do not add up.
 */
#include "plugins/videorecorder/OpenGlToRgbFilter.h"

#include <cstddef>
#include <cstring>

#include "plugins/videorecorder/SavedFrame.h"
#include "utils/video/PictureData.h"

namespace VideoPlugin {

OpenGlToRgbFilter::OpenGlToRgbFilter(double framesPerSecond)
  : framesPerSecond_(framesPerSecond)
{
}

OpenGlToRgbFilter::~OpenGlToRgbFilter() = default;

void OpenGlToRgbFilter::execute(const UTILS::PipelineData* data, UTILS::Pipe& output)
{
  const auto* frame = dynamic_cast<const SavedFrame*>(data);
  if (!frame)
    return;
  if (frame->type() == SavedFrame::FLUSH_FRAME)
    handleFlush_(output, frame->timeStamp());
  else
    handleNewFrame_(output, *frame);
}

int64_t OpenGlToRgbFilter::frameIndex_(double time) const
{
  // Rounds to the nearest frame: at 25 per second, 0.05 s gives 1.75, cut to 1.
  const auto index = static_cast<int64_t>(framesPerSecond_ * (time - startTime_) + 0.5);
  return index < 0 ? 0 : index;
}

void OpenGlToRgbFilter::handleNewFrame_(UTILS::Pipe& output, const SavedFrame& frame)
{
  if (!frame.isRgbValid() || frame.type() != SavedFrame::SAVED_FRAME)
    return;
  if (!clockStarted_)
  {
    clockStarted_ = true;
    startTime_ = frame.timeStamp();
  }
  // Converted first, but stored only after the previous picture has left with the old
  // pendingTime_.
  auto picture = std::make_unique<UTILS::RgbData>(prepareRgb32_(frame), frame.width(), frame.height(), 1);
  writePreviousFrame_(output, frame.timeStamp());
  pending_ = std::move(picture);
  pendingTime_ = frame.timeStamp();
}

void OpenGlToRgbFilter::writePreviousFrame_(UTILS::Pipe& output, double time)
{
  if (!pending_ || !clockStarted_)
    return;
  const auto frames = static_cast<int>(frameIndex_(time) - frameIndex_(pendingTime_));
  std::unique_ptr<UTILS::RgbData> picture = std::move(pending_);
  picture->setNumFrames(frames);
  // A picture replaced within the same output frame is dropped.
  if (frames <= 0)
    return;
  if (frames > MAXIMUM_FRAMES_PER_PICTURE)
    frameOverflowEncountered_ = true;
  output.pushData(std::move(picture));
}

void OpenGlToRgbFilter::handleFlush_(UTILS::Pipe& output, double time)
{
  if (!pending_ || !clockStarted_ || frameIndex_(time) - frameIndex_(pendingTime_) <= 0)
    return;
  // Writing gives pending_ away, so a copy stays to fill the time after the flush. Pending from
  // index 10 and flushed at 15, the picture goes out with 5 frames; a next frame at 18 adds 3.
  std::unique_ptr<UTILS::RgbData> copy = pending_->clone();
  writePreviousFrame_(output, time);
  pending_ = std::move(copy);
  pendingTime_ = time;
}

std::unique_ptr<unsigned char[]> OpenGlToRgbFilter::prepareRgb32_(const SavedFrame& frame)
{
  const int width = frame.width();
  const int height = frame.height();
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  std::unique_ptr<unsigned char[]> rgb(new unsigned char[rowBytes * static_cast<size_t>(height)]);
  const unsigned char* rgba = frame.rgbData();
  // Rounded up to count the bottom row of an odd height: with height 5, rows 0 and 1 come from
  // half-row 2, rows 2 and 3 from 1, row 4 from 0.
  const int halfRows = (height + 1) / 2;
  for (int row = 0; row < height; ++row)
  {
    // OpenGL stores the image bottom-up; a half-height frame holds every other row from the bottom.
    const int sourceRow = frame.isHalfHeight() ? halfRows - 1 - row / 2 : height - 1 - row;
    const unsigned char* source = rgba + static_cast<size_t>(sourceRow) * width * 4;
    unsigned char* target = rgb.get() + static_cast<size_t>(row) * rowBytes;
    for (int column = 0; column < width; ++column)
      std::memcpy(target + 3 * column, source + 4 * column, 3);
  }
  return rgb;
}

}
