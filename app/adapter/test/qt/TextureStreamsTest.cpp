// The client library's texture stream and platform icon calls through the Qt plug-in server's
// dispatcher into the application adapter: encoded images decoded at once for new textures and on
// worker threads for updates, and a texture shown as a platform's icon.

#include <sstream>
#include <QCoreApplication>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/NodeVisitor>
#include <osg/Program>
#include <osgDB/Registry>
#include <osgEarth/VirtualProgram>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "kelVis/PlatformModelNode.h"
#include "kelVis/PlatformNode.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANETexture.h"
#include "pluginapi/PngContentsLength.h"
#include "testing/WorkerThreadsWait.h"

namespace {

/// A BMP file's bytes of a width × height image of one grey value.
std::string encodedImage(int width, int height, unsigned char value)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(width, height, 1, GL_RGB, GL_UNSIGNED_BYTE);
  // Each channel gets the same value, so the order in which the format stores the channels cannot
  // change the byte that the tests read back.
  std::fill(image->data(), image->data() + image->getTotalSizeInBytes(), value);
  std::ostringstream out;
  // The image is written to memory through OpenSceneGraph's bmp plug-in, which has to be available
  // for these tests to run.
  osgDB::Registry::instance()->getReaderWriterForExtension("bmp")->writeImage(*image, out);
  return out.str();
}

/// The first geode at or below the node.
const osg::Geode* findGeode(osg::Node* node)
{
  // Groups are passed through by the visitor's default behaviour. Traversing all children also
  // reaches those that a switch has turned off.
  struct Finder : osg::NodeVisitor
  {
    Finder() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Geode& geode) override
    {
      // The traversal goes on after a match, so this check keeps a later geode from replacing the
      // first. Nothing below a geode is visited, since apply() does not traverse further.
      if (!found)
        found = &geode;
    }
    const osg::Geode* found = nullptr;
  } finder;
  if (node)
    node->accept(finder);
  return finder.found;
}

// New textures can be checked right after addStream(). Updates need finishDecodes() before their
// result, or an error found while taking it in, can be seen.
class TextureStreamsTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  /// A new texture from the encoded image; its id.
  long addStream(const std::string& bytes, const std::string& name = "grey")
  {
    std::istringstream in(bytes);
    long id = 0;
    // A failure is recorded without ending the test, and the caller still gets whatever id the
    // call left.
    EXPECT_EQ(PIORVANE::addTextureStream(in, 0, name, &id), 0);
    return id;
  }
  /// Waits for the decodes on their threads and takes their images in.
  void finishDecodes() const
  {
    // The order matters: once the workers are done their results are waiting as posted events, and
    // the next line delivers them on this thread. Sending the events first could miss a decode
    // that is still running.
    kelTest::waitForDone(*adapter->findChild<kelQt::WorkerThreads*>());
    QCoreApplication::sendPostedEvents();
  }
  // The id must belong to a stored texture, as the image is used without a null check.
  unsigned char firstByte(long id) const { return adapter->imageForTextureId(id)->data()[0]; }
};

}

TEST_F(TextureStreamsTest, NewTexturesAreDecodedAtOnce)
{
  const long id = addStream(encodedImage(3, 2, 40), "radar");
  EXPECT_EQ(id, 1);
  const osg::Image* image = adapter->imageForTextureId(id);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ((std::vector<int>{image->s(), image->t()}), (std::vector<int>{3, 2}));
  EXPECT_EQ(image->getName(), "radar");
  EXPECT_EQ(firstByte(id), 40);

  std::istringstream text("plain words");
  // Starting from 0 shows that the call itself writes -1 on refusal.
  long refused = 0;
  EXPECT_EQ(PIORVANE::addTextureStream(text, 0, "text", &refused), 1);
  EXPECT_EQ(refused, -1);
  EXPECT_EQ(takeLines(), warning("addTextureStream(): Data format not recognized.  Did you remember to make stream "
                                 "binary?"));
  // "BM" is the signature of a BMP file, so these bytes are recognized as an image and fail later,
  // in the decoder. That gives another message than the plain text above.
  std::istringstream broken(std::string("BM") + std::string(10, '\0'));
  EXPECT_EQ(PIORVANE::addTextureStream(broken, 0, "broken", &refused), 1);
  EXPECT_EQ(refused, -1);
  const Lines lines = takeLines();
  ASSERT_EQ(lines.size(), 1u);
  // rfind() with position 0 tests for a prefix, so the reason that follows the colon may vary.
  EXPECT_EQ(lines[0].rfind(warning("addTextureStream(): Image load failed: ")[0], 0), 0u) << lines[0];
  // Unrecognized data takes no id, but a failed decode does: "radar" got 1, the text none, the
  // broken image 2, and this one gets 3.
  EXPECT_EQ(addStream(encodedImage(1, 1, 0)), 3) << "the failed decode used up id 2";
}

TEST_F(TextureStreamsTest, UpdatesAreDecodedOnWorkerThreadsAndTakenInOnTheGuiThread)
{
  const long id = addStream(encodedImage(4, 4, 10));
  // Pointer and modified count are kept to tell an update in place from a replaced image.
  // OpenSceneGraph compares that count to decide whether a texture must be uploaded again.
  osg::Image* stored = adapter->imageForTextureId(id);
  const unsigned int modified = stored->getModifiedCount();
  std::istringstream same(encodedImage(4, 4, 200));
  EXPECT_EQ(PIORVANE::updateTextureStream(id, same, 0, 0), 0);
  EXPECT_EQ(firstByte(id), 10) << "not before the decode is taken in";
  finishDecodes();
  EXPECT_EQ(adapter->imageForTextureId(id), stored) << "the same image, new contents";
  EXPECT_EQ(firstByte(id), 200);
  EXPECT_GT(stored->getModifiedCount(), modified);

  // A smaller image at an offset is copied into the stored one.
  std::istringstream corner(encodedImage(2, 2, 90));
  // Two by two pixels at offset (2, 2) cover columns and rows 2 and 3, which just reaches the far
  // corner of the 4 × 4 image. Pixel (0, 0) therefore keeps 200 while (2, 2) becomes 90.
  EXPECT_EQ(PIORVANE::updateTextureStream(id, corner, 2, 2), 0);
  finishDecodes();
  EXPECT_EQ((std::vector<int>{stored->s(), stored->t()}), (std::vector<int>{4, 4}));
  EXPECT_EQ(*stored->data(0, 0), 200);
  EXPECT_EQ(*stored->data(2, 2), 90);
  EXPECT_TRUE(takeLines().empty());

  std::istringstream text("plain words");
  // The format is checked during the call, so this refusal needs no finishDecodes().
  EXPECT_EQ(PIORVANE::updateTextureStream(id, text, 0, 0), 1);
  EXPECT_EQ(PIORVANE::updateTextureStream(99, corner, 0, 0), 1);
  EXPECT_EQ(takeLines(), (Lines{warning("updateTextureStream(): Data format not recognized.  Did you remember to "
                                        "make stream binary?")[0],
                           error("updateTextureStream(): Invalid ID.")[0]}));
}

// A new texture or an update larger than the bound of the images that plug-ins hand over is refused at once by
// name, and the textures keep their images; one padded to the bound is decoded.
TEST_F(TextureStreamsTest, AStreamLargerThanTheBoundOfImagesIsRefusedAndTheTexturesKept)
{
  const long id = addStream(encodedImage(2, 2, 30));
  const std::string image = encodedImage(2, 2, 60);
  // Zero bytes after the picture bring the stream to exactly the limit without changing what is
  // decoded.
  const std::string atTheBound = image + std::string(PIGUI::PNG_CONTENTS_LIMIT - image.size(), '\0');

  // One byte more than the limit is enough for a refusal.
  std::istringstream largerNew(atTheBound + '\0');
  long refused = 0;
  EXPECT_EQ(PIORVANE::addTextureStream(largerNew, 0, "large", &refused), 1);
  EXPECT_EQ(refused, -1);
  EXPECT_EQ(takeLines(), warning("addTextureStream(): Image stream refused: Larger than 67108864 bytes."));
  std::istringstream newAtTheBound(atTheBound);
  EXPECT_EQ(PIORVANE::addTextureStream(newAtTheBound, 0, "padded", &refused), 0);
  EXPECT_EQ(refused, id + 1) << "a refused stream uses up no id";
  EXPECT_EQ(firstByte(refused), 60);
  EXPECT_EQ(firstByte(id), 30);
  std::istringstream larger(atTheBound + '\0');
  EXPECT_EQ(PIORVANE::updateTextureStream(id, larger, 0, 0), 1);
  EXPECT_EQ(takeLines(), error("updateTextureStream(): Image stream refused: Larger than 67108864 bytes."));
  // Running the decodes here shows that the refused update had not queued anything: the byte stays
  // 30 and no further line appears.
  finishDecodes();
  EXPECT_EQ(firstByte(id), 30);
  EXPECT_TRUE(takeLines().empty());

  std::istringstream in(atTheBound);
  EXPECT_EQ(PIORVANE::updateTextureStream(id, in, 0, 0), 0);
  finishDecodes();
  EXPECT_EQ(firstByte(id), 60);
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(TextureStreamsTest, AtMost181DecodesWaitAtOnce)
{
  const long id = addStream(encodedImage(2, 2, 1));
  const std::string bytes = encodedImage(2, 2, 7);
  // No events are delivered inside the loop, so even decodes that have finished are not yet taken
  // in. The call after it, the 182nd, therefore finds 181 still counted.
  for (int i = 0; i < 181; ++i)
  {
    std::istringstream in(bytes);
    ASSERT_EQ(PIORVANE::updateTextureStream(id, in, 0, 0), 0) << i;
  }
  std::istringstream in(bytes);
  EXPECT_EQ(PIORVANE::updateTextureStream(id, in, 0, 0), 1);
  EXPECT_EQ(takeLines(), warning("updateTextureStream(): Too many image conversion tasks queued; please wait and "
                                 "try again."));
  finishDecodes();
  EXPECT_EQ(firstByte(id), 7);
  std::istringstream again(bytes);
  EXPECT_EQ(PIORVANE::updateTextureStream(id, again, 0, 0), 0) << "the decodes were counted off";
  finishDecodes();
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(TextureStreamsTest, ADecodeForARemovedTextureIsDropped)
{
  const long id = addStream(encodedImage(2, 2, 1));
  std::istringstream in(encodedImage(2, 2, 9));
  ASSERT_EQ(PIORVANE::updateTextureStream(id, in, 0, 0), 0);
  // The texture is removed after its update was accepted and before the decode is taken in. The id
  // is thus found invalid only at that later point, and the error is logged although
  // updateTextureStream() had returned 0.
  EXPECT_EQ(PIORVANE::removeTexture(id), 0);
  finishDecodes();
  EXPECT_EQ(takeLines(), error("updateTextureStream(): Invalid ID."));
}

TEST_F(TextureStreamsTest, ATextureBecomesAPlatformsIcon)
{
  const uint64_t platform = kelVisTest::StoreBuilder(store).addPlatform("ship");
  const long id = addStream(encodedImage(6, 4, 50));
  // Each of these two calls has one unknown id and one valid one, so each message can be traced to
  // a single argument.
  EXPECT_EQ(PIORVANE::setPlatformTextureIcon(platform, 99), 1);
  EXPECT_EQ(PIORVANE::setPlatformTextureIcon(12345, id), 1);
  EXPECT_EQ(takeLines(), (Lines{error("setPlatformTextureIcon(): Invalid Texture ID.")[0],
                           error("setPlatformTextureIcon(): Invalid Platform ID.")[0]}));

  EXPECT_EQ(PIORVANE::setPlatformTextureIcon(platform, id), 0);
  const kelVis::PlatformNode* node = viewer->getSceneManager()->getScenarioManager()->find<kelVis::PlatformNode>(platform);
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->getModel()->isImageModel());
  const osg::Geode* icon = findGeode(node->getModel()->getModel());
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->getNumDrawables(), 1u);
  const osg::Drawable* geometry = icon->getDrawable(0);
  const osg::BoundingBox bounds = geometry->getBoundingBox();
  // An image of 6 × 4 pixels spans half its size to either side of the origin: -3 to 3 across and
  // -2 to 2 up.
  EXPECT_EQ((std::vector<float>{bounds.xMin(), bounds.xMax(), bounds.yMin(), bounds.yMax()}),
    (std::vector<float>{-3, 3, -2, 2})) << "the image's size in pixels, centred";
  const auto* texture = dynamic_cast<const osg::Texture2D*>(
    geometry->getStateSet()->getTextureAttribute(0, osg::StateAttribute::TEXTURE));
  ASSERT_NE(texture, nullptr);
  // The icon uses the stored image object itself and not a copy of it.
  EXPECT_EQ(texture->getImage(), adapter->imageForTextureId(id));
  const auto* program = dynamic_cast<const osgEarth::VirtualProgram*>(
    geometry->getStateSet()->getAttribute(osg::StateAttribute::PROGRAM));
  ASSERT_NE(program, nullptr) << "the map library's shader generator has run over the icon";
  EXPECT_EQ(program->getName(), "ShaderGenerator");
  EXPECT_TRUE(takeLines().empty());

  // Both ids worked a moment ago, so the refusal that follows is due to the window having no
  // viewer.
  window.viewer_ = nullptr;
  EXPECT_EQ(PIORVANE::setPlatformTextureIcon(platform, id), 1);
  EXPECT_EQ(takeLines(), error("setPlatformTextureIcon(): Invalid internal configuration."));
}
