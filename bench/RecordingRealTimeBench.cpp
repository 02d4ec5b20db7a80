// A recording in real time: a 1280×720 view is drawn and handed to the recorder for 10 s of wall
// time at 29.97 frames a second, read back through the two pixel buffers and encoded into an .mp4
// file by the recorder's three-stage pipeline, next to the same frames read back alone in the same
// run. Needs a display (Xvfb). The recording reports
//   dropped  the frames the recorder reported lost to a full pipe (the target is 0)
//   written  the frames in the file
//   expected the frames 10 s hold at 29.97 frames a second.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavutil/log.h>
}

#include "plugins/videorecorder/SavedFrame.h"
#include "plugins/videorecorder/VidMovie.h"
#include "testing/GlContext.h"
#include "utils/video/test/VideoFileProbe.h"

namespace
{

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr double FRAMES_PER_SECOND = 29.97;
constexpr auto RECORDING_TIME = std::chrono::seconds(10);

using Clock = std::chrono::steady_clock;

/// Counts the drops the recording reports.
class DropCounter : public VideoPlugin::VidMovie::Listener
{
public:
  void recordingStarted() override {}
  void recordingStopped() override {}
  void frameDropDetected() override { ++drops; }
  int drops = 0;
};

double now()
{
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Draws frame after frame at the frame rate for the recording time, calling `take` after each.
template <typename Take>
int drawFrames(Take take)
{
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FRAMES_PER_SECOND));
  const auto start = Clock::now();
  int frames = 0;
  for (auto next = start; next < start + RECORDING_TIME; next += period, ++frames)
  {
    std::this_thread::sleep_until(next);
    kelTest::drawRows(WIDTH, HEIGHT, static_cast<unsigned char>(frames * 7));
    take();
  }
  return frames;
}

void BM_Recording(benchmark::State& state)
{
  av_log_set_level(AV_LOG_QUIET);
  kelTest::GlContext context(WIDTH, HEIGHT);
  if (!context.current())
  {
    state.SkipWithError(("needs a display: " + context.problem()).c_str());
    return;
  }
  const std::string path = "/tmp/orvane-recording-bench-" + std::to_string(getpid()) + ".mp4";
  for (auto _ : state)
  {
    auto drops = std::make_shared<DropCounter>();
    VideoPlugin::FrontBufferTimer timer;
    {
      VideoPlugin::VidMovie movie(&timer);
      movie.addListener(drops);
      movie.setCaptureMethod(VideoPlugin::FrameCapture::CAPTURE_PBO);
      if (movie.startRecording(path, WIDTH, HEIGHT, FRAMES_PER_SECOND) != 0)
      {
        state.SkipWithError("the video file could not be opened");
        return;
      }
      drawFrames([&] {
        timer.drawing = true;
        movie.addCurrentGLFrame(WIDTH, HEIGHT);
        timer.drawing = false;
        timer.lastDrawTime = now();
      });
      movie.stopRecording();
    }
    const auto fields = videotest::probe(path);
    state.counters["dropped"] = drops->drops;
    state.counters["written"] = fields.count("nb_read_frames") ? std::stod(fields.at("nb_read_frames")) : -1.0;
    state.counters["expected"] = std::chrono::duration<double>(RECORDING_TIME).count() * FRAMES_PER_SECOND;
  }
  std::remove(path.c_str());
}

void BM_ReadBackOnly(benchmark::State& state)
{
  kelTest::GlContext context(WIDTH, HEIGHT);
  if (!context.current())
  {
    state.SkipWithError(("needs a display: " + context.problem()).c_str());
    return;
  }
  std::vector<unsigned char> pixels(static_cast<size_t>(WIDTH) * HEIGHT * 4);
  for (auto _ : state)
    state.counters["frames"] = drawFrames([&] {
      glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    });
}

}

BENCHMARK(BM_Recording)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ReadBackOnly)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
