/*
 * Checks which service a file goes to by its name: names ending in .toc, in upper or lower case,
 * reach the bookmark service, and the other names reach the media service. Two recording doubles
 * return 5 and 7, so the number that comes back tells which of them was asked, while 1 is the
 * result when a null service answers. The fixture installs neither double; a test installs what it
 * needs in the services object, and the manager built on that object must notice the change at its
 * next load.
 */
#include <gtest/gtest.h>
#include "app/mainwindow/test/TestHostWindow.h"
#include "pluginapi/BookmarkTocManager.h"
#include "app/extensions/ExtensionServices.h"
#include "pluginapi/MediaProvider.h"
#include "app/extensions/MediaFileOpenDelegate.h"
#include "app/extensions/MediaLoadManager.h"
#include "testing/QtTestApplication.h"

namespace {

using Orvane::Gui::MediaLoadManager;

// Keeps the names it was given and the append flag of the latest load. The remaining methods are
// stubs that the interface demands.
class RecordingToc : public Orvane::Extensions::BookmarkTocManager
{
public:
  int loadFile(const std::string& fileName, bool append) override
  {
    loaded.push_back(fileName);
    appended = append;
    return 5;
  }
  void clear() override {}
  int saveFile(const std::string&) override { return 1; }
  int addBookmarkEvent(double, const std::string&, const std::string&, void**) override { return 1; }
  int getBookmarkEvent(void*, double*, std::string&, std::string&) override { return 1; }
  int removeBookmarkEvent(void*) override { return 1; }
  int getAllBookmarkEvents(std::vector<void*>*) override { return 1; }
  int getBookmarkEventData(void*, double*, std::string&, std::string&) override { return 1; }
  std::vector<std::string> loaded;
  bool appended = false;
};

class RecordingMedia : public Orvane::Extensions::MediaProvider
{
public:
  int loadFile(const std::string& fileName) override
  {
    loaded.push_back(fileName);
    return 7;
  }
  std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> provider() const override { return nullptr; }
  void clear() override {}
  std::vector<std::string> loaded;
};

class MediaLoadManagerTest : public ::testing::Test
{
protected:
  orvaneMainWindowTest::TestHostWindow window;
  // Declaration order matters here: the window exists before the services that take its address,
  // and the services before the manager built on them. Destruction runs the other way round.
  Orvane::Gui::ExtensionServices services{&window, false};
  MediaLoadManager manager{services};
  std::shared_ptr<RecordingToc> toc = std::make_shared<RecordingToc>();
  std::shared_ptr<RecordingMedia> media = std::make_shared<RecordingMedia>();
};

}

TEST_F(MediaLoadManagerTest, TablesOfContentsGoToTheBookmarksAndEverythingElseToTheMedia)
{
  services.installBookmarkTocManager(toc);
  services.installMediaProvider(media);
  // Just the last extension counts: "bookmarks.toc.mp4" goes to the media although it contains
  // .toc, and a name without an extension does too.
  const struct { const char* file; bool toc; } cases[] = {
    {"/data/run 1/bookmarks.toc", true},
    {"BOOKMARKS.TOC", true},
    {"bookmarks.toc.mp4", false},
    {"no_extension", false},
    {"/data/clip.mp4", false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.file);
    // Emptied for each case, so that the comparisons below see this file alone and also catch a
    // file handed to both services.
    toc->loaded.clear();
    media->loaded.clear();
    EXPECT_EQ(manager.load(c.file), c.toc ? 5 : 7) << "the service's own result";
    EXPECT_EQ(toc->loaded, c.toc ? std::vector<std::string>{c.file} : std::vector<std::string>{});
    EXPECT_EQ(media->loaded, c.toc ? std::vector<std::string>{} : std::vector<std::string>{c.file});
  }
  EXPECT_TRUE(toc->appended) << "bookmarks are added to those loaded";
}

TEST_F(MediaLoadManagerTest, WithOnlyTheNullServicesEveryLoadFails)
{
  for (const char* file : {"bookmarks.toc", "clip.mp4", "plain"})
    EXPECT_EQ(manager.load(file), 1) << file;
}

TEST_F(MediaLoadManagerTest, AServiceInstalledLaterIsUsedFromTheNextCall)
{
  // Loading before the installation shows that the manager does not hold on to the null service it
  // met first.
  EXPECT_EQ(manager.load("clip.mp4"), 1);
  services.installMediaProvider(media);
  EXPECT_EQ(manager.load("clip.mp4"), 7);
  EXPECT_EQ(manager.load("bookmarks.toc"), 1) << "the bookmark index is still the null one";
  services.installBookmarkTocManager(toc);
  EXPECT_EQ(manager.load("bookmarks.toc"), 5);
  services.installMediaProvider(nullptr);
  EXPECT_EQ(manager.load("clip.mp4"), 1) << "the null default is back";
}

TEST_F(MediaLoadManagerTest, TheOpenDelegateGivesTheManagersResultAndFailsOnceTheManagerIsGone)
{
  services.installMediaProvider(media);
  auto shared = std::make_shared<MediaLoadManager>(services);
  const Orvane::Gui::MediaFileOpenDelegate delegate(shared);
  EXPECT_EQ(delegate.processFileWithOptions("clip.mp4", {}), 7);
  EXPECT_EQ(delegate.processFileWithWidget("clip.mp4", nullptr), 7);
  // Drops the test's share of the manager. The results of 1 below show that the delegate does not
  // keep it alive and notices that it is gone.
  shared.reset();
  EXPECT_EQ(delegate.processFileWithOptions("clip.mp4", {}), 1);
  EXPECT_EQ(delegate.processFileWithWidget("clip.mp4", nullptr), 1);
  EXPECT_EQ(media->loaded, (std::vector<std::string>{"clip.mp4", "clip.mp4"})) << "nothing loads without the manager";
}
