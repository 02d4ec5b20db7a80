// The client library's texture calls through the dispatcher into the adapter: ids drawn and given
// back, pixel memory taken over or refused, images updated in place from memory and from files, and
// the textures as the data calls find them.

#include <osg/Image>
#include <osgDB/WriteFile>
#include "app/adapter/ImageGetter.h"
#include "app/adapter/test/AdapterTestSupport.h"
#include "pluginapi/PIORVANETexture.h"
#include "testing/ScratchDirectory.h"

using AdapterTest::error;

namespace {

// These are OpenGL's own enumerant values. RED and LUMINANCE are different formats that both hold
// one channel a pixel, which the luminance test relies on.
constexpr unsigned int TEXTURE_2D = 0x0DE1;
constexpr unsigned int RGBA = 0x1908;
constexpr unsigned int RED = 0x1903;
constexpr unsigned int LUMINANCE = 0x1909;
constexpr unsigned int UNSIGNED_BYTE = 0x1401;

class TexturesTest : public AdapterTest::AdapterFixture
{
protected:
  /// A new texture of width × height pixels of one byte value each; its id.
  long addGrey(int width, int height, unsigned char value, unsigned int format = RGBA)
  {
    // The buffer must match the format: 2 × 2 pixels take 16 bytes as RGBA and 4 bytes as RED.
    const int channels = format == RGBA ? 4 : 1;
    // Allocated with new[] and not deleted here, because addTexture() takes the memory over.
    auto* pixels = new unsigned char[width * height * channels];
    std::fill(pixels, pixels + width * height * channels, value);
    long id = 0;
    EXPECT_EQ(PIORVANE::addTexture(TEXTURE_2D, 0, static_cast<int>(format), width, height, 0, format, UNSIGNED_BYTE,
                pixels, "grey", &id), 0);
    return id;
  }
  /// A 2 × 2 image file of one colour.
  std::string imageFile(const std::string& name, unsigned char value)
  {
    // The reference-counted pointer frees the image when the function returns; by then the pixels
    // are in the file.
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(2, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    // Fills the alpha bytes with the same value as the colours, so a test can compare whichever
    // byte it likes.
    std::fill(image->data(), image->data() + image->getTotalSizeInBytes(), value);
    const std::string file = scratch.file(name);
    EXPECT_TRUE(osgDB::writeImageFile(*image, file));
    return file;
  }

  kelTest::ScratchDirectory scratch;
};

}

TEST_F(TexturesTest, IdsCountFromOneAndRemovedIdsAreReusedSmallestFirst)
{
  EXPECT_EQ(addGrey(2, 2, 1), 1);
  EXPECT_EQ(addGrey(2, 2, 2), 2);
  EXPECT_EQ(addGrey(2, 2, 3), 3);
  // Removed in the order 2, 1, so handing ids back in the order of removal would give 2 first. The
  // smallest free id is expected instead: 1, then 2, and then 4, since 3 is still in use.
  EXPECT_EQ(PIORVANE::removeTexture(2), 0);
  EXPECT_EQ(PIORVANE::removeTexture(1), 0);
  EXPECT_FALSE(adapter->isValidTextureId(1));
  EXPECT_EQ(addGrey(2, 2, 4), 1);
  EXPECT_EQ(addGrey(2, 2, 5), 2);
  EXPECT_EQ(addGrey(2, 2, 6), 4);
  // The value 5 belongs to the texture added last under id 2. The removed texture with that id
  // held 2, so this shows that the old image is gone.
  EXPECT_EQ(adapter->imageForTextureId(2)->data()[0], 5);
  EXPECT_EQ(PIORVANE::removeTexture(9), 1);
  EXPECT_EQ(takeConsole(), error("removeTexture(): Invalid ID.\n"));
}

TEST_F(TexturesTest, TheDataCallsFindTheTexturesWhileTheApplicationCallsLive)
{
  const long id = addGrey(2, 2, 9);
  const Orvane::Plugin::ImageGetter getter(adapter);
  EXPECT_EQ(getter.isValidTextureId(id), 1);
  EXPECT_EQ(getter.isValidTextureId(id + 1), 0);
  // Stops the test here on null, because the next line reads through the pointer.
  ASSERT_NE(getter.imageForTextureId(id), nullptr);
  EXPECT_EQ(getter.imageForTextureId(id)->data()[0], 9);
  EXPECT_EQ(getter.imageForTextureId(id + 1), nullptr);
  // An empty weak pointer locks to null just like one whose adapter has been destroyed, so this
  // getter has no adapter to ask. It must answer "not valid" and null.
  const Orvane::Plugin::ImageGetter gone{std::weak_ptr<const Orvane::Plugin::PluginAdapter_Orvane>()};
  EXPECT_EQ(gone.isValidTextureId(id), 0);
  EXPECT_EQ(gone.imageForTextureId(id), nullptr);
}

TEST_F(TexturesTest, RefusedPixelsAreFreedAndTheIdIsMinusOne)
{
  struct Case
  {
    unsigned int target;
    int level;
    bool withId;
    const char* message;
  };
  // Each case breaks one condition and keeps the others valid, so its message can come from that
  // check alone: a target other than 2D, a level other than 0, and no place for the id.
  for (const Case& c : {Case{0x0DE0, 0, true, "addTexture(): Only target GL_TEXTURE_2D supported.\n"},
         Case{TEXTURE_2D, 1, true, "addTexture(): Only level 0 is supported.\n"},
         Case{TEXTURE_2D, 0, false, "addTexture: Invalid NULL parameters seen.\n"}})
  {
    // A start value that is neither -1 nor a likely new id. It must become -1 where its address is
    // passed, and stays 7 in the case that passes null.
    long id = 7;
    // The sanitizer build checks that the refused memory is freed.
    EXPECT_EQ(adapter->addTexture(c.target, c.level, RGBA, 1, 1, 0, RGBA, UNSIGNED_BYTE, new unsigned char[4], "x",
                c.withId ? &id : nullptr), 1);
    EXPECT_EQ(id, c.withId ? -1 : 7);
    EXPECT_EQ(takeConsole(), error(c.message));
  }
  // A call refused for its arguments leaves the numbering alone. A file that fails to load does
  // use up an id, as the file test below shows.
  EXPECT_EQ(addGrey(1, 1, 0), 1) << "no id was used";
}

TEST_F(TexturesTest, UpdatesChangeTheSameImage)
{
  const long id = addGrey(2, 2, 0);
  // Taken once and used for all checks below, so an update that swapped in another image instead
  // of writing to this one would not be seen here.
  const osg::Image* image = adapter->imageForTextureId(id);
  const unsigned char whole[16] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  // OpenSceneGraph compares this count to decide whether a texture must be uploaded again. New
  // bytes without a higher count would not reach the screen.
  const unsigned int modified = image->getModifiedCount();
  EXPECT_EQ(PIORVANE::updateTexture(id, TEXTURE_2D, 0, 0, 0, 2, 2, RGBA, UNSIGNED_BYTE, whole), 0);
  EXPECT_EQ(image->data()[15], 9);
  EXPECT_GT(image->getModifiedCount(), modified);

  const unsigned char pixel[4] = {5, 5, 5, 5};
  EXPECT_EQ(PIORVANE::updateTexture(id, TEXTURE_2D, 0, 1, 0, 1, 1, RGBA, UNSIGNED_BYTE, pixel), 0);
  EXPECT_EQ(image->data(1, 0)[0], 5) << "the sub-image at (1, 0)";
  // The pixel beside the updated one keeps the 9 of the full update, so only the 1 × 1 area was
  // written.
  EXPECT_EQ(image->data(0, 0)[0], 9);

  EXPECT_EQ(PIORVANE::updateTexture(id, TEXTURE_2D, 0, 0, 0, 0, 2, RGBA, UNSIGNED_BYTE, pixel), 1);
  EXPECT_EQ(takeConsole(), error("updateTexture(): Invalid width or height.\n"));
  EXPECT_EQ(PIORVANE::updateTexture(99, TEXTURE_2D, 0, 0, 0, 1, 1, RGBA, UNSIGNED_BYTE, pixel), 1);
  EXPECT_EQ(takeConsole(), error("updateTexture(): Invalid ID.\n"));
}

TEST_F(TexturesTest, LuminanceUpdatesARedTextureAsRed)
{
  const long id = addGrey(2, 2, 0, RED);
  const unsigned char grey[4] = {7, 7, 7, 7};
  EXPECT_EQ(PIORVANE::updateTexture(id, TEXTURE_2D, 0, 0, 0, 2, 2, LUMINANCE, UNSIGNED_BYTE, grey), 0);
  // The texture keeps its own format; the update's format does not replace it.
  EXPECT_EQ(adapter->imageForTextureId(id)->getPixelFormat(), static_cast<GLenum>(RED));
  // The last of the four bytes, so the whole 2 × 2 image was copied and not just its first pixel.
  EXPECT_EQ(adapter->imageForTextureId(id)->data()[3], 7) << "copied straight over";
}

TEST_F(TexturesTest, FilesAddAndReplaceImages)
{
  long id = 0;
  EXPECT_EQ(PIORVANE::addTextureFile(scratch.file("missing.png"), 0, 0, 0, &id), 1);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(takeConsole(), AdapterTest::warning("addTextureFile(): Unable to load image file: " +
                                                scratch.file("missing.png") + "\n"));
  EXPECT_EQ(PIORVANE::addTextureFile(imageFile("red.png", 200), 0, 0, 1, &id), 0);
  EXPECT_EQ(id, 2) << "the missing file used up id 1";
  // Held across the update below to show that replacing the pixels from a file keeps the image
  // object, so whoever holds the image sees the new content.
  const osg::Image* image = adapter->imageForTextureId(id);
  EXPECT_EQ(image->data()[0], 200);
  EXPECT_EQ(PIORVANE::updateTexture(id, imageFile("dark.png", 20)), 0);
  EXPECT_EQ(adapter->imageForTextureId(id), image) << "the same image object";
  EXPECT_EQ(image->data()[0], 20);
  // A failed update is reported as an error, while a failed addTextureFile() is reported as a
  // warning.
  EXPECT_EQ(PIORVANE::updateTexture(id, scratch.file("none.png")), 1);
  EXPECT_EQ(takeConsole(), error("updateTexture(): Could not open image file: " + scratch.file("none.png") + ".\n"));
  EXPECT_EQ(PIORVANE::updateTexture(id, ""), 1);
  EXPECT_EQ(takeConsole(), error("updateTexture(): No filename provided.\n"));
  EXPECT_EQ(PIORVANE::addTextureFile("", 0, 0, 0, &id), 1);
  EXPECT_EQ(takeConsole(), AdapterTest::warning("addTextureFile(): No filename provided.\n"));
}
