/*
 * Tests what PlatformUD takes from its base ObjectLAUD: identity, timed on/off and colour
 * commands, and ownership of a motion container. Commands are keyed by time and stay in force
 * until the next one, and queries report through a return value and an output argument, which have
 * to be checked separately. Copies must share neither commands nor motion with their source.
 */
#include <gtest/gtest.h>

#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/test/ScenarioTestSupport.h"

namespace
{

using scenarioTest::BLUE;
using scenarioTest::GREEN;
using scenarioTest::RED;

TEST(ObjectLAUDTest, StartsWithItsDefaults)
{
  PlatformUD entity(nullptr, nullptr);
  EXPECT_EQ(OT_PLATFORM, entity.objectType());
  EXPECT_EQ(0u, entity.UniqueID());
  EXPECT_EQ(0u, entity.GetOriginalID());
  EXPECT_FALSE(entity.Active());
  EXPECT_TRUE(entity.getInterpolate());
  EXPECT_EQ(0u, entity.currentColor());
  EXPECT_EQ(nullptr, entity.genericData());
  EXPECT_EQ(nullptr, entity.dataTableList());
  ASSERT_NE(nullptr, entity.motion());
  // The entity has a container from construction on, already tied back to it.
  EXPECT_EQ(&entity, entity.motion()->owner());
}

TEST(ObjectLAUDTest, OnOffCommandsHoldUntilTheNextOne)
{
  PlatformUD entity(nullptr, nullptr);
  bool active = true;
  EXPECT_FALSE(entity.ActiveAtTime(5.0, active));
  EXPECT_TRUE(active) << "without commands the flag is left alone";

  // Added in reverse order of time, to show that the lookup goes by time and not by order of
  // arrival.
  entity.AddOnOffCmd(20.0, false);
  entity.AddOnOffCmd(10.0, true);
  const struct
  {
    // Before the first command, at 5, the call returns false but still writes false to the flag;
    // with no commands at all it writes nothing.
    double time;
    bool result;
    bool active;
  } cases[] = {{5, false, false}, {10, true, true}, {15, true, true}, {20, true, false}, {99, true, false}};
  for (const auto& c : cases)
  {
    // Starts from the opposite of the expected value, so a call that fails to write the flag is
    // caught.
    active = !c.active;
    EXPECT_EQ(c.result, entity.ActiveAtTime(c.time, active)) << c.time;
    EXPECT_EQ(c.active, active) << c.time;
  }
}

TEST(ObjectLAUDTest, AnOnOffCommandAtAnExistingTimeReplacesIt)
{
  PlatformUD entity(nullptr, nullptr);
  entity.AddOnOffCmd(10.0, true);
  entity.AddOnOffCmd(10.0, false);
  ASSERT_EQ(1u, entity.onOffCmds().size());
  EXPECT_FALSE(entity.onOffCmds().at(10.0).on);
}

TEST(ObjectLAUDTest, RedundantColourCommandsAreDropped)
{
  PlatformUD entity(nullptr, nullptr);
  entity.AddColorCmd(10.0, RED, false);
  // Red is already in force from 10 onwards, so a second red at 20 changes nothing and is not
  // stored.
  entity.AddColorCmd(20.0, RED, false);
  EXPECT_EQ(1u, entity.colorCmds().size());
  entity.AddColorCmd(20.0, BLUE, false);
  EXPECT_EQ(2u, entity.colorCmds().size());
  // The last argument decides whether a command already at that time is overwritten: with false
  // red stays, with true green takes its place.
  entity.AddColorCmd(10.0, GREEN, false);
  EXPECT_EQ(RED, entity.colorCmds().at(10.0).color);
  entity.AddColorCmd(10.0, GREEN, true);
  EXPECT_EQ(GREEN, entity.colorCmds().at(10.0).color);

  entity.AddColorCmd(5.0, 0, false);
  EXPECT_EQ(0u, entity.colorCmds().count(5.0)) << "the colour before the first command counts as 0";
}

TEST(ObjectLAUDTest, TheFirstColourCommandIsKeptWhateverItsValue)
{
  PlatformUD entity(nullptr, nullptr);
  // The rule that colour 0 is redundant before the first command does not apply to an empty list.
  entity.AddColorCmd(10.0, 0, false);
  EXPECT_EQ(1u, entity.colorCmds().size());
}

TEST(ObjectLAUDTest, ColourAtTimeAndOnUpdate)
{
  PlatformUD entity(nullptr, nullptr);
  uint32_t color = 7;
  EXPECT_FALSE(entity.ColorAtTime(12.0, &color));
  EXPECT_EQ(7u, color);
  // The qualified name runs the base class's Update even if PlatformUD has its own.
  entity.ObjectLAUD::Update(12.0);
  EXPECT_EQ(0u, entity.currentColor()) << "without colour commands the colour stays";

  entity.AddColorCmd(10.0, RED, false);
  entity.AddColorCmd(20.0, BLUE, false);
  EXPECT_FALSE(entity.ColorAtTime(12.0, nullptr));
  EXPECT_TRUE(entity.ColorAtTime(20.0, &color));
  EXPECT_EQ(BLUE, color);
  entity.ObjectLAUD::Update(12.0);
  EXPECT_EQ(RED, entity.currentColor());
  // Before the first command the result is false, yet the output is set to 0, unlike the case
  // without commands where it kept its 7.
  EXPECT_FALSE(entity.ColorAtTime(7.0, &color));
  EXPECT_EQ(0u, color);
  entity.ObjectLAUD::Update(7.0);
  EXPECT_EQ(0u, entity.currentColor());
}

TEST(ObjectLAUDTest, ACopyHasItsOwnCommandsAndMotion)
{
  PlatformUD source(nullptr, nullptr);
  source.SetUniqueID(4);
  source.SetOriginalID(40);
  source.setInterpolate(false);
  source.AddOnOffCmd(1.0, true);
  source.AddColorCmd(1.0, RED, false);
  const double lla[] = {0.1, 0.2, 30.0};
  ASSERT_EQ(UD_NO_ERROR, source.AddState(1.0, lla, nullptr, nullptr, nullptr));

  PlatformUD copy(source);
  EXPECT_EQ(4u, copy.UniqueID());
  EXPECT_EQ(40u, copy.GetOriginalID());
  EXPECT_FALSE(copy.getInterpolate());
  ASSERT_NE(nullptr, copy.motion());
  EXPECT_NE(source.motion(), copy.motion());
  EXPECT_EQ(&copy, copy.motion()->owner());
  EXPECT_EQ(1u, copy.motion()->Size());
  EXPECT_NE(nullptr, dynamic_cast<LinearPlatMotionUD*>(copy.motion()));

  copy.AddOnOffCmd(1.0, false);
  // Needs the overwrite argument, since the copy already has a red command at time 1. The source
  // must stay red.
  copy.AddColorCmd(1.0, BLUE, true);
  copy.AddState(2.0, lla, nullptr, nullptr, nullptr);
  EXPECT_TRUE(source.onOffCmds().at(1.0).on);
  EXPECT_EQ(RED, source.colorCmds().at(1.0).color);
  EXPECT_EQ(1u, source.motion()->Size());
}

TEST(ObjectLAUDTest, SetMotionReplacesTheContainer)
{
  PlatformUD entity(nullptr, nullptr);
  const BaseMotionUD* first = entity.motion();
  // Created while the entity still holds the first container, so the two addresses cannot be
  // equal.
  auto motion = std::make_unique<LinearPlatMotionUD>();
  const LinearPlatMotionUD* given = motion.get();
  entity.SetMotion(std::move(motion));
  EXPECT_NE(first, entity.motion());
  EXPECT_EQ(given, entity.motion());
  EXPECT_EQ(&entity, given->owner());
}

}
