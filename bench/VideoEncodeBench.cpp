// Video encoding of the recorder: 300 RGB pictures of 1280×720 go through the
// recorder's three stages (the capture stage's copy of each picture, the RGB
// to YUV stage and the frame-writing stage, each on its own thread) into an
// .mp4 file, next to encoding the same pictures with libavcodec directly in
// one loop with the writer's encoder settings, in the same run. After the run
// the ratio of the two times is printed (ours/direct; 1.25 is 0.8× the direct
// rate). The pipeline runs also report
//   dropped  pictures lost to a full pipe (the producer waits while the
//            pipes hold half their maximum, so this stays 0).

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "utils/video/PictureData.h"
#include "utils/video/Pipeline.h"
#include "utils/video/VideoWriter.h"
#include "utils/video/YuvFilters.h"

#include "bench/RatioReporter.h"

namespace
{

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int FRAMES = 300;
constexpr int DISTINCT_PICTURES = 10;
constexpr double FRAMES_PER_SECOND = 29.97;
/// The recorder's per-pipe maximum.
constexpr uint64_t PIPE_MAXIMUM = 30;

/// Pictures that differ from one another, cycled through as the frames of the video.
const std::vector<std::vector<unsigned char>>& pictures()
{
  static const std::vector<std::vector<unsigned char>> all = [] {
    std::vector<std::vector<unsigned char>> made(DISTINCT_PICTURES);
    for (int index = 0; index < DISTINCT_PICTURES; ++index)
    {
      made[index].resize(static_cast<size_t>(WIDTH) * HEIGHT * 3);
      for (int row = 0; row < HEIGHT; ++row)
        for (int column = 0; column < WIDTH * 3; ++column)
          made[index][static_cast<size_t>(row) * WIDTH * 3 + column] =
            static_cast<unsigned char>(row / 4 + column / 12 + 9 * index);
    }
    return made;
  }();
  return all;
}

std::string scratchFile(const char* name)
{
  static const std::string directory = [] {
    std::string pattern = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/videoBenchXXXXXX";
    return std::string(mkdtemp(&pattern[0]));
  }();
  return directory + "/" + name;
}

/// Stands in for the capture stage: each picture it is given leaves as a copy of its own.
class CaptureCopyStage : public UTILS::Filter
{
public:
  void execute(const UTILS::PipelineData* data, UTILS::Pipe& output) override
  {
    output.pushData(static_cast<const UTILS::RgbData*>(data)->clone());
  }
};

class DropCounter : public UTILS::Pipe::PipeOverflowListener
{
public:
  void notifyOverflow() override { ++dropped; }
  std::atomic<int> dropped{0};
};

void encodePipeline(benchmark::State& state)
{
  int dropped = 0;
  for (auto _ : state)
  {
    UTILS::VideoWriter writer;
    if (writer.open(scratchFile("pipeline.mp4"), WIDTH, HEIGHT, FRAMES_PER_SECOND) != 0)
    {
      state.SkipWithError("the writer did not open");
      return;
    }
    CaptureCopyStage capture;
    UTILS::RgbToYuvFilter toYuv(writer);
    UTILS::WriteYuvFrameFilter toFile(writer);
    auto counter = std::make_shared<DropCounter>();
    {
      UTILS::Pipeline pipeline;
      pipeline.setPipeOverflowListener(counter);
      pipeline.setPerPipeMaximumSize(PIPE_MAXIMUM);
      pipeline.appendFilter(capture);
      pipeline.appendFilter(toYuv);
      pipeline.appendFilter(toFile);
      pipeline.start();
      for (int frame = 0; frame < FRAMES; ++frame)
      {
        while (pipeline.totalPipeSize() >= PIPE_MAXIMUM / 2)
          std::this_thread::yield();
        pipeline.source().pushData(
          std::make_unique<UTILS::RgbData>(pictures()[frame % DISTINCT_PICTURES].data(), WIDTH, HEIGHT, 1));
      }
      pipeline.stop(true);
    }
    writer.close();
    if (writer.numFramesWritten() + counter->dropped != FRAMES)
      state.SkipWithError("frames went missing");
    dropped += counter->dropped;
  }
  state.counters["dropped"] = dropped;
}

/// libavcodec directly, in one loop: convert, send, take every packet, write; the same encoder
/// settings as the writer's.
void encodeDirect(benchmark::State& state)
{
  const std::string path = scratchFile("direct.mp4");
  for (auto _ : state)
  {
    AVFormatContext* container = nullptr;
    avformat_alloc_output_context2(&container, nullptr, nullptr, path.c_str());
    const AVCodec* codec = avcodec_find_encoder(container->oformat->video_codec);
    AVStream* stream = avformat_new_stream(container, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->bit_rate = 400000;
    encoder->width = WIDTH;
    encoder->height = HEIGHT;
    encoder->time_base = AVRational{100, static_cast<int>(100 * FRAMES_PER_SECOND)};
    stream->time_base = encoder->time_base;
    encoder->gop_size = 3;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    encoder->global_quality = 5 * FF_QP2LAMBDA;
    encoder->thread_count = 4;
    if (container->oformat->flags & AVFMT_GLOBALHEADER)
      encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(encoder, codec, nullptr) < 0)
    {
      state.SkipWithError("the encoder did not open");
      return;
    }
    if (avcodec_parameters_from_context(stream->codecpar, encoder) < 0 ||
        avio_open(&container->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(container, nullptr) < 0)
    {
      state.SkipWithError("the file did not open");
      return;
    }

    SwsContext* scaler = sws_getContext(WIDTH, HEIGHT, AV_PIX_FMT_RGB24, WIDTH, HEIGHT, AV_PIX_FMT_YUV420P,
      SWS_BICUBIC, nullptr, nullptr, nullptr);
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = WIDTH;
    frame->height = HEIGHT;
    av_frame_get_buffer(frame, 1);
    AVPacket* packet = av_packet_alloc();
    auto drain = [&] {
      while (avcodec_receive_packet(encoder, packet) >= 0)
      {
        packet->stream_index = stream->index;
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        av_interleaved_write_frame(container, packet);
      }
    };
    for (int index = 0; index < FRAMES; ++index)
    {
      av_frame_make_writable(frame);
      const unsigned char* planes[1] = {pictures()[index % DISTINCT_PICTURES].data()};
      const int strides[1] = {WIDTH * 3};
      sws_scale(scaler, planes, strides, 0, HEIGHT, frame->data, frame->linesize);
      frame->pts = index;
      avcodec_send_frame(encoder, frame);
      drain();
    }
    avcodec_send_frame(encoder, nullptr);
    drain();
    av_write_trailer(container);
    av_packet_free(&packet);
    av_frame_free(&frame);
    sws_freeContext(scaler);
    avcodec_free_context(&encoder);
    avio_closep(&container->pb);
    avformat_free_context(container);
  }
}

}

int main(int argc, char** argv)
{
  av_log_set_level(AV_LOG_ERROR);
  pictures();
  benchmark::RegisterBenchmark("encode300/pipeline", encodePipeline)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("encode300/direct", encodeDirect)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/pipeline", "/direct", "direct");
  std::remove(scratchFile("pipeline.mp4").c_str());
  std::remove(scratchFile("direct.mp4").c_str());
  rmdir(scratchFile("").c_str());
  benchmark::Shutdown();
  return 0;
}
