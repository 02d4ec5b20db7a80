#pragma once

#include <cstdint>
#include <string>

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/avutil.h>
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
}

namespace FFmpeg
{

class Frame;
class Packet;

/// The decoder of one stream of a container, with the stream's picture or sound parameters and time base.
class CodecContext
{
public:
  virtual ~CodecContext() = default;
  /// A new context of the same stream and decoder, owned by the caller, not yet open.
  virtual CodecContext* createCopy() const = 0;
  /// Opens the decoder: 0; 1 when there is none or it cannot be opened.
  virtual int open() = 0;
  virtual int close() = 0;
  virtual bool isValid() const = 0;
  virtual AVCodecID codecId() const = 0;
  virtual AVMediaType mediaType() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual AVPixelFormat pixelFormat() const = 0;
  /// A new frame, owned by the caller, with a picture buffer of the format at the stream's size.
  virtual Frame* allocateFrame(AVPixelFormat format) const = 0;
  virtual int sendPacket(const Packet& packet) = 0;
  virtual int receiveFrame(Frame& frame) = 0;
  virtual AVSampleFormat sampleFormat() const = 0;
  virtual int sampleRate() const = 0;
  virtual int numChannels() const = 0;
  virtual uint64_t channelLayout() const = 0;
  virtual double durationForBytes(int bytes) const = 0;
  virtual double durationForNumSamples(int samples) const = 0;
  /// A time stamp of the stream in seconds; 0 for a missing one.
  virtual double ptsToSeconds(int64_t pts) const = 0;
  virtual int64_t secondsToPts(double seconds) const = 0;
  virtual void flushBuffers() = 0;
  virtual std::string codecName() const = 0;
};

}
