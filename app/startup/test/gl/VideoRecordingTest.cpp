// The staged program loads the video recorder from its plug-ins folder, and its action "Record
// Video" (the hot key Ctl-F8 and the recorder window's Record button do the same) records the main
// view into a file of the chosen format. The program runs on an X display of the test's own; a
// plug-in that works the view through steps triggers the action twice, and ffprobe reads back the
// file the recording wrote.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "app/startup/test/gl/ProgramFiles.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"
#include "utils/video/test/VideoFileProbe.h"

using startupTest::OrvaneProcess;
using startupTest::PrivateDisplay;
using startupTest::XClient;
using startupTest::consoleLogs;
using startupTest::filesWithExtension;
using startupTest::waitForFile;

namespace {

using Clock = std::chrono::steady_clock;

/// The wall time the recording runs, long enough that a few frames of difference stand out.
constexpr std::chrono::milliseconds RECORDING_TIME(3000);

/// The frames the recorder reported it wrote into the video; empty when it did not say.
std::string framesWritten(const std::string& output, const std::string& video)
{
  const std::string before = "Wrote ";
  const std::string after = " video frames to " + video + "\n";
  const size_t end = output.find(after);
  if (end == std::string::npos)
    return {};
  const size_t start = output.rfind(before, end);
  return start == std::string::npos ? std::string() : output.substr(start + before.size(), end - start - before.size());
}

/// The program started on a display of its own with the recorder's format chosen and the view
/// steps given, its videos going into its home folder.
struct StagedRun
{
  StagedRun(const char* extension, const char* viewSteps)
    : extension(extension),
      steps(home.path() + "/steps.txt")
  {
    if (display.name().empty())
      return;
    x = std::make_unique<XClient>(display.name());
    std::filesystem::create_directories(home.path() + "/.foxrc/Tarnwick");
    std::ofstream(home.path() + "/.foxrc/Tarnwick/ORVANE") << "[kelVideoPlugin]\nFileFormatStr=" << extension << "\n";
    std::ofstream(steps) << viewSteps;
    environment.set("DISPLAY", display.name());
    environment.set("ORVANE_VIEW_STEPS", steps);
    process = std::make_unique<OrvaneProcess>(std::vector<std::string>{"--plugin", VIEW_STEPS_PLUGIN}, home.path());
  }

  bool ready() const { return process && x->connected(); }
  std::vector<std::string> videos() const { return filesWithExtension(home.path() + "/.config/Tarnwick/home", extension); }

  const std::string extension;
  const PrivateDisplay display;
  kelTest::ScratchDirectory home;
  const std::string steps;
  kelTest::EnvironmentGuard environment;
  std::unique_ptr<XClient> x;
  std::unique_ptr<OrvaneProcess> process;
};

int even(int size) { return size + size % 2; }

}

TEST(VideoRecordingTest, RecordVideoRecordsTheMainViewIntoAFileOfTheChosenFormat)
{
  const struct
  {
    const char* extension;
    const char* formatName;
    const char* codecName;
    const char* frameRates;  ///< the rates ffprobe may report, as a regular expression
    double fps;
  } cases[] = {
    {".mp4", "mov,mp4,m4a,3gp,3g2,mj2", "h264", "30000/1001|2997/100", 30000.0 / 1001.0},
    {".avi", "avi", "mpeg4", "30000/1001", 30000.0 / 1001.0},
    {".mpg", "mpeg", "mpeg1video", "30/1", 30.0},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.extension);
    StagedRun run(row.extension, "picture\naction Record Video\naction Record Video\n");
    ASSERT_TRUE(run.ready());
    OrvaneProcess& process = *run.process;
    XClient& x = *run.x;
    const std::string& steps = run.steps;

    // Once the view has been drawn, the second step starts the recording and the third stops it;
    // each writes its mark two frames later, so the time between the marks is the recording's.
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    Clock::time_point started;
    ASSERT_TRUE(waitForFile(process, steps + ".1", deadline, started))
      << "the view was not drawn; standard error:\n" << process.standardError();
    std::remove((steps + ".1").c_str());
    const Clock::time_point released = Clock::now();
    ASSERT_TRUE(waitForFile(process, steps + ".2", deadline, started))
      << "the recording was not started; standard error:\n" << process.standardError();
    // A step runs at the next frame and its mark comes two frames later: the time from the release
    // of a mark to the next mark is three drawn frames.
    const Window window = x.waitForWindow(process.pid(), "ORVANE");
    ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
    const QImage view = x.grabView(window);
    std::this_thread::sleep_until(started + RECORDING_TIME);
    std::remove((steps + ".2").c_str());
    const Clock::time_point stopReleased = Clock::now();
    Clock::time_point stopped;
    ASSERT_TRUE(waitForFile(process, steps + ".3", deadline, stopped))
      << "the recording was not stopped; standard error:\n" << process.standardError();
    const double wallTime = std::chrono::duration<double>(stopped - started).count();
    const double framePeriod = std::max(std::chrono::duration<double>(started - released).count(),
                                 std::chrono::duration<double>(stopped - stopReleased).count()) / 3.0;

    const auto videos = run.videos();
    ASSERT_EQ(1u, videos.size()) << process.standardError();
    const std::string& video = videos.front();
    EXPECT_TRUE(std::regex_match(std::filesystem::path(video).filename().string(),
      std::regex(std::string("video-.+\\") + row.extension)))
      << video;
    const auto fields = videotest::probe(video);
    ASSERT_FALSE(fields.empty()) << video;
    EXPECT_EQ(row.formatName, fields.at("format_name"));
    EXPECT_EQ(row.codecName, fields.at("codec_name"));
    EXPECT_TRUE(std::regex_match(fields.at("r_frame_rate"), std::regex(row.frameRates))) << fields.at("r_frame_rate");
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(std::to_string(even(view.width())), fields.at("width"));
    EXPECT_EQ(std::to_string(even(view.height())), fields.at("height"));
    x.requestClose(window);
    ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
    EXPECT_EQ(0, process.exitStatus()) << process.standardError();

    // Every frame the writer counted, as its notice in the program's log tells, is in the file, and
    // the video lasts as long as the recording ran.
    const std::string logs = consoleLogs(run.home.path());
    const std::string written = framesWritten(logs, video);
    ASSERT_FALSE(written.empty()) << "no frame count in the log:\n" << logs;
    EXPECT_EQ(written, fields.at("nb_read_frames"));
    const double frames = std::stod(fields.at("nb_read_frames"));
    // The video begins with the first frame captured, two or three drawn frames after the start
    // (the pixel buffers deliver each frame one capture late), and ends with the stop: it is never
    // longer than the recording, and shorter by those drawn frames at most.
    const double recorded = wallTime * row.fps;
    EXPECT_LE(frames, recorded + 3.0) << "wall time " << wallTime << " s";
    EXPECT_GE(frames, recorded - 3.0 - 3.0 * framePeriod * row.fps)
      << "wall time " << wallTime << " s, drawn frames " << framePeriod << " s apart";
  }
}

// Closing the program while it records ends the recording with the plug-in: the file is complete,
// with every frame the writer counted.
TEST(VideoRecordingTest, ClosingTheProgramWhileRecordingLeavesACompleteVideo)
{
  StagedRun run(".avi", "picture\naction Record Video\n");
  ASSERT_TRUE(run.ready());
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  Clock::time_point seen;
  ASSERT_TRUE(waitForFile(*run.process, run.steps + ".1", deadline, seen));
  std::remove((run.steps + ".1").c_str());
  ASSERT_TRUE(waitForFile(*run.process, run.steps + ".2", deadline, seen))
    << "the recording was not started; standard error:\n" << run.process->standardError();
  std::this_thread::sleep_until(seen + std::chrono::seconds(1));
  const Window window = run.x->waitForWindow(run.process->pid(), "ORVANE");
  ASSERT_NE(None, window);
  run.x->requestClose(window);
  ASSERT_TRUE(run.process->wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, run.process->exitStatus()) << run.process->standardError();

  const auto videos = run.videos();
  ASSERT_EQ(1u, videos.size());
  const auto fields = videotest::probe(videos.front());
  ASSERT_FALSE(fields.empty()) << "the video cannot be read";
  EXPECT_EQ("avi", fields.at("format_name"));
  const std::string written = framesWritten(consoleLogs(run.home.path()), videos.front());
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written, fields.at("nb_read_frames"));
  EXPECT_LT(20, std::stoi(written)) << "a second of frames";
}
