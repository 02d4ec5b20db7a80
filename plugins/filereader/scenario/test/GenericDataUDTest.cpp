/*
 * Loads generic data and event lines into a GenericDataUD store, rewrites entity references in its
 * values and checks what save() writes for a time window. Loaded lines and addState() calls end up
 * as records under a time stamp, each with a tag id, a value and a duration, where -1 means until
 * replaced. contents() flattens them into texts, so a test can compare the whole store at once.
 * The conversion tests add a scenario with one platform, because call signs are looked up there.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>
#include "kelNotify/Notify.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "testing/NotifyCapture.h"

namespace
{

using Tokens = std::vector<std::string>;

/// The values of the store as "time tag=value/duration" texts, in time and list order.
std::vector<std::string> contents(const GenericDataUD& data)
{
  std::vector<std::string> texts;
  for (const auto& stamp : data.dataByTime())
    for (const GenericDataRecord& record : stamp.second)
    {
      std::ostringstream text;
      text << stamp.first << " " << data.getTag(record.item.tagId) << "=" << record.item.value << "/"
           << record.duration;
      texts.push_back(text.str());
    }
  return texts;
}

class GenericDataUDTest : public ::testing::Test
{
protected:
  GenericDataUDTest() { format.referenceYear = 2020; }

  ErrorCodesUD load(const Tokens& tokens, double version = 24.0)
  {
    return data.load(tokens, &format, "run.asi", 9, version);
  }
  ErrorCodesUD loadEvent(const Tokens& tokens, double version = 6.0)
  {
    return data.loadEvent(tokens, &format, "run.asi", 9, version);
  }

  ErrorStreamCapture errors;
  DataFormatUD format;
  // Some lines below carry other ids, such as 3 for events, and still load: the store does not
  // compare the id token with its own 12.
  GenericDataUD data{12};
};

TEST_F(GenericDataUDTest, AFiveTokenLineHoldsUntilReplaced)
{
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "Speed", "40", "10"}));
  EXPECT_EQ((std::vector<std::string>{"10 Speed=40/-1"}), contents(data));
  EXPECT_EQ(12u, data.id());
}

TEST_F(GenericDataUDTest, TheSixthTokenIsTheDuration)
{
  // The zero, negative and very large durations are stored as -1; the change comes between
  // 99999997, which is kept, and 99999998.
  const struct
  {
    const char* duration;
    double stored;
  } cases[] = {{"5", 5.0}, {"0", -1.0}, {"-3", -1.0}, {"99999998", -1.0}, {"99999997", 99999997.0}, {"+2", 2.0}};
  for (const auto& test : cases)
  {
    GenericDataUD store(1);
    EXPECT_EQ(UD_NO_ERROR, store.load({"GenericData", "1", "Speed", "40", "10", test.duration}, &format, "f", 1, 24));
    ASSERT_EQ(1u, store.dataByTime().size()) << test.duration;
    EXPECT_EQ(test.stored, store.dataByTime().begin()->second.front().duration) << test.duration;
  }
  EXPECT_EQ(UD_BAD_NUMBER, load({"GenericData", "12", "Speed", "40", "10", "abc"}));
  EXPECT_TRUE(data.dataByTime().empty());
}

TEST_F(GenericDataUDTest, QuotesGoAndAnEmptyValueIsABlank)
{
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "\"Speed\"", "\"40\"", "10"}));
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "Note", "", "11"}));
  EXPECT_EQ((std::vector<std::string>{"10 Speed=40/-1", "11 Note= /-1"}), contents(data));
}

TEST_F(GenericDataUDTest, WrongKeywordsAndCountsAreUnknownGenericKeywords)
{
  // The keyword is matched with its case. The other two lines have the right word but a wrong
  // count: seven tokens where five or six fit, and an event without a time.
  EXPECT_EQ(UD_BAD_GENERIC_DATA, load({"genericdata", "12", "Speed", "40", "10"}));
  EXPECT_EQ("Unknown Generic Keyword: genericdata Line#: 9\n", errors.take());
  EXPECT_EQ(UD_BAD_GENERIC_DATA, load({"GenericData", "12", "Speed", "40", "10", "5", "7"}));
  EXPECT_NE(std::string::npos, errors.take().find("Unknown Generic Keyword: GenericData Line#: 9\n"));
  EXPECT_EQ(UD_BAD_GENERIC_DATA, loadEvent({"EventData", "3", "Launch"}));
  EXPECT_NE(std::string::npos, errors.take().find("Unknown Generic Keyword: EventData Line#: 9\n"));
  EXPECT_TRUE(data.dataByTime().empty());
}

TEST_F(GenericDataUDTest, DuplicatesBadTimesAndNegativeTimes)
{
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "Speed", "40", "10"}));
  EXPECT_EQ(UD_GENERIC_DATA_EXISTS, load({"GenericData", "12", "Speed", "40", "10"}));
  EXPECT_EQ(UD_BAD_TIME_STRING, load({"GenericData", "12", "Speed", "41", "soon"}));
  // The time -1 is taken and the value stored at 0.
  EXPECT_EQ(UD_BAD_TIME_STRING, load({"GenericData", "12", "Speed", "42", "-1"}));
  EXPECT_EQ((std::vector<std::string>{"0 Speed=42/-1", "10 Speed=40/-1"}), contents(data));
}

TEST_F(GenericDataUDTest, EventsAreValuesOfTheEventTag)
{
  // The fifth token is an end time, stored as a length: 160 - 100 = 60. Without one, or with an
  // end of 250 before the start at 300, the event gets -1.
  EXPECT_EQ(UD_NO_ERROR, loadEvent({"EventData", "3", "Launch", "100", "160"}));
  EXPECT_EQ(UD_NO_ERROR, loadEvent({"EventData", "3", "Stage", "200"}));
  EXPECT_EQ(UD_NO_ERROR, loadEvent({"EventData", "3", "Late", "300", "250"}));
  EXPECT_EQ(UD_GENERIC_DATA_EXISTS, loadEvent({"EventData", "3", "Stage", "200"}));
  EXPECT_EQ(UD_BAD_TIME_STRING, loadEvent({"EventData", "3", "Early", "-1"}));
  EXPECT_EQ((std::vector<std::string>{"0 EVENT=Early/-1", "100 EVENT=Launch/60", "200 EVENT=Stage/-1",
              "300 EVENT=Late/-1"}),
    contents(data));
}

TEST_F(GenericDataUDTest, DeprecatedAnimatedLinesAreStoredAndReported)
{
  // The version decides what is deprecated: AnimatedLine1 is reported at 7 and not at 6, an
  // entity= value at 8 and not at 7. A value that already uses entityid= passes at 8.
  EXPECT_EQ(UD_DEPRECATED_ANIMATED_LINE, load({"GenericData", "12", "AnimatedLine1", "a", "1"}, 7));
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "AnimatedLine1", "b", "2"}, 6));
  EXPECT_EQ(UD_DEPRECATED_ENTITY_TAG,
    load({"GenericData", "12", "ORVANE_AnimatedLine", "entity=Ship1,color=red", "3"}, 8));
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "ORVANE_AnimatedLine", "entity=Ship1,color=red", "4"}, 7));
  EXPECT_EQ(UD_NO_ERROR, load({"GenericData", "12", "orvane_animatedline", "entityid=3", "5"}, 8));
  // Five lines were loaded and five values are kept, so the two deprecation codes are notices and
  // not refusals.
  EXPECT_EQ(4u + 1u, contents(data).size());
}

class GenericDataConversionTest : public GenericDataUDTest
{
protected:
  GenericDataConversionTest()
  {
    auto header = std::make_unique<PlatformHeaderUD>(42, &scenario.dataFormat);
    header->SetCallSign("Ship1");
    scenario.addPlatform(std::make_unique<PlatformUD>(&scenario, std::move(header)));
  }

  ScenarioUD scenario;
};

TEST_F(GenericDataConversionTest, CallSignsBecomeUniqueIds)
{
  // addState takes no version, so the old entity= form gets in unreported. The conversion matches
  // the key without regard to case and drops empty fields, here those left by the double and the
  // trailing comma.
  data.addState("ORVANE_AnimatedLine", "entity=Ship1,,color=red,", 1.0, -1.0);
  data.addState("ORVANE_AnimatedLine", "ENTITY=Ship1", 2.0, -1.0);
  data.addState("Other", "entity=Ship1", 3.0, -1.0);
  EXPECT_EQ(UD_NO_ERROR, data.convertAnimatedLineEntityTag(&scenario));
  EXPECT_EQ((std::vector<std::string>{"1 ORVANE_AnimatedLine=entityid=42,color=red/-1",
              "2 ORVANE_AnimatedLine=entityid=42/-1", "3 Other=entity=Ship1/-1"}),
    contents(data));
  EXPECT_EQ("", errors.text());
}

TEST_F(GenericDataConversionTest, AnUnknownCallSignStaysAndIsReported)
{
  // Call signs are compared with their case, so ship1 does not find Ship1. The value keeps entity=
  // but still loses its empty field, while the message quotes it as it was.
  data.addState("ORVANE_AnimatedLine", "entity=ship1,,color=red", 1.0, -1.0);
  EXPECT_EQ(UD_UNKNOWN_OBJECT_ID, data.convertAnimatedLineEntityTag(&scenario));
  EXPECT_EQ((std::vector<std::string>{"1 ORVANE_AnimatedLine=entity=ship1,color=red/-1"}), contents(data));
  EXPECT_EQ("Unable to locate platform: ship1 from GenericData:\n  ORVANE_AnimatedLine : entity=ship1,,color=red\n\n",
    errors.text());
}

TEST_F(GenericDataConversionTest, LegacyAnimatedLineTagsAreRenamed)
{
  data.addState("AnimatedLineXY", "entity=Ship1", 1.0, -1.0);
  EXPECT_EQ(UD_NO_ERROR, data.convertAnimatedLineEntityTag(&scenario));
  // Renaming changes the text behind the tag id and leaves the id itself alone.
  const uint64_t tagId = data.dataByTime().begin()->second.front().item.tagId;
  EXPECT_EQ("ORVANE_AnimatedLine", data.getTag(tagId));
  EXPECT_EQ("entityid=42", data.dataByTime().begin()->second.front().item.value);
  // The old name still finds the id; the new name has no entry of its own.
  EXPECT_EQ(tagId, data.getTagId("AnimatedLineXY"));
  EXPECT_EQ(0u, data.getTagId("ORVANE_AnimatedLine"));
}

TEST_F(GenericDataUDTest, UpdateEntityIDsRenumbersTheFirstFieldOnly)
{
  // A number is replaced when entityid= opens the value and a comma follows it. The second value
  // has no comma and the third has another field first, so both keep 5; the fourth matches despite
  // its capitals and is written back in lower case.
  data.addState("ORVANE_AnimatedLine", "entityid=5,color=red", 1.0, -1.0);
  data.addState("ORVANE_AnimatedLine", "entityid=5", 2.0, -1.0);
  data.addState("ORVANE_AnimatedLine", "color=red,entityid=5", 3.0, -1.0);
  data.addState("ORVANE_AnimatedLine", "EntityID=6,width=2", 4.0, -1.0);
  data.updateEntityIDs({{5, 9}, {6, 10}});
  EXPECT_EQ((std::vector<std::string>{"1 ORVANE_AnimatedLine=entityid=9,color=red/-1",
              "2 ORVANE_AnimatedLine=entityid=5/-1", "3 ORVANE_AnimatedLine=color=red,entityid=5/-1",
              "4 ORVANE_AnimatedLine=entityid=10,width=2/-1"}),
    contents(data));
}

TEST_F(GenericDataUDTest, UpdateEntityIDsReportsAnOldIdThatIsNoNumber)
{
  kelTest::NotifyCapture notices;
  data.addState("ORVANE_AnimatedLine", "entityid=x,color=red", 1.0, -1.0);
  // The unreadable x counts as 0, so the entry for 0 applies and the value becomes 7 along with
  // the notice.
  data.updateEntityIDs({{0, 7}});
  EXPECT_EQ("entityid=7,color=red", data.dataByTime().begin()->second.front().item.value);
  EXPECT_NE(std::string::npos, notices.text().find("Encountered invalid number for generic data old ID"));
}

TEST_F(GenericDataUDTest, SaveWritesTheValuesInsideTheWindow)
{
  format.saveBgn = 100.0;
  format.saveEnd = 200.0;
  // A has no end and C runs to 90 + 30 = 120, so both are in force at 100 and are written there
  // first, C with the 20 that remain. B would run to 250 and is cut to 200 - 150 = 50. D starts
  // after the window.
  data.addState("A", "persists", 50.0, -1.0);
  data.addState("B", "inside", 150.0, 100.0);
  data.addState("C", "straddles", 90.0, 30.0);
  data.addState("D", "later", 250.0, -1.0);
  // A line break would split the record in the output, so each break character becomes a blank; a
  // carriage return with a line feed gives two.
  data.addState("E", "two\nlines", 160.0, -1.0);
  data.addState("F\r\nG", "tag", 170.0, -1.0);
  EXPECT_TRUE(data.isValid(&format));
  std::ostringstream out;
  data.save(out, &format);
  EXPECT_EQ("GenericData 12 \"A\" \"persists\" \"100\" -1\n"
            "GenericData 12 \"C\" \"straddles\" \"100\" 20\n"
            "GenericData 12 \"B\" \"inside\" \"150\" 50\n"
            "GenericData 12 \"E\" \"two lines\" \"160\" -1\n"
            "GenericData 12 \"F  G\" \"tag\" \"170\" -1\n",
    out.str());
}

TEST_F(GenericDataUDTest, AnExpiredValueIsNotWrittenAsLastingForEver)
{
  format.saveBgn = 100.0;
  format.saveEnd = 200.0;
  // The value ended at 50 + 30 = 80, before the window. Moved to 100 it would have -20 left, and a
  // negative duration is read back as lasting until replaced.
  data.addState("Old", "gone", 50.0, 30.0);
  EXPECT_FALSE(data.isValid(&format));
  // A duration of 0 would be read back as -1 too, so this value is left out as well.
  data.addState("Now", "never current", 150.0, 0.0);
  std::ostringstream out;
  data.save(out, &format);
  EXPECT_EQ("", out.str());
  EXPECT_FALSE(data.isValid(nullptr));
  data.save(out, nullptr);
  EXPECT_EQ("", out.str());
}

}
