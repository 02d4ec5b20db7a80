// The host's own media provider, installed as the window starts: the master playlist that a
// synchronisation run writes for a folder of timed pictures loads through the scene graph's playlist
// reader on the scenario clock, replacing what the same lists gave before, and a list that cannot be
// played fully is refused, naming the files. A saved master playlist opens again through File > Open
// (with either filter), by dropping it on the window and from the recent files, and its pictures follow
// the clock; one that no longer plays fully is told in the box of the way it was opened.

#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <osg/Switch>

#include <functional>
#include <memory>
#include <string>

#include "app/adapter/KelPluginServer.h"
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/MediaFileOpenDelegate.h"
#include "app/extensions/MediaLoadManager.h"
#include "app/extensions/PlaylistMediaProvider.h"
#include "app/mainwindow/AttachedPluginServerImpl.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/scenario/Scenario.h"
#include "core/time/VisualizationClock.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/FileExtensionQuery.h"
#include "qttoolkit/widgets/MruList.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "testing/MediaSynchronisation.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

using Orvane::Gui::kelMainWindow;

namespace {

class PlaylistMediaTest : public kelTest::WindowTestFixture
{
protected:
  void SetUp() override
  {
    WindowTestFixture::SetUp();
    window = std::make_unique<kelMainWindow>(nullptr, console);
    QString error;
    ASSERT_EQ(window->startSdk("0", &error), 0) << error.toStdString();
  }

  /// The media provider that the window installed as it started.
  Orvane::Gui::PlaylistMediaProvider* media() const
  {
    return dynamic_cast<Orvane::Gui::PlaylistMediaProvider*>(window->serviceProvider()->mediaProvider().get());
  }

  /// A picture file of a single colour.
  void picture(const std::string& relativePath, const QColor& colour)
  {
    const QString path = QString::fromStdString(scratch.path() + "/" + relativePath);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
  }

  /// Runs the synchronisation over the folder, as the media timing window's Sync Files does: its master playlist.
  std::string synchronise(const std::string& folder, const QString& prefix) const
  {
    const std::string master = kelTest::synchronisedMasterPlaylist(scratch.path() + "/" + folder, prefix);
    EXPECT_FALSE(master.empty()) << "the synchronisation of " << folder << " failed";
    return master;
  }

  std::unique_ptr<kelMainWindow> window;
};

/// The number of media entries of each playlist node held, in order.
std::vector<unsigned int> entriesOfPlaylists(const Orvane::Gui::PlaylistMediaProvider& provider)
{
  std::vector<unsigned int> entries;
  for (const osg::ref_ptr<osg::Node>& node : provider.playlists())
  {
    const auto* playlist = dynamic_cast<const osg::Switch*>(node.get());
    entries.push_back(playlist ? playlist->getNumChildren() : 0u);
  }
  return entries;
}

}

TEST_F(PlaylistMediaTest, TheMasterPlaylistOfASynchronisationRunLoadsOnTheScenarioClock)
{
  ASSERT_NE(nullptr, media()) << "the window plays media of its own";
  picture("dive/cam1/2019_03_04_05_06_07.png", Qt::red);
  picture("dive/cam1/2019_03_04_05_06_09.png", Qt::green);
  picture("dive/cam1/2019_03_04_05_06_11.png", Qt::blue);
  picture("dive/cam2/2019_03_04_06_00_00.png", Qt::yellow);
  const std::string master = synchronise("dive", "Dive");
  ASSERT_EQ(scratch.path() + "/dive/Dive_master.pst", master);

  kelTest::NotifyCapture notices;
  EXPECT_EQ(0, window->mediaLoadManager()->load(master)) << notices.text();
  // One still-picture playlist per folder, each entry a child of its playlist node.
  EXPECT_EQ((std::vector<unsigned int>{3u, 1u}), entriesOfPlaylists(*media()));
  EXPECT_EQ("", notices.text());

  // A second run over the folder, which has gained a picture, writes the lists anew: they replace the ones loaded.
  picture("dive/cam2/2019_03_04_06_00_30.png", Qt::cyan);
  ASSERT_EQ(master, synchronise("dive", "Dive"));
  EXPECT_EQ(0, window->mediaLoadManager()->load(master)) << notices.text();
  EXPECT_EQ((std::vector<unsigned int>{3u, 2u}), entriesOfPlaylists(*media()));
}

TEST_F(PlaylistMediaTest, AListThatCannotBePlayedFullyIsRefusedNamingItsFiles)
{
  ASSERT_NE(nullptr, media());
  picture("kept/2019_03_04_05_06_07.png", Qt::red);
  const std::string kept = scratch.write("kept.lst", "referenceYear 2019\nimage \"kept/2019_03_04_05_06_07.png\" "
                                                     "startTime=100 stopTime=160\n");
  const std::string empty = scratch.write("empty.lst", "referenceYear 2019\n");
  const std::string missing = scratch.path() + "/missing.lst";
  const std::string master = scratch.write("broken_master.pst", "kept.lst\nempty.lst\nmissing.lst\n");
  const std::string unlisted = scratch.path() + "/unlisted.pst";
  const std::string nothing = scratch.write("nothing.pst", "# no playlist\n");

  const struct
  {
    std::string file;
    std::vector<std::string> errors;
    std::vector<unsigned int> entries;
  } cases[] = {
    {master,
     {"Unable to load media file " + empty + ": it holds no media",
      "Unable to load media file " + missing + ": file not found",
      "Unable to load media file " + master + ": not every playlist it names was loaded"},
     {1u}},
    {unlisted,
     {"Cannot read file " + unlisted + ": No such file or directory.",
      "Unable to load media file " + unlisted + ": the list of playlists cannot be read"},
     {}},
    {nothing, {"Unable to load media file " + nothing + ": the list names no playlist"}, {}},
  };
  for (const auto& c : cases)
  {
    media()->clear();
    kelTest::NotifyCapture notices;
    EXPECT_EQ(1, window->mediaLoadManager()->load(c.file)) << c.file;
    std::vector<std::string> errors;
    for (const kelTest::NotifyCapture::Message& message : notices.messages())
      if (message.severity == kelNotify::NOTIFY_ERROR)
        errors.push_back(message.text);
    EXPECT_EQ(c.errors, errors) << c.file;
    EXPECT_EQ(c.entries, entriesOfPlaylists(*media())) << c.file << ": the playlists that did load are kept";
  }
}

namespace {

/// The boxes the window shows, as "<title>: <text>".
class ShownMessageBoxes : public Orvane::Gui::MessageBoxApi
{
public:
  void critical(QWidget*, const QString& title, const QString& text) override { shown.push_back(line(title, text)); }
  void warning(QWidget*, const QString& title, const QString& text) override { shown.push_back(line(title, text)); }
  std::vector<std::string> shown;

private:
  static std::string line(const QString& title, const QString& text) { return (title + ": " + text).toStdString(); }
};

/// The window with a plug-in server attached, as the program runs it, telling its boxes to the test, and a master playlist that a
/// synchronisation run wrote for two folders of pictures: cam1 at 05:06:07, 05:06:09 and 05:06:11 on
/// 4 March 2019, cam2 at 06:00:00.
class SavedPlaylistTest : public PlaylistMediaTest
{
protected:
  void SetUp() override
  {
    PlaylistMediaTest::SetUp();
    window->setPluginServer(&attached);
    picture("saved/cam1/2019_03_04_05_06_07.png", Qt::red);
    picture("saved/cam1/2019_03_04_05_06_09.png", Qt::green);
    picture("saved/cam1/2019_03_04_05_06_11.png", Qt::blue);
    picture("saved/cam2/2019_03_04_06_00_00.png", Qt::yellow);
    master = QString::fromStdString(synchronise("saved", "Saved"));
    window->setMessageBoxes(boxes);
  }

  void TearDown() override
  {
    window->setPluginServer(nullptr);
    PlaylistMediaTest::TearDown();
  }

  /// Which children of the first playlist node are on once the clock stands at the time.
  std::vector<bool> cam1At(const kelCore::TimeStamp& time) const
  {
    window->scenario()->visualizationClock()->setTime(time);
    std::vector<bool> on;
    const std::vector<osg::ref_ptr<osg::Node>> nodes = media()->playlists();
    const auto* playlist = nodes.empty() ? nullptr : dynamic_cast<const osg::Switch*>(nodes.front().get());
    for (unsigned int child = 0; playlist && child < playlist->getNumChildren(); ++child)
      on.push_back(playlist->getValue(child));
    return on;
  }

  /// A drop of the file on the window.
  void drop(const QString& file)
  {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(window.get())->event(&event);
  }

  /// The index of the media files' filter among the open delegates; -1 when it is not there.
  int mediaFilter() const
  {
    const PIServer::FileExportDelegateManager& delegates = *server.fileOpenDelegateManager();
    for (int index = 0; index < delegates.numFilters(); ++index)
      if (delegates.filterText(index) == Orvane::Gui::MediaFileOpenDelegate::filter())
        return index;
    return -1;
  }

  /// File > Open with the media files' filter chosen: the file goes to that filter's delegate.
  int openWithTheMediaFilter(const QString& file) const
  {
    QStringList processed;
    return server.fileOpenDelegateManager()->processFiles(mediaFilter(), nullptr, {file}, &processed, false);
  }

  /// File > Open with "All Supported Formats" chosen: the file goes to the server's open-location route,
  /// with the plug-in whose handler takes the suffix (none for the media files).
  void openWithAllFormats(const QString& file)
  {
    const PIServer::FileExtensionQuery query(&server);
    server.openLocation(query.dataForExtension(QFileInfo(file).suffix().toStdString()), file.toStdString(), 0,
      DOVeri::PI_NETWORK_PROTOCOL_MULTICAST);
  }

  Orvane::Plugin::KelPluginServer server{nullptr, 0, 100, nullptr, nullptr, nullptr, 0, nullptr};
  Orvane::Gui::AttachedPluginServerImpl attached{server, nullptr};
  QString master;
  std::shared_ptr<ShownMessageBoxes> boxes = std::make_shared<ShownMessageBoxes>();
};

/// The stamp so many seconds after the start of 4 March 2019 (62 days into the year).
kelCore::TimeStamp onTheFourthOfMarch(double seconds)
{
  return kelCore::TimeStamp(2019, kelCore::Seconds(62 * 86400.0 + seconds));
}

}

TEST_F(SavedPlaylistTest, TheOpenDialogsListTheMediaFilesOnceAndTheirSuffixesReachTheMediaLoadManager)
{
  ASSERT_EQ("ORVANE Ternelo (*.tmd *.lst *.pst *.toc)", Orvane::Gui::MediaFileOpenDelegate::filter().toStdString());
  const std::string filters = PIServer::FileExtensionQuery(&server).extensionList(false);
  EXPECT_EQ("All Supported Formats (*.tmd *.lst *.pst *.toc)\nORVANE Ternelo (*.tmd *.lst *.pst *.toc)", filters);
  EXPECT_EQ(filters, PIServer::FileExtensionQuery(&server).extensionList(true)) << "Append lists them too";
  // Attaching the server again does not list them twice.
  window->setPluginServer(&attached);
  EXPECT_EQ(1, server.fileOpenDelegateManager()->numFilters());
  const struct
  {
    const char* suffix;
    bool media;
  } suffixes[] = {{"pst", true}, {"lst", true}, {"tmd", true}, {"toc", true}, {"asi", false}, {"mp4", false}};
  for (const auto& suffix : suffixes)
  {
    const auto entry = server.fileOpenDelegateManager()->filterForExtension(suffix.suffix);
    EXPECT_EQ(suffix.media, entry && entry->filter() == Orvane::Gui::MediaFileOpenDelegate::filter()) << suffix.suffix;
    EXPECT_EQ(suffix.media, attached.hasOpenDelegateForSuffix(suffix.suffix)) << suffix.suffix;
  }
}

TEST_F(SavedPlaylistTest, ASavedMasterPlaylistOpensAgainAndItsPicturesFollowTheClock)
{
  ASSERT_FALSE(master.isEmpty());
  ASSERT_LE(0, mediaFilter());
  window->scenario()->visualizationClock()->setStartTime(onTheFourthOfMarch(0));
  window->scenario()->visualizationClock()->setEndTime(onTheFourthOfMarch(86400));
  const struct
  {
    const char* way;
    std::function<void()> open;
  } ways[] = {
    {"File > Open, all supported formats", [this] { openWithAllFormats(master); }},
    {"File > Open, the media filter", [this] { EXPECT_EQ(0, openWithTheMediaFilter(master)); }},
    {"a drop", [this] { drop(master); }},
    {"the recent files", [this] { window->openFile(master); }},
  };
  for (const auto& way : ways)
  {
    media()->clear();
    kelTest::NotifyCapture notices;
    way.open();
    EXPECT_EQ("", notices.text()) << way.way;
    EXPECT_EQ((std::vector<unsigned int>{3u, 1u}), entriesOfPlaylists(*media())) << way.way;
    // 05:06:07 is 18367 s into the day: each picture shows from its time to the next one's.
    EXPECT_EQ((std::vector<bool>{true, false, false}), cam1At(onTheFourthOfMarch(18367.5))) << way.way;
    EXPECT_EQ((std::vector<bool>{false, true, false}), cam1At(onTheFourthOfMarch(18369.5))) << way.way;
    EXPECT_EQ((std::vector<bool>{false, false, true}), cam1At(onTheFourthOfMarch(18371.5))) << way.way;
  }
  EXPECT_EQ(std::vector<std::string>{}, boxes->shown);
  EXPECT_EQ(QStringList{master}, window->mru()->files()) << "the playlist is among the recent files";
}

TEST_F(SavedPlaylistTest, APlaylistThatDoesNotPlayIsToldInABoxAndTheConsoleSaysWhy)
{
  // The playlist of cam2 was deleted after the run; the master playlist still names it.
  const QStringList cam2 = QDir(QString::fromStdString(scratch.path() + "/saved")).entryList({"*cam2*.lst"});
  ASSERT_EQ(1, cam2.size());
  ASSERT_TRUE(QFile::remove(QString::fromStdString(scratch.path() + "/saved/") + cam2.front()));
  const std::string failed = "Problem Loading File: " + master.toStdString() + " did not load.\n";
  const struct
  {
    const char* way;
    std::function<void()> open;
    std::string box;  ///< the start of the box the window shows; empty for none
  } ways[] = {
    {"File > Open, all supported formats", [this] { openWithAllFormats(master); }, failed},
    // The dialog that chose the filter tells of the failure itself.
    {"File > Open, the media filter", [this] { EXPECT_EQ(1, openWithTheMediaFilter(master)); }, ""},
    {"a drop", [this] { drop(master); }, failed},
    {"the recent files", [this] { window->openFile(master); }, failed},
  };
  for (const auto& way : ways)
  {
    media()->clear();
    boxes->shown.clear();
    kelTest::NotifyCapture notices;
    way.open();
    EXPECT_NE(std::string::npos, notices.text().find("Unable to load media file " + master.toStdString() +
                                                     ": not every playlist it names was loaded"))
      << way.way << "\n" << notices.text();
    EXPECT_EQ((std::vector<unsigned int>{3u}), entriesOfPlaylists(*media())) << way.way << ": cam1 still plays";
    ASSERT_EQ(way.box.empty() ? 0u : 1u, boxes->shown.size()) << way.way;
    if (!way.box.empty())
    {
      EXPECT_EQ(0u, boxes->shown.front().find(way.box)) << way.way << ": " << boxes->shown.front();
    }
  }
}
