/*
 * Turns a run of YUV420P pictures into packets in a container file. startVideo_ builds the chain
 * in order: container, stream and encoder, scaler, file hold and file, header. A step that fails
 * records its reason and release_ takes down what exists, so between calls container_ is set only
 * while a video is open. writeFrame scales a picture to the encoder's size, stamps it with
 * nextPts_ and gives it to encode_, which writes the packets that come back. close flushes the
 * encoder, writes the trailer and releases the rest.
 */
#include "utils/video/VideoWriter.h"

#include <cerrno>
#include <iostream>

#include "core/text/WriterHold.h"
#include "utils/video/ScaleAndReformat.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/mathematics.h>
}

namespace UTILS {

namespace {

/// The bit rate asked of every encoder, in bits per second.
constexpr int64_t BIT_RATE = 400000;
/// Fixed quality: quantiser 5 in the library's lambda units.
constexpr int GLOBAL_QUALITY = 5 * FF_QP2LAMBDA;

/// Even sizes let the encoder take every picture with a plain copy.
int evenSize(int size)
{
  // An odd size grows by one: 641 gives 642, while 480 stays.
  return size % 2 == 0 ? size : size + 1;
}

}

VideoWriter::VideoWriter()
  : scaler_(std::make_unique<ScaleAndReformat>()),
    picture_(av_frame_alloc())
{
}

VideoWriter::~VideoWriter()
{
  close();
  // The frame itself lives as long as the writer; release_ drops only its buffers between videos.
  av_frame_free(&picture_);
}

int VideoWriter::open(const std::string& fileName, int width, int height, double framesPerSecond)
{
  // Returns before the failure texts are cleared, so the video in progress keeps its own.
  if (isOpen())
    return 1;
  openFailure_.clear();
  writeFailure_.clear();
  return startVideo_(fileName, width, height, framesPerSecond);
}

void VideoWriter::close()
{
  if (isOpen())
    finishVideo_();
}

int VideoWriter::startVideo_(const std::string& fileName, int width, int height, double framesPerSecond)
{
  inputWidth_ = width;
  inputHeight_ = height;
  const int outputWidth = evenSize(width);
  const int outputHeight = evenSize(height);
  if (outputWidth != width || outputHeight != height)
  {
    std::cout << "Current resolution of " << width << "x" << height << " may result in poor performance. Adjust to "
              << outputWidth << "x" << outputHeight << " for better performance." << std::endl;
  }

  // Reset at the start and not at the close, so the count can still be read once the video is
  // finished.
  framesWritten_ = 0;
  avformat_alloc_output_context2(&container_, nullptr, nullptr, fileName.c_str());
  if (!container_)
  {
    std::cout << "Could not deduce output format from file extension: using MPEG." << std::endl;
    avformat_alloc_output_context2(&container_, nullptr, "mpeg", fileName.c_str());
    if (!container_)
    {
      failOpen_("Could not allocate the output container");
      return 1;
    }
  }

  const AVCodecID codecId = container_->oformat->video_codec;
  if (codecId == AV_CODEC_ID_NONE)
  {
    failOpen_("The output format has no video codec");
    release_();
    return 1;
  }
  // One frame lasts 100 ticks of 1/(100 × rate) s. MPEG-1 video knows only a few frame rates;
  // 30 is the one nearest every rate the recorder asks.
  const int ticksPerSecond = codecId == AV_CODEC_ID_MPEG1VIDEO ? 3000 : static_cast<int>(100 * framesPerSecond);
  // openVideo_ runs only once the stream and the encoder exist. The time base is one frame long:
  // at 12.5 frames per second it is 100/1250 = 0.08 s, for MPEG-1 video 100/3000 = 1/30 s.
  if (!addStream_(outputWidth, outputHeight, AVRational{100, ticksPerSecond}) || openVideo_() != 0)
  {
    release_();
    return 1;
  }
  // This scaler starts from the input size, not the encoder's, and evens out odd sizes: 641x480
  // becomes 642x480.
  if (scaler_->initialize(inputWidth_, inputHeight_, AV_PIX_FMT_YUV420P, encoder_) != 0)
  {
    failOpen_("Could not initialize the conversion context");
    release_();
    return 1;
  }
  // Formats with AVFMT_NOFILE do their own output, so they get neither a hold nor an opened file.
  if (!(container_->oformat->flags & AVFMT_NOFILE))
  {
    // The open cuts the file: one that another writer writes is left to it. A hold refused for another cause is the
    // open's own failure, which the open tells.
    hold_ = std::make_unique<kelCore::WriterHold>(fileName);
    if (!hold_->held() && hold_->error() == EWOULDBLOCK)
    {
      failOpen_("Could not open '" + fileName + "': " + kelCore::WriterHold::HELD_BY_ANOTHER);
      release_();
      return 1;
    }
    const int result = avio_open(&container_->pb, fileName.c_str(), AVIO_FLAG_WRITE);
    if (result < 0)
    {
      failOpen_("Could not open '" + fileName + "': " + avErrorToString(result));
      release_();
      return 1;
    }
  }
  // Needs the codec parameters from openVideo_ and the opened file. The muxer may replace the
  // stream's time base here, which is why encode_ rescales the time stamps.
  const int result = avformat_write_header(container_, nullptr);
  if (result < 0)
  {
    failOpen_("Error occurred when opening output file: " + avErrorToString(result));
    release_();
    return 1;
  }
  nextPts_ = 0;
  return 0;
}

bool VideoWriter::addStream_(int width, int height, AVRational frameLength)
{
  const AVCodecID codecId = container_->oformat->video_codec;
  const AVCodec* codec = avcodec_find_encoder(codecId);
  if (!codec)
  {
    failOpen_(std::string("Could not find encoder for '") + avcodec_get_name(codecId) + "'");
    return false;
  }
  stream_ = avformat_new_stream(container_, nullptr);
  if (!stream_)
  {
    failOpen_("Could not allocate stream");
    return false;
  }
  stream_->id = static_cast<int>(container_->nb_streams) - 1;
  encoder_ = avcodec_alloc_context3(codec);
  if (!encoder_)
  {
    failOpen_("Could not allocate an encoding context.");
    // The stream belongs to the container, which the caller frees through release_.
    stream_ = nullptr;
    return false;
  }

  encoder_->codec_id = codecId;
  encoder_->bit_rate = BIT_RATE;
  encoder_->width = width;
  encoder_->height = height;
  encoder_->time_base = frameLength;
  stream_->time_base = encoder_->time_base;
  // A group of one picture makes every picture a key frame; otherwise a group has three.
  encoder_->gop_size = codecId == AV_CODEC_ID_MSMPEG4V3 ? 1 : 3;
  encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
  if (codecId == AV_CODEC_ID_MSMPEG4V3)
    encoder_->qmin = 3;
  // With this flag an encoder that supports fixed quality goes by global_quality rather than by
  // the bit rate.
  encoder_->flags |= AV_CODEC_FLAG_QSCALE;
  encoder_->global_quality = GLOBAL_QUALITY;
  if (codecId == AV_CODEC_ID_MPEG2VIDEO)
    encoder_->max_b_frames = 2;
  if (codecId == AV_CODEC_ID_MPEG1VIDEO)
    encoder_->mb_decision = 2;
  encoder_->thread_count = 4;
  // Such containers keep the codec headers once, outside the packets. The flag must be set before
  // avcodec_open2, which produces those headers.
  if (container_->oformat->flags & AVFMT_GLOBALHEADER)
    encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  return true;
}

int VideoWriter::openVideo_()
{
  int result = avcodec_open2(encoder_, nullptr, nullptr);
  if (result < 0)
  {
    failOpen_("Could not open video codec: " + avErrorToString(result));
    return 1;
  }
  // Format and size must be set before av_frame_get_buffer, which computes the planes from them.
  // Alignment 1 asks for rows without padding.
  picture_->format = encoder_->pix_fmt;
  picture_->width = encoder_->width;
  picture_->height = encoder_->height;
  result = av_frame_get_buffer(picture_, 1);
  if (result < 0)
  {
    failOpen_("Could not allocate picture: " + avErrorToString(result));
    return 1;
  }
  result = av_frame_make_writable(picture_);
  if (result < 0)
  {
    failOpen_("Could not allocate writeable picture: " + avErrorToString(result));
    return 1;
  }
  // Copied after the encoder is opened, so that the headers it generated reach the stream as well.
  result = avcodec_parameters_from_context(stream_->codecpar, encoder_);
  if (result < 0)
  {
    failOpen_("Could not configure avcodec parameters: " + avErrorToString(result));
    return 1;
  }
  return 0;
}

void VideoWriter::writeFrame(const AVFrame& picture, int rows)
{
  if (!stream_ || !encoder_)
    return;
  // The encoder may still hold the last picture sent (for look-ahead or B-frames); a fresh buffer
  // then keeps that picture intact.
  const int writable = av_frame_make_writable(picture_);
  if (writable < 0)
  {
    failWrite_("Could not allocate writeable picture: " + avErrorToString(writable));
  }
  else
  {
    scaler_->scale(picture.data, picture.linesize, 0, rows, picture_->data, picture_->linesize);
    picture_->pts = nextPts_;
    // With 5 frames given and one failed, framesWritten_ is 4 and nextPts_ is 5. A frame the
    // encoder still holds back counts as written.
    if (encode_(picture_))
      ++framesWritten_;
  }
  // A failed frame keeps its place in time, so the video keeps its timing.
  ++nextPts_;
}

bool VideoWriter::encode_(const AVFrame* frame)
{
  // A null frame starts the final flush, after which the encoder takes no more pictures; only
  // finishVideo_ sends it.
  int result = avcodec_send_frame(encoder_, frame);
  if (result < 0)
  {
    failWrite_("Error encoding video frame: " + avErrorToString(result));
    return false;
  }
  AVPacket* packet = av_packet_alloc();
  bool written = true;
  // One picture may yield no packet, one or several, so the loop runs until the encoder has none
  // ready. The write call takes over the packet's data and leaves it blank for the next round.
  while ((result = avcodec_receive_packet(encoder_, packet)) >= 0)
  {
    packet->stream_index = stream_->index;
    av_packet_rescale_ts(packet, encoder_->time_base, stream_->time_base);
    result = av_interleaved_write_frame(container_, packet);
    if (result < 0)
    {
      failWrite_("Error while writing video frame: " + avErrorToString(result));
      // The loop goes on to empty the encoder and overwrites result, so the failure is kept in
      // this flag.
      written = false;
    }
  }
  av_packet_free(&packet);
  // EAGAIN means the encoder wants more input and EOF that the flush is complete; both are normal
  // ends.
  if (result != AVERROR(EAGAIN) && result != AVERROR_EOF)
  {
    failWrite_("Error encoding video frame: " + avErrorToString(result));
    return false;
  }
  return written;
}

void VideoWriter::finishVideo_()
{
  // The held packets must go out before the trailer, and the trailer before release_ closes the
  // file.
  if (encoder_)
    encode_(nullptr);
  const int result = av_write_trailer(container_);
  if (result < 0)
    failWrite_("Error while writing video frame: " + avErrorToString(result));
  const int closed = release_();
  if (closed < 0)
    failWrite_("Error while closing the video file: " + avErrorToString(closed));
}

int VideoWriter::release_()
{
  avcodec_free_context(&encoder_);
  // Also resets format and size, leaving the frame ready for the next openVideo_.
  av_frame_unref(picture_);
  stream_ = nullptr;
  int closed = 0;
  // The file must be closed while the container still exists, and the hold is let go last, so no
  // other writer gets the file before it is closed.
  if (container_ && container_->pb && !(container_->oformat->flags & AVFMT_NOFILE))
    closed = avio_closep(&container_->pb);
  avformat_free_context(container_);
  container_ = nullptr;
  hold_.reset();
  return closed;
}

double VideoWriter::timeOfNextFrame() const
{
  if (!encoder_)
    return 0.0;
  // After 45 frames at a time base of 100/3000 this gives 1.5 s.
  return static_cast<double>(nextPts_) * av_q2d(encoder_->time_base);
}

int VideoWriter::outputWidth() const
{
  return encoder_ ? encoder_->width : 0;
}

int VideoWriter::outputHeight() const
{
  return encoder_ ? encoder_->height : 0;
}

int VideoWriter::initializeScaleAndReformat(ScaleAndReformat& scaler, int width, int height, AVPixelFormat format) const
{
  if (!encoder_)
    return 1;
  // The target is the input size because writeFrame does the step to the encoder's size itself.
  return scaler.initialize(width, height, format, inputWidth_, inputHeight_, AV_PIX_FMT_YUV420P);
}

void VideoWriter::failOpen_(const std::string& reason)
{
  std::cerr << reason << std::endl;
  openFailure_ = reason;
}

void VideoWriter::failWrite_(const std::string& reason)
{
  std::cerr << reason << std::endl;
  // Later reasons are still printed but do not replace the first.
  if (writeFailure_.empty())
    writeFailure_ = reason;
}

std::string VideoWriter::avErrorToString(int errorCode)
{
  char text[64] = {};
  av_strerror(errorCode, text, sizeof(text));
  return text;
}

}
