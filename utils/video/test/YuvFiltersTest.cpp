#include "utils/video/YuvFilters.h"

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"
#include "utils/video/PictureData.h"
#include "utils/video/Pipeline.h"
#include "utils/video/VideoWriter.h"
#include "utils/video/test/QuietLibraries.h"
#include "utils/video/test/VideoFileProbe.h"

namespace {

using UTILS::PipelineData;
using UTILS::RgbData;
using UTILS::YuvData;

/// Keeps what a stage pushes.
class CollectingPipe : public UTILS::Pipe
{
public:
  void pushData(std::unique_ptr<PipelineData> data) override { items.push_back(std::move(data)); }
  std::vector<std::unique_ptr<PipelineData>> items;
};

std::vector<unsigned char> rgbPixels(int width, int height, int index)
{
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
  for (size_t byte = 0; byte < pixels.size(); ++byte)
    pixels[byte] = static_cast<unsigned char>(byte / 3 + 5 * index);
  return pixels;
}

// The picture lies over the item's own rows without padding; a clone and a copying item hold copies.
TEST(RgbData, PictureLiesOverItsOwnPixels)
{
  std::vector<unsigned char> pixels = rgbPixels(5, 3, 0);
  RgbData copied(static_cast<const unsigned char*>(pixels.data()), 5, 3, 2);
  ASSERT_NE(nullptr, copied.rgbPicture());
  EXPECT_EQ(15, copied.rgbPicture()->linesize[0]);
  EXPECT_NE(pixels.data(), copied.rgbPicture()->data[0]);
  EXPECT_EQ(0, std::memcmp(pixels.data(), copied.rgbPicture()->data[0], pixels.size()));

  std::unique_ptr<RgbData> clone(copied.clone());
  EXPECT_NE(copied.rgbPicture()->data[0], clone->rgbPicture()->data[0]);
  EXPECT_EQ(0, std::memcmp(pixels.data(), clone->rgbPicture()->data[0], pixels.size()));
  EXPECT_EQ(5, clone->width());
  EXPECT_EQ(3, clone->height());
  EXPECT_EQ(2, clone->numFrames());

  std::unique_ptr<unsigned char[]> owned(new unsigned char[pixels.size()]);
  const unsigned char* ownedBytes = owned.get();
  RgbData adopted(std::move(owned), 5, 3, 1);
  EXPECT_EQ(ownedBytes, adopted.rgbPicture()->data[0]);
  adopted.setNumFrames(4);
  EXPECT_EQ(4, adopted.numFrames());
}

// The RGB stage converts to YUV at the writer's input size and keeps the number of frames; it drops
// items of other types and pictures it cannot convert because the writer is not open.
TEST(YuvFilters, RgbStageConvertsAtTheWritersInputSize)
{
  kelTest::ScratchDirectory directory;
  kelTest::StreamCapture out(std::cout);
  CollectingPipe output;
  const std::vector<unsigned char> pixels = rgbPixels(41, 30, 0);
  const RgbData rgb(pixels.data(), 41, 30, 3);

  UTILS::VideoWriter closed;
  UTILS::RgbToYuvFilter(closed).execute(&rgb, output);
  EXPECT_TRUE(output.items.empty());

  UTILS::VideoWriter writer;
  ASSERT_EQ(0, writer.open(directory.file("clip.avi"), 41, 30, 25.0));
  UTILS::RgbToYuvFilter stage(writer);
  const YuvData notRgb(av_frame_alloc(), 30, 1);
  stage.execute(&notRgb, output);
  stage.execute(nullptr, output);
  EXPECT_TRUE(output.items.empty());
  stage.execute(&rgb, output);
  ASSERT_EQ(1u, output.items.size());
  const auto* yuv = dynamic_cast<const YuvData*>(output.items[0].get());
  ASSERT_NE(nullptr, yuv);
  EXPECT_EQ(3, yuv->numFrames());
  EXPECT_EQ(30, yuv->height());
  EXPECT_EQ(41, yuv->yuvPicture()->width);
  EXPECT_EQ(AV_PIX_FMT_YUV420P, yuv->yuvPicture()->format);
}

// The writing stage fills as many frames as the item says; none for 0 or less.
TEST(YuvFilters, WritingStageRepeatsThePicture)
{
  kelTest::ScratchDirectory directory;
  UTILS::VideoWriter writer;
  ASSERT_EQ(0, writer.open(directory.file("clip.avi"), 32, 24, 25.0));
  UTILS::WriteYuvFrameFilter stage(writer);
  CollectingPipe unused;
  const struct
  {
    int numFrames;
    int64_t writtenAfter;
  } cases[] = {{3, 3}, {0, 3}, {-2, 3}, {1, 4}};
  for (const auto& step : cases)
  {
    const YuvData yuv(videotest::picture(32, 24, AV_PIX_FMT_YUV420P, 0).release(), 24, step.numFrames);
    stage.execute(&yuv, unused);
    EXPECT_EQ(step.writtenAfter, writer.numFramesWritten()) << step.numFrames;
  }
  EXPECT_NEAR(4 / 25.0, writer.timeOfNextFrame(), 1e-9);
  EXPECT_TRUE(unused.items.empty());
}

// The recorder's three stages after capture: RGB pictures pushed into a pipeline reach the file,
// every frame of them, once the pipeline is flushed and the writer closed.
TEST(YuvFilters, PipelineWritesEveryPushedFrame)
{
  kelTest::ScratchDirectory directory;
  const std::string path = directory.file("clip.mp4");
  kelTest::StreamCapture out(std::cout);
  UTILS::VideoWriter writer;
  ASSERT_EQ(0, writer.open(path, 161, 120, 29.97));
  UTILS::RgbToYuvFilter toYuv(writer);
  UTILS::WriteYuvFrameFilter toFile(writer);
  {
    UTILS::Pipeline pipeline;
    pipeline.appendFilter(toYuv);
    pipeline.appendFilter(toFile);
    pipeline.start();
    for (int index = 0; index < 20; ++index)
    {
      const std::vector<unsigned char> pixels = rgbPixels(161, 120, index);
      pipeline.source().pushData(std::make_unique<RgbData>(pixels.data(), 161, 120, index % 3));
    }
    pipeline.stop(true);
  }
  writer.close();
  // Twenty pictures filling 0, 1 or 2 frames each: 7 × 0 + 7 × 1 + 6 × 2.
  EXPECT_EQ(19, writer.numFramesWritten());
  const auto fields = videotest::probe(path);
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ("19", fields.at("nb_read_frames"));
  EXPECT_EQ("162", fields.at("width"));
}

}
