#pragma once

#include <cstdint>

namespace VideoPlugin {

struct FrontBufferTimer;

/// Reads the finished frame from the back buffer on the drawing thread, either with a plain
/// glReadPixels or through two pixel buffer objects that alternate every frame, so that the read of
/// one frame overlaps the drawing of the next and the drawing thread never waits for the GPU; that
/// method delivers each frame one capture late. Needs a current OpenGL context and, for the buffer
/// objects, GLEW initialised in it.
class FrameCapture
{
public:
  /// The recorder window lists them in this order.
  enum CaptureMethod
  {
    CAPTURE_READ_PIXELS = 0,
    CAPTURE_PBO = 1,
    /// Buffer objects, the recording keeping only every other row.
    CAPTURE_PBO_HALF_SIZE = 2
  };

  /// CAPTURE_PBO_HALF_SIZE reads as CAPTURE_PBO; the caller asks for the half height.
  explicit FrameCapture(CaptureMethod method);
  /// Deletes the buffer objects; the context they were made in must be current.
  ~FrameCapture();
  FrameCapture(const FrameCapture&) = delete;
  FrameCapture& operator=(const FrameCapture&) = delete;

  /// Reads the frame of `width` × `height` as bottom-up RGBA into `destination` (width × height × 4
  /// bytes); with `halfHeight` only every other row, from the bottom one, packed together. Answers
  /// the frame's wall time, or 0 when the caller must discard the frame: outside the recorder's draw
  /// hook, for the first capture (and the second with buffer objects) and when the buffer holding
  /// the previous frame cannot be mapped.
  double capture(unsigned char* destination, int width, int height, bool halfHeight, const FrontBufferTimer& timer);

  /// The reading in use: CAPTURE_READ_PIXELS, or CAPTURE_PBO while buffer objects are available.
  CaptureMethod method() const { return method_; }

private:
  static bool checkIsPBOCapable_();
  void init_(int width, int height);
  /// Gives both buffer objects room for one frame of the stored size.
  void sizeBuffers_();
  /// Copies the frame read by the previous capture out of the second buffer; false when it cannot be mapped.
  bool readBuffer_(unsigned char* destination, bool halfHeight);

  CaptureMethod method_;
  unsigned int buffers_[2] = {0, 0};
  int width_ = 0;
  int height_ = 0;
  int64_t captureCount_ = 0;
};

}
