// One recording of frames cleared in a double-buffered context of its own on the display (Xvfb in
// CI), with the wall clock pinned and moved one video frame per drawn frame, and the file read back
// with ffprobe.

#include "plugins/videorecorder/VidMovie.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

#include "plugins/videorecorder/SavedFrame.h"
#include "testing/GlContext.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedFileSizeLimit.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"
#include "utils/video/test/VideoFileProbe.h"

namespace {

using VideoPlugin::FrameCapture;
using VideoPlugin::VidMovie;

constexpr int MOVIE_WIDTH = 40;
constexpr int MOVIE_HEIGHT = 30;
constexpr double FPS = 30.0;

class EventLog : public VidMovie::Listener
{
public:
  void recordingStarted() override { events.push_back("started"); }
  void recordingStopped() override { events.push_back("stopped"); }
  void frameDropDetected() override { events.push_back("dropped"); }
  std::vector<std::string> events;
};

class VidMovieTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    av_log_set_level(AV_LOG_ERROR);
    context_ = new kelTest::GlContext;
  }
  static void TearDownTestSuite()
  {
    delete context_;
    context_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(context_->current()) << context_->problem() << ": the test needs a display"; }

  /// Draws and captures `frames` frames inside the draw hook, one video frame period apart.
  void drawFrames(VidMovie& movie, int frames, std::vector<int>& answers)
  {
    for (int frame = 0; frame < frames; ++frame)
    {
      kelTest::drawRows(MOVIE_WIDTH, MOVIE_HEIGHT, static_cast<unsigned char>(frame * 20));
      timer_.drawing = true;
      answers.push_back(movie.addCurrentGLFrame(MOVIE_WIDTH, MOVIE_HEIGHT));
      timer_.drawing = false;
      timer_.lastDrawTime = clock_.now();
      clock_.advance(1.0 / FPS);
    }
  }

  struct PinnedClock : kelTest::ScopedSystemTime
  {
    PinnedClock() : kelTest::ScopedSystemTime(1700000000.0), time(1700000000.0) {}
    void advance(double seconds)
    {
      kelTest::ScopedSystemTime::advance(seconds);
      time += seconds;
    }
    double now() const { return time; }
    double time;
  };

  static kelTest::GlContext* context_;
  PinnedClock clock_;
  VideoPlugin::FrontBufferTimer timer_;
  kelTest::ScratchDirectory directory_;
  kelTest::StreamCapture out_{std::cout};
  std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>();
};

kelTest::GlContext* VidMovieTest::context_ = nullptr;

// Every picture fills the frames up to the next; at the stop the last one is held up to the stop's
// time, and the file holds them all.
TEST_F(VidMovieTest, RecordingWritesEveryFrameUpToTheStop)
{
  const struct
  {
    FrameCapture::CaptureMethod method;
    std::vector<int> answers;  ///< of ten captures: 1 for the frames the capture discards
  } cases[] = {
    {FrameCapture::CAPTURE_READ_PIXELS, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {FrameCapture::CAPTURE_PBO, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {FrameCapture::CAPTURE_PBO_HALF_SIZE, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& row : cases)
  {
    const std::string path = directory_.file("clip" + std::to_string(row.method) + ".avi");
    {
      VidMovie movie(&timer_);
      movie.addListener(log_);
      movie.setCaptureMethod(row.method);
      ASSERT_EQ(0, movie.startRecording(path, MOVIE_WIDTH, MOVIE_HEIGHT, FPS));
      std::vector<int> answers;
      drawFrames(movie, 10, answers);
      EXPECT_EQ(row.answers, answers);
      // Two frame periods pass between the last capture and the stop.
      clock_.advance(1.0 / FPS);
      EXPECT_EQ(0, movie.stopRecording());
      EXPECT_EQ(0, movie.getNumFramesInQueue());
    }
    const auto fields = videotest::probe(path);
    ASSERT_FALSE(fields.empty()) << row.method;
    // The pictures delivered, one frame each but the last, which fills the two periods up to the stop.
    const int pictures = static_cast<int>(std::count(row.answers.begin(), row.answers.end(), 0));
    EXPECT_EQ(std::to_string(pictures + 1), fields.at("nb_read_frames")) << row.method;
    EXPECT_EQ(std::to_string(MOVIE_WIDTH), fields.at("width"));
  }
  // recordingStopped comes at the stop and again when the movie goes.
  EXPECT_EQ((std::vector<std::string>{"started", "stopped", "stopped", "started", "stopped", "stopped", "started",
              "stopped", "stopped"}),
    log_->events);
}

// The stop tells how many frames the video holds only where its file took all of it, and else that the video is not
// written whole, with the library's reason.
TEST_F(VidMovieTest, TheStopTellsTheFramesWrittenOnlyWhereTheFileHoldsThemAll)
{
  for (const bool cut : {false, true})
  {
    SCOPED_TRACE(cut ? "the file's size limited" : "the whole video");
    const std::string path = directory_.file(cut ? "cut.avi" : "whole.avi");
    kelTest::NotifyCapture notices;
    kelTest::StreamCapture err;
    {
      const std::unique_ptr<kelTest::ScopedFileSizeLimit> limit =
        cut ? std::make_unique<kelTest::ScopedFileSizeLimit>(4096) : nullptr;
      VidMovie movie(&timer_);
      ASSERT_EQ(0, movie.startRecording(path, MOVIE_WIDTH, MOVIE_HEIGHT, FPS));
      std::vector<int> answers;
      drawFrames(movie, 20, answers);
      EXPECT_EQ(0, movie.stopRecording());
    }
    if (cut)
    {
      EXPECT_EQ("", notices.text(kelNotify::NOTIFY_NOTICE));
      EXPECT_EQ("The video " + path + " is not written whole (Error while writing video frame: File too large): it "
                "may not play to its end", notices.text(kelNotify::NOTIFY_ERROR));
    }
    else
    {
      const auto fields = videotest::probe(path);
      ASSERT_FALSE(fields.empty());
      EXPECT_EQ("Wrote " + fields.at("nb_read_frames") + " video frames to " + path,
        notices.text(kelNotify::NOTIFY_NOTICE));
      EXPECT_EQ("", notices.text(kelNotify::NOTIFY_ERROR));
    }
  }
}

TEST_F(VidMovieTest, FailedStartLeavesNothingRunning)
{
  VidMovie movie(&timer_);
  movie.addListener(log_);
  movie.addListener(log_);
  movie.removeListener(log_);
  auto other = std::make_shared<EventLog>();
  movie.addListener(other);
  kelTest::StreamCapture err;
  EXPECT_EQ(4, movie.startRecording(directory_.file("missing/clip.avi"), MOVIE_WIDTH, MOVIE_HEIGHT, FPS));
  timer_.drawing = true;
  EXPECT_EQ(1, movie.addCurrentGLFrame(MOVIE_WIDTH, MOVIE_HEIGHT));
  EXPECT_EQ(0, movie.getNumFramesInQueue());
  EXPECT_TRUE(other->events.empty());
  EXPECT_TRUE(log_->events.empty());
}

TEST(VidMovie, ErrorTexts)
{
  const struct
  {
    int code;
    const char* text;
  } cases[] = {{0, ""}, {1, "Cannot determine format description for file."},
    {2, "Cannot allocate output format context."}, {3, "Cannot add video stream to output file."},
    {4, "Cannot open output file for writing."}, {5, "Cannot set output parameters for output file."},
    {6, "Cannot find video codec."}, {7, "Cannot load video codec."}, {8, "Cannot write output file headers."},
    {9, "Cannot record movie while another is already being recorded."}, {10, "UNKNOWN ERROR"},
    {-1, "UNKNOWN ERROR"}};
  for (const auto& row : cases)
    EXPECT_EQ(row.text, VidMovie::errorText(row.code)) << row.code;
}

}
