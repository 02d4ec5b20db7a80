#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "osgplugins/media/ffmpeg/AudioDecodeFilter.h"
#include "osgplugins/media/ffmpeg/AudioPlaybackSink.h"
#include "osgplugins/media/ffmpeg/AudioResampleFilter.h"
#include "osgplugins/media/ffmpeg/Frame.h"
#include "osgplugins/media/ffmpeg/Packet.h"
#include "osgplugins/media/ffmpeg/ThreadedAudio.h"
#include "osgplugins/media/ffmpeg/test/FakeAudio.h"

extern "C" {
#include <libavcodec/packet.h>
}

namespace FFmpeg
{
namespace
{

/// Bytes a second of the sink's stereo 16-bit sound at 44100 Hz.
constexpr int BYTES_PER_SECOND = 44100 * 4;

QSharedPointer<QByteArray> sound(double seconds)
{
  return QSharedPointer<QByteArray>::create(static_cast<int>(seconds * BYTES_PER_SECOND), '\x01');
}

class AudioPlaybackSinkTest : public ::testing::Test
{
protected:
  std::shared_ptr<FakeAudioDevice> device_ = std::make_shared<FakeAudioDevice>();
  AudioPlaybackSink sink_{nullptr, device_};

  FakeAudioOutput& output() { return *device_->last(); }
  double bufferEnd() const { return sink_.mediaTime() + sink_.queueDuration() * sink_.playbackRate(); }
};

TEST_F(AudioPlaybackSinkTest, ASmallGapIsBridgedALargerOneMovesTheTimeBase)
{
  ASSERT_EQ(AudioPlaybackSink::StoppedState, sink_.state());
  sink_.bufferAudioData(sound(1.0), 10.0);
  EXPECT_DOUBLE_EQ(10.0, sink_.mediaTime());
  EXPECT_DOUBLE_EQ(11.0, bufferEnd());
  // 0.02 s after the end: appended as if it followed at once.
  sink_.bufferAudioData(sound(0.1), 11.02);
  EXPECT_DOUBLE_EQ(10.0, sink_.mediaTime());
  EXPECT_NEAR(11.1, bufferEnd(), 1e-9);
  // 0.03 s after it: the whole buffer moves by the gap.
  sink_.bufferAudioData(sound(0.1), 11.13);
  EXPECT_NEAR(10.03, sink_.mediaTime(), 1e-9);
  EXPECT_NEAR(11.23, bufferEnd(), 1e-9);
}

TEST_F(AudioPlaybackSinkTest, DataForABufferedTimeCutsTheBufferAndDataBeforeItEmptiesIt)
{
  sink_.bufferAudioData(sound(1.0), 0.0);
  sink_.bufferAudioData(sound(0.2), 0.5);
  EXPECT_EQ(BYTES_PER_SECOND / 2 + sound(0.2)->size(), sink_.queueByteLength());
  EXPECT_NEAR(0.7, bufferEnd(), 1e-9);

  sink_.bufferAudioData(sound(0.2), -1.0);
  EXPECT_DOUBLE_EQ(-1.0, sink_.mediaTime());
  EXPECT_EQ(static_cast<int>(0.2 * BYTES_PER_SECOND), sink_.queueByteLength());

  // Nothing, or nothing to hold, changes nothing.
  sink_.bufferAudioData(QSharedPointer<QByteArray>(), 5.0);
  sink_.bufferAudioData(QSharedPointer<QByteArray>::create(), 5.0);
  EXPECT_DOUBLE_EQ(-1.0, sink_.mediaTime());
}

TEST_F(AudioPlaybackSinkTest, SynchronizingFollowsTheClockAndNeverLeadsIt)
{
  QSignalSpy notified(&sink_, &AudioPlaybackSink::notify);
  EXPECT_EQ(-1, sink_.synchronize(0.0, 0.1));
  EXPECT_EQ(0, notified.count());

  sink_.bufferAudioData(sound(1.0), 0.0);
  sink_.play();
  ASSERT_EQ(AudioPlaybackSink::PlayingState, sink_.state());
  ASSERT_EQ(QAudio::ActiveState, output().state());
  EXPECT_EQ(0, sink_.synchronize(0.05, 0.1));

  // Inside the buffered sound: the playing position moves to a whole sample frame of the time.
  EXPECT_EQ(1, sink_.synchronize(0.5, 0.1));
  EXPECT_EQ(BYTES_PER_SECOND / 2, output().device()->pos());
  EXPECT_DOUBLE_EQ(0.5, sink_.mediaTime());
  ASSERT_EQ(1, notified.count());
  EXPECT_DOUBLE_EQ(0.5, notified.at(0).at(0).toDouble());
  // A time as far off as the tolerance is far enough to move to.
  EXPECT_EQ(1, sink_.synchronize(0.75, 0.25));
  EXPECT_DOUBLE_EQ(0.75, sink_.mediaTime());
  ASSERT_EQ(2, notified.count());

  // Before it: the sound waits at its start.
  EXPECT_EQ(1, sink_.synchronize(-0.5, 0.1));
  EXPECT_EQ(0, output().device()->pos());
  EXPECT_EQ(QAudio::SuspendedState, output().state());
  // The sound's start, within the tolerance of the waiting position, starts the output again.
  EXPECT_EQ(1, sink_.synchronize(0.0, 0.1));
  EXPECT_EQ(QAudio::ActiveState, output().state());

  // After it: nothing buffered is played.
  EXPECT_EQ(1, sink_.synchronize(3.0, 0.1));
  EXPECT_EQ(0, sink_.queueByteLength());
  EXPECT_EQ(QAudio::SuspendedState, output().state());
  EXPECT_EQ(-1, sink_.synchronize(3.0, 0.1));
}

TEST_F(AudioPlaybackSinkTest, NoVolumeSuspendsTheOutputAndVolumeResumesIt)
{
  sink_.bufferAudioData(sound(1.0), 0.0);
  sink_.play();
  sink_.setVolume(0.0);
  EXPECT_EQ(QAudio::SuspendedState, output().state());
  EXPECT_EQ(AudioPlaybackSink::PlayingState, sink_.state());
  sink_.setVolume(0.5);
  EXPECT_EQ(QAudio::ActiveState, output().state());
  EXPECT_DOUBLE_EQ(0.5, output().volume());
  sink_.setVolume(7.0);
  EXPECT_DOUBLE_EQ(1.0, sink_.volume());
}

TEST_F(AudioPlaybackSinkTest, ASecondOfOutputCoversTheRatesSecondsOfMedia)
{
  sink_.bufferAudioData(sound(1.0), 2.0);
  sink_.setPlaybackRate(-1.0);
  sink_.setPlaybackRate(0.0);
  EXPECT_DOUBLE_EQ(1.0, sink_.playbackRate());
  EXPECT_EQ(BYTES_PER_SECOND, sink_.queueByteLength());

  // A rate change drops what was made for the old rate, keeping the time reached.
  sink_.play();
  output().pull(BYTES_PER_SECOND / 4);
  sink_.setPlaybackRate(2.0);
  EXPECT_EQ(0, sink_.queueByteLength());
  EXPECT_DOUBLE_EQ(2.25, sink_.mediaTime());
  // Resampled to 22050 samples a media second, a second of media plays in half a second.
  sink_.bufferAudioData(sound(0.5), 2.25);
  EXPECT_DOUBLE_EQ(0.5, sink_.queueDuration());
  EXPECT_DOUBLE_EQ(3.25, bufferEnd());
  output().pull(BYTES_PER_SECOND / 4);
  EXPECT_DOUBLE_EQ(2.75, sink_.mediaTime());
}

TEST_F(AudioPlaybackSinkTest, PlayedSoundIsTrimmedToTwoSecondsOnTheOutputsNotice)
{
  QSignalSpy notified(&sink_, &AudioPlaybackSink::notify);
  sink_.bufferAudioData(sound(4.0), 1.0);
  sink_.play();
  output().pull(BYTES_PER_SECOND);
  emit output().notify();
  // One second played is kept.
  EXPECT_EQ(BYTES_PER_SECOND, output().device()->pos());
  output().pull(2 * BYTES_PER_SECOND);
  emit output().notify();
  EXPECT_EQ(0, output().device()->pos());
  EXPECT_DOUBLE_EQ(4.0, sink_.mediaTime());
  EXPECT_EQ(BYTES_PER_SECOND, sink_.queueByteLength());
  ASSERT_EQ(2, notified.count());
  EXPECT_DOUBLE_EQ(2.0, notified.at(0).at(0).toDouble());
  EXPECT_DOUBLE_EQ(4.0, notified.at(1).at(0).toDouble());
}

TEST_F(AudioPlaybackSinkTest, AnUnderrunStopsTheOutputUntilTheNextPlayAndOtherErrorsAreTheSinks)
{
  sink_.bufferAudioData(sound(1.0), 0.0);
  sink_.play();
  output().setError(QAudio::UnderrunError);
  sink_.play();
  EXPECT_EQ(QAudio::StoppedState, output().state());
  EXPECT_EQ(AudioPlaybackSink::PlayingState, sink_.state());
  sink_.play();
  EXPECT_EQ(QAudio::ActiveState, output().state());
  EXPECT_EQ(2, output().starts.load());

  output().setError(QAudio::IOError);
  sink_.play();
  EXPECT_EQ(AudioPlaybackSink::ErrorState, sink_.state());
  // Only a new format leaves the error state.
  EXPECT_EQ(0, sink_.setFormat(false, AudioPlaybackSink::Float32, 48000));
  EXPECT_EQ(AudioPlaybackSink::StoppedState, sink_.state());
  EXPECT_EQ(1, sink_.setFormat(true, AudioPlaybackSink::UnknownSampleType, 44100));
  EXPECT_EQ(2, device_->made.load());
  // The same format again keeps the output.
  EXPECT_EQ(0, sink_.setFormat(false, AudioPlaybackSink::Float32, 48000));
  EXPECT_EQ(2, device_->made.load());
}

TEST(AudioPlaybackSinkWithoutDeviceTest, ADeviceThatCannotPlayTheFormatLeavesTheSinkInItsErrorState)
{
  AudioPlaybackSink sink(nullptr, std::make_shared<FakeAudioDevice>(false));
  EXPECT_EQ(AudioPlaybackSink::ErrorState, sink.state());
  sink.bufferAudioData(sound(1.0), 0.0);
  EXPECT_EQ(0, sink.queueByteLength());
  EXPECT_DOUBLE_EQ(0.0, sink.queueDuration());
  EXPECT_EQ(-1, sink.synchronize(0.0, 0.1));
  sink.play();
  EXPECT_EQ(AudioPlaybackSink::ErrorState, sink.state());
}

TEST(ThreadedAudioTest, CommandsBeforeTheSinkIsMadeAreIgnored)
{
  auto device = std::make_shared<FakeAudioDevice>();
  ThreadedAudio audio(device);
  audio.play();
  audio.bufferAudioData(sound(1.0), 0.0);
  audio.setVolume(0.5);
  audio.synchronize(0.0);
  EXPECT_EQ(nullptr, audio.sink());
  EXPECT_EQ(0, device->made.load());

  audio.createAudio();
  audio.createAudio();
  ASSERT_NE(nullptr, audio.sink());
  EXPECT_EQ(1, device->made.load());
  audio.bufferAudioData(sound(1.0), 3.0);
  audio.play();
  EXPECT_EQ(AudioPlaybackSink::PlayingState, audio.sink()->state());
  EXPECT_EQ(QAudio::ActiveState, device->last()->state());
  audio.pause();
  EXPECT_EQ(AudioPlaybackSink::StoppedState, audio.sink()->state());
  audio.stop();
  EXPECT_EQ(0, audio.sink()->queueByteLength());
  EXPECT_DOUBLE_EQ(3.0, audio.sink()->mediaTime());
}

TEST(AudioDecodeFilterTest, EveryFrameOfAPacketCarriesTheTimeOfItsFirstSample)
{
  FakeAudioCodec codec(AV_SAMPLE_FMT_S16, 48000, AV_CH_LAYOUT_STEREO);
  AudioDecodeFilter filter(codec);
  std::vector<int64_t> times;
  QObject::connect(&filter, &AudioDecodeFilter::audioFrameReady,
    [&times](std::shared_ptr<Frame> frame) { times.push_back(frame->bestEffortTimeStamp()); });
  auto packet = std::make_shared<Packet>();
  packet->avPacket()->pts = 96000;
  codec.queuedFrames = {1024, 1024};
  filter.processAudioPacket(1, packet);
  EXPECT_EQ((std::vector<int64_t>{96000, 96000 + 1024}), times);

  // Switched off, packets are dropped.
  filter.setProcessingData(false);
  codec.queuedFrames = {1024};
  filter.processAudioPacket(1, packet);
  EXPECT_EQ(2u, times.size());
  EXPECT_FALSE(filter.isProcessingData());
  filter.prepareForSeek();
  EXPECT_EQ(1, codec.flushes);
}

/// Resamples a second of silence from the codec's format to the output's, then flushes; the samples made.
int resampledSamples(AudioResampleFilter& filter, FakeAudioCodec& codec, int bytesPerSample)
{
  int bytes = 0;
  std::vector<double> times;
  QObject::connect(&filter, &AudioResampleFilter::rawAudioReady,
    [&](QSharedPointer<QByteArray> samples, double time) {
      bytes += samples->size();
      times.push_back(time);
    });
  for (int block = 0; block < 10; ++block)
  {
    auto frame = std::make_shared<Frame>();
    fillSilence(*frame, codec.sampleFormat(), codec.sampleRate(), codec.channelLayout(), codec.sampleRate() / 10);
    frame->setOverrideTime(block * codec.sampleRate() / 10);
    filter.resampleFrame(frame);
  }
  EXPECT_FALSE(times.empty());
  if (!times.empty())
  {
    EXPECT_DOUBLE_EQ(0.0, times.front());
  }
  filter.flush();
  return bytes / bytesPerSample;
}

TEST(AudioResampleFilterTest, MakesTheOutputRatesSamplesOfEachMediaSecond)
{
  // Mono float at 48000 Hz, as a stream may come.
  FakeAudioCodec codec(AV_SAMPLE_FMT_FLTP, 48000, AV_CH_LAYOUT_MONO);
  {
    AudioResampleFilter filter(codec);
    const int samples = resampledSamples(filter, codec, 4);
    EXPECT_NEAR(44100, samples, 100);
  }
  {
    // Rate 2: 22050 samples a media second, played in half a second at 44100 Hz.
    AudioResampleFilter filter(codec);
    ASSERT_EQ(0, filter.setOutputFormat(true, AV_SAMPLE_FMT_S16, 22050));
    EXPECT_EQ(0, filter.setOutputFormat(true, AV_SAMPLE_FMT_S16, 22050));
    const int samples = resampledSamples(filter, codec, 4);
    EXPECT_NEAR(22050, samples, 100);
  }
  {
    // Mono alone, on a filter made for stereo: two bytes a sample instead of four.
    AudioResampleFilter filter(codec);
    ASSERT_EQ(0, filter.setOutputFormat(false, AV_SAMPLE_FMT_S16, 44100));
    const int samples = resampledSamples(filter, codec, 2);
    EXPECT_NEAR(44100, samples, 100);
  }
  {
    // Float alone, on a filter made for 16-bit samples: eight bytes a stereo sample.
    AudioResampleFilter filter(codec);
    ASSERT_EQ(0, filter.setOutputFormat(true, AV_SAMPLE_FMT_FLT, 44100));
    const int samples = resampledSamples(filter, codec, 8);
    EXPECT_NEAR(44100, samples, 100);
  }
  {
    // A format the resampler refuses leaves the filter without output.
    AudioResampleFilter filter(codec);
    EXPECT_EQ(1, filter.setOutputFormat(true, AV_SAMPLE_FMT_S16, 0));
    EXPECT_EQ(1, filter.setOutputFormat(true, AV_SAMPLE_FMT_S16, 0));
    QSignalSpy made(&filter, &AudioResampleFilter::rawAudioReady);
    auto frame = std::make_shared<Frame>();
    fillSilence(*frame, codec.sampleFormat(), codec.sampleRate(), codec.channelLayout(), 480);
    filter.resampleFrame(frame);
    EXPECT_EQ(0, made.count());
  }
}

}
}
