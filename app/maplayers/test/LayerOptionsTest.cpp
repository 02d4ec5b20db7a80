/*
 * Checks the options that plug-ins read and write on map layers, addressed by layer index and
 * option name. LayerOptions finds the layer through the terrain manager and reports refusals to
 * the console as warnings. Numeric and text options have separate calls, and asking with the wrong
 * kind is refused. A refused read gives 0.0 or an empty string and a refused write gives 1, so a
 * caller cannot tell a refused numeric read from a real zero without the warning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cmath>
#include <sstream>
#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/MapNode>
#include "app/maplayers/LayerOptions.h"
#include "app/maplayers/TerrainManager.h"
#include "app/maplayers/test/WarningConsole.h"

namespace
{

using namespace Orvane::Plugin;
using namespace PIORVANE;
using testing::ElementsAre;
using testing::IsEmpty;

class LayerOptionsTest : public testing::Test
{
protected:
  LayerOptionsTest()
  {
    terrain.setMapNode(mapNode.get());
    // The order of adding fixes the indices the tests use: 0 is an image layer and 1 an elevation
    // layer, which lacks opacity and altitude.
    mapNode->getMap()->addLayer(new osgEarth::ImageLayer);     // layer 0
    mapNode->getMap()->addLayer(new osgEarth::ElevationLayer); // layer 1
    options.setConsole(&console);
    options.setTerrainManager(&terrain);
  }

  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  TerrainManager terrain;
  MapLayersTest::WarningConsole console;
  // Declared after the terrain manager and the console, whose addresses it is given, so it is
  // destroyed before them.
  LayerOptions options;
};

TEST_F(LayerOptionsTest, NameIsATextOption)
{
  EXPECT_EQ(0, options.setOptionString(0, LAYEROPT_NAME, "Relief"));
  EXPECT_EQ("Relief", options.getOptionString(0, LAYEROPT_NAME));
  // The name exists but is text, so the numeric call returns 0.0 and warns. The two calls before
  // it add nothing to the console.
  EXPECT_EQ(0.0, options.getOption(0, LAYEROPT_NAME));
  EXPECT_THAT(console.warnings,
    ElementsAre("PIORVANE::getLayerOption(): Layer 0 has no numeric option.  Use getLayerStringOption().", "\n"));
}

TEST_F(LayerOptionsTest, FlagsReadBackAsOneOrZero)
{
  // Hiding the layer first makes the next write a visible change. The value 0.5 then has to count
  // as on, which it would not if it were cut to the integer 0.
  terrain.layer(0)->setVisible(false);
  EXPECT_EQ(0, options.setOption(0, LAYEROPT_VISIBLE, 0.5));
  EXPECT_TRUE(terrain.layer(0)->getVisible());
  EXPECT_EQ(1.0, options.getOption(0, LAYEROPT_VISIBLE));
  // NaN is unequal to zero and therefore counts as on; a test for greater than zero would turn the
  // flag off.
  EXPECT_EQ(0, options.setOption(0, LAYEROPT_AUTORELOAD, std::nan("")));
  EXPECT_TRUE(terrain.layer(0)->autoReload());
  const LayerOptionName flags[] = {LAYEROPT_SUPPORT_LAYERMANAGER, LAYEROPT_LAYERMANAGER_SET_VISIBILITY,
                                   LAYEROPT_LAYERMANAGER_SET_OPACITY};
  for (LayerOptionName flag : flags)
  {
    // These three flags start switched on, so writing 0 is a real change for each.
    EXPECT_EQ(1.0, options.getOption(0, flag));
    EXPECT_EQ(0, options.setOption(0, flag, 0.0));
    EXPECT_EQ(0.0, options.getOption(0, flag));
  }
  EXPECT_THAT(console.warnings, IsEmpty());
}

TEST_F(LayerOptionsTest, OpacityAndAltitudeNeedAnImageLayer)
{
  // A quarter has an exact float representation, so the exact comparison holds even if the value
  // passes through a float.
  EXPECT_EQ(0, options.setOption(0, LAYEROPT_OPACITY, 0.25));
  EXPECT_EQ(0.25, options.getOption(0, LAYEROPT_OPACITY));
  EXPECT_EQ(0, options.setOption(0, LAYEROPT_ALTITUDE, 120.0));
  EXPECT_EQ(120.0, options.getOption(0, LAYEROPT_ALTITUDE));

  // The elevation layer exists and the option is numeric, yet the layer cannot supply it. The
  // warning therefore speaks of failing, not of a missing option.
  EXPECT_EQ(0.0, options.getOption(1, LAYEROPT_OPACITY));
  EXPECT_EQ(1, options.setOption(1, LAYEROPT_ALTITUDE, 5.0));
  EXPECT_EQ(0.0, options.getOption(1, LAYEROPT_ALTITUDE));
  EXPECT_THAT(console.warnings, ElementsAre("PIORVANE::getLayerOption(): Layer 1 failed to get option.", "\n",
                                  "PIORVANE::setLayerOption(): Layer 1 failed to set option.", "\n",
                                  "PIORVANE::getLayerOption(): Layer 1 failed to get option.", "\n"));
}

TEST_F(LayerOptionsTest, ToolTipTravelsAsUtf8)
{
  // The bytes C3 B6 are one letter in UTF-8. The hex escape ends before the "h", which is not a
  // hexadecimal digit.
  EXPECT_EQ(0, options.setOptionString(0, LAYEROPT_LAYERMANAGER_TOOLTIP, "H\xC3\xB6he"));
  EXPECT_EQ(QString::fromUtf8("H\xC3\xB6he"), terrain.layer(0)->toolTip());
  EXPECT_EQ("H\xC3\xB6he", options.getOptionString(0, LAYEROPT_LAYERMANAGER_TOOLTIP));
}

TEST_F(LayerOptionsTest, OptionsOutsideTheFormAreRefusedInEveryOperation)
{
  // Neither number names an option. Both must be refused as a wrong kind would be, with the same
  // messages, and must not reach the layer.
  for (int option : {9, -1})
  {
    console.warnings.clear();
    const auto name = static_cast<LayerOptionName>(option);
    EXPECT_EQ(0.0, options.getOption(0, name));
    EXPECT_EQ(1, options.setOption(0, name, 1.0));
    EXPECT_EQ("", options.getOptionString(0, name));
    EXPECT_EQ(1, options.setOptionString(0, name, "x"));
    EXPECT_THAT(console.warnings,
      ElementsAre("PIORVANE::getLayerOption(): Layer 0 has no numeric option.  Use getLayerStringOption().", "\n",
        "PIORVANE::setLayerOption(): Layer 0 has no numeric option.  Use setLayerStringOption().", "\n",
        "PIORVANE::getLayerOptionString(): Layer 0 has no string option.  Use getLayerOption().", "\n",
        "PIORVANE::setLayerOptionString(): Layer 0 has no string option.  Use setLayerOption().", "\n"));
  }
  console.warnings.clear();
  // The map has two layers, so index 7 is reported as a layer that was not found although the
  // option is valid.
  EXPECT_EQ(1, options.setOption(7, LAYEROPT_VISIBLE, 1.0));
  EXPECT_THAT(console.warnings, ElementsAre("PIORVANE::setLayerOption(): Layer 7 not found.", "\n"));
}

TEST_F(LayerOptionsTest, WithoutTerrainManagerOrConsole)
{
  // Without a terrain manager, each of the four operations names that as the reason and returns
  // its refusal value.
  LayerOptions bare;
  bare.setConsole(&console);
  EXPECT_EQ(0.0, bare.getOption(0, LAYEROPT_VISIBLE));
  EXPECT_EQ(1, bare.setOption(0, LAYEROPT_VISIBLE, 1.0));
  EXPECT_EQ("", bare.getOptionString(0, LAYEROPT_NAME));
  EXPECT_EQ(1, bare.setOptionString(0, LAYEROPT_NAME, "x"));
  EXPECT_THAT(console.warnings, ElementsAre("PIORVANE::getLayerOption(): The terrain manager is not found.", "\n",
                                  "PIORVANE::setLayerOption(): The terrain manager is not found.", "\n",
                                  "PIORVANE::getLayerOptionString(): The terrain manager is not found.", "\n",
                                  "PIORVANE::setLayerOptionString(): The terrain manager is not found.", "\n"));
  // With no console set, a refusal must still come back as 1 and the warning simply has nowhere to
  // go.
  LayerOptions silent;
  silent.setTerrainManager(&terrain);
  EXPECT_EQ(1, silent.setOption(9, LAYEROPT_VISIBLE, 1.0));
}

}
