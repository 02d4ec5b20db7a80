#include "osgplugins/media/ffmpeg/VideoDecodeFilter.h"

#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/Frame.h"
#include "osgplugins/media/ffmpeg/Packet.h"

namespace FFmpeg
{

VideoDecodeFilter::VideoDecodeFilter(CodecContext& codecContext, QObject* parent)
  : QObject(parent), codecContext_(codecContext), workFrame_(std::make_shared<Frame>())
{
}

void VideoDecodeFilter::processPacket(int, std::shared_ptr<Packet> packet)
{
  if (codecContext_.sendPacket(*packet) != 0)
    return;
  while (codecContext_.receiveFrame(*workFrame_) == 0)
  {
    std::shared_ptr<Frame> decoded = workFrame_;
    workFrame_ = std::make_shared<Frame>();
    // The picture of a seek's target is the last one that does not lie after it.
    if (seeking_ && codecContext_.ptsToSeconds(decoded->bestEffortTimeStamp()) <= seekTarget_ + SEEK_TIME_TOLERANCE)
    {
      pendingFrame_ = decoded;
      continue;
    }
    completeSeek();
    emit videoFrameReady(std::make_shared<Frame>(*decoded));
  }
}

void VideoDecodeFilter::prepareForSeek(double toMediaTime)
{
  seeking_ = true;
  seekTarget_ = toMediaTime;
  // A picture held for an earlier target is not this seek's.
  pendingFrame_.reset();
  codecContext_.flushBuffers();
  workFrame_ = std::make_shared<Frame>();
}

void VideoDecodeFilter::completeSeek()
{
  seeking_ = false;
  if (pendingFrame_)
  {
    emit videoFrameReady(std::make_shared<Frame>(*pendingFrame_));
    pendingFrame_.reset();
  }
}

}
