#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"

namespace
{

class GenericDataUDTest : public ::testing::Test
{
protected:
  ErrorCodesUD load(std::vector<std::string> tokens, double version = 24.0)
  {
    return data.load(tokens, &format, "run.asi", 12, version);
  }
  ErrorCodesUD loadEvent(std::vector<std::string> tokens, double version = 24.0)
  {
    return data.loadEvent(tokens, &format, "run.asi", 12, version);
  }
  /// The only record stored at the time.
  const GenericDataRecord& recordAt(double time) const { return data.dataByTime().at(time).front(); }

  GenericDataUD data{12};
  DataFormatUD format;
  ErrorStreamCapture capture;
};

TEST_F(GenericDataUDTest, StoresAnItemUntilReplaced)
{
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "Speed", "40", "10"}));
  EXPECT_EQ("Speed", data.getTag(recordAt(10.0).item.tagId));
  EXPECT_EQ("40", recordAt(10.0).item.value);
  EXPECT_EQ(-1.0, recordAt(10.0).duration);
}

TEST_F(GenericDataUDTest, ReadsTheDuration)
{
  const struct
  {
    const char* duration;
    double stored;
  } cases[] = {{"5", 5.0}, {"0", -1.0}, {"-3", -1.0}, {"99999998", -1.0}, {"99999997", 99999997.0}};
  double time = 10.0;
  for (const auto& c : cases)
  {
    EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "Speed", "40", std::to_string(time), c.duration}));
    EXPECT_EQ(c.stored, recordAt(time).duration) << c.duration;
    time += 1.0;
  }
  EXPECT_EQ(UD_BAD_NUMBER, load({"GenericData", "12", "Speed", "40", "99", "abc"}));
  EXPECT_EQ(0u, data.dataByTime().count(99.0));
}

TEST_F(GenericDataUDTest, RefusesOtherLines)
{
  EXPECT_EQ(UD_BAD_GENERIC_DATA, load({"genericdata", "12", "Speed", "40", "10"}));
  EXPECT_EQ("Unknown Generic Keyword: genericdata Line#: 12\n", capture.take());
  EXPECT_EQ(UD_BAD_GENERIC_DATA, load({"GenericData", "12", "Speed", "40", "10", "5", "6"}));
  EXPECT_EQ("\nError:  line 12 of run.asi contains too many values.\nUnknown Generic Keyword: GenericData Line#: 12\n",
    capture.take());
  EXPECT_TRUE(data.dataByTime().empty());
}

TEST_F(GenericDataUDTest, DuplicatesAndNegativeTimes)
{
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "Speed", "40", "10"}));
  EXPECT_EQ(UD_GENERIC_DATA_EXISTS, load({"GenericData", "12", "Speed", "40", "10"}));
  EXPECT_EQ(UD_BAD_TIME_STRING, load({"GenericData", "12", "Mode", "1", "-1"}));
  EXPECT_EQ("Mode", data.getTag(recordAt(0.0).item.tagId)) << "stored at time 0";
  EXPECT_EQ(UD_BAD_TIME_VALUE, load({"GenericData", "12", "Mode", "1", "-5"}));
}

TEST_F(GenericDataUDTest, QuotesAreRemovedAndEmptyValuesBecomeABlank)
{
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "\"Speed\"", "\"\"", "10"}));
  EXPECT_EQ("Speed", data.getTag(recordAt(10.0).item.tagId));
  EXPECT_EQ(" ", recordAt(10.0).item.value);
}

TEST_F(GenericDataUDTest, EventsAreItemsOfTheEventTag)
{
  EXPECT_EQ(UD_NO_ERROR, loadEvent({"EventData", "3", "Launch", "100", "160"}));
  EXPECT_EQ("EVENT", data.getTag(recordAt(100.0).item.tagId));
  EXPECT_EQ("Launch", recordAt(100.0).item.value);
  EXPECT_EQ(60.0, recordAt(100.0).duration);
  EXPECT_EQ(UD_NO_ERROR, loadEvent({"EventData", "3", "Stage", "200"}));
  EXPECT_EQ(-1.0, recordAt(200.0).duration);
  EXPECT_EQ(UD_NO_ERROR, loadEvent({"EventData", "3", "Burn", "300", "250"}));
  EXPECT_EQ(-1.0, recordAt(300.0).duration);
  EXPECT_EQ(UD_BAD_GENERIC_DATA, loadEvent({"EventData", "3"}));
}

TEST_F(GenericDataUDTest, FlagsDeprecatedAnimatedLines)
{
  EXPECT_EQ(UD_DEPRECATED_ANIMATED_LINE, load({"GenericData", "12", "AnimatedLine1", "x", "1"}, 7.0));
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "AnimatedLine1", "x", "2"}, 6.0));
  EXPECT_EQ(UD_DEPRECATED_ENTITY_TAG,
    load({"GenericData", "12", "ORVANE_AnimatedLine", "entity=Ship1,color=red", "3"}, 8.0));
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "ORVANE_AnimatedLine", "entity=Ship1,color=red", "4"}, 7.0));
  EXPECT_EQ(4u, data.dataByTime().size()) << "deprecated items are stored";
}

TEST_F(GenericDataUDTest, WritesTheItemsInsideTheSaveWindow)
{
  format.saveBgn = 100.0;
  format.saveEnd = 200.0;
  EXPECT_FALSE(data.isValid(&format));
  load({"GenericData", "12", "A", "held", "50"});
  load({"GenericData", "12", "B", "late", "150", "100"});
  load({"GenericData", "12", "C", "early", "90", "30"});
  load({"GenericData", "12", "D", "after", "250"});
  EXPECT_TRUE(data.isValid(&format));
  EXPECT_FALSE(data.isValid(nullptr));
  std::ostringstream out;
  data.save(out, &format);
  EXPECT_EQ("GenericData 12 \"A\" \"held\" \"100\" -1\n"
            "GenericData 12 \"C\" \"early\" \"100\" 20\n"
            "GenericData 12 \"B\" \"late\" \"150\" 50\n",
    out.str());
}

TEST_F(GenericDataUDTest, LineEndsAreWrittenAsBlanks)
{
  format.saveBgn = 0.0;
  format.saveEnd = 100.0;
  data.addState("Note", "two\nlines", 5.0, -1.0);
  std::ostringstream out;
  data.save(out, &format);
  EXPECT_EQ("GenericData 12 \"Note\" \"two lines\" \"5\" -1\n", out.str());
}

}
