/*
 * Drives a FrameSyncFilter by hand with frames that carry a time stamp and a mark but no pixels,
 * and checks which of them it releases and how many it still holds. The stream stub only supplies
 * the scale of ten time stamps a second. Frames go in through the queue helper or queueFrame, the
 * clock is moved by advanceTo or sendFrameAt, and the fixture's slot records each release as one
 * number. That list is not reset within a test, so each expectation repeats the earlier releases.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/Frame.h"
#include "osgplugins/media/ffmpeg/FrameSyncFilter.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace FFmpeg
{
namespace
{

/// A video stream whose time stamps count tenths of a second; it decodes nothing.
class TenthsStream : public CodecContext
{
public:
  CodecContext* createCopy() const override { return new TenthsStream; }
  int open() override { return 0; }
  int close() override { return 0; }
  bool isValid() const override { return true; }
  AVCodecID codecId() const override { return AV_CODEC_ID_NONE; }
  AVMediaType mediaType() const override { return AVMEDIA_TYPE_VIDEO; }
  int width() const override { return 0; }
  int height() const override { return 0; }
  AVPixelFormat pixelFormat() const override { return AV_PIX_FMT_NONE; }
  Frame* allocateFrame(AVPixelFormat) const override { return new Frame; }
  int sendPacket(const Packet&) override { return 0; }
  int receiveFrame(Frame&) override { return -1; }
  AVSampleFormat sampleFormat() const override { return AV_SAMPLE_FMT_NONE; }
  int sampleRate() const override { return 0; }
  int numChannels() const override { return 0; }
  uint64_t channelLayout() const override { return 0; }
  double durationForBytes(int) const override { return 0.0; }
  double durationForNumSamples(int) const override { return 0.0; }
  // Time stamp 25 is 2.5 seconds; secondsToPts goes the other way and cuts off the rest, so 0.35
  // seconds gives 3.
  double ptsToSeconds(int64_t pts) const override { return static_cast<double>(pts) / 10.0; }
  int64_t secondsToPts(double seconds) const override { return static_cast<int64_t>(seconds * 10.0); }
  void flushBuffers() override {}
  std::string codecName() const override { return ""; }
};

/// A frame of the time stamp; its picture's width tells frames of the same time apart.
std::shared_ptr<Frame> frameAt(int64_t tenths, int mark = 1)
{
  auto frame = std::make_shared<Frame>();
  frame->avFrame()->best_effort_timestamp = tenths;
  // No picture buffer is allocated, so the width is free to serve as the mark.
  frame->avFrame()->width = mark;
  return frame;
}

class FrameSyncFilterTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    QObject::connect(&filter_, &FrameSyncFilter::frameReadyToProcess, [this](std::shared_ptr<Frame> frame) {
      // Time stamp 20 with mark 1 becomes 2001, and 10 with mark 7 becomes 1007. A mark must stay
      // below 100, or it would run into the time stamp.
      released_.push_back(frame->bestEffortTimeStamp() * 100 + frame->width());
    });
  }

  void queue_(std::vector<int64_t> tenths)
  {
    for (const int64_t t : tenths)
      filter_.queueFrame(frameAt(t));
  }

  TenthsStream stream_;
  // Built from stream_, which therefore has to be declared before it.
  FrameSyncFilter filter_{stream_};
  /// Each released frame as its time stamp × 100 plus its mark.
  std::vector<int64_t> released_;
};

TEST_F(FrameSyncFilterTest, ReleasesTheNewestDueFrameAndDropsThoseItPassesOver)
{
  // Queued out of order on purpose: the releases below must follow the time stamps, not the order
  // of arrival.
  queue_({30, 10, 20, 50, 40});
  filter_.advanceTo(0.05);
  EXPECT_TRUE(released_.empty()) << "nothing is due before the first frame";
  filter_.advanceTo(2.5);
  EXPECT_EQ(std::vector<int64_t>{2001}, released_) << "frames 1.0 and 2.0 are due, only the newer shows";
  // Frame 1.0 was dropped along with the release of 2.0, which leaves 3.0, 4.0 and 5.0.
  EXPECT_EQ(3u, filter_.queuedFrames());
  filter_.advanceTo(2.7);
  EXPECT_EQ(std::vector<int64_t>{2001}, released_);
  filter_.advanceTo(9.0);
  EXPECT_EQ((std::vector<int64_t>{2001, 5001}), released_) << "after all of them only the latest";
  EXPECT_EQ(0u, filter_.queuedFrames());

  // A frame older than the one shown is dropped without showing.
  filter_.queueFrame(frameAt(40));
  // Frame 4.0 is due, but 5.0 was already shown; the empty queue proves that it was dropped and
  // not kept.
  filter_.advanceTo(9.5);
  EXPECT_EQ((std::vector<int64_t>{2001, 5001}), released_);
  EXPECT_EQ(0u, filter_.queuedFrames());
}

TEST_F(FrameSyncFilterTest, AFrameOfATimeAlreadyQueuedTakesItsPlace)
{
  queue_({10, 20});
  // Same time stamp, other mark: the count stays at 2, and 1007 instead of 1001 shows that the
  // later arrival won.
  filter_.queueFrame(frameAt(10, 7));
  EXPECT_EQ(2u, filter_.queuedFrames());
  filter_.advanceTo(1.0);
  EXPECT_EQ(std::vector<int64_t>{1007}, released_);
}

TEST_F(FrameSyncFilterTest, ASeeksPictureIsTheNewestAtItsTargetAndTheLaterFramesStay)
{
  filter_.sendFrameAt(1.0);
  EXPECT_TRUE(released_.empty()) << "nothing queued, nothing shown";
  queue_({10, 20, 30});
  // Releases 2.0, discards the older 1.0 and keeps 3.0, which the clock then releases at exactly
  // its own time.
  filter_.sendFrameAt(2.0);
  EXPECT_EQ(std::vector<int64_t>{2001}, released_);
  EXPECT_EQ(1u, filter_.queuedFrames());
  filter_.advanceTo(3.0);
  EXPECT_EQ((std::vector<int64_t>{2001, 3001}), released_);

  // Before every queued frame, the earliest shows; a cleared filter shows an earlier frame again.
  filter_.clear();
  queue_({40, 50});
  filter_.sendFrameAt(0.5);
  EXPECT_EQ((std::vector<int64_t>{2001, 3001, 4001}), released_);
  // Clearing also forgets the time last shown; otherwise frame 1.0 would be dropped as older than
  // 4.0.
  filter_.clear();
  queue_({10});
  filter_.advanceTo(1.0);
  EXPECT_EQ((std::vector<int64_t>{2001, 3001, 4001, 1001}), released_);
}

}
}
