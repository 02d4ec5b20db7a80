// The registry: fonts from the installation's data/fonts, models and icons found through the file
// search and cached, missing files remembered, what is no regular file refused, the clock and the file
// search held.

#include <gtest/gtest.h>
#include <osgText/Font>
#include <fstream>
#include <osg/Geometry>
#include <osgDB/FileUtils>
#include <osgDB/WriteFile>
#include "core/text/FileSearch.h"
#include "kelVis/Registry.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using kelVis::Registry;

namespace {

/// Finds every name in one folder.
class FolderSearch : public kelCore::FileSearch
{
public:
  explicit FolderSearch(std::string folder) : folder_(std::move(folder)) {}
  // Records the type asked for, so that a test can tell which kind of file the registry looked up.
  std::string findFile(const std::string& name, SearchFileType type) override
  {
    lastType = type;
    const std::string path = folder_ + "/" + name;
    // Opens the file without reading from it, so a FIFO whose writer is held counts as found;
    // refusing it is then left to the registry. An empty string means not found.
    return std::ifstream(path).good() ? path : std::string();
  }
  SearchFileType lastType = FILE_OTHER;

private:
  std::string folder_;
};

// The registry is one object for the whole process, so what a test sets on it must be undone for
// the next.
class RegistryTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // At the front, so that the staged folder is searched before any other; TearDown takes the
    // front entry off again, so a test must leave it there.
    osgDB::getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data");
    Registry::instance()->clearModelCache();
  }
  void TearDown() override
  {
    osgDB::getDataFilePathList().pop_front();
    // The search set by a test names a scratch directory that ended with the test's body.
    Registry::instance()->setFileSearch(nullptr);
    Registry::instance()->clearModelCache();
  }
};

}

TEST_F(RegistryTest, FontsComeFromTheStagedFontFolder)
{
  for (const char* name : {"arial.ttf", "arialbd.ttf", "times.ttf"})
  {
    SCOPED_TRACE(name);
    const std::string path = Registry::instance()->findFontFile(name);
    EXPECT_EQ(path, std::string(ORVANE_BUILD_DIR "/ORVANE/data/fonts/") + name);
    osg::ref_ptr<osgText::Font> font = Registry::instance()->getOrCreateFont(name);
    ASSERT_NE(font, nullptr);
    // A font that cannot be read also gives a font, the default one, so a result that is not null
    // proves nothing by itself.
    EXPECT_NE(font, osgText::Font::getDefaultFont()) << "the staged font is read";
    EXPECT_EQ(Registry::instance()->getOrCreateFont(name), font) << "cached";
  }
  EXPECT_EQ(Registry::instance()->getOrCreateFont("nosuchfont.ttf"), osgText::Font::getDefaultFont());
}

TEST_F(RegistryTest, ModelsAndIconsAreFoundCachedAndClearedThroughTheFileSearch)
{
  kelTest::ScratchDirectory scratch;
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(8, 4, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  std::fill(image->data(), image->data() + image->getTotalSizeInBytes(), 200);
  ASSERT_TRUE(osgDB::writeImageFile(*image, scratch.path() + "/icon.png"));
  std::shared_ptr<FolderSearch> search = std::make_shared<FolderSearch>(scratch.path());
  Registry::instance()->setFileSearch(search);

  EXPECT_EQ(Registry::instance()->findModelFile("icon.png"), scratch.path() + "/icon.png");
  EXPECT_EQ(search->lastType, kelCore::FileSearch::FILE_MODEL);
  bool isImage = false;
  osg::ref_ptr<osg::Node> icon = Registry::instance()->getOrCreateIconModel("icon.png", &isImage);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(isImage);
  // The quad is 8 by 4 units about its centre, so its corners are sqrt(4 * 4 + 2 * 2) = 4.47 away.
  EXPECT_FLOAT_EQ(icon->getBound().radius(), std::sqrt(4.0f * 4.0f + 2.0f * 2.0f)) << "one unit per pixel";
  EXPECT_EQ(Registry::instance()->getOrCreateIconModel("icon.png"), icon) << "cached";

  EXPECT_EQ(Registry::instance()->findModelFile("missing.osg"), "");
  // isImage is still true from the icon, so the false below shows that it is written for a missing
  // model too.
  EXPECT_EQ(Registry::instance()->getOrCreateIconModel("missing.osg", &isImage), nullptr);
  EXPECT_FALSE(isImage);

  Registry::instance()->clearModelCache();
  // icon still holds the first node, so the new one cannot have the same address.
  EXPECT_NE(Registry::instance()->getOrCreateIconModel("icon.png"), icon) << "read again after clearing";
}

TEST_F(RegistryTest, AFontThatIsNoRegularFileIsRefusedBeforeItsReaderOpensItAndTheDefaultTakesItsPlace)
{
  kelTest::ScratchDirectory scratch;
  Registry::instance()->setFileSearch(std::make_shared<FolderSearch>(scratch.path()));
  const std::string fifo = scratch.path() + "/pipe.ttf";
  const kelTest::HeldFifo held(fifo);
  kelTest::NotifyCapture notices;
  EXPECT_EQ(Registry::instance()->getOrCreateFont("pipe.ttf"), osgText::Font::getDefaultFont());
  // The second call gives the same font without a second notice, as the count below requires.
  EXPECT_EQ(Registry::instance()->getOrCreateFont("pipe.ttf"), osgText::Font::getDefaultFont()) << "cached";
  EXPECT_FALSE(held.deadlinePassed());
  // An assertion that ends the test, as the next line indexes the list.
  ASSERT_EQ(notices.messages().size(), 1u) << notices.text() << "\nthe reason is told once for the name";
  EXPECT_EQ(notices.messages()[0].text, fifo + " is not a regular file.");
}

TEST_F(RegistryTest, AModelThatIsNoRegularFileIsRefusedBeforeItsReaderOpensIt)
{
  kelTest::ScratchDirectory scratch;
  Registry::instance()->setFileSearch(std::make_shared<FolderSearch>(scratch.path()));
  // The test holds the FIFO's writer, so that a reader that opened it would wait on its end, until the deadline.
  const std::string fifo = scratch.path() + "/pipe.osg";
  const kelTest::HeldFifo held(fifo);
  // Starts true, so that the refusal has to write false.
  bool isImage = true;
  kelTest::NotifyCapture notices;
  EXPECT_EQ(Registry::instance()->getOrCreateIconModel("pipe.osg", &isImage), nullptr);
  EXPECT_FALSE(isImage);
  EXPECT_EQ(Registry::instance()->getOrCreateIconModel("pipe.osg", &isImage), nullptr) << "cached";
  EXPECT_FALSE(held.deadlinePassed());
  ASSERT_EQ(notices.messages().size(), 1u) << notices.text() << "\nthe reason is told once for the name";
  EXPECT_EQ(notices.messages()[0].severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(notices.messages()[0].text, fifo + " is not a regular file.");

  // A search that passes over what it cannot read gives its reason for the name it found nothing for.
  struct PassingOver : kelCore::FileSearch
  {
    std::string findFile(const std::string&, SearchFileType) override { return {}; }
    std::string refusalOf(const std::string& name, SearchFileType type) override
    {
      // The reason is given for a model only: asked with another type, the search is silent and
      // the last check fails.
      return type == FILE_MODEL ? name + " is not a regular file." : std::string();
    }
  };
  Registry::instance()->setFileSearch(std::make_shared<PassingOver>());
  notices.clear();
  // A name not used before, as the result for pipe.osg is cached. The refusal text comes from the
  // search here, not from the registry's own look at the file.
  EXPECT_EQ(Registry::instance()->getOrCreateIconModel("passed-over.osg", &isImage), nullptr);
  EXPECT_EQ(notices.text(), "passed-over.osg is not a regular file.");
}
