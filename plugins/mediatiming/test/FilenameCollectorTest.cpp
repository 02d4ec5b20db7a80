/*
 * Tests the collections alone with made-up paths, then the search over empty files in a temporary
 * directory, since names are what it sorts by. The fixture gives each test a fresh directory and a
 * fresh collector with the default extensions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "plugins/mediatiming/FilenameCollector.h"

namespace Quorra
{
namespace
{

TEST(FileCollectionTest, ExtensionsAreKeptInLowerCaseOnce)
{
  FileCollection collection;
  collection << "MP4" << "mp4";
  EXPECT_TRUE(collection.collect("mp4", "a/x.mp4"));
  // collect compares the extension as given; lowering it is the caller's part, as recursiveCollect
  // does.
  EXPECT_FALSE(collection.collect("MP4", "a/y.MP4"));
  EXPECT_EQ(QStringList{"a/x.mp4"}, collection.files());

  collection.setExtensions({"Png"});
  EXPECT_FALSE(collection.collect("mp4", "a/z.mp4"));
  EXPECT_TRUE(collection.collect("png", "b/z.png"));
  // New extensions affect later calls only; the mp4 collected before stays.
  EXPECT_EQ((QStringList{"a/x.mp4", "b/z.png"}), collection.files());
  EXPECT_EQ(2u, collection.groupedFiles().size());

  collection.clearFiles();
  EXPECT_TRUE(collection.empty());
  EXPECT_TRUE(collection.groupedFiles().empty());
}

class FilenameCollectorTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(scratch_.isValid()); }

  void touch_(const QStringList& names)
  {
    for (const QString& name : names)
    {
      const QString path = scratch_.filePath(name);
      ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }

  QString path_(const QString& name) const { return scratch_.filePath(name); }

  QTemporaryDir scratch_;
  FilenameCollector collector_;
};

TEST_F(FilenameCollectorTest, SortsEveryFileByItsLowerCaseSuffixAndGroupsByItsDirectoryName)
{
  touch_({"a/cam1/x.mp4", "b/cam1/CLIP.MP4", "top.wav", "s/pic.JPEG", "run.asi", "range.rlt", "archive.tar.gz",
          "README", "a/cam1/notes.txt"});
  QStringList found;
  QObject::connect(&collector_, &FilenameCollector::fileCollected, [&found](const QString& path) { found << path; });
  collector_.recursiveCollect(scratch_.path());

  QStringList videos = collector_.video().files();
  // The search order is the file system's, so the paths are sorted before comparing.
  videos.sort();
  EXPECT_EQ((QStringList{path_("a/cam1/x.mp4"), path_("b/cam1/CLIP.MP4")}), videos);
  // Two directories named cam1 under different parents make one group.
  ASSERT_EQ(1u, collector_.video().groupedFiles().size());
  EXPECT_EQ("cam1", collector_.video().groupedFiles().begin()->first);
  EXPECT_EQ(QStringList{path_("top.wav")}, collector_.audio().files());
  // A file at the top is grouped under the name of the searched directory itself.
  EXPECT_EQ(QDir(scratch_.path()).dirName(), collector_.audio().groupedFiles().begin()->first);
  EXPECT_EQ(QStringList{path_("s/pic.JPEG")}, collector_.images().files());
  EXPECT_EQ(QStringList{path_("run.asi")}, collector_.orvaneFiles().files());
  EXPECT_EQ(QStringList{path_("range.rlt")}, collector_.rltSettings().files());
  // Six of the nine files match; archive.tar.gz counts by its last suffix, gz, and README has
  // none.
  EXPECT_EQ(6, found.size());
}

TEST_F(FilenameCollectorTest, AnExtensionOfTwoCollectionsGoesToTheEarlierOne)
{
  touch_({"cam/x.mp4"});
  // Both images and video now accept mp4, and images comes first in the enum.
  collector_.images().setExtensions({"mp4"});
  collector_.recursiveCollect(scratch_.path());
  EXPECT_EQ(QStringList{path_("cam/x.mp4")}, collector_.images().files());
  EXPECT_TRUE(collector_.video().empty());
}

TEST_F(FilenameCollectorTest, ACancelledSearchCollectsNothingMoreUntilReset)
{
  touch_({"cam/x.mp4", "cam/y.mp4"});
  // The lambda runs inside the emit, so the flag is set before the search looks at its next entry:
  // one of the two files is collected.
  QObject::connect(&collector_, &FilenameCollector::fileCollected, [this](const QString&) { collector_.cancel(); });
  collector_.recursiveCollect(scratch_.path());
  EXPECT_EQ(1, collector_.video().files().size());

  collector_.reset();
  EXPECT_FALSE(collector_.isCanceled());
  EXPECT_TRUE(collector_.video().empty());
}

}
}
