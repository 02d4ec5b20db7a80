#pragma once

#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/avutil.h>
}

struct AVFormatContext;

namespace FFmpeg
{

class CodecContext;
class Packet;

/**
 * An open container with one codec context per stream, in stream order. A
 * stream whose codec parameters cannot be taken keeps an empty entry, so the
 * entry of every stream stays at the stream's index.
 */
class FormatContext
{
public:
  FormatContext() = default;
  virtual ~FormatContext();
  FormatContext(const FormatContext&) = delete;
  FormatContext& operator=(const FormatContext&) = delete;

  /// Closes, then opens and probes the file: 0; 1 when it cannot be opened or probed.
  int open(const std::string& filename);
  /// Always 0.
  int close();
  bool isOpen() const { return context_ != nullptr; }
  /// The number of streams; 0 when closed.
  int numStreams() const { return static_cast<int>(codecContexts_.size()); }
  /// The best stream of the type, or a negative FFmpeg error when there is none.
  int findBestStream(AVMediaType type) const;
  /// The stream's codec context; null for an index out of range or a stream without one.
  CodecContext* codecContext(unsigned index) const;
  /// The stream's codec name; empty for an index out of range or a stream without a codec context.
  std::string codecName(unsigned index) const;
  /// Reads the next packet: 0; 1 at the end or on an error.
  int readFrame(Packet& packet);
  /**
   * Seconds: the container's duration, else the longest of its streams'
   * durations; 0 when closed or when neither is known (hasDuration tells).
   */
  double duration() const;
  bool hasDuration() const;
  /// Seeks to a key frame at or before the time (or, failing that, anywhere near it): 0; 1 when both fail.
  int seek(double seconds);
  /// Prints the library's description of the open container: 0; 1 when nothing is open.
  int dumpFormat() const;

private:
  AVFormatContext* context_ = nullptr;
  std::string filename_;
  std::vector<std::unique_ptr<CodecContext>> codecContexts_;
};

}
