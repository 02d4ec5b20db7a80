#pragma once

#include <memory>

#include "utils/video/Pipe.h"

namespace UTILS {

class ScaleAndReformat;
class VideoWriter;

/// The stage that turns RgbData items into YuvData items at the writer's input size. Items of
/// other types and items without a picture are dropped.
class RgbToYuvFilter : public Filter
{
public:
  explicit RgbToYuvFilter(const VideoWriter& writer);
  ~RgbToYuvFilter() override;
  RgbToYuvFilter(const RgbToYuvFilter&) = delete;
  RgbToYuvFilter& operator=(const RgbToYuvFilter&) = delete;

  void execute(const PipelineData* data, Pipe& output) override;

private:
  const VideoWriter& writer_;
  std::unique_ptr<ScaleAndReformat> scaler_;
};

/// The last stage: writes each YuvData item as many video frames as it is to fill.
class WriteYuvFrameFilter : public Filter
{
public:
  explicit WriteYuvFrameFilter(VideoWriter& writer) : writer_(writer) {}

  void execute(const PipelineData* data, Pipe& output) override;

private:
  VideoWriter& writer_;
};

}
