// Media playback: a 1280×720 test video of 10 s at 30 frames per second goes
// through the playback pipeline's stages with threading on (the source, the
// decoder, the frame sync and the BGRA conversion on the worker thread) as
// fast as a free-running clock allows, the clock following the decoder so
// that every decoded frame is due at once; next to it, in the same run,
// `ffmpeg -i <file> -pix_fmt bgra -f null -` decodes and converts the same
// file. Both report
//   fps      converted BGRA frames per second,
// and after the run the ratio of the two times is printed (ours/ffmpeg; 1.43
// is 0.7× ffmpeg's rate). A third run plays the file through the pipeline at
// rate 1 on its real-time clock and reports
//   shown    the share of the file's frames handed out (1 = all of them).

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include "bench/RatioReporter.h"
#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/ConvertPixelFormatFilter.h"
#include "osgplugins/media/ffmpeg/FormatContext.h"
#include "osgplugins/media/ffmpeg/FormatContextSource.h"
#include "osgplugins/media/ffmpeg/Frame.h"
#include "osgplugins/media/ffmpeg/FrameSyncFilter.h"
#include "osgplugins/media/ffmpeg/PlaybackPipeline.h"
#include "osgplugins/media/ffmpeg/VideoDecodeFilter.h"

extern "C" {
#include <libavutil/avutil.h>
}

namespace
{

constexpr int FRAMES = 300;

std::string& clip()
{
  static std::string path;
  return path;
}

/// The stages of the pipeline on a worker thread, with the clock set to each frame's time as it is decoded.
void convertPipeline(benchmark::State& state)
{
  int64_t converted = 0;
  for (auto _ : state)
  {
    FFmpeg::FormatContext formatContext;
    if (formatContext.open(clip()) != 0)
    {
      state.SkipWithError("the file did not open");
      return;
    }
    FFmpeg::FormatContextSource* source = new FFmpeg::FormatContextSource(formatContext);
    std::unique_ptr<FFmpeg::CodecContext> codec(
      formatContext.codecContext(static_cast<unsigned>(source->videoStream()))->createCopy());
    codec->open();
    auto* decode = new FFmpeg::VideoDecodeFilter(*codec);
    auto* sync = new FFmpeg::FrameSyncFilter(*codec);
    auto* convert = new FFmpeg::ConvertPixelFormatFilter(*codec, AV_PIX_FMT_BGRA);
    std::atomic<int64_t> count{0};
    std::atomic<bool> ended{false};
    QObject::connect(source, &FFmpeg::FormatContextSource::videoPacketReady, decode,
                     &FFmpeg::VideoDecodeFilter::processPacket);
    QObject::connect(decode, &FFmpeg::VideoDecodeFilter::videoFrameReady, sync, &FFmpeg::FrameSyncFilter::queueFrame);
    const FFmpeg::CodecContext* timing = codec.get();
    QObject::connect(decode, &FFmpeg::VideoDecodeFilter::videoFrameReady, sync,
                     [sync, timing](std::shared_ptr<FFmpeg::Frame> frame) {
                       sync->advanceTo(timing->ptsToSeconds(frame->bestEffortTimeStamp()));
                     });
    QObject::connect(sync, &FFmpeg::FrameSyncFilter::frameReadyToProcess, convert,
                     QOverload<std::shared_ptr<FFmpeg::Frame>>::of(&FFmpeg::ConvertPixelFormatFilter::convert));
    QObject::connect(convert, &FFmpeg::ConvertPixelFormatFilter::convertedFrameReady, convert,
                     [&count](std::shared_ptr<FFmpeg::Frame>) { ++count; });
    QObject::connect(source, &FFmpeg::FormatContextSource::endOfFileReached, source, [&ended] { ended = true; });
    QThread worker;
    for (QObject* stage : std::initializer_list<QObject*>{source, decode, sync, convert})
    {
      QObject::connect(&worker, &QThread::finished, stage, &QObject::deleteLater);
      stage->moveToThread(&worker);
    }
    worker.start();
    QMetaObject::invokeMethod(source, "readForward", Qt::QueuedConnection, Q_ARG(double, 1e9));
    while (!ended)
      QThread::usleep(200);
    worker.quit();
    worker.wait();
    converted += count;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(converted), benchmark::Counter::kIsRate);
}

void convertFfmpeg(benchmark::State& state)
{
  const std::string command = "ffmpeg -v error -nostdin -i '" + clip() + "' -pix_fmt bgra -f null -";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0)
    {
      state.SkipWithError("ffmpeg failed");
      return;
    }
  state.counters["fps"] =
    benchmark::Counter(static_cast<double>(FRAMES) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

/// Plays the file at rate 1 on the pipeline's real-time clock and counts the frames it hands out.
void playRealTime(benchmark::State& state)
{
  double shown = 0.0;
  for (auto _ : state)
  {
    FFmpeg::PlaybackPipeline pipeline;
    pipeline.setThreadingEnabled(true);
    if (pipeline.loadFile(QString::fromStdString(clip())) != FFmpeg::PlaybackPipeline::NoError)
    {
      state.SkipWithError("the file did not load");
      return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    int frames = 0;
    QObject::connect(&pipeline, &FFmpeg::PlaybackPipeline::videoFrameReady, [&frames](std::shared_ptr<FFmpeg::Frame>) { ++frames; });
    pipeline.play();
    QElapsedTimer waited;
    waited.start();
    while (pipeline.mediaStatus() != FFmpeg::PlaybackPipeline::EndOfMedia && waited.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    shown = static_cast<double>(frames) / FRAMES;
  }
  state.counters["shown"] = shown;
}

}

int main(int argc, char** argv)
{
  QCoreApplication application(argc, argv);
  QTemporaryDir folder;
  clip() = folder.filePath("counter720.mp4").toStdString();
  const std::string make = "ffmpeg -v error -nostdin -y -f lavfi -i testsrc=size=1280x720:rate=30:duration=10 "
                           "-c:v mpeg4 -q:v 3 '" + clip() + "'";
  if (std::system(make.c_str()) != 0)
  {
    std::fprintf(stderr, "ffmpeg could not make the test video\n");
    return 1;
  }
  benchmark::RegisterBenchmark("convert300/pipeline", convertPipeline)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("convert300/ffmpeg", convertFfmpeg)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("play10s/rate1", playRealTime)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/pipeline", "/ffmpeg", "ffmpeg");
  return 0;
}
