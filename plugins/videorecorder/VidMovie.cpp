/*
 * Runs a recording from the OpenGL frame to the finished video file. startRecording() opens the
 * writer and starts a pipeline of three filters; addCurrentGLFrame() captures a frame, stamps it
 * and pushes it into the source pipe; stopRecording() pushes a flush marker, lets the pipeline
 * finish and closes the file. Stages and pipes only flag lost frames: the drawing thread looks at
 * the flags after each pushed frame and tells the listeners. The writer has to outlive the
 * filters, and the filters the pipeline.
 */
#include "plugins/videorecorder/VidMovie.h"

#include <algorithm>

#include "core/time/Calendar.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "kelNotify/Notify.h"
#include "plugins/videorecorder/OpenGlToRgbFilter.h"
#include "plugins/videorecorder/SavedFrame.h"
#include "utils/video/Pipeline.h"
#include "utils/video/VideoWriter.h"
#include "utils/video/YuvFilters.h"

namespace VideoPlugin {

namespace {

/// The most items each pipe holds: the source pipe alone may hold this many full frames.
constexpr uint64_t PIPE_MAXIMUM = 30;
/// Pipe overflows within this many seconds of a report are not reported again.
constexpr double PIPE_OVERFLOW_REPORT_INTERVAL = 5.0;

}

VidMovie::VidMovie(FrontBufferTimer* timer)
  : overflowDetector_(std::make_shared<OverflowDetector>()),
    timer_(timer)
{
}

VidMovie::~VidMovie()
{
  // Works for a movie that never started, too: without a pipeline and a writer, only the listeners
  // are called.
  stopRecording();
}

int VidMovie::startRecording(const std::string& fileName, int width, int height, double framesPerSecond)
{
  fileName_ = fileName;
  // A previous recording's pipeline goes before the filters it runs, and they before their writer.
  pipeline_.reset();
  filters_.clear();
  writer_ = std::make_unique<UTILS::VideoWriter>();
  startFailure_.clear();
  // Opened before the capture and the pipeline are made, so a failure has only the writer to undo.
  if (writer_->open(fileName, width, height, framesPerSecond) != 0)
  {
    // Copied out before the writer that holds the reason is destroyed.
    startFailure_ = writer_->openFailure();
    writer_.reset();
    return CANNOT_OPEN_OUTPUT;
  }
  capture_ = std::make_unique<FrameCapture>(captureMethod_);
  pipeline_ = std::make_unique<UTILS::Pipeline>();
  pipeline_->setPipeOverflowListener(overflowDetector_);
  pipeline_->setPerPipeMaximumSize(PIPE_MAXIMUM);
  auto firstStage = std::make_unique<OpenGlToRgbFilter>(framesPerSecond);
  // A plain pointer beside the owning list, because detectDuplicationOverflow_() needs the
  // filter's own type. It stays valid only while filters_ holds the filter.
  firstStage_ = firstStage.get();
  filters_.push_back(std::move(firstStage));
  filters_.push_back(std::make_unique<UTILS::RgbToYuvFilter>(*writer_));
  filters_.push_back(std::make_unique<UTILS::WriteYuvFrameFilter>(*writer_));
  // The order of appending is the order of the stages: RGB pictures, then YUV conversion, then
  // writing.
  for (const std::unique_ptr<UTILS::Filter>& filter : filters_)
    pipeline_->appendFilter(*filter);
  pipeline_->start();
  notify_(&Listener::recordingStarted);
  return NO_ERROR;
}

int VidMovie::stopRecording()
{
  if (pipeline_)
  {
    auto flush = std::make_unique<SavedFrame>();
    // Replaces the stamp from the constructor. Each captured frame starts clock_ with its own
    // time, so the length of the last picture is measured on the clock of the frames.
    flush->setTimeStamp(clock_.getTime());
    pipeline_->source().pushData(std::move(flush));
    // Has to finish before the writer is closed below, since the last filter still writes to it.
    pipeline_->stop(true);
  }
  if (writer_ && writer_->isOpen())
  {
    writer_->close();
    if (writer_->writeFailure().empty())
      kelNotify::notify(kelNotify::NOTIFY_NOTICE) << "Wrote " << writer_->numFramesWritten() << " video frames to "
                                                << fileName_ << std::endl;
    else if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "The video " << fileName_ << " is not written whole ("
                                               << writer_->writeFailure() << "): it may not play to its end"
                                               << std::endl;
  }
  // With the capture gone, addCurrentGLFrame() returns 1, although the pipeline object stays until
  // the next start.
  capture_.reset();
  notify_(&Listener::recordingStopped);
  return 0;
}

int VidMovie::addCurrentGLFrame(int width, int height)
{
  if (!pipeline_ || !timer_ || !capture_)
    return 1;
  // The half-height flag follows captureMethod_, while capture_ was built with the method at the
  // start. The two agree only as long as the method is not changed during a recording.
  auto frame = std::make_unique<SavedFrame>(width, height, captureMethod_ == FrameCapture::CAPTURE_PBO_HALF_SIZE);
  const double time = capture_->capture(frame->rgbData(), width, height, frame->isHalfHeight(), *timer_);
  // A time of 0 or less means that there is no frame to push; the buffer goes with `frame`.
  if (time <= 0.0)
    return 1;
  clock_.start(time);
  frame->setTimeStamp(time);
  pipeline_->source().pushData(std::move(frame));
  detectDuplicationOverflow_();
  detectPipeOverflow_();
  return 0;
}

int VidMovie::getNumFramesInQueue() const
{
  return pipeline_ ? static_cast<int>(pipeline_->totalPipeSize()) : 0;
}

void VidMovie::addListener(std::shared_ptr<Listener> listener)
{
  listeners_.push_back(std::move(listener));
}

void VidMovie::removeListener(const std::shared_ptr<Listener>& listener)
{
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

std::string VidMovie::errorText(int code)
{
  switch (code)
  {
  // The codes 0, 4 and 9 are the values of Result.
  case 0: return "";
  case 1: return "Cannot determine format description for file.";
  case 2: return "Cannot allocate output format context.";
  case 3: return "Cannot add video stream to output file.";
  case 4: return "Cannot open output file for writing.";
  case 5: return "Cannot set output parameters for output file.";
  case 6: return "Cannot find video codec.";
  case 7: return "Cannot load video codec.";
  case 8: return "Cannot write output file headers.";
  case 9: return "Cannot record movie while another is already being recorded.";
  default: return "UNKNOWN ERROR";
  }
}

void VidMovie::detectDuplicationOverflow_()
{
  if (!firstStage_->frameOverflowEncountered())
    return;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "[" << currentTimeString_()
                                             << "] Overflow in video frame duplication detected.  Frames dropped.\n";
  // Cleared after the report, so one overflow gives one message and one call to the listeners.
  firstStage_->clearFrameOverflowEncountered();
  notify_(&Listener::frameDropDetected);
}

void VidMovie::detectPipeOverflow_()
{
  // take() clears the flag even when the report is then withheld, so a loss within the interval is
  // forgotten and not postponed. After a report at 100 s, a loss seen at 103 s stays silent and
  // one seen at 105.5 s is reported.
  if (!overflowDetector_->take())
    return;
  const double now = kelCore::getSystemTime();
  if (now <= lastPipeOverflowReport_ + PIPE_OVERFLOW_REPORT_INTERVAL)
    return;
  kelNotify::notify(kelNotify::NOTIFY_ERROR)
    << "[" << currentTimeString_() << "] Overflow in video pipeline.  Lower resolution, FPS, or change codec.  Frames dropped.\n";
  lastPipeOverflowReport_ = now;
  notify_(&Listener::frameDropDetected);
}

// `Event` is a pointer to a Listener method without arguments, so one loop serves all three
// events. The list is walked directly: a listener must not add or remove listeners from inside its
// callback.
template <typename Event>
void VidMovie::notify_(Event event)
{
  for (const std::shared_ptr<Listener>& listener : listeners_)
    ((*listener).*event)();
}

std::string VidMovie::currentTimeString_()
{
  const kelCore::TimeStamp now(1970, kelCore::Seconds(kelCore::getSystemTime()));
  return kelCore::OrdinalTimeFormatter().toString(now, 1970, 2);
}

}
