#pragma once

#include <memory>

#include "utils/video/Pipe.h"

namespace VideoPlugin {

/// Times at the recorder's draw hook, written by the plug-in shell around every drawn frame and read
/// by the frame capture.
struct FrontBufferTimer
{
  /// Wall time, seconds since 1970, at the end of the latest completed draw hook.
  double lastDrawTime = 0.0;
  /// True only while the recorder's draw hook runs.
  bool drawing = false;
};

/// A frame read from the OpenGL frame buffer, bottom-up RGBA, that the drawing thread pushes into the
/// recording pipeline; or the marker that ends a recording.
class SavedFrame : public UTILS::PipelineData
{
public:
  enum Type
  {
    SAVED_FRAME = 0,
    FLUSH_FRAME = 1
  };

  /// A frame with a buffer of width × height × 4 bytes (not cleared), stamped with the wall time.
  /// With `halfHeight` the buffer holds only every other row, from the bottom one.
  SavedFrame(int width, int height, bool halfHeight);
  /// The end-of-recording marker, stamped with the wall time.
  SavedFrame();
  SavedFrame(const SavedFrame&) = delete;
  SavedFrame& operator=(const SavedFrame&) = delete;

  Type type() const { return type_; }
  double timeStamp() const { return timeStamp_; }
  void setTimeStamp(double timeStamp) { timeStamp_ = timeStamp; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool isHalfHeight() const { return halfHeight_; }
  bool isRgbValid() const { return width_ > 0 && height_ > 0 && rgbData_; }
  unsigned char* rgbData() { return rgbData_.get(); }
  const unsigned char* rgbData() const { return rgbData_.get(); }

private:
  Type type_;
  double timeStamp_;
  int width_;
  int height_;
  bool halfHeight_;
  std::unique_ptr<unsigned char[]> rgbData_;
};

}
