#pragma once

#include "osgplugins/media/ffmpeg/CodecContext.h"

struct AVCodec;
struct AVCodecContext;
struct AVStream;

namespace FFmpeg
{

/// The codec context of one stream of an open container, over libavcodec.
class CodecContextImpl : public CodecContext
{
public:
  /// Takes the context (which may be null); the stream and the decoder belong to the container and the library.
  CodecContextImpl(AVStream* stream, AVCodecContext* context, const AVCodec* codec);
  ~CodecContextImpl() override;
  CodecContextImpl(const CodecContextImpl&) = delete;
  CodecContextImpl& operator=(const CodecContextImpl&) = delete;

  CodecContext* createCopy() const override;
  int open() override;
  int close() override;
  bool isValid() const override;
  AVCodecID codecId() const override;
  AVMediaType mediaType() const override;
  int width() const override;
  int height() const override;
  AVPixelFormat pixelFormat() const override;
  Frame* allocateFrame(AVPixelFormat format) const override;
  int sendPacket(const Packet& packet) override;
  int receiveFrame(Frame& frame) override;
  AVSampleFormat sampleFormat() const override;
  int sampleRate() const override;
  int numChannels() const override;
  uint64_t channelLayout() const override;
  double durationForBytes(int bytes) const override;
  double durationForNumSamples(int samples) const override;
  double ptsToSeconds(int64_t pts) const override;
  int64_t secondsToPts(double seconds) const override;
  void flushBuffers() override;
  std::string codecName() const override;

private:
  AVStream* stream_;
  AVCodecContext* context_;
  const AVCodec* codec_;
};

}
