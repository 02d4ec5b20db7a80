/*
 * Wraps one media container opened through libavformat. Opening a file probes it and fills
 * codecContexts_ in step with the container's streams, so that one index serves both; the other
 * calls then work on context_, which is null while nothing is open. Closing brings back that empty
 * state, and every opening starts from it.
 */
#include "osgplugins/media/ffmpeg/FormatContext.h"

#include <algorithm>

#include "osgplugins/media/ffmpeg/CodecContextImpl.h"
#include "osgplugins/media/ffmpeg/Packet.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace FFmpeg
{
namespace
{

/// The stream's duration in seconds; negative when it does not know it.
double streamDuration(const AVStream* stream)
{
  if (stream->duration == AV_NOPTS_VALUE || stream->duration < 0)
    return -1.0;
  // With a time base of 1/90000, a duration of 900000 gives 10 seconds.
  return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
}

}

FormatContext::~FormatContext()
{
  close();
}

int FormatContext::open(const std::string& filename)
{
  close();
  if (avformat_open_input(&context_, filename.c_str(), nullptr, nullptr) != 0)
  {
    context_ = nullptr;
    return 1;
  }
  filename_ = filename;
  if (avformat_find_stream_info(context_, nullptr) < 0)
  {
    close();
    return 1;
  }
  for (unsigned i = 0; i < context_->nb_streams; ++i)
  {
    AVStream* stream = context_->streams[i];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    // The codec is null when the library has no decoder for the stream; the allocation still
    // works, so such a stream gets a context too.
    if (!context || avcodec_parameters_to_context(context, stream->codecpar) < 0)
    {
      avcodec_free_context(&context);
      codecContexts_.emplace_back();
      continue;
    }
    codecContexts_.emplace_back(new CodecContextImpl(stream, context, codec));
  }
  return 0;
}

int FormatContext::close()
{
  // The codec contexts were built on streams that avformat_close_input frees, so they go first.
  codecContexts_.clear();
  avformat_close_input(&context_);
  filename_.clear();
  return 0;
}

int FormatContext::findBestStream(AVMediaType type) const
{
  if (!context_)
    return AVERROR_STREAM_NOT_FOUND;
  return av_find_best_stream(context_, type, -1, -1, nullptr, 0);
}

CodecContext* FormatContext::codecContext(unsigned index) const
{
  return index < codecContexts_.size() ? codecContexts_[index].get() : nullptr;
}

std::string FormatContext::codecName(unsigned index) const
{
  const CodecContext* context = codecContext(index);
  return context ? context->codecName() : "";
}

int FormatContext::readFrame(Packet& packet)
{
  if (!context_)
    return 1;
  // Gives up the data of a reused packet; av_read_frame overwrites the fields without freeing it.
  av_packet_unref(packet.avPacket());
  return av_read_frame(context_, packet.avPacket()) < 0 ? 1 : 0;
}

double FormatContext::duration() const
{
  if (!context_)
    return 0.0;
  // The container's duration is in microseconds: 12500000 gives 12.5 seconds.
  if (context_->duration != AV_NOPTS_VALUE && context_->duration >= 0)
    return static_cast<double>(context_->duration) / 1e6;
  // Streams that do not know their duration give -1 and so never win over this zero.
  double longest = 0.0;
  for (unsigned i = 0; i < context_->nb_streams; ++i)
    longest = std::max(longest, streamDuration(context_->streams[i]));
  return longest;
}

bool FormatContext::hasDuration() const
{
  if (!context_)
    return false;
  if (context_->duration != AV_NOPTS_VALUE && context_->duration >= 0)
    return true;
  for (unsigned i = 0; i < context_->nb_streams; ++i)
    if (streamDuration(context_->streams[i]) >= 0.0)
      return true;
  return false;
}

int FormatContext::seek(double seconds)
{
  if (!context_)
    return 1;
  const auto microseconds = static_cast<int64_t>(seconds * 1e6);
  // Stream -1 makes the library take the time in microseconds, so 2.5 seconds is passed as
  // 2500000.
  if (av_seek_frame(context_, -1, microseconds, AVSEEK_FLAG_BACKWARD) >= 0)
    return 0;
  return av_seek_frame(context_, -1, microseconds, 0) >= 0 ? 0 : 1;
}

int FormatContext::dumpFormat() const
{
  if (!context_)
    return 1;
  av_dump_format(context_, 0, filename_.c_str(), 0);
  return 0;
}

}
