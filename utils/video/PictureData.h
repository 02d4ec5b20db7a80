#pragma once

#include "utils/video/Pipe.h"

struct AVFrame;

namespace UTILS {

/// One captured RGB24 picture, rows without padding, and the number of consecutive video frames
/// it is to fill (0 or less: none).
class RgbData : public PipelineData
{
public:
  /// Copies width × height × 3 bytes of `pixels`.
  RgbData(const unsigned char* pixels, int width, int height, int numFrames);
  /// Takes width × height × 3 bytes of `pixels`.
  RgbData(std::unique_ptr<unsigned char[]> pixels, int width, int height, int numFrames);
  ~RgbData() override;
  RgbData(const RgbData&) = delete;
  RgbData& operator=(const RgbData&) = delete;

  /// The picture over the pixels; null when it could not be laid out.
  const AVFrame* rgbPicture() const { return picture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int numFrames() const { return numFrames_; }
  void setNumFrames(int numFrames) { numFrames_ = numFrames; }

  /// A new item with a copy of the pixels.
  std::unique_ptr<RgbData> clone() const;

private:
  void fillPicture_();

  AVFrame* picture_;
  std::unique_ptr<unsigned char[]> pixels_;
  int width_;
  int height_;
  int numFrames_;
};

/// One YUV420P picture ready for the encoder and the number of video frames it is to fill.
class YuvData : public PipelineData
{
public:
  /// Takes ownership of `picture`.
  YuvData(AVFrame* picture, int height, int numFrames);
  ~YuvData() override;
  YuvData(const YuvData&) = delete;
  YuvData& operator=(const YuvData&) = delete;

  const AVFrame* yuvPicture() const { return picture_; }
  int height() const { return height_; }
  int numFrames() const { return numFrames_; }

private:
  AVFrame* picture_;
  int height_;
  int numFrames_;
};

}
