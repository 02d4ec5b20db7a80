/*
 * Ties an FFmpeg packet's allocation and release, its data included, to the life of one object.
 */
#include "osgplugins/media/ffmpeg/Packet.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace FFmpeg
{

Packet::Packet()
  : packet_(av_packet_alloc())
{
}

Packet::~Packet()
{
  av_packet_free(&packet_);
}

int Packet::streamId() const
{
  return packet_->stream_index;
}

int64_t Packet::pts() const
{
  return packet_->pts;
}

}
