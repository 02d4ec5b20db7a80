/*
 * Reads packets from a container and sends those of the best video and audio streams on as
 * signals. Normal reading is driven by a zero-interval timer that runs until the last packet's
 * time reaches readTarget_. A seek instead loops within one call until it has read past its
 * target. The mutex guards only the pending time and the request flag, through which other threads
 * ask for seeks; the rest belongs to the source's own thread.
 */
#include "osgplugins/media/ffmpeg/FormatContextSource.h"

#include <cmath>

#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/FormatContext.h"
#include "osgplugins/media/ffmpeg/Packet.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace FFmpeg
{

FormatContextSource::FormatContextSource(FormatContext& formatContext, QObject* parent)
  : QObject(parent),
    formatContext_(formatContext),
    videoStream_(formatContext.findBestStream(AVMEDIA_TYPE_VIDEO)),
    audioStream_(formatContext.findBestStream(AVMEDIA_TYPE_AUDIO)),
    readTimer_(this)
{
  // Any FFmpeg error becomes -1, which no packet's stream index matches.
  videoStream_ = videoStream_ < 0 ? -1 : videoStream_;
  audioStream_ = audioStream_ < 0 ? -1 : audioStream_;
  readTimer_.setInterval(0);
  connect(&readTimer_, &QTimer::timeout, this, &FormatContextSource::readForwardImpl_);
}

void FormatContextSource::seek(double mediaTime)
{
  bool alreadyRequested;
  {
    QMutexLocker lock(&mutex_);
    alreadyRequested = seekRequested_;
    seekRequested_ = true;
    pendingSeekTime_ = mediaTime;
  }
  // Only the first request starts seek_(); later ones just change the time it looks at. The lock
  // is released first, because on the source's own thread the call runs at once and takes the same
  // mutex.
  if (!alreadyRequested)
    QMetaObject::invokeMethod(this, "seek_", Qt::AutoConnection);
}

void FormatContextSource::readForward(double mediaTime)
{
  if (mediaTime <= lastReadTime_)
    return;
  readTarget_ = mediaTime;
  readTimer_.start();
}

void FormatContextSource::readForwardImpl_()
{
  if (lastReadTime_ >= readTarget_)
  {
    readTimer_.stop();
    return;
  }
  lastReadTime_ = readNextPacket_();
  // A negative time, from the end of the file or a packet without a usable time, also ends this
  // run.
  if (lastReadTime_ < 0.0 || lastReadTime_ >= readTarget_)
    readTimer_.stop();
}

void FormatContextSource::emitPacket_(const std::shared_ptr<Packet>& packet)
{
  const int stream = packet->streamId();
  if (stream == audioStream_)
    emit audioPacketReady(stream, packet);
  else if (stream == videoStream_)
    emit videoPacketReady(stream, packet);
}

double FormatContextSource::packetTime_(const Packet& packet) const
{
  const AVPacket* raw = packet.avPacket();
  // Decoding times rise in file order, while presentation times can jump back and forth between
  // packets.
  const int64_t stamp = raw->dts != AV_NOPTS_VALUE ? raw->dts : raw->pts;
  const CodecContext* context = formatContext_.codecContext(static_cast<unsigned>(packet.streamId()));
  if (stamp == AV_NOPTS_VALUE || !context)
    return -1.0;
  return context->ptsToSeconds(stamp);
}

double FormatContextSource::readNextPacket_()
{
  if (atEndOfFile_)
    return -1.0;
  auto packet = std::make_shared<Packet>();
  if (formatContext_.readFrame(*packet) != 0)
  {
    atEndOfFile_ = true;
    lastReadTime_ = -1.0;
    emit endOfFileReached();
    return -1.0;
  }
  emitPacket_(packet);
  lastReadTime_ = packetTime_(*packet);
  return lastReadTime_;
}

int FormatContextSource::seek_()
{
  double target = -1.0;
  double packetTime = -1.0;
  bool mustSeek = true;
  bool atEnd = false;
  for (;;)
  {
    mutex_.lock();
    const double pending = pendingSeekTime_;
    // Taken on the first pass and whenever a newer time was asked for, even halfway through
    // reading. The lock is dropped before the signal, so that a slot may call seek() itself.
    if (std::fabs(pending - target) >= 1e-6 || mustSeek)
    {
      mutex_.unlock();
      emit aboutToSeek(pending);
      target = pending;
      if (formatContext_.seek(target) != 0)
      {
        packetTime = -1.0;
        atEnd = true;
        mustSeek = false;
        continue;
      }
      packetTime = -1.0;
      atEnd = false;
      mustSeek = false;
    }
    else if (atEnd)
    {
      seekRequested_ = false;
      atEndOfFile_ = true;
      mutex_.unlock();
      emit endOfFileReached();
      emit seekCompleted(target);
      return 0;
    }
    else if (packetTime > target)
    {
      // Cleared under the lock that covered the look at the pending time, so a request made from
      // now on starts a new seek_() instead of being lost. For a target of 5.0, a packet at 5.0
      // reads on and one at 5.04 ends the seek.
      seekRequested_ = false;
      atEndOfFile_ = false;
      mutex_.unlock();
      emit seekCompleted(target);
      return 0;
    }
    else
    {
      mutex_.unlock();
    }

    if (atEnd)
      continue;
    auto packet = std::make_shared<Packet>();
    if (formatContext_.readFrame(*packet) != 0)
    {
      atEnd = true;
      continue;
    }
    const CodecContext* context = formatContext_.codecContext(static_cast<unsigned>(packet->streamId()));
    if (context)
      packetTime = context->ptsToSeconds(packet->pts());
    if (packetTime >= 0.0)
      lastReadTime_ = packetTime;
    emitPacket_(packet);
  }
}

}
