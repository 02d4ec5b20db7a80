/*
 * Wraps one libavcodec decoder context and answers questions about its stream. Packets go in
 * through sendPacket and frames come out through receiveFrame once open() has succeeded. close()
 * leaves context_ null, after which the getters return neutral values and the decoding calls an
 * error, while time conversion still works through stream_.
 */
#include "osgplugins/media/ffmpeg/CodecContextImpl.h"

#include "osgplugins/media/ffmpeg/Frame.h"
#include "osgplugins/media/ffmpeg/Packet.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace FFmpeg
{

CodecContextImpl::CodecContextImpl(AVStream* stream, AVCodecContext* context, const AVCodec* codec)
  : stream_(stream), context_(context), codec_(codec)
{
}

CodecContextImpl::~CodecContextImpl()
{
  close();
}

CodecContext* CodecContextImpl::createCopy() const
{
  AVCodecContext* context = nullptr;
  if (context_ && codec_)
  {
    context = avcodec_alloc_context3(codec_);
    // The parameters come from the stream, not from this context, so nothing of its decoding state
    // is carried over. On failure the copy is still returned, with isValid() false.
    if (context && avcodec_parameters_to_context(context, stream_->codecpar) < 0)
      avcodec_free_context(&context);
  }
  return new CodecContextImpl(stream_, context, context ? codec_ : nullptr);
}

int CodecContextImpl::open()
{
  if (!isValid() || !codec_)
    return 1;
  if (avcodec_open2(context_, codec_, nullptr) < 0)
  {
    // A failed open gives up the context for good; another attempt needs a new object.
    close();
    return 1;
  }
  return 0;
}

// Can be repeated, as freeing a null context does nothing; the destructor relies on this.
int CodecContextImpl::close()
{
  avcodec_free_context(&context_);
  codec_ = nullptr;
  return 0;
}

bool CodecContextImpl::isValid() const
{
  return context_ != nullptr;
}

AVCodecID CodecContextImpl::codecId() const
{
  return context_ ? context_->codec_id : AV_CODEC_ID_NONE;
}

AVMediaType CodecContextImpl::mediaType() const
{
  return context_ ? context_->codec_type : AVMEDIA_TYPE_UNKNOWN;
}

int CodecContextImpl::width() const
{
  return context_ ? context_->width : 0;
}

int CodecContextImpl::height() const
{
  return context_ ? context_->height : 0;
}

AVPixelFormat CodecContextImpl::pixelFormat() const
{
  return context_ ? context_->pix_fmt : AV_PIX_FMT_NONE;
}

Frame* CodecContextImpl::allocateFrame(AVPixelFormat format) const
{
  auto* frame = new Frame;
  frame->allocateBuffer(format, width(), height());
  return frame;
}

int CodecContextImpl::sendPacket(const Packet& packet)
{
  return context_ ? avcodec_send_packet(context_, packet.avPacket()) : AVERROR(EINVAL);
}

int CodecContextImpl::receiveFrame(Frame& frame)
{
  return context_ ? avcodec_receive_frame(context_, frame.avFrame()) : AVERROR(EINVAL);
}

AVSampleFormat CodecContextImpl::sampleFormat() const
{
  return context_ ? context_->sample_fmt : AV_SAMPLE_FMT_NONE;
}

int CodecContextImpl::sampleRate() const
{
  return context_ ? context_->sample_rate : 0;
}

int CodecContextImpl::numChannels() const
{
  return context_ ? context_->ch_layout.nb_channels : 0;
}

uint64_t CodecContextImpl::channelLayout() const
{
  if (!context_)
    return AV_CH_LAYOUT_STEREO;
  // A native layout is used as it is. Otherwise the channel count decides: 1 gives mono, 2 stereo,
  // and any other count 0, for no known layout.
  if (context_->ch_layout.order == AV_CHANNEL_ORDER_NATIVE && context_->ch_layout.u.mask != 0)
    return context_->ch_layout.u.mask;
  switch (context_->ch_layout.nb_channels)
  {
  case 1:
    return AV_CH_LAYOUT_MONO;
  case 2:
    return AV_CH_LAYOUT_STEREO;
  default:
    return 0;
  }
}

double CodecContextImpl::durationForBytes(int bytes) const
{
  // Signed 16-bit stereo at 44100 Hz makes 176400 bytes a second, so 88200 bytes last 0.5 s. A
  // closed context gives 0 here.
  const double perSecond = static_cast<double>(av_get_bytes_per_sample(sampleFormat())) * numChannels() * sampleRate();
  return perSecond == 0.0 ? 0.0 : bytes / perSecond;
}

double CodecContextImpl::durationForNumSamples(int samples) const
{
  return sampleRate() == 0 ? 0.0 : static_cast<double>(samples) / sampleRate();
}

double CodecContextImpl::ptsToSeconds(int64_t pts) const
{
  if (!stream_ || pts == AV_NOPTS_VALUE)
    return 0.0;
  // With a time base of 1/90000, 180000 becomes 2.0.
  return static_cast<double>(pts) * av_q2d(stream_->time_base);
}

int64_t CodecContextImpl::secondsToPts(double seconds) const
{
  if (!stream_ || seconds < 0.0 || stream_->time_base.num == 0)
    return 0;
  // The fraction is cut off: at a time base of 1/25, 0.5 s is 12.5 units and gives 12.
  return static_cast<int64_t>(seconds / av_q2d(stream_->time_base));
}

void CodecContextImpl::flushBuffers()
{
  if (context_)
    avcodec_flush_buffers(context_);
}

std::string CodecContextImpl::codecName() const
{
  if (!context_)
    return "";
  if (context_->codec_descriptor && context_->codec_descriptor->long_name)
    return context_->codec_descriptor->long_name;
  return avcodec_get_name(context_->codec_id);
}

}
