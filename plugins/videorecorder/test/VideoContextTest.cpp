// The recording context away from the draw hook: captures are refused there, so recordings start,
// stop and keep their size without touching OpenGL. The host's calls go to a recording host.

#include "plugins/videorecorder/VideoContext.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/videorecorder/SavedFrame.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace {

using VideoPlugin::VideoContext;
using VideoPlugin::VidMovie;

constexpr int HOTKEY_EXECUTE_ACTION = 3;
constexpr int HOTKEY_DOES_ACTION_EXIST = 4;

class EventLog : public VidMovie::Listener
{
public:
  void recordingStarted() override { events.push_back("started"); }
  void recordingStopped() override { events.push_back("stopped"); }
  void frameDropDetected() override { events.push_back("dropped"); }
  std::vector<std::string> events;
};

/// Makes the host the Qt main program with the named view-size actions.
void answerAsQtHost(PITest::RecordingHost& host, std::vector<std::string> actions)
{
  host.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, [](void* record) -> void* {
    *static_cast<int32_t*>(record) = ZADezuri::PI_APPLICATIONHOST_ORVANE10;
    return nullptr;
  });
  host.answer(PI_SERVERFUNC_COMMON_HOTKEYS, HOTKEY_DOES_ACTION_EXIST, [actions](PI_DATA_CATCHALL& record) -> void* {
    record.ints[1] = std::find(actions.begin(), actions.end(), record.strings[0]) != actions.end();
    return nullptr;
  });
}

std::vector<std::string> executedActions(const PITest::RecordingHost& host)
{
  std::vector<std::string> names;
  for (const auto& call : host.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, HOTKEY_EXECUTE_ACTION))
    names.push_back(call.strings.at(0));
  return names;
}

class VideoContextTest : public ::testing::Test
{
protected:
  VideoContextTest()
  {
    av_log_set_level(AV_LOG_ERROR);
    context_.setFrontBufferTimer(&timer_);
  }

  PITest::RecordingHost host_;
  VideoPlugin::FrontBufferTimer timer_;
  kelTest::ScratchDirectory directory_;
  kelTest::StreamCapture out_{std::cout};
  VideoContext context_;
};

TEST_F(VideoContextTest, FpsIsKeptWithinItsBounds)
{
  EXPECT_EQ(29.97, context_.fps());
  const struct
  {
    double asked;
    double kept;
  } cases[] = {{0.0, 0.1}, {-3.0, 0.1}, {500.0, 120.0}, {120.0, 120.0}, {0.1, 0.1}, {25.0, 25.0}};
  for (const auto& row : cases)
  {
    context_.setFps(row.asked);
    EXPECT_EQ(row.kept, context_.fps()) << row.asked;
  }
}

// A second recording is refused while one runs, which goes on; a failed start leaves the context
// idle and tells the listeners it stopped. The movie tells it again when it goes, as after every stop.
TEST_F(VideoContextTest, OneRecordingAtATime)
{
  auto log = std::make_shared<EventLog>();
  context_.addListener(log);
  EXPECT_EQ(4, context_.record(directory_.file("missing/clip.avi")));
  EXPECT_FALSE(context_.isRecording());
  EXPECT_EQ((std::vector<std::string>{"stopped", "stopped"}), log->events);

  ASSERT_EQ(0, context_.record(directory_.file("clip.avi")));
  EXPECT_EQ(1u, host_.callsOf(PI_SERVERFUNC_COMMON_FORCEREDRAW).size());
  EXPECT_EQ(9, context_.record(directory_.file("other.avi")));
  EXPECT_EQ("Cannot record movie while another is already being recorded.", VideoContext::errorText(9));
  EXPECT_TRUE(context_.isRecording());
  EXPECT_EQ(0, context_.getNumFramesInQueue());
  EXPECT_EQ(0, context_.getQueueByteSize());
  context_.stop();
  EXPECT_FALSE(context_.isRecording());
  EXPECT_EQ((std::vector<std::string>{"stopped", "stopped", "started", "stopped", "stopped"}), log->events);

  context_.removeListener(log);
  ASSERT_EQ(0, context_.record(directory_.file("third.avi")));
  context_.stop();
  EXPECT_EQ(5u, log->events.size());
}

// While idle the context follows the view and moves the marker to its top-right corner.
TEST_F(VideoContextTest, IdleContextFollowsTheView)
{
  EXPECT_EQ(800, context_.width());
  EXPECT_EQ(600, context_.height());
  context_.updateDimensions(641, 480);
  EXPECT_EQ(641, context_.width());
  EXPECT_EQ(480, context_.height());
  using Corners = std::vector<std::pair<float, float>>;
  EXPECT_EQ((Corners{{631.f, 470.f}, {631.f, 478.f}, {639.f, 478.f}, {639.f, 470.f}}), context_.markerCorners());
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS).empty());
}

// While recording the size stays and the Qt host is asked, on every frame, for the view size of the
// recording: its own resolution action, else the custom one with the size in the registry.
TEST_F(VideoContextTest, RecordingDrivesTheViewBackToItsSize)
{
  const struct
  {
    std::vector<std::string> actions;
    std::vector<std::string> executed;
  } cases[] = {
    {{"Resolution 800x600", "Resolution Custom"}, {"Resolution 800x600", "Resolution 800x600"}},
    {{"Resolution Custom"}, {"Resolution Custom", "Resolution Custom"}},
    {{}, {}},
  };
  for (const auto& row : cases)
  {
    PITest::RecordingHost host;
    answerAsQtHost(host, row.actions);
    ASSERT_EQ(0, context_.record(directory_.file("clip.avi")));
    context_.updateDimensions(800, 600);
    context_.updateDimensions(1024, 768);
    context_.updateDimensions(1024, 768);
    EXPECT_EQ(800, context_.width());
    EXPECT_EQ(600, context_.height());
    EXPECT_EQ(row.executed, executedActions(host));
    context_.stop();
    context_.updateDimensions(1024, 768);
    EXPECT_EQ(1024, context_.width());
    context_.updateDimensions(800, 600);
  }
}

}
