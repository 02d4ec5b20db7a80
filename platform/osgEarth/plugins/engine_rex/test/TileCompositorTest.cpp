/*
 * Checks composited tiles by reading back single texels of the images in the returned state sets,
 * without drawing. Layers of one known colour, or of a colour that encodes the tile key, make the
 * expected texel computable by hand, and their read counters show when a kept image was used
 * instead. The fixture's compose() takes a fresh stack from the map each time but passes the same
 * image store, so successive calls in a test act like successive changes to one tile.
 */
#include "TileCompositor.h"

#include <gtest/gtest.h>
#include <osg/Texture2D>
#include <osgEarth/Map>
#include <osgEarth/VirtualProgram>

#include <atomic>

using osgEarth::Rex::ImageLayerStack;
using osgEarth::Rex::TileCompositor;

namespace {

/// An image layer of one colour everywhere (or, without a colour, of a colour that tells the tile:
/// red 10 × column, green 10 × row, blue 10 × level) that counts its reads.
class SolidLayer : public osgEarth::ImageLayer
{
public:
  // With byKey set the colour argument is ignored. Layer tiles are 4 texels wide, so a composited
  // tile is 8 across, or 16 for a root tile.
  explicit SolidLayer(const osg::Vec4ub& color = osg::Vec4ub(0, 0, 0, 0), bool byKey = false)
    : color_(color), byKey_(byKey)
  {
    setTileSize(4);
    open();
  }
  mutable std::atomic<int> reads{0};

protected:
  osg::ref_ptr<osg::Image> createImageImplementation(const osgEarth::TileKey& key) const override
  {
    ++reads;
    // The tile 2/5/1 (level, column, row) becomes (50, 10, 20, 255). The largest column used here
    // is 7, so the values fit a byte.
    const osg::Vec4ub color = byKey_ ? osg::Vec4ub(10 * key.getTileX(), 10 * key.getTileY(), 10 * key.getLOD(), 255)
                                     : color_;
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(4, 4, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    for (int i = 0; i < 16; ++i)
      std::copy(color.ptr(), color.ptr() + 4, image->data() + 4 * i);
    return image;
  }

private:
  osg::Vec4ub color_;
  bool byKey_;
};

/// Scales red by its factor (Config key "factor").
class RedFilter : public osgEarth::ColorFilter
{
public:
  float factor = 0.5f;
  void apply(osg::Vec4f& rgba) const override { rgba.r() *= factor; }
  // The clone keeps the factor it was copied with; later changes to this filter's factor do not
  // reach it.
  osg::ref_ptr<osgEarth::ColorFilter> clone() const override { return new RedFilter(*this); }
  osgEarth::Config getConfig() const override
  {
    osgEarth::Config conf("red");
    conf.set("factor", factor);
    return conf;
  }
};

// The image on texture unit 0, or null when there is no 2D texture there. The cast selects the
// getImage() overload that returns a non-const image.
osg::Image* imageOf(const osg::StateSet* state)
{
  const auto* texture = dynamic_cast<const osg::Texture2D*>(
    state->getTextureAttribute(0, osg::StateAttribute::TEXTURE));
  return texture ? const_cast<osg::Texture2D*>(texture)->getImage() : nullptr;
}

osg::Vec4ub pixel(const osg::Image* image, int column, int row)
{
  const unsigned char* p = image->data(column, row);
  return osg::Vec4ub(p[0], p[1], p[2], p[3]);
}

// The texel just north-east of the middle. It stands for the whole image only where the layers are
// of one colour.
osg::Vec4ub pixel(const osg::Image* image)
{
  return pixel(image, image->s() / 2, image->t() / 2);
}

}

class TileCompositorTest : public ::testing::Test
{
protected:
  // A stack of the map, layers and globe colour as they are now, under a new revision. Tests that
  // need to compare an older stack with a newer one hold on to the result.
  osg::ref_ptr<const ImageLayerStack> stack() { return new ImageLayerStack(*map, ground, ++revision); }
  osg::ref_ptr<osg::StateSet> compose() { return compositor->compose(key, *stack(), images); }

  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  osg::ref_ptr<TileCompositor> compositor = new TileCompositor;
  // Level 1, column 2, row 0: the quarter from 0 to 90 degrees east and from the equator to the
  // north pole.
  const osgEarth::TileKey key{1, 2, 0, osgEarth::Profile::create("global-geodetic")};
  // Kept from one compose() to the next, so layers read once are not read again within a test.
  TileCompositor::LayerImages images;
  unsigned revision = 0;
  osg::Vec4ub ground{0, 0, 48, 255};
  // Neither layer is in the map until a test adds it.
  osg::ref_ptr<SolidLayer> red = new SolidLayer(osg::Vec4ub(255, 0, 0, 255));
  osg::ref_ptr<SolidLayer> blue = new SolidLayer(osg::Vec4ub(0, 0, 255, 255));
};

TEST_F(TileCompositorTest, DrawsOneOpaqueLayerWithItsOwnImage)
{
  map->addLayer(red);
  osg::ref_ptr<osg::StateSet> state = compose();
  ASSERT_EQ(images.size(), 1u);
  // Compares pointers, not texels: the layer's image is used as the texture's image without a
  // copy.
  EXPECT_EQ(imageOf(state), images.at(red->getUID()).get());
}

TEST_F(TileCompositorTest, GivesTheRootTilesTheLayerTilesTwoLevelsDeeper)
{
  // The key 0/1/0 (the eastern half) holds the level 2 tiles of columns 4 to 7, rows 0 to 3.
  osg::ref_ptr<SolidLayer> keys = new SolidLayer(osg::Vec4ub(), true);
  map->addLayer(keys);
  const osg::Image* image = compositor->compose(osgEarth::TileKey(0, 1, 0, key.getProfile()), *stack(), images)
                              ->getTextureAttribute(0, osg::StateAttribute::TEXTURE)->asTexture()->getImage(0);
  // Four layer tiles of 4 texels each. Texel (1, 14) lies in the first tile from the west and, as
  // 14 / 4 = 3, the fourth from the south, which is the northernmost row: tile 2/4/0, hence (40,
  // 0, 20).
  ASSERT_EQ(image->s(), 16);
  EXPECT_EQ(pixel(image, 1, 14), osg::Vec4ub(40, 0, 20, 255));
  EXPECT_EQ(pixel(image, 14, 14), osg::Vec4ub(70, 0, 20, 255));
  EXPECT_EQ(pixel(image, 1, 1), osg::Vec4ub(40, 30, 20, 255));
  EXPECT_EQ(pixel(image, 14, 1), osg::Vec4ub(70, 30, 20, 255));
  EXPECT_EQ(keys->reads, 16);
}

TEST_F(TileCompositorTest, PutsTheLayersChildTilesSideBySideSouthInRowZero)
{
  // The key 1/2/0 has the children 2/4/0 (north-west), 2/5/0, 2/4/1 and 2/5/1 (south-east).
  osg::ref_ptr<SolidLayer> keys = new SolidLayer(osg::Vec4ub(), true);
  map->addLayer(keys);
  const osg::Image* image = imageOf(compose());
  ASSERT_EQ(image->s(), 8);
  ASSERT_EQ(image->t(), 8);
  // Image rows count from the south but tile rows from the north, so texel row 6 belongs to tile
  // row 0 and texel row 1 to tile row 1.
  EXPECT_EQ(pixel(image, 1, 6), osg::Vec4ub(40, 0, 20, 255));
  EXPECT_EQ(pixel(image, 6, 6), osg::Vec4ub(50, 0, 20, 255));
  EXPECT_EQ(pixel(image, 1, 1), osg::Vec4ub(40, 10, 20, 255));
  EXPECT_EQ(pixel(image, 6, 1), osg::Vec4ub(50, 10, 20, 255));
  EXPECT_EQ(keys->reads, 4);
}

TEST_F(TileCompositorTest, BlendsLayersInMapOrderWithTheirOpacity)
{
  map->addLayer(red);
  map->addLayer(blue);
  blue->setOpacity(0.5f);
  // Half of 255 is 127.5 for both the blue on top and the red that shows through, and each rounds
  // to 128.
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(128, 0, 128, 255));

  map->moveLayer(blue, 0);  // now under the opaque red one
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(255, 0, 0, 255));
}

TEST_F(TileCompositorTest, ShowsTheGlobeColourThroughTransparentPixelsAndWithoutLayers)
{
  osg::ref_ptr<osg::StateSet> bare = compose();
  EXPECT_EQ(bare, compositor->groundState(ground)) << "one state for all bare tiles";
  EXPECT_EQ(pixel(imageOf(bare)), osg::Vec4ub(0, 0, 48, 255));

  osg::ref_ptr<SolidLayer> clear = new SolidLayer(osg::Vec4ub(255, 255, 255, 0));
  map->addLayer(clear);
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(0, 0, 48, 255));

  // Half-transparent layers blend with the globe colour; the globe itself is opaque whatever its alpha.
  map->removeLayer(clear);
  map->addLayer(new SolidLayer(osg::Vec4ub(200, 100, 0, 128)));
  ground = osg::Vec4ub(100, 200, 50, 0);
  // The layer's weight is 128 / 255 = 0.502: red 200 × 0.502 + 100 × 0.498 = 150, green 100 ×
  // 0.502 + 200 × 0.498 = 150, blue 50 × 0.498 = 25.
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(150, 150, 25, 255));
}

TEST_F(TileCompositorTest, GivesBareTilesTheColourOfTheirStack)
{
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(0, 0, 48, 255));
  // The compositor has already made a ground state for the first colour, and must not hand it out
  // for this one.
  ground = osg::Vec4ub(10, 20, 30, 255);
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(10, 20, 30, 255));
}

TEST_F(TileCompositorTest, SkipsHiddenAndClosedLayersAndReadsEachLayerOnce)
{
  map->addLayer(red);
  map->addLayer(blue);
  blue->setVisible(false);
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(255, 0, 0, 255));
  // A hidden layer is not even read; its first reads come when it is shown.
  EXPECT_EQ(blue->reads, 0);

  blue->setVisible(true);
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(0, 0, 255, 255));
  red->setVisible(false);
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(0, 0, 255, 255));
  // Red was composed twice while visible, yet read only for the first time.
  EXPECT_EQ(red->reads, 4);  // once each of the four children
  EXPECT_EQ(blue->reads, 4);

  blue->close();
  // Red is still hidden, so closing blue leaves nothing to draw and the shared ground state comes
  // back.
  EXPECT_EQ(compose(), compositor->groundState(ground));
  EXPECT_EQ(images.count(blue->getUID()), 0u);
}

TEST_F(TileCompositorTest, ForgetsTheTilesOfLayersLeavingTheMap)
{
  map->addLayer(red);
  compose();
  map->removeLayer(red);
  EXPECT_EQ(compose(), compositor->groundState(ground));
  EXPECT_TRUE(images.empty());
}

TEST_F(TileCompositorTest, PassesEachLayersTexelsThroughItsColourFiltersAsTheyWere)
{
  map->addLayer(red);
  osg::ref_ptr<RedFilter> filter = new RedFilter;
  red->addColorFilter(filter);
  osg::ref_ptr<const ImageLayerStack> filtered = stack();
  EXPECT_FALSE(filtered->filtersChanged());
  // 255 × 0.5 = 127.5, rounded to 128.
  EXPECT_EQ(pixel(imageOf(compositor->compose(key, *filtered, images))), osg::Vec4ub(128, 0, 0, 255));

  // A change shows in the stacks made after it; the one made before keeps composing as it was.
  filter->factor = 0.25f;
  EXPECT_TRUE(filtered->filtersChanged());
  EXPECT_EQ(pixel(imageOf(compositor->compose(key, *filtered, images))), osg::Vec4ub(128, 0, 0, 255));
  osg::ref_ptr<const ImageLayerStack> changed = stack();
  EXPECT_FALSE(changed->sameLayersAs(*filtered));
  // 255 × 0.25 = 63.75 gives 64. Were the filtered texels written back to the kept images, the
  // start would be 128 and the result 32.
  EXPECT_EQ(pixel(imageOf(compositor->compose(key, *changed, images))), osg::Vec4ub(64, 0, 0, 255));

  red->removeColorFilter(filter);
  EXPECT_TRUE(changed->filtersChanged());
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(255, 0, 0, 255));
}

TEST_F(TileCompositorTest, DrawsALayerWithShaderFunctionsInAPassOfItsOwn)
{
  map->addLayer(blue);
  map->addLayer(red);
  osg::StateSet* shading = red->getOrCreateStateSet();
  // Taken before the layer has any shader function, as the reference for the checks of
  // shadingChanged() and sameLayersAs() below.
  osg::ref_ptr<const ImageLayerStack> plain = stack();
  EXPECT_EQ(ImageLayerStack::shadingOf(*red), nullptr) << "a state set without a virtual program";
  osgEarth::VirtualProgram* program = osgEarth::VirtualProgram::getOrCreate(shading);
  EXPECT_FALSE(plain->shadingChanged()) << "a virtual program without functions";
  program->setFunction({"tint", "tint", "void tint(inout vec4 color) { }\n",
    osgEarth::VirtualProgram::FRAGMENT_COLORING, 1.0f});
  EXPECT_TRUE(plain->shadingChanged());

  // The texture holds the other layers only; the pass draws the shaded layer under its state set.
  osg::ref_ptr<const ImageLayerStack> shaded = stack();
  EXPECT_FALSE(shaded->shadingChanged());
  EXPECT_FALSE(shaded->sameLayersAs(*plain));
  // Red lies above blue in the map, so blue here proves that red was left out. The call also reads
  // red's image into the store, which shadedPasses() needs and does not fill itself.
  EXPECT_EQ(pixel(imageOf(compositor->compose(key, *shaded, images))), osg::Vec4ub(0, 0, 255, 255));
  TileCompositor::ShadedPasses passes = compositor->shadedPasses(*shaded, images);
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].layerState, shading);
  EXPECT_EQ(pixel(imageOf(passes[0].imageState)), osg::Vec4ub(255, 0, 0, 255));
  EXPECT_EQ(passes[0].imageState->getBinNumber(), TileCompositor::kFirstShadedBin);
  EXPECT_TRUE(passes[0].imageState->getAttribute(osg::StateAttribute::BLENDFUNC));

  // Its filters and opacity apply to the pass's image; hidden, it has no pass.
  osg::ref_ptr<RedFilter> filter = new RedFilter;
  red->addColorFilter(filter);
  red->setOpacity(0.5f);
  passes = compositor->shadedPasses(*stack(), images);
  ASSERT_EQ(passes.size(), 1u);
  // The filter halves red and the opacity halves alpha, each to 128. The colour is not multiplied
  // by the opacity as well, which would give 64; the blending applies it when the pass is drawn.
  EXPECT_EQ(pixel(imageOf(passes[0].imageState)), osg::Vec4ub(128, 0, 0, 128));
  red->setVisible(false);
  EXPECT_TRUE(compositor->shadedPasses(*stack(), images).empty());

  // Without the functions the layer is blended into the texture again.
  shading->removeAttribute(osg::StateAttribute::PROGRAM);
  red->setVisible(true);
  red->removeColorFilter(filter);
  red->setOpacity(1.0f);
  // The older stack still counts red as shaded, so losing the functions is a change just as
  // gaining them was.
  EXPECT_TRUE(shaded->shadingChanged());
  EXPECT_EQ(pixel(imageOf(compose())), osg::Vec4ub(255, 0, 0, 255));
  EXPECT_TRUE(compositor->shadedPasses(*stack(), images).empty());
}
