/*
 * Feeds GOG text to GogReader through string streams and compares the resulting shapes with
 * expected values. Lengths come back in metres and colours as packed 32-bit words, whatever units
 * and notations the text uses. Problems in the text surface as notify messages rather than as
 * failures of the read, so the tests that care about them install a NotifyCapture before reading.
 * The last tests send shapes through GogShape::write and back, and repeat reading and writing
 * under a locale with a decimal comma.
 */
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelUtil/GogReader.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedLocale.h"

using kelUtil::GogReader;
using kelUtil::GogShape;

namespace
{

// Uses a fresh reader for each text, so no units or reference point carry over from one call to
// the next. The name only matters for the messages, which begin with it.
std::vector<GogShape> readText(const std::string& text, const std::string& name = "test.gog")
{
  std::istringstream in(text);
  return GogReader().read(in, name);
}

// The units registry's length factors.
const double metresPerFoot = 0.30479999;
// These factors are slightly below the exact 0.3048 and 0.9144. The difference is far more than
// EXPECT_DOUBLE_EQ allows, so expected values have to be computed with these constants.
const double metresPerYard = 0.91439997;

}

TEST(GogReader, ReadsSatelliteBlocksOfPoints)
{
  const std::string text =
    "version 2\n"
    "start\npoints\npointsize 2\ndepthbuffer true\naltitudeUnits meters\nlinecolor hex 0xFF00FFFF\n"
    "lla 38.5 -77.25 400000\nlla 39 -76 410000\nend\n\n"
    "start\npoints\npointsize 2\ndepthbuffer true\naltitudeUnits meters\nlinecolor hex 0xFF8F008F\n"
    "lla 39 -76 410000\nend\n\n";
  kelTest::NotifyCapture capture;
  const std::vector<GogShape> shapes = readText(text);
  // Empty captured text shows that every keyword used here, including the leading version line, is
  // accepted without a warning.
  EXPECT_EQ(capture.text(), "");
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].type, GogShape::POINTS);
  EXPECT_EQ(shapes[0].pointSize, 2.0f);
  EXPECT_TRUE(shapes[0].depthBuffer);
  EXPECT_EQ(shapes[0].lineColor, 0xFF00FFFFu);
  // A shape's line number is that of its "start", counted from 1. The version line puts the first
  // block at 2, and the blank line after its "end" counts too, so the second begins at 12.
  EXPECT_EQ(shapes[0].lineNumber, 2u);
  EXPECT_EQ(shapes[0].points, (std::vector<GogShape::Point>{{38.5, -77.25, 400000.0}, {39.0, -76.0, 410000.0}}));
  EXPECT_EQ(shapes[1].lineColor, 0xFF8F008Fu);
  EXPECT_EQ(shapes[1].lineNumber, 12u);
  EXPECT_EQ(shapes[1].points, (std::vector<GogShape::Point>{{39.0, -76.0, 410000.0}}));
}

TEST(GogReader, ReadsExportedTracksWithAltitudesInFeetByDefault)
{
  const std::string text =
    "start\ndepthbuffer false\nlinecolor color1 0xff0000ff\nlinewidth 2\nlinestyle dash\nline\n"
    "lla 38.000000 -77.000000 3280.840000\nll 38.500000 -77.500000\nend\n\n"
    "start\nlinecolor color3\nLINE\nLineStyle dot\nlla 1 2 3\nend\n"
    "start\nlinecolor color2 0xff00\nll 1 2\nend\n";
  const std::vector<GogShape> shapes = readText(text);
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].type, GogShape::LINE);
  EXPECT_FALSE(shapes[0].depthBuffer);
  // A hexadecimal value after a colour name such as color1 takes the name's place.
  EXPECT_EQ(shapes[0].lineColor, 0xFF0000FFu);
  EXPECT_EQ(shapes[0].lineWidth, 2.0f);
  EXPECT_EQ(shapes[0].lineStyle, GogShape::DASHED);
  ASSERT_EQ(shapes[0].points.size(), 2u);
  EXPECT_EQ(shapes[0].points[0].x, 38.0);
  EXPECT_EQ(shapes[0].points[0].y, -77.0);
  // No altitudeunits line is given, so 3280.84 is read as feet and becomes about 1000 metres.
  EXPECT_DOUBLE_EQ(shapes[0].points[0].z, 3280.84 * metresPerFoot);
  // An "ll" point has no altitude field and gets 0.
  EXPECT_EQ(shapes[0].points[1].z, 0.0);
  // Without a value the name color3 stands for its own colour, opaque blue in the alpha, blue,
  // green, red order. This block also spells its keywords in mixed case, which must make no
  // difference.
  EXPECT_EQ(shapes[1].lineColor, 0xFFFF0000u);
  EXPECT_EQ(shapes[1].lineStyle, GogShape::DOTTED);
  EXPECT_EQ(shapes[1].type, GogShape::LINE);
  // A colour word without leading zeros.
  EXPECT_EQ(shapes[2].lineColor, 0x0000FF00u);
}

TEST(GogReader, ReadsRelativePointsInRangeUnitsFromTheReferencePoint)
{
  const std::string text =
    "referencepoint 22.1 -159.9 10\naltitudeunits m\n"
    "start\nxy 1 2\nend\n"
    "start\nrangeunits nautical miles\naltitudeunits kilometers\nxyz 1 2 3\nend\n";
  const std::vector<GogShape> shapes = readText(text);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_TRUE(shapes[0].relative);
  // The reference point stands before the altitudeunits line, so its 10 is still in feet and
  // becomes about 3.05 metres. A unit applies only from its own line onwards.
  EXPECT_DOUBLE_EQ(shapes[0].referencePoint.z, 10.0 * metresPerFoot);
  EXPECT_EQ(shapes[0].referencePoint.x, 22.1);
  // The first block sets no range units, so x and y are in yards.
  EXPECT_DOUBLE_EQ(shapes[0].points[0].x, metresPerYard);
  EXPECT_DOUBLE_EQ(shapes[0].points[0].y, 2 * metresPerYard);
  // Units set inside a block stay in it.
  EXPECT_DOUBLE_EQ(shapes[1].points[0].x, 1852.0);
  EXPECT_DOUBLE_EQ(shapes[1].points[0].z, 3000.0);
  // A reference point given before the blocks serves all of them, not just the next one.
  EXPECT_EQ(shapes[1].referencePoint.x, 22.1);
}

TEST(GogReader, ReportsEachBadLineWithFileAndLineAndReadsTheRest)
{
  const std::string text =
    "start\n"                        // 1
    "line\n"                         // 2
    "lla 1 2\n"                      // 3
    "lla 1 2 3\n"                    // 4
    "bogus 7\n"                      // 5
    "linecolor hex zz\n"             // 6
    "linecolor purple\n"             // 7
    "pointsize -1\n"                 // 8
    "linestyle wavy\n"               // 9
    "depthbuffer maybe\n"            // 10
    "altitudeunits seconds\n"        // 11
    "xy 1 2\n"                       // 12
    "lla 91 0 0\n"                   // 13
    "lla 1,5 2 3\n"                  // 14
    "linewidth 1e-46\n"              // 15
    "pointsize 2e-76\n"              // 16
    "end\n"                          // 17
    "end\n"                          // 18
    "ll 5 6\n"                       // 19
    "start\n"                        // 20
    "ll 7 8\n"                       // 21
    "start\n"                        // 22
    "ll 9 10\n";                     // 23
  kelTest::NotifyCapture capture;
  const std::vector<GogShape> shapes = readText(text, "/data/bad.gog");
  const std::vector<std::string> expected = {
    "/data/bad.gog, line 3: expected 3 numbers; the line is ignored",
    "/data/bad.gog, line 5: unknown keyword \"bogus\"; the line is ignored",
    "/data/bad.gog, line 6: expected a hexadecimal colour after \"hex\"; the line is ignored",
    "/data/bad.gog, line 7: unknown colour \"purple\"; the line is ignored",
    "/data/bad.gog, line 8: expected a size in pixels above 0; the line is ignored",
    "/data/bad.gog, line 9: expected solid, dash or dot; the line is ignored",
    "/data/bad.gog, line 10: expected true or false; the line is ignored",
    "/data/bad.gog, line 11: unknown length unit \"seconds\"; the line is ignored",
    "/data/bad.gog, line 12: a relative point in a shape of absolute points; the line is ignored",
    "/data/bad.gog, line 13: latitude out of range; the line is ignored",
    "/data/bad.gog, line 14: expected 3 numbers; the line is ignored",
    "/data/bad.gog, line 15: a size in pixels too small to keep; the line is ignored",
    "/data/bad.gog, line 16: a size in pixels too small to keep; the line is ignored",
    "/data/bad.gog, line 18: \"end\" without \"start\"; the line is ignored",
    "/data/bad.gog, line 19: a point outside a start/end block; the line is ignored",
    "/data/bad.gog, line 22: \"start\" inside the block of line 20, which ends here",
    "/data/bad.gog, line 22: the block has no \"end\"; it ends with the file"};
  std::vector<std::string> messages;
  for (const kelTest::NotifyCapture::Message& message : capture.messages())
  {
    EXPECT_EQ(message.severity, kelNotify::NOTIFY_WARN) << message.text;
    messages.push_back(message.text);
  }
  EXPECT_EQ(messages, expected);
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].type, GogShape::LINE);
  EXPECT_EQ(shapes[0].points.size(), 1u);
  // Rejected sizes leave the default of 1 in place.
  EXPECT_EQ(shapes[0].pointSize, 1.0f);
  EXPECT_EQ(shapes[0].lineWidth, 1.0f);
  EXPECT_EQ(shapes[1].points, (std::vector<GogShape::Point>{{7.0, 8.0, 0.0}}));
  EXPECT_EQ(shapes[2].points, (std::vector<GogShape::Point>{{9.0, 10.0, 0.0}}));
}

// The fields of the first shape are set to unusual values so that one the writer drops would show,
// and its latitude needs full double precision to come back equal. The writer also has to state
// its units: read as feet, the altitude 1000.25 would return as about 304.9.
TEST(GogReader, WrittenShapesReadBackUnchanged)
{
  GogShape line;
  line.type = GogShape::LINE;
  line.points = {{38.123456789012345, -77.5, 1000.25}, {-12.5, 179.999, -3.0}};
  line.lineColor = 0x80102030;
  line.fillColor = 0x01020304;
  line.lineWidth = 3.5f;
  line.pointSize = 4.0f;
  line.lineStyle = GogShape::DOTTED;
  line.depthBuffer = true;
  GogShape relative;
  relative.relative = true;
  relative.referencePoint = {22.1, -159.9, 12.0};
  relative.points = {{100.0, -250.5, 3.0}};

  std::ostringstream out;
  line.write(out);
  relative.write(out);
  // Both shapes went into one stream, so this also shows that consecutive writes form a file of
  // separate blocks.
  const std::vector<GogShape> back = readText(out.str());
  ASSERT_EQ(back.size(), 2u);
  for (size_t i = 0; i < 2; ++i)
  {
    const GogShape& original = i == 0 ? line : relative;
    EXPECT_EQ(back[i].type, original.type);
    EXPECT_EQ(back[i].relative, original.relative);
    EXPECT_EQ(back[i].points, original.points);
    EXPECT_EQ(back[i].lineColor, original.lineColor);
    EXPECT_EQ(back[i].fillColor, original.fillColor);
    EXPECT_EQ(back[i].lineWidth, original.lineWidth);
    EXPECT_EQ(back[i].pointSize, original.pointSize);
    EXPECT_EQ(back[i].lineStyle, original.lineStyle);
    EXPECT_EQ(back[i].depthBuffer, original.depthBuffer);
  }
  // Compared only for the relative shape, the one that was given a reference point.
  EXPECT_EQ(back[1].referencePoint, relative.referencePoint);
}

TEST(GogReader, ReadsAndWritesIndependentlyOfTheProcessLocale)
{
  // Must stay alive until the end of the test, so that the reading and the writing both happen
  // under it. Number parsing that followed this locale would stop at the point in 38.5.
  const kelTest::ScopedLocale german("de_DE.UTF-8");
  if (!german.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  const std::vector<GogShape> shapes = readText("start\naltitudeunits meters\nlla 38.5 -77.25 10.5\nlinewidth 1.5\nend\n");
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].points, (std::vector<GogShape::Point>{{38.5, -77.25, 10.5}}));
  std::ostringstream out;
  shapes[0].write(out);
  // The text must keep decimal points and the short form of each number, with no comma and no
  // padding digits.
  EXPECT_NE(out.str().find("lla 38.5 -77.25 10.5\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("linewidth 1.5\n"), std::string::npos) << out.str();
}
