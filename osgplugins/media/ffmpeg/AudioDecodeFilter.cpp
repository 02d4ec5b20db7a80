/*
 * Turns audio packets into decoded frames with a time of their own and hands each one on by
 * signal, while processing is switched on.
 */
#include "osgplugins/media/ffmpeg/AudioDecodeFilter.h"

#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/Frame.h"
#include "osgplugins/media/ffmpeg/Packet.h"

namespace FFmpeg
{

AudioDecodeFilter::AudioDecodeFilter(CodecContext& codecContext, QObject* parent)
  : QObject(parent), codecContext_(codecContext), workFrame_(std::make_shared<Frame>())
{
}

void AudioDecodeFilter::setProcessingData(bool processingData)
{
  processingData_ = processingData;
  if (!processingData)
    workFrame_ = std::make_shared<Frame>();
}

void AudioDecodeFilter::processAudioPacket(int, std::shared_ptr<Packet> packet)
{
  if (!processingData_ || !packet || codecContext_.sendPacket(*packet) != 0)
    return;
  double offset = 0.0;
  while (codecContext_.receiveFrame(*workFrame_) == 0)
  {
    // One packet can give several frames, so each is placed after the samples before it: 1024
    // samples at 48000 Hz put the next frame about 0.0213 s later.
    workFrame_->setOverrideTime(packet->pts() + codecContext_.secondsToPts(offset));
    if (workFrame_->sampleRate() > 0)
      offset += static_cast<double>(workFrame_->numSamples()) / workFrame_->sampleRate();
    emit audioFrameReady(workFrame_);
    // Receivers may still hold the emitted frame, so decoding continues into a new one.
    workFrame_ = std::make_shared<Frame>();
  }
}

void AudioDecodeFilter::prepareForSeek()
{
  // Drops what the decoder still holds from before the seek.
  codecContext_.flushBuffers();
  workFrame_ = std::make_shared<Frame>();
}

}
