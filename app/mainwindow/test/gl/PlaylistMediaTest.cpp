// The host's own media provider, installed as the window starts: the master playlist that a
// synchronisation run writes for a folder of timed pictures loads through the scene graph's playlist
// reader on the scenario clock, replacing what the same lists gave before, and a list that cannot be
// played fully is refused, naming the files.

#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QImage>
#include <osg/Switch>

#include <memory>
#include <string>

#include "app/extensions/ExtensionServices.h"
#include "app/extensions/MediaLoadManager.h"
#include "app/extensions/PlaylistMediaProvider.h"
#include "app/mainwindow/kelMainWindow.h"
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
     {"Unable to open file: " + unlisted, "Unable to load media file " + unlisted + ": the list of playlists cannot be read"},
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
