#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "utils/video/Pipe.h"

namespace UTILS {
class RgbData;
}

namespace VideoPlugin {

class SavedFrame;

/// The first stage of the recording pipeline: turns bottom-up RGBA frames into top-down RGB24
/// pictures and decides how many video frames each fills, so that the video keeps wall-clock time at
/// the recording's rate whatever the drawing rate. A picture is held until the next one arrives and
/// then pushed for the frames between them; pictures within one frame period replace each other.
class OpenGlToRgbFilter : public UTILS::Filter
{
public:
  /// The most video frames one picture fills before the overflow flag is raised.
  static constexpr int MAXIMUM_FRAMES_PER_PICTURE = 300;

  explicit OpenGlToRgbFilter(double framesPerSecond);
  ~OpenGlToRgbFilter() override;
  OpenGlToRgbFilter(const OpenGlToRgbFilter&) = delete;
  OpenGlToRgbFilter& operator=(const OpenGlToRgbFilter&) = delete;

  void execute(const UTILS::PipelineData* data, UTILS::Pipe& output) override;

  /// Whether a picture had to fill more than MAXIMUM_FRAMES_PER_PICTURE frames; read and cleared on
  /// the drawing thread.
  bool frameOverflowEncountered() const { return frameOverflowEncountered_; }
  void clearFrameOverflowEncountered() { frameOverflowEncountered_ = false; }

private:
  /// The video frame in which wall time `time` falls, rounded to the nearest frame; 0 before the start.
  int64_t frameIndex_(double time) const;
  void handleNewFrame_(UTILS::Pipe& output, const SavedFrame& frame);
  /// Pushes the held picture for the frames up to `time`, or drops it when it fills none.
  void writePreviousFrame_(UTILS::Pipe& output, double time);
  void handleFlush_(UTILS::Pipe& output, double time);
  /// A new top-down RGB24 buffer of the frame.
  static std::unique_ptr<unsigned char[]> prepareRgb32_(const SavedFrame& frame);

  std::unique_ptr<UTILS::RgbData> pending_;
  double pendingTime_ = 0.0;
  bool clockStarted_ = false;
  double startTime_ = 0.0;
  std::atomic<bool> frameOverflowEncountered_{false};
  const double framesPerSecond_;
};

}
