#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeClock.h"
#include "plugins/videorecorder/FrameCapture.h"
#include "utils/video/Pipe.h"

namespace UTILS {
class Pipeline;
class VideoWriter;
}

namespace VideoPlugin {

class OpenGlToRgbFilter;
struct FrontBufferTimer;

/// One recording: the frame capture on the drawing thread, the video writer, and the three pipeline
/// stages between them (upright RGB pictures timed to the video's frames, YUV conversion, encoding),
/// with the detection of lost frames. Runs on the drawing thread with the OpenGL context current.
class VidMovie
{
public:
  /// Told of a recording's health.
  class Listener
  {
  public:
    virtual ~Listener() = default;
    virtual void recordingStarted() = 0;
    /// After every stop, after a failed start and again when the movie goes: must be idempotent.
    virtual void recordingStopped() = 0;
    virtual void frameDropDetected() = 0;
  };

  /// The result codes of a start.
  enum Result
  {
    NO_ERROR = 0,
    CANNOT_OPEN_OUTPUT = 4,
    ALREADY_RECORDING = 9
  };

  explicit VidMovie(FrontBufferTimer* timer);
  /// Stops the recording, then finishes the video file.
  ~VidMovie();
  VidMovie(const VidMovie&) = delete;
  VidMovie& operator=(const VidMovie&) = delete;

  /// Opens the file and starts the pipeline; 0, or 4 when the file or the encoder cannot be set up.
  int startRecording(const std::string& fileName, int width, int height, double framesPerSecond);
  /// Ends the recording: the last picture is held up to now, every queued frame is written and the
  /// file is finished; a notice tells how many frames it holds.
  int stopRecording();
  /// Why the last start failed, in the video writer's words; empty after a start that succeeded.
  const std::string& startFailure() const { return startFailure_; }
  /// Captures the current frame into the pipeline; 0 when a frame went in, else 1.
  int addCurrentGLFrame(int width, int height);

  void setCaptureMethod(FrameCapture::CaptureMethod method) { captureMethod_ = method; }
  FrameCapture::CaptureMethod captureMethod() const { return captureMethod_; }
  /// The items waiting in all pipes; 0 before the start.
  int getNumFramesInQueue() const;

  void addListener(std::shared_ptr<Listener> listener);
  /// Removes every entry of that listener.
  void removeListener(const std::shared_ptr<Listener>& listener);

  /// The text of a result code.
  static std::string errorText(int code);

private:
  /// Tells whether a pipe lost an item since the last look.
  class OverflowDetector : public UTILS::Pipe::PipeOverflowListener
  {
  public:
    void notifyOverflow() override { overflowed_ = true; }
    /// Whether an item was lost; clears the flag in the same step.
    bool take() { return overflowed_.exchange(false); }

  private:
    std::atomic<bool> overflowed_{false};
  };

  void detectDuplicationOverflow_();
  void detectPipeOverflow_();
  template <typename Event>
  void notify_(Event event);
  static std::string currentTimeString_();

  FrameCapture::CaptureMethod captureMethod_ = FrameCapture::CAPTURE_PBO;
  std::unique_ptr<FrameCapture> capture_;
  std::string fileName_;
  std::string startFailure_;
  // Declared so that the pipeline goes before the filters it runs, and they before their writer.
  std::unique_ptr<UTILS::VideoWriter> writer_;
  std::vector<std::unique_ptr<UTILS::Filter>> filters_;
  std::unique_ptr<UTILS::Pipeline> pipeline_;
  /// The first of filters_.
  OpenGlToRgbFilter* firstStage_ = nullptr;
  std::shared_ptr<OverflowDetector> overflowDetector_;
  double lastPipeOverflowReport_ = 0.0;
  FrontBufferTimer* timer_;
  kelCore::TimeClock clock_;
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}
