#pragma once

#include <memory>
#include <QObject>

#include "utils/video/ScaleAndReformat.h"

namespace FFmpeg
{

class CodecContext;
class Frame;

/// Converts each frame into a new one of the output pixel format, at the stream's size.
class ConvertPixelFormatFilter : public QObject
{
  Q_OBJECT

public:
  /// The codec context belongs to the caller and outlives the filter; its size and format at this moment are the source's.
  ConvertPixelFormatFilter(const CodecContext& codecContext, AVPixelFormat outputFormat, QObject* parent = nullptr);

  /// A new output format and size (below 1 keeps the stored one): 0 when the converter is ready.
  int reinitialize(AVPixelFormat outputFormat, int width, int height);
  /// A new frame, owned by the caller, with a buffer of the output format and size.
  Frame* createFrame() const;

public slots:
  void convert(std::shared_ptr<FFmpeg::Frame> frame);
  void convert(std::shared_ptr<FFmpeg::Frame> inputFrame, std::shared_ptr<FFmpeg::Frame> outputFrame);

signals:
  void convertedFrameReady(std::shared_ptr<FFmpeg::Frame> frame);

private:
  const CodecContext& codecContext_;
  AVPixelFormat outputFormat_;
  int outputWidth_;
  int outputHeight_;
  UTILS::ScaleAndReformat converter_;
};

}
