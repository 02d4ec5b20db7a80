// The staged program loads the video recorder from its plug-ins folder, and its action "Record
// Video" (the hot key Ctl-F8 and the recorder window's Record button do the same) records the main
// view into a file of the chosen format. The program runs on an X display of the test's own; a
// plug-in that works the view through steps triggers the action twice, and ffprobe reads back the
// file the recording wrote. The recorder window stays above the main window.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "app/startup/test/gl/ViewSteps.h"
#include "utils/video/test/VideoFileProbe.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;
using startupTest::StepTimes;
using startupTest::ViewSteps;
using startupTest::consoleLogs;
using startupTest::filesWithExtension;

namespace {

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
/// steps given, its videos going into its home folder unless the recorder's settings name another.
struct RecordingRun
{
  RecordingRun(const std::string& extension, const std::vector<std::string>& walk, const std::string& settings = {})
    : extension(extension),
      steps(program.home().path() + "/steps.txt", walk)
  {
    std::filesystem::create_directories(program.home().path() + "/.foxrc/Tarnwick");
    std::ofstream(program.home().path() + "/.foxrc/Tarnwick/ORVANE")
      << "[kelVideoPlugin]\nFileFormatStr=" << extension << "\n" << settings;
    program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
    if (program.ready())
      program.start({"--plugin", VIEW_STEPS_PLUGIN});
  }

  /// Waits until the view is drawn (the first step), then lets the second step run and waits for it.
  testing::AssertionResult makeTheSecondStep(std::chrono::steady_clock::time_point deadline, const char* what)
  {
    auto& process = program.process();
    if (!steps.waitFor(process, 1, deadline))
      return testing::AssertionFailure() << "the view was not drawn; standard error:\n" << process.standardError();
    steps.next(1);
    if (!steps.waitFor(process, 2, deadline))
      return testing::AssertionFailure() << what << "; standard error:\n" << process.standardError();
    return testing::AssertionSuccess();
  }

  std::vector<std::string> videos() { return filesWithExtension(program.home().path() + "/.config/Tarnwick/home", extension); }

  StagedProgram program;
  const std::string extension;
  const ViewSteps steps;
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
    RecordingRun run(row.extension, {"picture", "action Record Video", "action Record Video"});
    ASSERT_TRUE(run.program.ready());
    auto& process = run.program.process();

    // Once the view has been drawn, the second step starts the recording and the third stops it;
    // their marks tell when the program ran them and wrote the mark two frames later.
    const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
    ASSERT_TRUE(run.makeTheSecondStep(deadline, "the recording was not started"));
    const StepTimes start = run.steps.times(2);
    const Window window = run.program.mainWindow();
    ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
    const QImage view = run.program.x().grabView(window);
    std::this_thread::sleep_for(RECORDING_TIME);
    run.steps.next(2);
    ASSERT_TRUE(run.steps.waitFor(process, 3, deadline))
      << "the recording was not stopped; standard error:\n" << process.standardError();
    const StepTimes stop = run.steps.times(3);
    ASSERT_LT(start.ran, stop.ran) << "the marks hold no times";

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
    ASSERT_TRUE(run.program.close());

    // Every frame the writer counted, as its notice in the program's log tells, is in the file, and
    // the video lasts as long as the recording ran.
    const std::string logs = consoleLogs(run.program.home().path());
    const std::string written = framesWritten(logs, video);
    ASSERT_FALSE(written.empty()) << "no frame count in the log:\n" << logs;
    EXPECT_EQ(written, fields.at("nb_read_frames"));
    const double frames = std::stod(fields.at("nb_read_frames"));
    // The video begins with the first frame captured, two or three drawn frames after the start
    // (the pixel buffers deliver each frame one capture late), and ends with the last frame captured
    // before the stop, up to as many drawn frames before it: it is never longer than the recording,
    // and shorter by those drawn frames at either end (measured there, as the drawing rate changes
    // with the machine's load) and the rounding of the first and last frame index at most, unless
    // the program reported that it dropped frames because the encoder fell behind.
    const double recordingTime = stop.ran - start.ran;
    const double twoFramesAtStart = start.marked - start.ran;
    const double twoFramesAtStop = stop.marked - stop.ran;
    EXPECT_LE(frames, recordingTime * row.fps + 2.0) << "recorded for " << recordingTime << " s";
    if (logs.find("Frames dropped.") == std::string::npos)
    {
      EXPECT_GE(frames, (recordingTime - 2.0 * (twoFramesAtStart + twoFramesAtStop)) * row.fps - 3.0)
        << "recorded for " << recordingTime << " s, two frames drawn in " << twoFramesAtStart << " s at the start and "
        << twoFramesAtStop << " s at the stop";
    }
  }
}

// Closing the program while it records ends the recording with the plug-in: the file is complete,
// with every frame the writer counted.
TEST(VideoRecordingTest, ClosingTheProgramWhileRecordingLeavesACompleteVideo)
{
  RecordingRun run(".avi", {"picture", "action Record Video"});
  ASSERT_TRUE(run.program.ready());
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  ASSERT_TRUE(run.makeTheSecondStep(deadline, "the recording was not started"));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_TRUE(run.program.close());

  const auto videos = run.videos();
  ASSERT_EQ(1u, videos.size());
  const auto fields = videotest::probe(videos.front());
  ASSERT_FALSE(fields.empty()) << "the video cannot be read";
  EXPECT_EQ("avi", fields.at("format_name"));
  const std::string written = framesWritten(consoleLogs(run.program.home().path()), videos.front());
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written, fields.at("nb_read_frames"));
  EXPECT_LT(20, std::stoi(written)) << "a second of frames";
}

// The recorder window, a dialog of the older toolkit that no window of that toolkit owns, is made
// transient for the main window, so that a click into the main window does not hide it.
TEST(VideoRecordingTest, TheRecorderWindowStaysAboveTheMainWindow)
{
  RecordingRun run(".avi", {"picture", "action kelVideo Window"});
  ASSERT_TRUE(run.program.ready());
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  ASSERT_TRUE(run.makeTheSecondStep(deadline, "the recorder window was not opened"));
  const Window mainWindow = run.program.mainWindow();
  ASSERT_NE(None, mainWindow);
  // The program sets the owner at its next pass over the older toolkit's events.
  Window recorder = None;
  while (std::chrono::steady_clock::now() < deadline &&
         ((recorder = run.program.x().findNamedWindow("kelVideo Recorder")) == None ||
          run.program.x().transientFor(recorder) != mainWindow))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_NE(None, recorder) << "the recorder window did not show";
  EXPECT_EQ(mainWindow, run.program.x().transientFor(recorder));
  ASSERT_TRUE(run.program.close());
}

// A signal to end the program that comes while the recorder's "File Write Error" box, a box of the
// older toolkit, is open ends the box, and the folder dialog the recorder opens next, as cancelled, and
// the program ends as the signal asks.
TEST(VideoRecordingTest, ASignalWhileTheRecordersBoxIsOpenEndsTheProgram)
{
  RecordingRun run(".avi", {"picture", "action Record Video"}, "SaveDirectory=/nonexistent/videos/\n");
  ASSERT_TRUE(run.program.ready());
  auto& process = run.program.process();
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  ASSERT_TRUE(run.steps.waitFor(process, 1, deadline)) << "the view was not drawn; standard error:\n"
                                                      << process.standardError();
  run.steps.next(1);
  while (std::chrono::steady_clock::now() < deadline && process.running() &&
         run.program.x().findNamedWindow("File Write Error") == None)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_NE(None, run.program.x().findNamedWindow("File Write Error")) << process.standardError();
  ASSERT_EQ(0, kill(process.pid(), SIGTERM));
  ASSERT_TRUE(process.wait(startupTest::END_TIMEOUT)) << "the program did not end after the signal";
  EXPECT_EQ(128 + SIGTERM, process.exitStatus()) << process.standardError();
}
