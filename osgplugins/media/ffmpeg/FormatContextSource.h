#pragma once

#include <memory>
#include <QMutex>
#include <QObject>
#include <QTimer>

namespace FFmpeg
{

class FormatContext;
class Packet;

/**
 * Reads the packets of a container ahead of the clock and hands those of
 * the chosen video and audio streams on as signals, one packet per pass of
 * its thread's event loop, so that seek requests interleave with reading.
 * A seek emits aboutToSeek, the packets from the key frame at or before the
 * target up to the first one after it, and seekCompleted; requests that
 * arrive meanwhile are folded into one, at the latest time asked for.
 */
class FormatContextSource : public QObject
{
  Q_OBJECT

public:
  /// The format context belongs to the caller and outlives the source.
  FormatContextSource(FormatContext& formatContext, QObject* parent = nullptr);

  /// Asks for a seek to the time (seconds); from any thread.
  void seek(double mediaTime);

  int videoStream() const { return videoStream_; }
  int audioStream() const { return audioStream_; }

public slots:
  /// Reads on until the last packet's time reaches the time; a time not after the last one read does nothing.
  void readForward(double mediaTime);

signals:
  void videoPacketReady(int streamId, std::shared_ptr<FFmpeg::Packet> packet);
  void audioPacketReady(int streamId, std::shared_ptr<FFmpeg::Packet> packet);
  void aboutToSeek(double toMediaTime);
  void seekCompleted(double toMediaTime);
  void endOfFileReached();

private slots:
  int seek_();
  void readForwardImpl_();

private:
  void emitPacket_(const std::shared_ptr<Packet>& packet);
  /// The packet's decoding (or presentation) time in seconds; -1 when it has neither or its stream no codec context.
  double packetTime_(const Packet& packet) const;
  /// Reads and hands on one packet and gives its time; -1 at the end of the file.
  double readNextPacket_();

  FormatContext& formatContext_;
  int videoStream_;
  int audioStream_;
  double lastReadTime_ = -1.0;
  bool atEndOfFile_ = false;
  QTimer readTimer_;
  double readTarget_ = -1.0;
  QMutex mutex_;
  bool seekRequested_ = false;
  double pendingSeekTime_ = -1.0;
};

}
