#include "plugins/videorecorder/OpenGlToRgbFilter.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include "plugins/videorecorder/SavedFrame.h"
#include "utils/video/PictureData.h"

namespace {

using VideoPlugin::OpenGlToRgbFilter;
using VideoPlugin::SavedFrame;

/// Keeps the pictures a stage pushes.
class CollectingPipe : public UTILS::Pipe
{
public:
  void pushData(std::unique_ptr<UTILS::PipelineData> data) override
  {
    items.emplace_back(dynamic_cast<UTILS::RgbData*>(data.release()));
  }
  std::vector<std::unique_ptr<UTILS::RgbData>> items;
};

/// A 2 × 2 frame whose every byte is `shade`, stamped at `time`.
std::unique_ptr<SavedFrame> frameAt(double time, unsigned char shade)
{
  auto frame = std::make_unique<SavedFrame>(2, 2, false);
  for (int byte = 0; byte < 16; ++byte)
    frame->rgbData()[byte] = shade;
  frame->setTimeStamp(time);
  return frame;
}

std::unique_ptr<SavedFrame> flushAt(double time)
{
  auto flush = std::make_unique<SavedFrame>();
  flush->setTimeStamp(time);
  return flush;
}

unsigned char shadeOf(const UTILS::RgbData& picture)
{
  return picture.rgbPicture()->data[0][0];
}

TEST(OpenGlToRgbFilter, PictureFillsTheFramesUntilTheNextOne)
{
  OpenGlToRgbFilter filter(29.97);
  CollectingPipe output;
  filter.execute(frameAt(100.0, 10).get(), output);
  EXPECT_TRUE(output.items.empty());
  filter.execute(frameAt(101.0, 20).get(), output);
  ASSERT_EQ(1u, output.items.size());
  // 29.97 + 0.5, truncated.
  EXPECT_EQ(30, output.items[0]->numFrames());
  EXPECT_EQ(10, shadeOf(*output.items[0]));
}

// Of two pictures within one frame period only the later reaches the video.
TEST(OpenGlToRgbFilter, LaterPictureOfOnePeriodWins)
{
  OpenGlToRgbFilter filter(29.97);
  CollectingPipe output;
  filter.execute(frameAt(100.0, 10).get(), output);
  filter.execute(frameAt(100.01, 20).get(), output);
  filter.execute(frameAt(101.0, 30).get(), output);
  ASSERT_EQ(1u, output.items.size());
  EXPECT_EQ(20, shadeOf(*output.items[0]));
  EXPECT_EQ(30, output.items[0]->numFrames());
}

// A drawing pause longer than the limit writes the held picture for the whole pause and raises the flag.
TEST(OpenGlToRgbFilter, LongPauseRaisesTheOverflowFlag)
{
  OpenGlToRgbFilter filter(30.0);
  CollectingPipe output;
  filter.execute(frameAt(0.0, 10).get(), output);
  filter.execute(frameAt(10.0, 20).get(), output);
  EXPECT_FALSE(filter.frameOverflowEncountered());
  filter.execute(frameAt(30.0, 30).get(), output);
  EXPECT_TRUE(filter.frameOverflowEncountered());
  ASSERT_EQ(2u, output.items.size());
  EXPECT_EQ(300, output.items[0]->numFrames());
  EXPECT_EQ(600, output.items[1]->numFrames());
  filter.clearFrameOverflowEncountered();
  EXPECT_FALSE(filter.frameOverflowEncountered());
}

// The end marker writes the last picture for the time up to it and keeps a copy held; a second
// marker at the same time writes nothing more.
TEST(OpenGlToRgbFilter, FlushHoldsTheLastPictureUntilTheEnd)
{
  OpenGlToRgbFilter filter(29.97);
  CollectingPipe output;
  filter.execute(flushAt(99.0).get(), output);
  filter.execute(frameAt(100.0, 10).get(), output);
  filter.execute(flushAt(102.0).get(), output);
  ASSERT_EQ(1u, output.items.size());
  EXPECT_EQ(60, output.items[0]->numFrames());
  filter.execute(flushAt(102.0).get(), output);
  EXPECT_EQ(1u, output.items.size());
  filter.execute(flushAt(103.0).get(), output);
  ASSERT_EQ(2u, output.items.size());
  EXPECT_EQ(30, output.items[1]->numFrames());
  EXPECT_EQ(10, shadeOf(*output.items[1]));
}

TEST(OpenGlToRgbFilter, IgnoresWhatIsNoValidFrame)
{
  OpenGlToRgbFilter filter(30.0);
  CollectingPipe output;
  const UTILS::RgbData notAFrame(std::vector<unsigned char>(12).data(), 2, 2, 1);
  filter.execute(nullptr, output);
  filter.execute(&notAFrame, output);
  SavedFrame empty(0, 4, false);
  filter.execute(&empty, output);
  filter.execute(flushAt(10.0).get(), output);
  EXPECT_TRUE(output.items.empty());
}

/// Converts one frame of `height` rows of one pixel, whose source row i carries red i and alpha 255,
/// and answers the red values of the picture's rows, top first.
std::vector<int> convertedRows(int height, bool halfHeight)
{
  OpenGlToRgbFilter filter(1.0);
  CollectingPipe output;
  SavedFrame frame(1, height, halfHeight);
  for (int row = 0; row < height; ++row)
  {
    unsigned char* pixel = frame.rgbData() + 4 * row;
    pixel[0] = static_cast<unsigned char>(row);
    pixel[1] = 100;
    pixel[2] = 200;
    pixel[3] = 255;
  }
  frame.setTimeStamp(0.0);
  filter.execute(&frame, output);
  filter.execute(flushAt(1.0).get(), output);
  std::vector<int> reds;
  const AVFrame* picture = output.items.at(0)->rgbPicture();
  EXPECT_EQ(3, picture->linesize[0]);
  for (int row = 0; row < height; ++row)
  {
    const unsigned char* pixel = picture->data[0] + row * picture->linesize[0];
    EXPECT_EQ(100, pixel[1]);
    EXPECT_EQ(200, pixel[2]);
    reds.push_back(pixel[0]);
  }
  return reds;
}

// The bottom-up RGBA frame becomes a top-down RGB picture; a half-height frame's rows fill two
// picture rows each, the topmost first, and with an odd height the bottom row alone holds row 0.
TEST(OpenGlToRgbFilter, TurnsFramesUpright)
{
  EXPECT_EQ((std::vector<int>{3, 2, 1, 0}), convertedRows(4, false));
  EXPECT_EQ((std::vector<int>{1, 1, 0, 0}), convertedRows(4, true));
  EXPECT_EQ((std::vector<int>{2, 2, 1, 1, 0}), convertedRows(5, true));
}

}
