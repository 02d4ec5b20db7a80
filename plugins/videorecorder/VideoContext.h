#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/videorecorder/VidMovie.h"

namespace PluginUtils {
class Geometry;
class GlFunctions;
}

namespace VideoPlugin {

/// The recording context for as long as the plug-in lives: the settings of the next recording, the
/// listeners and the on-screen recording marker, and the movie of the running recording. Called on
/// the drawing thread, once per drawn frame by the draw hook and by the recorder window.
class VideoContext
{
public:
  /// The frame rate's bounds.
  static constexpr double MINIMUM_FPS = 0.1;
  static constexpr double MAXIMUM_FPS = 120.0;

  VideoContext();
  /// Finishes a running recording, then releases the marker.
  virtual ~VideoContext();
  VideoContext(const VideoContext&) = delete;
  VideoContext& operator=(const VideoContext&) = delete;

  /// Starts recording into `fileName` at the current frame size; a VidMovie result code.
  int record(const std::string& fileName);
  /// Why the last refused start could not open its file, in the video writer's words; empty when
  /// the last start succeeded or was refused for another recording.
  const std::string& recordFailure() const { return recordFailure_; }
  /// Ends the running recording, if any, with one more capture.
  void stop();
  bool isRecording() const { return movie_ != nullptr; }
  /// Hands the current frame to the running recording.
  void recordCurrentFrame();
  /// Draws the recording marker while recording.
  void drawGLRecordingBox();
  /// Follows the view's size while idle; while recording drives the view back to the recording's size.
  void updateDimensions(int viewWidth, int viewHeight);

  double fps() const { return fps_; }
  /// Clamped to [MINIMUM_FPS, MAXIMUM_FPS]; for the next recording.
  void setFps(double fps);
  FrameCapture::CaptureMethod frameCapMethod() const { return captureMethod_; }
  void setFrameCapMethod(FrameCapture::CaptureMethod method);

  int width() const { return width_; }
  int height() const { return height_; }
  /// The frames waiting in the running recording's pipes; 0 when idle.
  int getNumFramesInQueue() const;
  /// An estimate of the memory they take: 4 bytes a pixel at the frame size.
  int64_t getQueueByteSize() const;
  static std::string errorText(int code) { return VidMovie::errorText(code); }

  void setFrontBufferTimer(FrontBufferTimer* timer) { timer_ = timer; }
  void addListener(std::shared_ptr<VidMovie::Listener> listener);
  void removeListener(const std::shared_ptr<VidMovie::Listener>& listener);

  /// The marker's four corners (x, y) in view pixels from the bottom-left corner, for tests.
  std::vector<std::pair<float, float>> markerCorners() const;

private:
  void updateBoxPosition_();

  std::unique_ptr<VidMovie> movie_;
  std::string recordFailure_;
  FrameCapture::CaptureMethod captureMethod_ = FrameCapture::CAPTURE_PBO;
  double fps_ = 29.97;
  int width_ = 800;
  int height_ = 600;
  FrontBufferTimer* timer_ = nullptr;
  std::vector<std::shared_ptr<VidMovie::Listener>> listeners_;
  /// Made at the first drawing, in the drawing thread's context.
  std::unique_ptr<PluginUtils::GlFunctions> gl_;
  std::unique_ptr<PluginUtils::Geometry> marker_;
};

}
