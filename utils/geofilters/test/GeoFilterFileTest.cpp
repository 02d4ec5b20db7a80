/*
 * Checks the text form of geo-filters in both directions: the exact output of the serializer, the
 * filters and flags the reader makes from given lines, and the messages it reports. A fresh
 * fixture for each test holds an empty manager, a reader and a capture of notifications; tests
 * feed text through read and compare reports, or fill the manager and compare written. Round trips
 * write a manager, read the text into a second one and compare the two. The last tests cover
 * replacing a file on disk and using filters from text on positions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>
#include "utils/geofilters/ExternalEnableStateSerializer.h"
#include "utils/geofilters/FileReaderHelper.h"
#include "utils/geofilters/GeoFilter2DPolygonImpl.h"
#include "utils/geofilters/GeoFilter3DVolumeImpl.h"
#include "utils/geofilters/GeoFilterCircleImpl.h"
#include "utils/geofilters/GeoFilterDeserializer.h"
#include "utils/geofilters/GeoFilterManagerLocal.h"
#include "utils/geofilters/GeoFilterSerializer.h"
#include "utils/geofilters/test/RecordingListener.h"
#include "testing/FullFileSystem.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedLocale.h"
#include "testing/ScratchDirectory.h"

namespace
{

using namespace UTILS;
using testing::ElementsAre;
using testing::IsEmpty;

// Spelled out apart from the serializer's own table, so a changed header line fails here. The last
// empty line is the one that ends the header, not the one that ends the text.
const char HEADER[] =
  "# \n"
  "# Geo-Filters that are used to filter out data by location.\n"
  "# The GeoFilter keyword for a specified geo-filter index must come before any other GeoFilter-related\n"
  "# keyword that references the same geo-filter index in the file.\n"
  "# Each GeoFilter has 3 values in this order:\n"
  "# 1. Geo-filter Index\n"
  "# 2. Name/Description\n"
  "# 3. Geo-filter type: Circle, Polygon, or Volume\n"
  "# GeoFilterEnabled defines the enabled flag for a geo-filter.\n"
  "# GeoFilterEnabled has 2 values in this order:\n"
  "# 1. Index of the associated geo-filter (must have already been created using GeoFilter keyword)\n"
  "# 2. Enabled flag, true if the geo-filter should be enabled\n"
  "# GeoFilterVisible has 2 values in this order:\n"
  "# 1. Index of the associated geo-filter (must have already been created using GeoFilter keyword)\n"
  "# 2. Visible flag, true if the geo-filter should be visible\n"
  "# GeoFilterColor defines the color for a geo-filter.\n"
  "# GeoFilterColor has 2 values in this order:\n"
  "# 1. Index of the associated geo-filter (must have already been created using GeoFilter keyword)\n"
  "# 2. Color (in hex: aabbggrr) of the geo-filter when drawn in ORVANE\n"
  "# GeoFilterInRegion defines the in-region flag for a geo-filter.\n"
  "# This affects whether the filter is applied to the inside or outside of the filter region.\n"
  "# GeoFilterRegion has 2 values in this order:\n"
  "# 1. Index of the associated geo-filter (must have already been created using GeoFilter keyword)\n"
  "# 2. In-region flag, true if the filter is applied inside the filter region\n"
  "# GeoFilterBounds are used by each geo-filter type to define its bounds.\n"
  "# Circles use only one GeoFilterBounds keyword; Polygons and Volumes use multiple.\n"
  "# Bounds are added in the order they appear in the prefs file.\n"
  "# GeoFilterBounds define the bounds of geo-filters through 4 values:\n"
  "# 1. Index of the geo-filter to which to apply these bounds\n"
  "# 2. Latitude, stored in radians\n"
  "# 3. Longitude, stored in radians\n"
  "# 4. For Circles, this is the radius (meters); For Volumes, this is altitude (meters); Polygons don't use a third value\n"
  "# \n"
  "\n";

// What harbour() gives as the first filter. The type word is followed by a blank, which the
// comparison needs.
const char HARBOUR_BLOCK[] =
  "GeoFilter 0 \"Harbour, north\" Circle \n"
  "GeoFilterEnabled 0 true\n"
  "GeoFilterVisible 0 true\n"
  "GeoFilterColor 0 ff0000ff\n"
  "GeoFilterInRegion 0 true\n"
  "GeoFilterBounds 0 0.5 -1.2 1000\n"
  "\n";

// The circle of HARBOUR_BLOCK, so the numbers of both must change together. The caller owns it
// until a manager takes it.
GeoFilter* harbour()
{
  auto* circle = new GeoFilterCircleImpl("Harbour, north");
  circle->setOrigin(0.5, -1.2, 0.0);
  circle->setRadius(1000.0);
  circle->setColor(0xff0000ff);
  return circle;
}

/// A triangle of the given name around (0.5, -1.2).
GeoFilter* triangle(const std::string& name)
{
  auto* polygon = new GeoFilter2DPolygonImpl(name);
  // Comes before the vertices, since a polygon without an origin refuses them.
  polygon->setOrigin(0.5, -1.2, 0.0);
  polygon->addVertex(0.5, -1.2);
  polygon->addVertex(0.5, -1.19);
  polygon->addVertex(0.51, -1.2);
  return polygon;
}

std::string written(const GeoFilterManager& manager)
{
  std::ostringstream out;
  EXPECT_EQ(0, GeoFilterSerializer().writeToStream(manager, out));
  return out.str();
}

// GoogleTest builds a new object for each test, so no filter, report or disabled name carries over
// from another test.
class GeoFilterFileTest : public testing::Test
{
protected:
  /// Reads the text into the manager and returns the reader's result.
  int read(const std::string& text)
  {
    std::istringstream in(text);
    return reader.readFromStream(in, manager);
  }

  /// The error and notice lines reported so far.
  std::vector<std::string> reports() const
  {
    std::vector<std::string> lines;
    for (const auto& message : capture.messages())
      if (message.severity == kelNotify::NOTIFY_ERROR || message.severity == kelNotify::NOTIFY_NOTICE)
        lines.push_back(message.text);
    return lines;
  }

  kelTest::NotifyCapture capture;
  FileReaderHelper factory;
  // Initialized from factory, which must therefore be declared before it.
  GeoFilterDeserializer reader{factory};
  GeoFilterManagerLocal manager;
};

TEST_F(GeoFilterFileTest, EmptyManagerWritesTheHeaderAndTwoEmptyLines)
{
  // With no blocks between them, the header's empty line and the closing one follow each other.
  EXPECT_EQ(std::string(HEADER) + "\n", written(manager));
}

TEST_F(GeoFilterFileTest, CircleBlockIsWrittenAsStoredFilesHaveIt)
{
  manager.addFilter(harbour());
  EXPECT_EQ(std::string(HEADER) + HARBOUR_BLOCK + "\n", written(manager));
}

TEST_F(GeoFilterFileTest, WritingDoesNotDependOnTheLocale)
{
  // Switches to a locale with decimal commas for the scope of this object, where 0.5 would print
  // as 0,5.
  const kelTest::ScopedLocale commaDecimals("de_DE.UTF-8");
  if (!commaDecimals.active())
    GTEST_SKIP() << "the machine has no locale de_DE.UTF-8";
  manager.addFilter(harbour());
  std::ostringstream out;
  out.imbue(std::locale("de_DE.UTF-8"));
  GeoFilterSerializer().writeToStream(manager, out);
  EXPECT_EQ(std::string(HEADER) + HARBOUR_BLOCK + "\n", out.str());
  // A string stream starts with precision 6; writing a filter block leaves 8 on it.
  EXPECT_EQ(8, out.precision());
  GeoFilterManagerLocal readBack;
  std::istringstream in(out.str());
  EXPECT_EQ(0, reader.readFromStream(in, readBack));
  EXPECT_TRUE(manager.getGeoFilters().at(0)->areEqual(readBack.getGeoFilters().at(0)));
}

TEST_F(GeoFilterFileTest, WrittenFiltersReadBackEqual)
{
  manager.addFilter(harbour());
  GeoFilter* polygon = triangle("tri");
  polygon->setVisible(false);
  polygon->setInsideRegion(false);
  polygon->setColor(0x01020304);
  manager.addFilter(polygon);
  auto* volume = new GeoFilter3DVolumeImpl("vol # 1 // x");
  volume->setOrigin(0.5, -1.2, 10.0);
  // The first pass gives the lower face at 10 m, the second the same triangle at 2000 m: six
  // vertices, split into halves as a volume needs them.
  for (double alt : {10.0, 2000.0})
  {
    volume->addVertex(0.5, -1.2, alt);
    volume->addVertex(0.5, -1.19, alt);
    volume->addVertex(0.51, -1.2, alt);
  }
  manager.addFilter(volume);
  const std::string text = written(manager);
  // Index 1 is the polygon, the second filter added, and its third value is the fixed 0.
  EXPECT_NE(std::string::npos, text.find("GeoFilterBounds 1 0.51 -1.2 0\n"));
  EXPECT_NE(std::string::npos, text.find("GeoFilterBounds 2 0.5 -1.19 2000\n"));
  EXPECT_NE(std::string::npos, text.find("GeoFilterColor 1 01020304\n"));

  GeoFilterManagerLocal readBack;
  std::istringstream in(text);
  EXPECT_EQ(0, reader.readFromStream(in, readBack));
  const auto original = manager.getGeoFilters();
  const auto copies = readBack.getGeoFilters();
  ASSERT_EQ(original.size(), copies.size());
  for (size_t i = 0; i < copies.size(); ++i)
  {
    EXPECT_TRUE(original[i]->areEqual(copies[i])) << original[i]->getName();
    EXPECT_EQ(original[i]->isVisible(), copies[i]->isVisible());
    EXPECT_EQ(original[i]->getInsideRegion(), copies[i]->getInsideRegion());
  }
  // Writing the copy must give the same text, so neither digits nor order may shift over a round
  // trip.
  EXPECT_EQ(text, written(readBack));
  EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(GeoFilterFileTest, ValuesKeepEightSignificantDigits)
{
  auto* circle = new GeoFilterCircleImpl("pi");
  circle->setOrigin(0.7853981634, 0.1234567891, 0.0);
  circle->setRadius(123456.789);
  manager.addFilter(circle);
  // Digits count from the first non-zero one: 0.1234567891 is rounded up to 0.12345679, and
  // 123456.789 keeps only two decimals.
  EXPECT_NE(std::string::npos, written(manager).find("GeoFilterBounds 0 0.78539816 0.12345679 123456.79\n"));
}

TEST_F(GeoFilterFileTest, EmptyOrCommentOnlyStreamsChangeNothing)
{
  manager.addFilter(harbour());
  EXPECT_EQ(0, read(""));
  EXPECT_EQ(0, read("# only a comment\n\n   \n// another\n"));
  // The circle held before must survive a text without filters.
  EXPECT_EQ(1u, manager.getGeoFilters().size());
  EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(GeoFilterFileTest, FiltersReachTheManagerInIndexOrder)
{
  EXPECT_EQ(0, read("GeoFilter 5 five Circle\nGeoFilter 2 two Circle\nGeoFilter 9 nine Circle\n"));
  std::vector<std::string> names;
  for (GeoFilter* filter : manager.getGeoFilters())
    names.push_back(filter->getName());
  // The file order 5, 2, 9 becomes 2, 5, 9. The writer then numbers by position, so index 9 comes
  // back as 2.
  EXPECT_THAT(names, ElementsAre("two", "five", "nine"));
  const std::string text = written(manager);
  EXPECT_NE(std::string::npos, text.find("GeoFilter 0 \"two\" Circle \n"));
  EXPECT_NE(std::string::npos, text.find("GeoFilter 2 \"nine\" Circle \n"));
}

TEST_F(GeoFilterFileTest, KeywordsBeforeTheirFilterAreReported)
{
  EXPECT_EQ(0, read("GeoFilterVisible 3 false\nGeoFilter 3 c Circle\n"));
  EXPECT_THAT(reports(), ElementsAre("Ignoring GeoFilterVisible keyword referencing geo-filter index 3.",
                           "  Geo-filter 3 has not been created yet."));
  // The early line is dropped rather than kept for later, so the filter stays visible.
  EXPECT_TRUE(manager.getGeoFilters().at(0)->isVisible());
}

TEST_F(GeoFilterFileTest, FlagsAndColoursAreReadByTheirOwnRules)
{
  struct Case
  {
    const char* line;
    bool visible;
    bool inside;
    uint32_t color;
  };
  // Each line is applied to a new circle, whose flags start as true and whose color starts as
  // 0xFFFFFFFF; a differing value comes from the line. Visibility takes Yes, ON and 1 as true,
  // while of the words tried the in-region flag takes only the exact true, so TRUE and 1 give
  // false. Colors are hex with or without 0x, zz gives 0, and 12ab#c counts up to the #, which
  // leaves 0x12ab.
  const Case cases[] = {
    {"GeoFilterVisible 0 Yes", true, true, 0xFFFFFFFF}, {"GeoFilterVisible 0 ON", true, true, 0xFFFFFFFF},
    {"GeoFilterVisible 0 1", true, true, 0xFFFFFFFF},   {"GeoFilterVisible 0 off", false, true, 0xFFFFFFFF},
    {"GeoFilterInRegion 0 TRUE", true, false, 0xFFFFFFFF}, {"GeoFilterInRegion 0 1", true, false, 0xFFFFFFFF},
    {"GeoFilterInRegion 0 true", true, true, 0xFFFFFFFF}, {"GeoFilterColor 0 0xff00ff00", true, true, 0xff00ff00},
    {"GeoFilterColor 0 zz", true, true, 0},            {"GeoFilterColor 0 12ab#c", true, true, 0x12ab},
  };
  for (const Case& c : cases)
  {
    GeoFilterManagerLocal target;
    std::istringstream in(std::string("GeoFilter 0 f Circle\n") + c.line + "\n");
    EXPECT_EQ(0, reader.readFromStream(in, target));
    GeoFilter* filter = target.getGeoFilters().at(0);
    EXPECT_EQ(c.visible, filter->isVisible()) << c.line;
    EXPECT_EQ(c.inside, filter->getInsideRegion()) << c.line;
    EXPECT_EQ(c.color, filter->getColor()) << c.line;
  }
}

TEST_F(GeoFilterFileTest, DisabledNamesFollowTheEnabledLines)
{
  read("GeoFilter 0 zero Circle\nGeoFilter 1 one Circle\nGeoFilter 2 two Circle\nGeoFilter 3 three Circle\n"
       "GeoFilterEnabled 0 FALSE\nGeoFilterEnabled 1 0\nGeoFilterEnabled 2 off\nGeoFilterEnabled 3 Yes\n"
       "GeoFilterEnabled 0 false\nGeoFilterEnabled 0 true\n");
  // Index 0 is listed for FALSE and again for the later false, and the final true removes neither
  // entry.
  EXPECT_THAT(reader.getDisabledFilters(), ElementsAre("zero", "one", "two", "zero"));
  EXPECT_EQ(4u, manager.getGeoFilters().size()) << "disabled filters are read all the same";
}

TEST_F(GeoFilterFileTest, IndicesAreUnsignedDecimalNumbers)
{
  // +7 must be read as 7, as the next line refers to it. 4294967296 is 2 to the power of 32, one
  // more than the largest 32-bit index.
  read("GeoFilter +7 seven Circle\nGeoFilterVisible 7 false\nGeoFilter -1 a Circle\nGeoFilter 4294967296 b Circle\n"
       "GeoFilter 7a c Circle\nGeoFilter\n");
  EXPECT_THAT(reports(), ElementsAre("Ignoring GeoFilter keyword with bad index -1.",
                           "Ignoring GeoFilter keyword with bad index 4294967296.",
                           "Ignoring GeoFilter keyword with bad index 7a.", "Ignoring GeoFilter keyword with no index."));
  ASSERT_EQ(1u, manager.getGeoFilters().size());
  EXPECT_FALSE(manager.getGeoFilters()[0]->isVisible());
}

TEST_F(GeoFilterFileTest, CommentsCutBoundsLines)
{
  EXPECT_EQ(0, read("GeoFilter 0 p Polygon\nGeoFilterBounds 0 0.5 -1.2 // note\nGeoFilterBounds 0 0.5 -1.19 0\n"
                    "GeoFilterBounds 0 0.51 -1.2 0\nGeoFilter 1 c Circle\nGeoFilterBounds 1 0.1 0.2 // note\n"));
  // Without its comment, each noted line has two numbers. That is enough for a polygon vertex, but
  // a circle also needs its radius, so only index 1 is reported.
  EXPECT_THAT(reports(), ElementsAre("Ignoring GeoFilterBounds with index 1.  Invalid number detected."));
  auto* polygon = dynamic_cast<GeoFilter2DPolygon*>(manager.geoFilter("p"));
  ASSERT_NE(nullptr, polygon);
  EXPECT_EQ(3u, polygon->getVertices().size());
}

TEST_F(GeoFilterFileTest, QuotedNamesKeepBlanksAndCommentMarks)
{
  read("GeoFilter 0 \"a # b // c\" Circle\nGeoFilter 1 plain#comment Circle\n");
  EXPECT_NE(nullptr, manager.geoFilter("a # b // c"));
  // Without quotes the # starts a comment, which takes the type word with it and leaves an index
  // and a name.
  EXPECT_THAT(reports(), ElementsAre("Ignoring GeoFilter (index 1). Missing argument(s)."));
}

TEST_F(GeoFilterFileTest, BadBoundsNumbersAreRefused)
{
  for (const char* number : {"nan", "inf", "1e999", "0x10", " 5"})
  {
    capture.clear();
    // The quotes keep " 5" together with its blank as one value.
    std::istringstream in(std::string("GeoFilter 0 c Circle\nGeoFilterBounds 0 0.1 0.2 \"") + number + "\"\n");
    GeoFilterManagerLocal target;
    EXPECT_EQ(0, reader.readFromStream(in, target));
    EXPECT_THAT(reports(), ElementsAre("Ignoring GeoFilterBounds with index 0.  Invalid number detected.")) << number;
    // Still the radius a new circle starts with, so the refused line changed nothing here.
    EXPECT_EQ(10000.0, dynamic_cast<GeoFilterCircle&>(*target.getGeoFilters().at(0)).getRadius());
  }
}

TEST_F(GeoFilterFileTest, RedefinedIndexReplacesOrEmptiesTheEntry)
{
  // The unknown type Square empties entry 0 after first has been deleted. The entry still counts
  // as defined, so the visibility line is not reported, but at the end it is invalid and makes the
  // result 1. Entry 1 is replaced by a sound circle and reaches the manager.
  EXPECT_EQ(1, read("GeoFilter 0 first Circle\nGeoFilter 0 second Square\nGeoFilterVisible 0 false\n"
                    "GeoFilter 1 kept Circle\nGeoFilter 1 newer Circle\n"));
  EXPECT_THAT(reports(),
    ElementsAre("Found new geo-filter with the same index (0) as a previous geo-filter.", "  Deleting previous geo-filter.",
      "Ignoring unknown geo-filter type (Square).", "Found new geo-filter with the same index (1) as a previous geo-filter.",
      "  Deleting previous geo-filter.", "Ignoring invalid geo-filter 0."));
  ASSERT_EQ(1u, manager.getGeoFilters().size());
  EXPECT_EQ("newer", manager.getGeoFilters()[0]->getName());
}

TEST_F(GeoFilterFileTest, InvalidShapesAreDroppedAtTheEnd)
{
  // The shapes write their refusals to the standard error stream; capturing it keeps them out of
  // the test output.
  testing::internal::CaptureStderr();
  // The polygon has 2 of at least 3 vertices and the volume 1 of at least 6. The circle needs no
  // bounds line and stays.
  EXPECT_EQ(1, read("GeoFilter 0 short Polygon\nGeoFilterBounds 0 0.5 -1.2 0\nGeoFilterBounds 0 0.5 -1.19 0\n"
                    "GeoFilter 1 bare Circle\nGeoFilter 2 flat Volume\nGeoFilterBounds 2 0.5 -1.2 0\n"
                    "GeoFilterEnabled 0 false\n"));
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(reports(), ElementsAre("Ignoring invalid geo-filter 0.", "Ignoring invalid geo-filter 2."));
  ASSERT_EQ(1u, manager.getGeoFilters().size());
  EXPECT_EQ("bare", manager.getGeoFilters()[0]->getName());
  EXPECT_THAT(reader.getDisabledFilters(), IsEmpty()) << "a dropped filter leaves the disabled names";
}

TEST_F(GeoFilterFileTest, FiltersTheManagerRefusesAreReported)
{
  // The second twin is a duplicate. " ; " loses its semicolon and then its blanks, so the cleaned
  // name is empty. Index 3 still gets in after both refusals.
  EXPECT_EQ(1, read("GeoFilter 0 twin Circle\nGeoFilter 1 twin Circle\nGeoFilterEnabled 1 false\n"
                    "GeoFilter 2 \" ; \" Circle\nGeoFilter 3 other Circle\n"));
  EXPECT_THAT(reports(), ElementsAre("Failed to add geo-filter 1.", "Failed to add geo-filter 2."));
  ASSERT_EQ(2u, manager.getGeoFilters().size());
  EXPECT_EQ("other", manager.getGeoFilters()[1]->getName());
  EXPECT_THAT(reader.getDisabledFilters(), IsEmpty()) << "a refused filter leaves the disabled names";
  capture.clear();
  // The same reader is used again: its earlier result 1 must not carry over.
  GeoFilterManagerLocal fresh;
  std::istringstream sound("GeoFilter 0 one Circle\nGeoFilter 1 two Circle\n");
  EXPECT_EQ(0, reader.readFromStream(sound, fresh));
  EXPECT_THAT(reports(), IsEmpty());
}

TEST_F(GeoFilterFileTest, KeywordReportsAndSilentLines)
{
  // Foo and GeoFilterWhatever 0 pass in silence: the first is no keyword of the reader, the second
  // names a filter that exists. With index 8 the same keyword is reported because no such filter
  // was made.
  read("ShowFilters true\nFoo 1 2\nGeoFilter 0 c Circle\nGeoFilterColor 0\nGeoFilterWhatever 0 x\n"
       "GeoFilterWhatever 8\nGeoFilter 1 c2\n");
  EXPECT_THAT(reports(), ElementsAre("Ignoring ShowFilters, keyword no longer supported.",
                           "Ignoring GeoFilterColor (index 0). Missing argument.",
                           "Ignoring GeoFilterWhatever keyword referencing geo-filter index 8.",
                           "  Geo-filter 8 has not been created yet.", "Ignoring GeoFilter (index 1). Missing argument(s)."));
  EXPECT_EQ(kelNotify::NOTIFY_NOTICE, capture.messages().at(0).severity);
  // An empty line and a foreign keyword are not accepted, whereas the retired ShowFilters still
  // is.
  EXPECT_FALSE(reader.acceptLine({}));
  EXPECT_FALSE(reader.acceptLine({"Foo"}));
  EXPECT_TRUE(reader.acceptLine({"ShowFilters"}));
}

TEST_F(GeoFilterFileTest, ReadingIntoAnInterfaceClearsItFirst)
{
  // A small geo-filter service that refuses one name, owns what it takes and counts how often it
  // is cleared.
  struct Interface : FileReaderHelper
  {
    int addFilter(GeoFilter* filter) override
    {
      if (filter->getName() == "refused")
        return 1;
      held.emplace_back(filter);
      return 0;
    }
    void clearFilters() override
    {
      ++clears;
      held.clear();
    }
    std::vector<std::unique_ptr<GeoFilter>> held;
    int clears = 0;
  } iface;
  std::istringstream empty("# nothing\n");
  // Without a valid filter the interface must be left uncleared, so that what it holds is not lost
  // to an empty file.
  EXPECT_EQ(-1, reader.readFromStream(empty, &iface));
  EXPECT_EQ(0, iface.clears);
  EXPECT_THAT(reports(), ElementsAre("No valid filters in the file."));
  capture.clear();

  std::istringstream in("GeoFilter 0 ok Circle\nGeoFilter 1 refused Circle\nGeoFilterEnabled 1 false\n");
  EXPECT_EQ(1, reader.readFromStream(in, &iface));
  // One clear before the first addition; a later one would have emptied held.
  EXPECT_EQ(1, iface.clears);
  ASSERT_EQ(1u, iface.held.size());
  EXPECT_THAT(reports(), ElementsAre("Failed to add geo-filter 1."));
  EXPECT_THAT(reader.getDisabledFilters(), IsEmpty());
  std::istringstream unread("GeoFilter 0 ok Circle\n");
  EXPECT_EQ(-1, reader.readFromStream(unread, static_cast<GeoFilterInterface*>(nullptr)));
}

TEST_F(GeoFilterFileTest, InterfaceWriterAndDisabledWriter)
{
  std::ostringstream none;
  EXPECT_EQ(-1, GeoFilterSerializer().writeToStream(static_cast<const GeoFilterInterface*>(nullptr), none));
  EXPECT_EQ("", none.str());

  GeoFilter* disabled = harbour();
  manager.addFilter(disabled);
  std::ostringstream out;
  ExternalEnableStateSerializer({disabled}).writeToStream(manager, out);
  EXPECT_NE(std::string::npos, out.str().find("GeoFilterEnabled 0 false\n"));
}

TEST_F(GeoFilterFileTest, UnknownShapeLeavesAGapInTheIndices)
{
  struct Odd : GeoFilterCircleImpl
  {
    Odd() : GeoFilterCircleImpl("odd") {}
    // A value outside the known shapes, for which the serializer has no word.
    GeoFilterType_t getType() const override { return static_cast<GeoFilterType_t>(5); }
  };
  manager.addFilter(new Odd);
  manager.addFilter(harbour());
  testing::internal::CaptureStderr();
  const std::string text = written(manager);
  EXPECT_EQ("Unknown filter type encountered.  It will not be saved to prefs.", testing::internal::GetCapturedStderr());
  EXPECT_EQ(std::string::npos, text.find("odd"));
  // The odd circle uses up index 0 though nothing is written for it, so the harbour is 1.
  EXPECT_NE(std::string::npos, text.find("GeoFilter 1 \"Harbour, north\" Circle \n"));
}

TEST_F(GeoFilterFileTest, FileIsReplacedWholeThroughATemporaryFile)
{
  kelTest::ScratchDirectory directory;
  const std::string path = directory.write("GeoFilter.prefs", "old\n");
  manager.addFilter(harbour());
  EXPECT_EQ(0, GeoFilterSerializer().writeToFile(manager, path));
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(std::string(HEADER) + HARBOUR_BLOCK + "\n", content.str());
  EXPECT_FALSE(std::ifstream(path + ".tmp").good());
  // The directory does not exist, so the write must fail with 1.
  EXPECT_EQ(1, GeoFilterSerializer().writeToFile(manager, directory.file("missing/GeoFilter.prefs")));
}

TEST_F(GeoFilterFileTest, AFullDiskKeepsTheFiltersSavedBefore)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string path = disk.write("GeoFilter.prefs", "old\n");
  // Gives a text of more than 30000 characters to be written to the full disk.
  for (int i = 0; i < 200; ++i)
    manager.addFilter(new GeoFilterCircleImpl("Harbour " + std::to_string(i)));
  // Filled only after the old file is in place and before the write under test.
  disk.fill();
  EXPECT_EQ(1, GeoFilterSerializer().writeToFile(manager, path));
  EXPECT_EQ("old\n", kelTest::readFile(path));
}

}

namespace
{

// The corners run round the edge from south-west over south-east and north-east to north-west, as
// a convex polygon needs; listed crosswise they would not form one. The square covers latitudes
// 0.499 to 0.501 and longitudes -1.201 to -1.199.
TEST_F(GeoFilterFileTest, FiltersReadFromAFileSortPositions)
{
  // A square around (0.5, -1.2) that keeps what lies outside it, and a circle of 5 km that keeps what lies inside.
  ASSERT_EQ(0, read("GeoFilter 0 \"no-go square\" Polygon\nGeoFilterInRegion 0 false\n"
                    "GeoFilterBounds 0 0.499 -1.201 0\nGeoFilterBounds 0 0.499 -1.199 0\n"
                    "GeoFilterBounds 0 0.501 -1.199 0\nGeoFilterBounds 0 0.501 -1.201 0\n"
                    "GeoFilter 1 harbour Circle\nGeoFilterBounds 1 0.3 0.2 5000\n"));
  GeoFilter* square = manager.geoFilter("no-go square");
  GeoFilter* harbourCircle = manager.geoFilter("harbour");
  ASSERT_NE(nullptr, square);
  ASSERT_NE(nullptr, harbourCircle);
  EXPECT_FALSE(square->passesFilter(0.5, -1.2, 100.0)) << "inside the square: held back";
  // Longitude -1.19 lies east of the edge at -1.199, and outside is what this filter lets through.
  EXPECT_TRUE(square->passesFilter(0.5, -1.19, 100.0));
  EXPECT_TRUE(harbourCircle->passesFilter(0.3, 0.2005, 0.0)) << "about 3.2 km from the centre";
  EXPECT_FALSE(harbourCircle->passesFilter(0.3, 0.202, 0.0)) << "about 12.7 km from the centre";
}

}
