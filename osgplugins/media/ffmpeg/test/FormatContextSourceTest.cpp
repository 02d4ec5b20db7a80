// The demuxing source over a real container: seeks hand on the packets from the key frame at or before
// the target up to the first one after it, requests that arrive before or during a seek fold into one,
// a seek beyond the last packet ends as the end of the file, and reading ahead stops at its target.
// Also the codec contexts of a stream without a decoder. The clips are made with the ffmpeg program.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/FormatContext.h"
#include "osgplugins/media/ffmpeg/FormatContextSource.h"
#include "osgplugins/media/ffmpeg/Packet.h"
#include "testing/QtTestApplication.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace FFmpeg
{
namespace
{

constexpr int SOURCE_FPS = 10;

void makeSourceClip(const QStringList& arguments)
{
  QProcess process;
  process.start("ffmpeg", QStringList{"-v", "error", "-y"} + arguments);
  ASSERT_TRUE(process.waitForFinished(120000));
  ASSERT_EQ(0, process.exitCode()) << process.readAllStandardError().toStdString();
}

/// What the source emitted, in order: "about <t>", "video <n>", "end", "completed <t>"; packets by frame number.
class SourceEvents : public QObject
{
public:
  SourceEvents(FormatContextSource& source, const FormatContext& format) : format_(format)
  {
    connect(&source, &FormatContextSource::aboutToSeek, this,
      [this](double time) { events.push_back("about " + std::to_string(time)); }, Qt::DirectConnection);
    connect(&source, &FormatContextSource::seekCompleted, this,
      [this](double time) { events.push_back("completed " + std::to_string(time)); }, Qt::DirectConnection);
    connect(&source, &FormatContextSource::endOfFileReached, this, [this] { events.push_back("end"); },
      Qt::DirectConnection);
    connect(&source, &FormatContextSource::videoPacketReady, this,
      [this](int stream, std::shared_ptr<Packet> packet) {
        const double seconds = format_.codecContext(static_cast<unsigned>(stream))->ptsToSeconds(packet->pts());
        events.push_back("video " + std::to_string(std::lround(seconds * SOURCE_FPS)));
        if (onPacket)
          onPacket();
      },
      Qt::DirectConnection);
  }

  std::vector<std::string> events;
  std::function<void()> onPacket;

private:
  const FormatContext& format_;
};

std::vector<std::string> videoFrames(int from, int to)
{
  std::vector<std::string> frames;
  for (int frame = from; frame <= to; ++frame)
    frames.push_back("video " + std::to_string(frame));
  return frames;
}

std::vector<std::string> joinedSourceEvents(std::vector<std::string> first, const std::vector<std::string>& second)
{
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string secondsText(double time)
{
  return std::to_string(time);
}

/// A clip of 20 frames at 10 frames a second, a key frame every five, without B-frames; opened.
class FormatContextSourceTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    folder_ = new QTemporaryDir;
    makeSourceClip({"-f", "lavfi", "-i", QString("testsrc=size=64x48:rate=%1:duration=2").arg(SOURCE_FPS), "-c:v",
      "mpeg4", "-g", "5", "-bf", "0", "-q:v", "3", folder_->filePath("keys.mp4")});
  }
  static void TearDownTestSuite() { delete folder_; }

  void SetUp() override
  {
    ASSERT_EQ(0, format_.open(folder_->filePath("keys.mp4").toStdString()));
    ASSERT_EQ(0, format_.findBestStream(AVMEDIA_TYPE_VIDEO));
    // The exact time of every frame, in the stream's own time base.
    Packet packet;
    while (format_.readFrame(packet) == 0)
    {
      frameTimes_.push_back(format_.codecContext(0)->ptsToSeconds(packet.pts()));
      av_packet_unref(packet.avPacket());
    }
    ASSERT_EQ(20u, frameTimes_.size());
    ASSERT_EQ(0, format_.seek(0.0));
  }

  /// Lets the source's read timer run until it stops (a bounded number of passes).
  static void runReadTimer()
  {
    for (int pass = 0; pass < 100; ++pass)
      QCoreApplication::processEvents();
  }

  static QTemporaryDir* folder_;
  FormatContext format_;
  std::vector<double> frameTimes_;
};

QTemporaryDir* FormatContextSourceTest::folder_ = nullptr;

// A seek starts at the key frame at or before its target and ends with the first packet after it: a
// target exactly on a frame's time still hands on the next frame.
TEST_F(FormatContextSourceTest, ASeekHandsOnThePacketsFromTheKeyFrameBeforeToTheFirstAfterTheTarget)
{
  const struct
  {
    int targetFrame;
    double offset;
    int keyFrame;
    int lastFrame;
  } cases[] = {{8, 0.0, 5, 9}, {8, 0.05, 5, 9}, {10, 0.0, 10, 11}, {9, 0.05, 5, 10}, {3, 0.0, 0, 4}};
  for (const auto& row : cases)
  {
    const double target = frameTimes_[static_cast<size_t>(row.targetFrame)] + row.offset;
    SCOPED_TRACE(target);
    FormatContextSource source(format_);
    SourceEvents seen(source, format_);
    source.seek(target);
    EXPECT_EQ(joinedSourceEvents(joinedSourceEvents({"about " + secondsText(target)}, videoFrames(row.keyFrame, row.lastFrame)),
                {"completed " + secondsText(target)}),
      seen.events);
  }
}

// Requests made before the source's thread gets to the first run once, to the latest time.
TEST_F(FormatContextSourceTest, RequestsBeforeTheSeekRunsAreFoldedIntoOneToTheLatestTime)
{
  QThread worker;
  FormatContextSource source(format_);
  SourceEvents seen(source, format_);
  source.moveToThread(&worker);
  worker.start();
  QSemaphore busy;
  QSemaphore release;
  QMetaObject::invokeMethod(&source, [&] {
    busy.release();
    release.acquire();
  });
  busy.acquire();
  const double first = frameTimes_[3];
  const double second = frameTimes_[12];
  source.seek(first);
  source.seek(second);
  release.release();
  // Queued after the seek: the source comes back to this thread once the seek has run.
  QThread* const here = QThread::currentThread();
  QSemaphore done;
  QMetaObject::invokeMethod(&source, [&] {
    source.moveToThread(here);
    done.release();
  });
  done.acquire();
  worker.quit();
  worker.wait();
  EXPECT_EQ(joinedSourceEvents(joinedSourceEvents({"about " + secondsText(second)}, videoFrames(10, 13)), {"completed " + secondsText(second)}), seen.events);
}

// A request that arrives while a seek reads toward its target starts the seek again at the new time.
TEST_F(FormatContextSourceTest, ARequestDuringASeekRestartsItAtTheNewTime)
{
  FormatContextSource source(format_);
  SourceEvents seen(source, format_);
  const double first = frameTimes_[3];
  const double second = frameTimes_[16];
  int packets = 0;
  seen.onPacket = [&] {
    if (++packets == 2)
      source.seek(second);
  };
  source.seek(first);
  EXPECT_EQ(joinedSourceEvents(joinedSourceEvents(joinedSourceEvents({"about " + secondsText(first)}, videoFrames(0, 1)), {"about " + secondsText(second)}),
              joinedSourceEvents(videoFrames(15, 17), {"completed " + secondsText(second)})),
    seen.events);
}

// A seek beyond the last packet hands on the packets up to the end and then ends as the end of the file.
TEST_F(FormatContextSourceTest, ASeekBeyondTheLastPacketEndsAsTheEndOfTheFile)
{
  FormatContextSource source(format_);
  SourceEvents seen(source, format_);
  source.seek(5.0);
  EXPECT_EQ(joinedSourceEvents(joinedSourceEvents({"about " + secondsText(5.0)}, videoFrames(15, 19)), {"end", "completed " + secondsText(5.0)}), seen.events);
}

// Reading ahead stops at the first packet at or after its target; a target not after the last packet
// read does nothing; after the end of the file a new target ends at once.
TEST_F(FormatContextSourceTest, ReadingAheadStopsAtItsTarget)
{
  FormatContextSource source(format_);
  SourceEvents seen(source, format_);
  source.readForward(frameTimes_[3]);
  runReadTimer();
  EXPECT_EQ(videoFrames(0, 3), seen.events);
  source.readForward(frameTimes_[3]);
  source.readForward(frameTimes_[1]);
  runReadTimer();
  EXPECT_EQ(videoFrames(0, 3), seen.events);
  source.readForward(frameTimes_[6] - 0.01);
  runReadTimer();
  EXPECT_EQ(videoFrames(0, 6), seen.events);
  source.readForward(10.0);
  runReadTimer();
  EXPECT_EQ(joinedSourceEvents(videoFrames(0, 19), {"end"}), seen.events);
  source.readForward(0.5);
  runReadTimer();
  EXPECT_EQ(joinedSourceEvents(videoFrames(0, 19), {"end"}), seen.events);
}

// A stream whose codec has no decoder keeps its entry, but a copy of its context is not valid and
// cannot be opened; the decodable stream beside it opens.
TEST(FormatContextCodecTest, AStreamWithoutADecoderGivesACopyThatCannotBeOpened)
{
  QTemporaryDir folder;
  const QString font = folder.filePath("label.ttf");
  {
    QFile file(font);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64, '\x01'));
  }
  const QString clip = folder.filePath("attached.mkv");
  makeSourceClip({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-c:v", "mpeg4", "-attach", font,
    "-metadata:s:t", "mimetype=application/x-truetype-font", clip});
  FormatContext format;
  ASSERT_EQ(0, format.open(clip.toStdString()));
  ASSERT_EQ(2, format.numStreams());
  EXPECT_LT(format.findBestStream(AVMEDIA_TYPE_AUDIO), 0);
  EXPECT_EQ("", format.codecName(2));
  EXPECT_EQ("", format.codecName(static_cast<unsigned>(-1)));

  const std::unique_ptr<CodecContext> video(format.codecContext(0)->createCopy());
  EXPECT_TRUE(video->isValid());
  EXPECT_EQ(0, video->open());
  const CodecContext* attachment = format.codecContext(1);
  ASSERT_NE(nullptr, attachment);
  EXPECT_EQ(AV_CODEC_ID_TTF, attachment->codecId());
  const std::unique_ptr<CodecContext> copy(attachment->createCopy());
  EXPECT_FALSE(copy->isValid());
  EXPECT_EQ(1, copy->open());
  EXPECT_EQ(AVMEDIA_TYPE_UNKNOWN, copy->mediaType());
}

}
}
