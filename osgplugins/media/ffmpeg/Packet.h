#pragma once

#include <cstdint>

struct AVPacket;

namespace FFmpeg
{

/// Owns one packet of a container, as the demuxer read it.
class Packet
{
public:
  /// An empty packet: no data, size 0.
  Packet();
  virtual ~Packet();
  Packet(const Packet&) = delete;
  Packet& operator=(const Packet&) = delete;

  int streamId() const;
  int64_t pts() const;
  AVPacket* avPacket() { return packet_; }
  const AVPacket* avPacket() const { return packet_; }

private:
  AVPacket* packet_;
};

}
