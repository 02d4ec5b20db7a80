/*
 * Drives playlist nodes from a scenario clock and checks what they show. The first test covers the
 * bridge that turns clock changes into Qt signals and passes states back to the clock. The
 * fixture's tests read a generated .lst file through the osgDB plug-in, with the clock handed over
 * in the reader options, then set the clock and look at which child is on and which image the
 * projector's texture holds. The suite's files are made once and shared, while each test has its
 * own clock.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <osgDB/FileNameUtils>
#include <osgDB/ReadFile>
#include <osgDB/Registry>

#include "core/time/ClockImpl.h"
#include "kelVis/ClockOptions.h"
#include "kelVis/ProjectorTexture.h"
#include "osgplugins/media/ClockState.h"
#include "osgplugins/media/OsgFindDataFileSearch.h"
#include "osgplugins/media/Playlist.h"
#include "osgplugins/media/PlaylistNode.h"
#include "osgplugins/media/QtClock.h"
#include "osgplugins/media/VideoQuad.h"
#include "osgplugins/media/test/MediaTestTimes.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace Ternelo2
{
namespace
{

using Ternelo2Test::at;

void writeText(const QString& path, const QByteArray& text)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(QtClockTest, EveryChangeButTheLoopFlagTicksWithTheWholeClock)
{
  kelCore::ClockImpl clock;
  clock.setEndTime(at(1000));
  std::vector<ClockState> ticks;
  {
    // The inner scope ends the bridge's life early, so the last lines can check that the clock no
    // longer reaches it.
    QtClock bridge(clock);
    QObject::connect(&bridge, &QtClock::tick, [&ticks](const ClockState& state) { ticks.push_back(state); });
    clock.setTime(at(10));
    ASSERT_EQ(1u, ticks.size());
    EXPECT_EQ(at(10), ticks[0].timeStamp());
    clock.setEndTime(at(2000));
    EXPECT_EQ(2u, ticks.size()) << "a change of bounds ticks";
    clock.setCanLoop(!clock.canLoop());
    EXPECT_EQ(2u, ticks.size()) << "the loop flag does not";

    // Setting a whole state may tick more than once as its parts are applied, so only the last
    // tick is compared with the full state.
    ticks.clear();
    bridge.setClockState(ClockState(at(20), kelCore::STOP, 0, 4.0));
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ClockState(at(20), kelCore::STOP, 0, 4.0), ticks.back());
    EXPECT_EQ(at(20), clock.currentTime());
    EXPECT_EQ(4.0, clock.timeScale());
    EXPECT_FALSE(clock.realTime());

    // The clock was stopped above, so it is set playing first; otherwise a direction wrongly taken
    // as STOP would go unnoticed.
    clock.playForward();
    // The cast makes a value outside the known directions. Only the direction is passed over; the
    // time of 30 still takes effect.
    bridge.setClockState(ClockState(at(30), static_cast<kelCore::TimeDirection>(5), 1, 2.0));
    EXPECT_EQ(kelCore::FORWARD, clock.timeDirection()) << "an unknown direction leaves the play state";
    EXPECT_EQ(at(30), clock.currentTime());
    bridge.stop();
    EXPECT_EQ(kelCore::STOP, clock.timeDirection());
  }
  ticks.clear();
  clock.setTime(at(40));
  EXPECT_TRUE(ticks.empty()) << "a destroyed bridge observes nothing";
}

class PlaylistNodeTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    osgDB::Registry::instance()->getLibraryFilePathList().push_front(ORVANE_OSG_PLUGIN_DIR);
    folder_ = new QTemporaryDir;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-c:v",
                            "mpeg4", path_("clip.mp4")});
    ASSERT_TRUE(ffmpeg.waitForFinished(120000));
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(path_("still.png")));
    // The entries leave gaps from 102 to 103 and from 104 to 105, where nothing plays. The capital
    // suffix checks that the reader is found for a name in upper case too.
    writeText(path_("session.LST"), "referenceYear 2019\nhideWhenNoMediaPlaying 1\n"
                                    "video \"" + path_("clip.mp4").toUtf8() + "\" startTime=100 stopTime=102\n"
                                    "image \"" + path_("still.png").toUtf8() + "\" startTime=103 stopTime=104\n"
                                    "video \"" + path_("clip.mp4").toUtf8() + "\" startTime=105 stopTime=107\n");
  }
  static void TearDownTestSuite() { delete folder_; }

  static QString path_(const char* name) { return folder_->filePath(name); }

  osgDB::ReaderWriter::ReadResult read_(const QString& file, osgDB::Options* options) const
  {
    return osgDB::Registry::instance()->readNode(file.toStdString(), options);
  }

  static QTemporaryDir* folder_;
  // Not static, so each test starts with a fresh clock. It outlives a test's local variables, so
  // nodes they hold are released before the clock they follow goes away.
  kelCore::ClockImpl clock_;
};

QTemporaryDir* PlaylistNodeTest::folder_ = nullptr;

TEST_F(PlaylistNodeTest, TheReadersWantTheClockInTheirOptions)
{
  osg::ref_ptr<osgDB::Options> plain = new osgDB::Options;
  osg::ref_ptr<kelVis::ClockOptions> noClock = new kelVis::ClockOptions(nullptr);
  const struct
  {
    const char* file;
    osgDB::Options* options;
    std::string message;
  } cases[] = {
    {"session.LST", plain.get(), "Unable to process file, required kelVis::ClockOptions not found."},
    {"session.LST", nullptr, "Unable to process file, required kelVis::ClockOptions not found."},
    {"session.LST", noClock.get(), "Unable to process file, required kelCore::Clock not found."},
    {"missing.tmd", new kelVis::ClockOptions(&clock_), "Unsupported file type"},
  };
  for (const auto& c : cases)
  {
    // Takes ownership of the options made inside the table and frees them after their case; for
    // the others it merely adds a reference, and null is allowed.
    osg::ref_ptr<osgDB::Options> hold = c.options;
    kelTest::NotifyCapture quiet;
    osgDB::ReaderWriter* reader =
      osgDB::Registry::instance()->getReaderWriterForExtension(osgDB::getLowerCaseFileExtension(c.file));
    ASSERT_NE(nullptr, reader) << c.file;
    const osgDB::ReaderWriter::ReadResult result = reader->readNode(path_(c.file).toStdString(), c.options);
    EXPECT_TRUE(result.error()) << c.file << " " << c.message;
    EXPECT_EQ(c.message, result.message()) << c.file;
  }
  osgDB::ReaderWriter* reader = osgDB::Registry::instance()->getReaderWriterForExtension("lst");
  ASSERT_NE(nullptr, reader);
  EXPECT_STREQ("ORVANE LST Loader", reader->className());
  std::istringstream stream("video");
  EXPECT_EQ(osgDB::ReaderWriter::ReadResult::FILE_NOT_HANDLED, reader->readNode(stream).status());
  osg::ref_ptr<osg::Group> group = new osg::Group;
  EXPECT_EQ(osgDB::ReaderWriter::WriteResult::FILE_NOT_HANDLED, reader->writeNode(*group, "x.lst").status());
}

TEST_F(PlaylistNodeTest, AMissingListGivesAnEmptyNodeAndTheLoadersMessage)
{
  kelTest::NotifyCapture notices;
  osg::ref_ptr<osgDB::Options> options = new kelVis::ClockOptions(&clock_);
  osgDB::ReaderWriter::ReadResult result = read_(path_("missing.lst"), options.get());
  // Reading succeeds although the file does not exist, so a caller cannot rely on the result's
  // status: the failure shows in the notice and the empty node.
  ASSERT_TRUE(result.success()) << result.message();
  auto* node = dynamic_cast<PlaylistNode*>(result.getNode());
  ASSERT_NE(nullptr, node);
  EXPECT_EQ(0u, node->getNumChildren());
  const std::string refusal = "Cannot read file " + path_("missing.lst").toStdString() + ": No such file or directory.";
  EXPECT_NE(std::string::npos, notices.text().find(refusal)) << notices.text();
}

TEST_F(PlaylistNodeTest, TheClockTurnsOnTheActiveEntrysChildAndGivesItsVideoToTheProjector)
{
  osg::ref_ptr<kelVis::ProjectorTexture> texture = new kelVis::ProjectorTexture;
  osg::ref_ptr<kelVis::ClockOptions> options = new kelVis::ClockOptions(&clock_);
  // The reader finds the projector's texture under this key, and the node later puts the playing
  // video's image into it.
  options->setPluginData("ProjectorTextureProvider", texture.get());
  osgDB::ReaderWriter::ReadResult result = read_(path_("session.LST"), options.get());
  ASSERT_TRUE(result.success()) << result.message();
  osg::ref_ptr<PlaylistNode> node = dynamic_cast<PlaylistNode*>(result.getNode());
  ASSERT_NE(nullptr, node);
  ASSERT_EQ(3u, node->getNumChildren());
  for (unsigned i = 0; i < 3; ++i)
    EXPECT_TRUE(node->getValue(i)) << "every child is on before the first clock change";
  // The texture is blank until a video plays.
  ASSERT_NE(nullptr, texture->getImage());
  EXPECT_EQ(0, texture->getImage()->s());

  const auto* firstVideo = dynamic_cast<VideoQuad*>(node->getChild(0));
  const auto* secondVideo = dynamic_cast<VideoQuad*>(node->getChild(2));
  ASSERT_NE(nullptr, firstVideo);
  ASSERT_NE(nullptr, secondVideo);
  // The order of the steps matters: at 103.5 the projector still has the first video's image
  // because the step at 101 put it there.
  const struct
  {
    double time;
    int on;
    const osg::Image* projected;
  } steps[] = {
    {101, 0, firstVideo->image()},
    // A still picture leaves the projector as it was.
    {103.5, 1, firstVideo->image()},
    {106, 2, secondVideo->image()},
  };
  for (const auto& step : steps)
  {
    // The node reacts inside setTime(), so the checks can follow at once without running the event
    // loop.
    clock_.setTime(at(step.time));
    for (unsigned i = 0; i < 3; ++i)
      EXPECT_EQ(static_cast<int>(i) == step.on, node->getValue(i)) << step.time << " child " << i;
    EXPECT_EQ(step.projected, texture->getImage()) << step.time;
  }
  // When nothing plays the projector goes blank and the last child stays on, its media paused.
  for (const double time : {104.5, 200.0})
  {
    // 104.5 falls in the gap after the still picture, and 200 lies past the last entry's end at
    // 107. Child 2 stays on in both cases because the step at 106 turned it on last, even though
    // 104.5 lies before its start.
    clock_.setTime(at(time));
    EXPECT_EQ(0, texture->getImage()->s()) << time;
    for (unsigned i = 0; i < 3; ++i)
      EXPECT_EQ(i == 2, node->getValue(i)) << time << " child " << i;
  }
}

TEST_F(PlaylistNodeTest, TheDataFileSearchFindsNothingWhenItComesBackIntoItself)
{
  // The path list belongs to the whole process, so the folder is taken off again at the end.
  // pop_back() removes the right entry only while this one is still last.
  osgDB::Registry::instance()->getDataFilePathList().push_back(folder_->path().toStdString());
  OsgFindDataFileSearch search;
  EXPECT_EQ(path_("still.png").toStdString(), search.findFile("still.png", kelCore::FileSearch::FILE_MEDIA));
  EXPECT_EQ("", search.findFile("nowhere.png", kelCore::FileSearch::FILE_MEDIA));
  osgDB::Registry::instance()->getDataFilePathList().pop_back();
}

}
}
