/*
 * Plays small clips, made on the spot with the ffmpeg program, through a whole PlaybackPipeline
 * and checks pictures, clock, states and sound. Pictures are compared by MD5 with those ffmpeg
 * itself decodes, and sound goes to fake devices that count how often an output is made and
 * started. The parameterized tests run once without and once with a worker thread. Results arrive
 * through signals, so a test starts an action, lets events run in waitFor until the expected state
 * is there, and only then compares.
 */
#include <cmath>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "osgplugins/media/ffmpeg/Frame.h"
#include "osgplugins/media/ffmpeg/PlaybackPipeline.h"
#include "osgplugins/media/ffmpeg/test/FakeAudio.h"
#include "testing/HeldPiece.h"
#include "testing/QtTestApplication.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace FFmpeg
{
namespace
{

constexpr int FPS = 10;
// Follows from the clip: 2 seconds at 10 frames a second. A change to the clip's duration or rate
// has to be made here too.
constexpr int FRAMES = 20;

/// Runs ffmpeg with the arguments; its standard output.
QByteArray ffmpeg(const QStringList& arguments)
{
  QProcess process;
  process.start("ffmpeg", QStringList{"-v", "error", "-y"} + arguments);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in void
  // functions. After a failure the caller goes on with whatever output there was.
  EXPECT_TRUE(process.waitForFinished(120000));
  EXPECT_EQ(0, process.exitCode()) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

/// The MD5 of every BGRA picture of the file in order, as ffmpeg decodes it.
std::vector<QByteArray> referenceFrames(const QString& file)
{
  std::vector<QByteArray> frames;
  // The framemd5 format writes header lines that start with '#', then one line a frame with six
  // comma-separated fields, the hash last. The empty piece after the final newline has a single
  // field and is skipped as well.
  for (const QByteArray& line : ffmpeg({"-i", file, "-pix_fmt", "bgra", "-f", "framemd5", "-"}).split('\n'))
  {
    const QList<QByteArray> fields = line.split(',');
    if (!line.startsWith('#') && fields.size() == 6)
      frames.push_back(fields[5].trimmed());
  }
  return frames;
}

/// Seconds per time stamp of the file's video stream.
double timeBaseOf(const QString& file)
{
  QProcess process;
  process.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "stream=time_base", "-of",
                            "csv=p=0", file});
  EXPECT_TRUE(process.waitForFinished(60000));
  // The time base comes as a fraction: 1/1000 gives 0.001. Without any output both parts count as
  // 0 and the quotient is not a number, which the check in SetUp rejects.
  const QList<QByteArray> parts = process.readAllStandardOutput().trimmed().split('/');
  EXPECT_EQ(2, parts.size());
  return parts.value(0).toDouble() / parts.value(1).toDouble();
}

QByteArray md5Of(const Frame& frame)
{
  const AVFrame* picture = frame.avFrame();
  // The hash covers whole lines of memory, so padding at their ends would spoil it. A picture 64
  // wide must have lines of 256 bytes, which makes 12288 bytes for 48 lines.
  EXPECT_EQ(picture->width * 4, picture->linesize[0]);
  // fromRawData does not copy, so the frame has to live until the hash is done. The result is
  // turned into hex text because the reference hashes are text too.
  return QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char*>(picture->data[0]),
                                                          picture->linesize[0] * picture->height),
                                  QCryptographicHash::Md5)
    .toHex();
}

/// Lets events run until the condition holds; false when it never did.
bool waitFor(const std::function<bool()>& condition)
{
  QElapsedTimer waited;
  waited.start();
  // The condition is tested before any event runs, so one that already holds returns at once. It
  // is called many times, and once more for the result, so it must not change anything. The wait
  // gives up after 60 seconds.
  while (!condition() && waited.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return condition();
}

/// The frames a pipeline hands out by number, with the media time at which each arrived.
struct Shown
{
  int number;
  QByteArray md5;
  // Read inside the slot, while the frame is being handed out, so that it can be compared with the
  // frame's own time.
  double clockAtArrival;
};

// The parameter switches the pipeline's threading on. Clip, reference hashes and time base are
// made once for the suite and only read by the tests; each test gets its own pipeline and list of
// pictures.
class PlaybackPipelineTest : public ::testing::TestWithParam<bool>
{
protected:
  static void SetUpTestSuite()
  {
    folder_ = new QTemporaryDir;
    clip_ = folder_->filePath("counter.mp4");
    // The test source draws its frame number; a key frame every five frames.
    ffmpeg({"-f", "lavfi", "-i", QString("testsrc=size=64x48:rate=%1:duration=2").arg(FPS), "-c:v", "mpeg4", "-g", "5",
            "-q:v", "3", clip_});
    // The clip must be complete before this: both the hashes and the time base are read from the
    // finished file.
    reference_ = new std::vector<QByteArray>(referenceFrames(clip_));
    timeBase_ = timeBaseOf(clip_);
  }

  static void TearDownTestSuite()
  {
    delete reference_;
    delete folder_;
  }

  void SetUp() override
  {
    // A fatal failure here keeps the test body from running, so that no test looks up a reference
    // picture that does not exist.
    ASSERT_EQ(static_cast<size_t>(FRAMES), reference_->size());
    ASSERT_GT(timeBase_, 0.0);
    pipeline_.setThreadingEnabled(GetParam());
    QObject::connect(&pipeline_, &PlaybackPipeline::videoFrameReady, [this](std::shared_ptr<Frame> frame) {
      const double seconds = static_cast<double>(frame->bestEffortTimeStamp()) * timeBase_;
      // Rounded and not cut off, because the product can fall just short of a whole number: 6.9999
      // must count as frame 7.
      shown_.push_back({static_cast<int>(std::lround(seconds * FPS)), md5Of(*frame), pipeline_.mediaTime()});
    });
  }

  static QTemporaryDir* folder_;
  static QString clip_;
  static std::vector<QByteArray>* reference_;
  static double timeBase_;
  PlaybackPipeline pipeline_;
  std::vector<Shown> shown_;
};

QTemporaryDir* PlaybackPipelineTest::folder_ = nullptr;
QString PlaybackPipelineTest::clip_;
std::vector<QByteArray>* PlaybackPipelineTest::reference_ = nullptr;
double PlaybackPipelineTest::timeBase_ = 0.0;

TEST_P(PlaybackPipelineTest, OpensTheFileAndShowsItsFirstPicture)
{
  ASSERT_EQ(PlaybackPipeline::NoError, pipeline_.loadFile(clip_));
  EXPECT_EQ(PlaybackPipeline::LoadedMedia, pipeline_.mediaStatus());
  EXPECT_EQ(PlaybackPipeline::StoppedState, pipeline_.playbackState());
  EXPECT_EQ(QSize(64, 48), pipeline_.size());
  EXPECT_NEAR(2.0, pipeline_.duration(), 0.05);
  EXPECT_EQ("mpeg4", pipeline_.videoCodecName().toStdString());
  EXPECT_TRUE(pipeline_.audioCodecName().isEmpty());
  EXPECT_TRUE(pipeline_.hasValidVideo());
  EXPECT_FALSE(pipeline_.hasValidAudio());
  // Loading alone has to bring up the picture; play is not called.
  ASSERT_TRUE(waitFor([this] { return !shown_.empty(); }));
  EXPECT_EQ(0, shown_[0].number);
  EXPECT_EQ(reference_->at(0), shown_[0].md5);
}

TEST_P(PlaybackPipelineTest, AStoppedSeekShowsThePictureOfItsTime)
{
  ASSERT_EQ(PlaybackPipeline::NoError, pipeline_.loadFile(clip_));
  // Waits for the picture that loading shows, so that it is not taken for the result of the first
  // seek.
  ASSERT_TRUE(waitFor([this] { return !shown_.empty(); }));
  // The targets jump back and forth and lie both on and between frame times, so that a seek cannot
  // get by with reading on from where the last one ended.
  for (const double target : {1.0, 0.35, 1.95, 0.05, 1.4})
  {
    shown_.clear();
    ASSERT_EQ(0, pipeline_.seek(target)) << target;
    ASSERT_TRUE(waitFor([this] { return !shown_.empty(); })) << target;
    // The picture on show is the last one that began at or before the target: 0.35 gives 3 and
    // 1.95 gives 19. The small addend keeps a product that falls just under a whole number from
    // landing one frame too early.
    const int frame = static_cast<int>(std::floor(target * FPS + 1e-9));
    EXPECT_EQ(frame, shown_.back().number) << target;
    EXPECT_EQ(reference_->at(frame), shown_.back().md5) << target;
    EXPECT_EQ(PlaybackPipeline::StoppedState, pipeline_.playbackState());
    // The clock stands at the requested time, not at the frame's: 0.35 and not 0.3.
    EXPECT_DOUBLE_EQ(target, pipeline_.mediaTime());
  }
}

TEST_P(PlaybackPipelineTest, PlayingShowsTheFramesInOrderAtTheClocksTimeAsFfmpegDecodesThem)
{
  ASSERT_EQ(PlaybackPipeline::NoError, pipeline_.loadFile(clip_));
  ASSERT_TRUE(waitFor([this] { return !shown_.empty(); }));
  shown_.clear();
  ASSERT_EQ(0, pipeline_.play());
  EXPECT_EQ(PlaybackPipeline::PlayingState, pipeline_.playbackState());
  ASSERT_TRUE(waitFor([this] { return pipeline_.mediaStatus() == PlaybackPipeline::EndOfMedia; }));
  EXPECT_EQ(PlaybackPipeline::StoppedState, pipeline_.playbackState());
  // Waited for separately, since the end status by itself does not say that the last picture,
  // number 19, has arrived.
  ASSERT_TRUE(waitFor([this] { return !shown_.empty() && shown_.back().number == FRAMES - 1; }));
  // Frames may be missing, as playback can skip late ones, so the count is not checked. Those that
  // do come must have the right content and strictly rising numbers.
  for (size_t i = 0; i < shown_.size(); ++i)
  {
    EXPECT_EQ(reference_->at(shown_[i].number), shown_[i].md5) << i;
    if (i > 0)
    {
      EXPECT_LT(shown_[i - 1].number, shown_[i].number) << i;
    }
    // No picture comes before its time.
    EXPECT_LE(static_cast<double>(shown_[i].number) / FPS, shown_[i].clockAtArrival + 1e-6) << i;
  }
  // At the end, play starts again only after a seek back.
  EXPECT_EQ(1, pipeline_.play());
  // Seeking back from the end makes play return 0 again, where it returned 1 just before.
  EXPECT_EQ(0, pipeline_.seek(0.5));
  EXPECT_EQ(0, pipeline_.play());
  EXPECT_EQ(0, pipeline_.stop());
}

TEST_P(PlaybackPipelineTest, PauseHoldsTheTimeAndANegativeRatePlaysBackwardsToTheStart)
{
  ASSERT_EQ(PlaybackPipeline::NoError, pipeline_.loadFile(clip_));
  ASSERT_EQ(0, pipeline_.seek(1.0));
  // Stopping keeps the position; the clock is not set back to the start.
  ASSERT_EQ(0, pipeline_.stop());
  const double held = pipeline_.mediaTime();
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(held, pipeline_.mediaTime());

  // Backwards at four times real time, the second before the held position takes about a quarter
  // of a second.
  pipeline_.setPlaybackRate(-4.0);
  EXPECT_EQ(-4.0, pipeline_.playbackRate());
  EXPECT_EQ(held, pipeline_.mediaTime()) << "a rate change while paused moves nothing";
  // Lets the seek's picture arrive before the list is cleared, so that the list holds only
  // pictures from backwards play.
  ASSERT_TRUE(waitFor([this] { return !shown_.empty(); }));
  shown_.clear();
  ASSERT_EQ(0, pipeline_.play());
  // The tick that stops at the start comes late, as on a loaded machine: the clock has run well past it.
  ASSERT_TRUE(waitFor([this] { return pipeline_.mediaTime() < 0.1; }));
  // No events run in this thread meanwhile. At rate -4 these 100 ms are worth 0.4 seconds of
  // media, more than the less than 0.1 still left, yet the time must end at exactly 0.0.
  QThread::msleep(100);
  ASSERT_TRUE(waitFor([this] { return pipeline_.playbackState() == PlaybackPipeline::StoppedState; }));
  EXPECT_EQ(0.0, pipeline_.mediaTime());
  // The loop below would pass on an empty list. It allows the same number twice in a row, unlike
  // the forward test.
  ASSERT_FALSE(shown_.empty());
  for (size_t i = 1; i < shown_.size(); ++i)
    EXPECT_GE(shown_[i - 1].number, shown_[i].number) << i;
  // At the start, backwards play is refused; forward play at four times real time runs to the end.
  EXPECT_EQ(1, pipeline_.play());
  pipeline_.setPlaybackRate(4.0);
  ASSERT_EQ(0, pipeline_.play());
  ASSERT_TRUE(waitFor([this] { return pipeline_.mediaStatus() == PlaybackPipeline::EndOfMedia; }));
}

// Every test of the fixture runs twice, and the lambda makes the threading part of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Threading, PlaybackPipelineTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "OnAWorker" : "InOneThread"; });

/// A clip with pictures and a tone, played on each threading, with a sound device that plays or one that cannot.
class PlaybackPipelineSoundTest : public ::testing::TestWithParam<bool>
{
protected:
  static void SetUpTestSuite()
  {
    folder_ = new QTemporaryDir;
    // Two generated inputs, one for pictures and one for the tone, go into one file that ends with
    // the shorter of them.
    ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=2:sample_rate=48000", "-c:v", "mpeg4", "-c:a", "pcm_s16le", "-shortest",
            folder_->filePath("both.mov")});
  }

  static void TearDownTestSuite() { delete folder_; }

  /// Plays the clip at the rate until the clock passed the time: the pictures shown.
  int playUntil(PlaybackPipeline& pipeline, const std::shared_ptr<FakeAudioDevice>& device, double rate, double time)
  {
    pipeline.setThreadingEnabled(GetParam());
    // Threading and device are set before the load, so that the pipeline has both when it opens
    // the file.
    pipeline.setAudioDevice(device);
    int frames = 0;
    QObject::connect(&pipeline, &PlaybackPipeline::videoFrameReady, [&frames] { ++frames; });
    EXPECT_EQ(PlaybackPipeline::NoError, pipeline.loadFile(folder_->filePath("both.mov")));
    // Holds for a device that refuses every format too: the file's audio counts as valid whether
    // or not it can be played.
    EXPECT_TRUE(pipeline.hasValidAudio());
    pipeline.setPlaybackRate(rate);
    EXPECT_EQ(0, pipeline.play());
    // The end of the media also stops the wait, so a time beyond the clip means playing it to its
    // end.
    EXPECT_TRUE(waitFor([&] { return pipeline.mediaTime() >= time || pipeline.mediaStatus() == PlaybackPipeline::EndOfMedia; }));
    pipeline.stop();
    return frames;
  }

  static QTemporaryDir* folder_;
};

QTemporaryDir* PlaybackPipelineSoundTest::folder_ = nullptr;

TEST_P(PlaybackPipelineSoundTest, TheSoundIsResampledAndPlayedWithThePictures)
{
  auto device = std::make_shared<FakeAudioDevice>();
  PlaybackPipeline pipeline;
  EXPECT_LT(0, playUntil(pipeline, device, 1.0, 0.5));
  EXPECT_LT(0, device->starts.load());
  // One output serves the whole playback, however often it is started.
  EXPECT_EQ(1, device->made.load());
  EXPECT_EQ(0, pipeline.close());
}

TEST_P(PlaybackPipelineSoundTest, AtARateThatIsNotRealTimeTheSoundIsSilentUnlessAllowed)
{
  {
    auto device = std::make_shared<FakeAudioDevice>();
    PlaybackPipeline pipeline;
    EXPECT_LT(0, playUntil(pipeline, device, 2.0, 1.0));
    // Only starts are counted: silence here means that no output was ever started, not that it was
    // turned down.
    EXPECT_EQ(0, device->starts.load());
  }
  {
    auto device = std::make_shared<FakeAudioDevice>();
    PlaybackPipeline pipeline;
    // Lifts the default, under which the same rate of 2.0 in the block above gives no sound.
    pipeline.setAudioOnlyInRealTime(false);
    EXPECT_LT(0, playUntil(pipeline, device, 2.0, 1.0));
    EXPECT_LT(0, device->starts.load());
  }
  {
    // Outside a quarter to four times real time no sound is played at all.
    auto device = std::make_shared<FakeAudioDevice>();
    PlaybackPipeline pipeline;
    pipeline.setAudioOnlyInRealTime(false);
    // 5.0 is above the limit of four, so permission for sound at other rates does not help.
    EXPECT_LT(0, playUntil(pipeline, device, 5.0, 1.5));
    EXPECT_EQ(0, device->starts.load());
  }
}

TEST_P(PlaybackPipelineSoundTest, WithoutADeviceThatPlaysTheSoundTheVideoGoesOnToTheEnd)
{
  auto device = std::make_shared<FakeAudioDevice>(false);
  PlaybackPipeline pipeline;
  // The clip lasts 2 seconds, so the clock cannot reach 10.0 and the wait ends with the end of the
  // media. More than 10 of the 20 pictures must have been shown by then.
  EXPECT_LT(10, playUntil(pipeline, device, 4.0, 10.0));
  EXPECT_EQ(PlaybackPipeline::EndOfMedia, pipeline.mediaStatus());
  EXPECT_EQ(0, device->starts.load());
}

INSTANTIATE_TEST_SUITE_P(Threading, PlaybackPipelineSoundTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "OnAWorker" : "InOneThread"; });

/// An output whose end is held once the pipeline it plays for closes.
class HeldAudioOutput : public FakeAudioOutput
{
public:
  HeldAudioOutput(const QAudioFormat& format, std::atomic<int>& starts, kelTest::HeldPiece& held,
                  const std::atomic<bool>& closing)
    : FakeAudioOutput(format, starts), held_(held), closing_(closing)
  {
  }
  // Runs in whichever thread deletes the output, before the base class part is taken down. An
  // output deleted before closing is set passes straight through.
  ~HeldAudioOutput() override
  {
    if (closing_)
      held_.hold();
  }

private:
  kelTest::HeldPiece& held_;
  // Refers to the device's flag, so the device has to outlive its outputs.
  const std::atomic<bool>& closing_;
};

/// A device whose outputs are held at their end once the test says the pipeline closes.
class HeldAudioDevice : public FakeAudioDevice
{
public:
  explicit HeldAudioDevice(kelTest::HeldPiece& held) : held_(held) {}
  // Replaces the base version without recording the output, so last() stays null for this device;
  // made and starts are still counted.
  std::unique_ptr<AudioOutput> createOutput(const QAudioFormat& format) const override
  {
    ++made;
    return std::make_unique<HeldAudioOutput>(format, starts, held_, closing);
  }

  // Set by the test's thread and read where an output is deleted, which may be the worker, hence
  // atomic.
  std::atomic<bool> closing{false};

private:
  kelTest::HeldPiece& held_;
};

// Closing a pipeline that decodes on a worker returns only once the worker has ended and deleted what lived on it:
// the end of the sound output, which the worker made and deletes, is held while the pipeline closes.
TEST(PlaybackPipelineCloseTest, ClosingReturnsOnlyOnceTheWorkerHasDeletedItsStages)
{
  QTemporaryDir folder;
  const QString clip = folder.filePath("both.mov");
  ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-f", "lavfi", "-i",
          "sine=frequency=440:duration=2", "-c:v", "mpeg4", "-c:a", "pcm_s16le", "-shortest", clip});
  // Made before the pipeline, so that a worker that a faulty close left running still finds it.
  kelTest::HeldPiece held;
  auto device = std::make_shared<HeldAudioDevice>(held);
  PlaybackPipeline pipeline;
  pipeline.setThreadingEnabled(true);
  pipeline.setAudioDevice(device);
  ASSERT_EQ(PlaybackPipeline::NoError, pipeline.loadFile(clip));
  // The output must exist before closing begins, or there would be nothing whose deletion could be
  // held.
  ASSERT_TRUE(waitFor([&device] { return device->made.load() > 0; })) << "the worker made no sound output";
  // Has to be set before close, because the output's destructor looks at it.
  device->closing = true;
  EXPECT_EQ(0, pipeline.close());
  // Marks the moment after close has returned. If the output's destructor was still being held at
  // that moment, close did not wait for the worker.
  held.pass();
  EXPECT_TRUE(held.waitUntilHeld()) << "the close did not delete the worker's sound output";
  EXPECT_FALSE(held.passedWhileHeld()) << "the close returned while the worker was deleting its sound output";
}

TEST(PlaybackPipelineFilesTest, DamagedTruncatedAndAudioOnlyFilesNeverCrashIt)
{
  QTemporaryDir folder;
  const QString whole = folder.filePath("whole.mp4");
  ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-f", "lavfi", "-i",
          "sine=frequency=440:duration=2", "-c:v", "mpeg4", "-c:a", "pcm_s16le", "-shortest", folder.filePath("both.mov")});
  ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-c:v", "mpeg4", whole});
  ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-c:v", "mpeg4", "-movflags", "+faststart",
          folder.filePath("faststart.mp4")});
  ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", folder.filePath("tone.wav")});
  // Returns the full path for the table below. The file is closed when the lambda ends, so its
  // bytes are written out before a pipeline opens it.
  const auto write = [&folder](const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  // The leading share of the file's bytes, rounded down to a whole byte.
  const auto head = [](const QString& path, double share) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.read(static_cast<qint64>(file.size() * share));
  };
  // Filling the table also writes the damaged files, so the clips they are cut from have to be
  // made first.
  const struct
  {
    QString file;
    PlaybackPipeline::LoadError error;
    bool video;
  } cases[] = {
    {folder.filePath("missing.mp4"), PlaybackPipeline::OpenFileError, false},
    {write("empty.mp4", QByteArray()), PlaybackPipeline::OpenFileError, false},
    {write("noise.mp4", QByteArray(4096, '\x5A')), PlaybackPipeline::OpenFileError, false},
    // Its index comes last, so half of it cannot be opened.
    {write("half.mp4", head(whole, 0.5)), PlaybackPipeline::OpenFileError, false},
    // Its index comes first: half of its pictures are there to play.
    {write("halffast.mp4", head(folder.filePath("faststart.mp4"), 0.5)), PlaybackPipeline::NoError, true},
    {folder.filePath("tone.wav"), PlaybackPipeline::NoError, false},
  };
  for (const auto& c : cases)
  {
    PlaybackPipeline pipeline;
    pipeline.setThreadingEnabled(true);
    // The tone file loads without error although it has no video; its picture size must then be
    // invalid.
    EXPECT_EQ(c.error, pipeline.loadFile(c.file)) << c.file.toStdString();
    EXPECT_EQ(c.video, pipeline.hasValidVideo()) << c.file.toStdString();
    EXPECT_EQ(c.video, pipeline.size().isValid()) << c.file.toStdString();
    if (c.error != PlaybackPipeline::NoError)
    {
      EXPECT_EQ(PlaybackPipeline::NoMedia, pipeline.mediaStatus());
      // With no media loaded, play is refused with 1, and there is nothing further to wait for.
      EXPECT_EQ(1, pipeline.play());
      continue;
    }
    // Only reaching the end matters here, so the clip is rushed through: 2 seconds take a quarter
    // of a second.
    pipeline.setPlaybackRate(8.0);
    ASSERT_EQ(0, pipeline.play()) << c.file.toStdString();
    EXPECT_TRUE(waitFor([&pipeline] { return pipeline.mediaStatus() == PlaybackPipeline::EndOfMedia; }))
      << c.file.toStdString();
  }

  // Without its audio, a file still names its audio codec.
  PlaybackPipeline pipeline;
  EXPECT_EQ(PlaybackPipeline::NoError, pipeline.loadFile(folder.filePath("both.mov"), true));
  EXPECT_FALSE(pipeline.hasValidAudio());
  EXPECT_EQ("pcm_s16le", pipeline.audioCodecName().toStdString());
  // Loads over the open file without a close in between, this time with its audio.
  EXPECT_EQ(PlaybackPipeline::NoError, pipeline.loadFile(folder.filePath("both.mov")));
  EXPECT_TRUE(pipeline.hasValidAudio());
  // Closing twice reports no media each time.
  int noMedia = 0;
  // Connected only after the loads, so that status changes they cause are not counted.
  QObject::connect(&pipeline, &PlaybackPipeline::mediaStatusChanged, [&noMedia](PlaybackPipeline::MediaStatus status) {
    // The comparison adds 1 for NoMedia and 0 for any other status.
    noMedia += status == PlaybackPipeline::NoMedia;
  });
  EXPECT_EQ(0, pipeline.close());
  // Nothing is open any more, yet close still succeeds and reports the status again, which makes
  // exactly 2.
  EXPECT_EQ(0, pipeline.close());
  EXPECT_EQ(2, noMedia);
}

}
}
