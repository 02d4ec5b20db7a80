/*
 * Feeds generic-data items through the legacy import and compares the createGenericData calls that
 * reach the recording host. The fixture supplies a model with one platform that is sent and one
 * that is not; a test adds items to it, moves it into transmit and then reads the host's log
 * through genericCalls. Moving the model away ends the test's use of it, and reading the log
 * empties it, so each test transmits and reads once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "plugins/filereader/legacy/test/ImportFixture.h"

namespace
{

using namespace LegacyImportTest;

/// Platform 5 (sent as host id 101) and platform 6, which has no states and so is never sent.
class AsiScenarioFileGenericDataTest : public ImportTest
{
protected:
  AsiScenarioFileGenericDataTest() : model_(newModel())
  {
    addPlatform(*model_, 5, "ALPHA", 15, {10, 20});
    addPlatform(*model_, 6, "UNSENT", 16, {});
  }

  /// The generic-data calls of the import.
  std::vector<std::string> genericCalls()
  {
    std::vector<std::string> found;
    for (const std::string& call : host_.take())
      if (call.rfind("createGenericData", 0) == 0)
        found.push_back(call);
    return found;
  }

  std::unique_ptr<ScenarioUD> model_;
};

TEST_F(AsiScenarioFileGenericDataTest, AnimatedLineValuesNameTheHostIdsOfTheirEntities)
{
  struct Case
  {
    const char* value;
    const char* sent;
  };
  // The key matches in any case and is sent in lower case, and empty fields are dropped.
  // 4294967301 is 2^32 + 5, so its low 32 bits name platform 5. An id without a host entity, such
  // as 6, becomes 0, while a second value or a leading blank leaves the field as it was.
  const Case cases[] = {
    {"EntityID=5,color=red", "entityid=101,color=red"},
    {",entityid=5,,width=2,", "entityid=101,width=2"},
    {"entityid=5=6", "entityid=5=6"},
    {"entityid==5", "entityid=101"},
    {"entityid=abc", "entityid=0"},
    {"entityid=4294967301", "entityid=101"},
    {"entityid=6", "entityid=0"},
    {" entityid=5", " entityid=5"},
  };
  double time = 10.0;
  std::vector<std::string> expected;
  for (const Case& c : cases)
  {
    model_->addGenericData(5, "ORVANE_AnimatedLine", c.value, time, -1.0);
    expected.push_back("createGenericData 101 t=" + num(time) + " for -1 ORVANE_AnimatedLine " + c.sent);
    time += 1.0;
  }
  // The name is matched without regard to case and with a 2 at its end, but is sent as the item
  // spells it.
  model_->addGenericData(5, "orvane_animatedline2", "entityid=5", time, 2.0);
  expected.push_back("createGenericData 101 t=" + num(time) + " for 2 orvane_animatedline2 entityid=101");
  // An item of another name keeps its value, even one that reads like an entity reference.
  model_->addGenericData(5, "Note", "entityid=5", time + 1.0, 2.0);
  expected.push_back("createGenericData 101 t=" + num(time + 1.0) + " for 2 Note entityid=5");
  EXPECT_EQ(0, transmit(std::move(model_)));
  EXPECT_EQ(expected, genericCalls());
}

TEST_F(AsiScenarioFileGenericDataTest, ScenarioItemsGoToTheScenarioAndItemsOfUnsentEntitiesAreDropped)
{
  // Id 0 stands for the scenario itself and is sent as 0, without a platform to look up.
  model_->addGenericData(0, "Weather", "rain", 12.0, -1.0);
  model_->addGenericData(6, "Note", "lost", 12.0, -1.0);
  model_->addGenericData(5, "Note", "kept", 12.0, 5.0);
  EXPECT_EQ(0, transmit(std::move(model_)));
  EXPECT_EQ((std::vector<std::string>{"createGenericData 0 t=12 for -1 Weather rain",
              "createGenericData 101 t=12 for 5 Note kept"}),
            genericCalls());
}

TEST_F(AsiScenarioFileGenericDataTest, OnlyTheTimeStampDecidesWhetherAnItemIsInTheWindow)
{
  // This item would last from 9 to 39 s, across the whole window, yet its stamp of 9 s lies before
  // the lower bound. The stamps at 10 and 20 s show that both bounds are included.
  model_->addGenericData(5, "Note", "early", 9.0, 30.0);
  model_->addGenericData(5, "Note", "first", 10.0, 1.0);
  model_->addGenericData(5, "Note", "last", 20.0, 1.0);
  model_->addGenericData(5, "Note", "late", 21.0, 1.0);
  const kelCore::TimeStamp lower = at(10.0);
  const kelCore::TimeStamp upper = at(20.0);
  EXPECT_EQ(0, transmit(std::move(model_), &lower, &upper));
  EXPECT_EQ((std::vector<std::string>{"createGenericData 101 t=10 for 1 Note first",
              "createGenericData 101 t=20 for 1 Note last"}),
            genericCalls());
}

}
