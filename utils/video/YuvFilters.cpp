/*
 * Forms the two stages around a VideoWriter: the first converts an RGB picture to YUV420P at the
 * writer's input size and pushes it on, the second hands it to writeFrame.
 */
#include "utils/video/YuvFilters.h"

#include "utils/video/PictureData.h"
#include "utils/video/ScaleAndReformat.h"
#include "utils/video/VideoWriter.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace UTILS {

RgbToYuvFilter::RgbToYuvFilter(const VideoWriter& writer)
  : writer_(writer),
    scaler_(std::make_unique<ScaleAndReformat>())
{
}

RgbToYuvFilter::~RgbToYuvFilter() = default;

void RgbToYuvFilter::execute(const PipelineData* data, Pipe& output)
{
  const auto* rgb = dynamic_cast<const RgbData*>(data);
  // The cast gives null for a null item as well as for another type.
  if (!rgb || !rgb->rgbPicture())
    return;
  // A scaler without a context converts nothing, which drops the picture below.
  writer_.initializeScaleAndReformat(*scaler_, rgb->width(), rgb->height(), AV_PIX_FMT_RGB24);
  AVFrame* yuv = av_frame_alloc();
  if (!yuv)
    return;
  yuv->format = AV_PIX_FMT_YUV420P;
  yuv->width = writer_.inputWidth();
  yuv->height = writer_.inputHeight();
  const AVFrame* picture = rgb->rgbPicture();
  // The buffer must exist before scaling. If either step fails, the frame is still owned here and
  // must be freed.
  if (av_frame_get_buffer(yuv, 1) < 0 ||
      scaler_->scale(picture->data, picture->linesize, 0, rgb->height(), yuv->data, yuv->linesize) <= 0)
  {
    av_frame_free(&yuv);
    return;
  }
  output.pushData(std::make_unique<YuvData>(yuv, yuv->height, rgb->numFrames()));
}

void WriteYuvFrameFilter::execute(const PipelineData* data, Pipe&)
{
  const auto* yuv = dynamic_cast<const YuvData*>(data);
  if (!yuv || !yuv->yuvPicture())
    return;
  // A count of 3 writes the same picture at three successive time stamps; 0 or less writes none.
  for (int frame = 0; frame < yuv->numFrames(); ++frame)
    writer_.writeFrame(*yuv->yuvPicture(), yuv->height());
}

}
