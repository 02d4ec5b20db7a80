#include <gtest/gtest.h>
#include <osg/Group>
#include <osgViewer/View>
#include "kelUtil/HudText.h"
#include "pluginserver/qthost/OverlayTextManager.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using PIServerTest::ConsoleLine;
using Lines = std::vector<ConsoleLine>;

ZADezuri::PIOverlayText record(const std::string& font, int alignment = 0, uint32_t color = 0xFFFFFFFF)
{
  ZADezuri::PIOverlayText text;
  text.fontName = font;
  text.alignment = alignment;
  text.color = color;
  text.text = "Hello";
  text.x = 10;
  text.y = 20;
  text.xyInPercent = true;
  return text;
}

class OverlayTextsTest : public ::testing::Test
{
protected:
  OverlayTextsTest() { host.common->initializeOverlayTextManager(view.get(), group.get()); }

  /// The record read back for the identifier.
  ZADezuri::PIOverlayText readBack(int id)
  {
    ZADezuri::PIOverlayText text;
    EXPECT_EQ(host.common->getOverlayText(id, &text), 0);
    return text;
  }

  PIServerTest::QtHost host;
  osg::ref_ptr<osgViewer::View> view = new osgViewer::View;
  osg::ref_ptr<osg::Group> group = new osg::Group;
};

TEST_F(OverlayTextsTest, IdentifiersAreTheSmallestFreeOnes)
{
  const ZADezuri::PIOverlayText text = record("arial.ttf 12");
  EXPECT_EQ(host.common->createOverlayText(&text), 0);
  EXPECT_EQ(host.common->createOverlayText(&text), 1);
  EXPECT_EQ(host.common->removeOverlayText(0), 0);
  EXPECT_EQ(host.common->createOverlayText(&text), 0);
  EXPECT_EQ(host.common->createOverlayText(&text), 2);
  EXPECT_EQ(host.common->removeOverlayText(9), 2);
  EXPECT_EQ(host.common->createOverlayText(nullptr), 2147483647);
}

TEST_F(OverlayTextsTest, FontSizesArePointSizesScaledAndClamped)
{
  PIServer::OverlayTextManager manager(view.get(), group.get());
  const struct
  {
    const char* font;
    const char* file;
    float size;
  } cases[] = {{"courier.ttf 20", "courier.ttf", 26.f}, {"courier.ttf 100", "courier.ttf", 72.f},
               {"courier.ttf 1", "courier.ttf", 3.f},   {"courier.ttf", "courier.ttf", 10.f},
               {"", "arial.ttf", 10.f},                 {"\tcourier.ttf\n 20 extra", "courier.ttf", 26.f}};
  for (const auto& c : cases)
  {
    const ZADezuri::PIOverlayText text = record(c.font);
    const int id = manager.createOverlayText(&text, "name");
    ZADezuri::PIOverlayText back;
    ASSERT_EQ(manager.getOverlayText(id, &back), 0);
    const std::string expectedPrefix = std::string(c.file) + " ";
    EXPECT_EQ(back.fontName.substr(0, expectedPrefix.size()), expectedPrefix) << c.font;
    EXPECT_NEAR(std::stod(back.fontName.substr(expectedPrefix.size())) * 1.3, c.size, 1e-4) << c.font;
  }
}

TEST_F(OverlayTextsTest, AlignmentColourAndPositionReadBackAsGiven)
{
  const struct
  {
    int given;
    int readBack;
  } cases[] = {{3, 1}, {12, 4}, {0, 0}, {10, 10}, {5, 5}};
  for (const auto& c : cases)
  {
    const ZADezuri::PIOverlayText text = record("arial.ttf 12", c.given, 0xFF000080u);
    const ZADezuri::PIOverlayText back = readBack(host.common->createOverlayText(&text));
    EXPECT_EQ(back.alignment, c.readBack) << c.given;
    EXPECT_EQ(back.color, 0xFF000080u);
    EXPECT_EQ(back.fontName, "arial.ttf 12.000000");
    EXPECT_EQ(back.text, "Hello");
    EXPECT_EQ(back.x, 10);
    EXPECT_EQ(back.y, 20);
    EXPECT_TRUE(back.xyInPercent);
  }
}

TEST_F(OverlayTextsTest, TheTextIsNamedForThePluginThatMadeIt)
{
  host.server.setOverridePluginName("Maker");
  const ZADezuri::PIOverlayText text = record("arial.ttf");
  ASSERT_EQ(host.common->createOverlayText(&text), 0);
  bool found = false;
  for (unsigned i = 0; i < group->getNumChildren() && !found; ++i)
  {
    osg::Group* hud = group->getChild(i)->asGroup();
    for (unsigned j = 0; hud && j < hud->getNumChildren(); ++j)
      found = found || hud->getChild(j)->getName() == "ZADezuri::createOverlayText [Maker]";
  }
  EXPECT_TRUE(found);
}

TEST_F(OverlayTextsTest, BackgroundColoursAndTheirErrors)
{
  const ZADezuri::PIOverlayText text = record("arial.ttf");
  const int id = host.common->createOverlayText(&text);
  EXPECT_EQ(host.common->setOverlayTextBackgroundColor(id, 0x10203040u), 0);
  unsigned color = 1;
  EXPECT_EQ(host.common->getOverlayTextBackgroundColor(id, &color), 0);
  EXPECT_EQ(color, 0x10203040u);
  EXPECT_EQ(host.common->getOverlayTextBackgroundColor(7, &color), 1);
  EXPECT_EQ(color, 0u);
  EXPECT_EQ(host.common->setOverlayTextBackgroundColor(7, 0), 1);
  EXPECT_EQ(host.common->getOverlayTextBackgroundColor(id, nullptr), 1);
  EXPECT_EQ(host.lines,
            (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "getOverlayTextBackgroundColor() failed, invalid overlay ID."},
                   {kelNotify::NOTIFY_ERROR, "Plug-ins", "setOverlayTextBackgroundColor() failed, invalid overlay ID."},
                   {kelNotify::NOTIFY_ERROR, "Plug-ins",
                    "getOverlayTextBackgroundColor() failed, color parameter is not correctly set."}}));
}

TEST_F(OverlayTextsTest, WithoutAManagerNothingIsMade)
{
  PIServerTest::QtHost bare;
  const ZADezuri::PIOverlayText text = record("arial.ttf");
  EXPECT_EQ(bare.common->createOverlayText(&text), 0);
  EXPECT_EQ(bare.common->updateOverlayText(0, &text), 1);
  EXPECT_EQ(bare.common->removeOverlayText(0), 1);
  unsigned color = 5;
  EXPECT_EQ(bare.common->getOverlayTextBackgroundColor(0, &color), 1);
  EXPECT_EQ(color, 0u);
  EXPECT_EQ(bare.lines.back().text,
            "getOverlayTextBackgroundColor() failed, overlay manager not configured.  Internal error.");
}

TEST_F(OverlayTextsTest, ANullRecordIsNeverFollowed)
{
  const ZADezuri::PIOverlayText text = record("arial.ttf");
  const int id = host.common->createOverlayText(&text);
  EXPECT_EQ(host.common->updateOverlayText(id, nullptr), 1);
  EXPECT_EQ(host.common->getOverlayText(id, nullptr), 1);
}

}
