/*
 * Runs single ASI lines through a KeywordHarness and checks what the category, generic data and
 * event commands keep from them and which message a bad line gets. The lines of one test share a
 * harness, so an object id bound by an earlier line is known to the later ones and binding it
 * again counts as a duplicate. The number given to the harness is the file version, which changes
 * how a GenericData line is judged. One test goes past the lines and calls the rewriting of
 * animated-line data directly.
 */
#include "plugins/filereader/asi/CategoryData.h"
#include "plugins/filereader/asi/EventData.h"
#include "plugins/filereader/asi/EventObjID.h"
#include "plugins/filereader/asi/EventObjRefID.h"
#include "plugins/filereader/asi/GenericData.h"
#include "plugins/filereader/asi/GenericDataDeprecated.h"
#include "plugins/filereader/asi/GenericObjID.h"
#include "plugins/filereader/asi/GenericObjRefID.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;

/// Opens the animated-line data rewriting to the tests.
class OpenGenericData : public GenericData
{
public:
  using GenericData::GenericData;
  using GenericData::prepareInputGDDataString_;
};

TEST(DataKeywords, CategoryData)
{
  KeywordHarness h;
  // The quotes make Fuel State one argument, so the line has the required four. A time of -1 is
  // accepted, while the -5 further down is refused.
  CategoryData& data = h.run<CategoryData>("CategoryData 5 -1 \"Fuel State\" Low");
  EXPECT_EQ(data.entityId(), 5u);
  EXPECT_EQ(data.point().time, -1.0);
  EXPECT_EQ(data.category(), "Fuel State");
  EXPECT_EQ(data.value(), "Low");
  h.expectMessages<CategoryData>({{"CategoryData -1 0 a b", "Invalid ID"},
                                  {"CategoryData 1 -5 a b", "Invalid time"},
                                  {"CategoryData 1 0 a", "Expecting 4 arguments"}});
}

TEST(DataKeywords, GenericDataOfVersionSevenAndLater)
{
  KeywordHarness h(7);
  // The reference is good only until the next line runs, because the harness then deletes its
  // previous command; the checks on data have to come before that.
  GenericData& data = h.run<GenericData>("GenericData 5 Status OK 10");
  EXPECT_EQ(data.entityId(), 5u);
  EXPECT_EQ(data.point().tag, "Status");
  EXPECT_EQ(data.point().data, "OK");
  EXPECT_EQ(data.point().time, 10.0);
  EXPECT_EQ(data.point().expireTime, -1.0);
  // A written 0 is kept as an expire time of 0 here, whereas leaving it out gives -1.
  // GenericDataDeprecated differs: it turns the 0 into -1.
  EXPECT_EQ(h.run<GenericData>("GenericData 5 Status OK 10 0").point().expireTime, 0.0);
  h.expectMessages<GenericData>({{"GenericData 5 Status OK", "Expecting 4 to 5 arguments"},
                                 {"GenericData 5 Status OK 10 1 2", "Expecting 4 to 5 arguments"},
                                 {"GenericData x Status OK 10", "Invalid ID"},
                                 {"GenericData 5 Status OK 10 soon", "Invalid expire time"},
                                 {"GenericData 5 ORVANE_AnimatedLine entity=3 10", ""},
                                 {"GenericData 5 animatedlineX a 10", "Deprecated Generic Data Command"}});
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_WARN);
  KeywordHarness later(8);
  // Version 7 still takes the full animated-line tag; from this harness's version 8 on the same
  // kind of line is reported as deprecated.
  later.expectMessages<GenericData>(
    {{"GenericData 5 orvane_animatedline entity=3 10", "Deprecated Generic Data Command"}});
}

TEST(DataKeywords, EmbeddedEntityIds)
{
  KeywordHarness h(9);
  EXPECT_EQ(h.run<GenericData>("GenericData 5 ORVANE_AnimatedLine a=1,entityid=42,b=2 10").embeddedId(), 42u);
  // The key is matched by case: entityid= without a number is refused, but EntityID=4 under the
  // same tag is not taken as the key, so the embedded id of that last line stays 0.
  h.expectMessages<GenericData>({{"GenericData 5 Line a=1,entityid= 10", "Invalid 'entityid' key in data string"},
                                 {"GenericData 5 Line EntityID=4 10", ""}});
  EXPECT_EQ(static_cast<GenericData&>(*h.last).embeddedId(), 0u);
  // The rewriting drops the empty item between the two commas, swaps 7 for the given 900, writes
  // the key in lower case and keeps flag although it has no value.
  EXPECT_EQ(OpenGenericData::prepareInputGDDataString_("ORVANE_AnimatedLine", "a=1,,EntityID=7,flag", 900),
            "a=1,entityid=900,flag");
  EXPECT_EQ(OpenGenericData::prepareInputGDDataString_("Other", "a=1,,EntityID=7,flag", 900), "a=1,,EntityID=7,flag");
  // A string of nothing but commas comes back as it was, not as an empty one.
  EXPECT_EQ(OpenGenericData::prepareInputGDDataString_("ORVANE_AnimatedLine", ",,", 900), ",,");
}

TEST(DataKeywords, OlderGenericDataAndEventsUseObjectIds)
{
  KeywordHarness h(6);
  // The first line binds object id 5 to host 7. The data lines below name 5, and their entityId
  // comes out as 7, so a reference has to be in place before its data is read.
  h.expectMessages<GenericObjRefID>({{"GenericObjRefID 5 7", ""},
                                     {"GenericObjRefID 5 8", "Duplicate Host ID"},
                                     {"GenericObjRefID x 8", "Invalid ID"},
                                     {"GenericObjRefID 6 y", "Invalid Host ID"}});
  EXPECT_FALSE(h.last->canDelayStage1());
  GenericDataDeprecated& data = h.run<GenericDataDeprecated>("GenericData 5 Status OK 10 0");
  EXPECT_EQ(data.entityId(), 7u);
  EXPECT_EQ(data.point().expireTime, -1.0);
  EXPECT_EQ(h.run<GenericDataDeprecated>("GenericData 5 Status OK 10 30").point().expireTime, 30.0);
  // Both 0 and 99999998 end up as -1 in this older command, while an ordinary value such as 30 is
  // kept.
  EXPECT_EQ(h.run<GenericDataDeprecated>("GenericData 5 Status OK 10 99999998").point().expireTime, -1.0);
  h.expectMessages<GenericDataDeprecated>({{"GenericData 6 Status OK 10", "Invalid ID"},
                                           {"GenericData 5 Status OK 10 x", "Invalid expire time"},
                                           {"GenericData 5 Status OK", "Expecting at least 4 arguments"}});

  h.run<EventObjRefID>("EventObjRefID 3 7");
  h.expectMessages<EventObjRefID>({{"EventObjRefID 3 8", "Duplicate Host ID"}});
  // The last argument is an end time, and the expire time is its distance from the start: 100 to
  // 160 gives 60. An end before the start, 90 against 100, gives -1, as does a line with no end.
  // Only a negative end such as -7 is refused.
  EventData& event = h.run<EventData>("EventData 3 \"engine start\" 100 90");
  EXPECT_EQ(event.entityId(), 7u);
  EXPECT_EQ(event.point().tag, "EVENT");
  EXPECT_EQ(event.point().data, "engine start");
  EXPECT_EQ(event.point().expireTime, -1.0);
  EXPECT_EQ(h.run<EventData>("EventData 3 x 100 160").point().expireTime, 60.0);
  EXPECT_EQ(h.run<EventData>("EventData 3 x 100").point().expireTime, -1.0);
  h.expectMessages<EventData>({{"EventData 4 x 100", "Invalid ID"}, {"EventData 3 x 100 -7", "Invalid time"}});
  h.expectMessages<GenericObjID>({{"GenericObjID", ""}, {"GenericObjID 1 2 3", ""}});
  h.expectMessages<EventObjID>({{"EventObjID anything at all", ""}});
}

}
