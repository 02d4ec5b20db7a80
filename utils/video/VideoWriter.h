#pragma once

#include <cstdint>
#include <memory>
#include <string>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVStream;

namespace kelCore {
class WriterHold;
}

namespace UTILS {

class ScaleAndReformat;

/// Encodes YUV420P pictures into a video file. The container follows the file name's extension and
/// the codec is the container's default video codec. A writer records one video: it is opened once,
/// fed frame by frame and closed, which writes every frame the encoder still holds and the trailer.
/// While it records, it holds its file as a live log does (kelCore::WriterHold), so that another
/// writer, of this program or another, leaves the file to it: an open of a file that another writer
/// holds fails, and a save into its name keeps its own file beside it.
class VideoWriter
{
public:
  VideoWriter();
  virtual ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  /// Opens `fileName` for pictures of `width` × `height` at `framesPerSecond`. Returns 0 on success,
  /// 1 on failure or when the writer is already open.
  int open(const std::string& fileName, int width, int height, double framesPerSecond);
  bool isOpen() const { return container_ != nullptr; }
  /// Why the last open failed, as written to the error stream; empty after an open that succeeded.
  const std::string& openFailure() const { return openFailure_; }
  /// Writes what the encoder still holds and the trailer, then closes the file; nothing when closed.
  void close();
  /// Why the video last opened is not in its file whole: the first frame, trailer or close of the file that failed
  /// since the open, as written to the error stream; empty while every one has been written.
  const std::string& writeFailure() const { return writeFailure_; }

  /// Encodes the first `rows` rows of `picture` (YUV420P at the input size) as the next frame.
  /// Does nothing when the writer is not open.
  void writeFrame(const AVFrame& picture, int rows);

  /// The frames the encoder accepted and whose packets were all written.
  int64_t numFramesWritten() const { return framesWritten_; }
  /// The presentation time of the next frame in seconds; 0 when the writer is not open.
  double timeOfNextFrame() const;

  int inputWidth() const { return inputWidth_; }
  int inputHeight() const { return inputHeight_; }
  /// The encoder's picture size: the input size made even; 0 when the writer is not open.
  int outputWidth() const;
  int outputHeight() const;

  /// Prepares `scaler` to turn pictures of the given size and format into what writeFrame takes.
  /// Returns 1 when the writer is not open, else the scaler's result.
  int initializeScaleAndReformat(ScaleAndReformat& scaler, int width, int height, AVPixelFormat format) const;

  /// The library's text for an error code.
  static std::string avErrorToString(int errorCode);

private:
  int startVideo_(const std::string& fileName, int width, int height, double framesPerSecond);
  /// Creates the stream and the encoder context whose time base is one frame long; false when
  /// either is missing.
  bool addStream_(int width, int height, AVRational frameLength);
  int openVideo_();
  /// Sends `frame` (null at the end) to the encoder and writes every packet it gives back.
  /// False when the frame was refused or a packet could not be written.
  bool encode_(const AVFrame* frame);
  void finishVideo_();
  /// Writes why the open fails to the error stream and keeps it as the open's failure.
  void failOpen_(const std::string& reason);
  /// Writes why a frame, the trailer or the close failed to the error stream and keeps the first such reason as the
  /// video's write failure.
  void failWrite_(const std::string& reason);
  /// Frees the encoder, the picture buffers and the container of an open or failed attempt; gives the result of
  /// closing its file (negative where the last of it could not be written), 0 where it had none.
  int release_();

  AVFormatContext* container_ = nullptr;
  AVCodecContext* encoder_ = nullptr;
  AVStream* stream_ = nullptr;
  std::unique_ptr<ScaleAndReformat> scaler_;
  /// The picture handed to the encoder, reused for every frame and carrying its time stamp.
  AVFrame* picture_;
  /// The time stamp of the next frame, in the encoder's time base.
  int64_t nextPts_ = 0;
  int64_t framesWritten_ = 0;
  /// The hold of the file while the video is written into it.
  std::unique_ptr<kelCore::WriterHold> hold_;
  std::string openFailure_;
  std::string writeFailure_;
  int inputWidth_ = 0;
  int inputHeight_ = 0;
};

}
