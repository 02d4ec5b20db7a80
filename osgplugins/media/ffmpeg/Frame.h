#pragma once

#include <cstdint>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVFrame;

namespace FFmpeg
{

/// Frame times within this many seconds of a seek's target count as the target's time.
inline constexpr double SEEK_TIME_TOLERANCE = 1e-6;

/**
 * Owns one decoded frame, a picture or a run of audio samples. A copy takes a
 * new reference to the same data. An override time, when set, stands in for
 * the frame's own best-effort time stamp.
 */
class Frame
{
public:
  Frame();
  /// A new reference to the other frame's data, with its override time; no buffer of its own.
  Frame(const Frame& other);
  Frame& operator=(const Frame&) = delete;
  virtual ~Frame();

  /// Gives the frame a writable picture buffer of the format and size, packed (alignment 1): 0, or 1.
  int allocateBuffer(AVPixelFormat format, int width, int height);
  /// Copies the bytes into the first plane of a buffer made by allocateBuffer: 0; 1 when they do not fit.
  int fillImage(const unsigned char* bytes, unsigned long length);
  /// Takes the other frame's properties (time stamps among them): 0; 1 when there is nothing to copy.
  int copyMetadata(const Frame& other);

  AVFrame* avFrame() { return frame_; }
  const AVFrame* avFrame() const { return frame_; }
  int numSamples() const;
  int sampleRate() const;
  /// The override time when set, else the frame's best-effort time stamp (in its stream's time base).
  int64_t bestEffortTimeStamp() const;
  void setOverrideTime(int64_t time) { overrideTime_ = time; }
  int width() const;
  int height() const;
  AVPixelFormat pixelFormat() const;

private:
  AVFrame* frame_;
  int64_t overrideTime_;
  int bufferSize_ = 0;
};

}
