/*
 * Checks reading, writing, testing and clearing of protobuf fields named by a FieldPath. A path is
 * first resolved against a message type and then applied to a message of that type, with the value
 * carried in a FieldValue whose held type has to match the field. Reads and clears must not create
 * submessages, while a successful write creates those on its way. The tests detect unwanted
 * creation by the serialized size, which is 0 for a message with nothing set.
 */
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kelData/FieldAccess.h"
#include "kelData/kelData.pb.h"

namespace {

using kelData::FieldPath;
using kelData::FieldValue;

// Resolves dotted names in PlatformPrefs. Names that do not resolve give an invalid path instead
// of an error, which the refusal tests rely on.
FieldPath platformPath(const std::string& names)
{
  return FieldPath(*kelData::PlatformPrefs::descriptor(), names);
}

TEST(FieldAccessTest, ReadsDefaultsThroughUnsetMessagesWithoutCreatingThem)
{
  const kelData::PlatformPrefs prefs;
  EXPECT_EQ(FieldValue(true), kelData::readField(prefs, platformPath("commonPrefs.draw")));
  EXPECT_EQ(FieldValue(uint32_t{14}), kelData::readField(prefs, platformPath("commonPrefs.labelPrefs.overlayFontPointSize")));
  EXPECT_EQ(FieldValue(uint32_t{0xFFFFFFFF}), kelData::readField(prefs, platformPath("commonPrefs.labelPrefs.color")));
  EXPECT_EQ(FieldValue(std::string("arial.ttf")), kelData::readField(prefs, platformPath("trackPrefs.timeTicks.labelFontName")));
  // Enumerations are read as their int32 number, so the expected enumerator is converted
  // explicitly.
  EXPECT_EQ(FieldValue(int32_t{kelData::TrackPrefs::OFF}), kelData::readField(prefs, platformPath("trackPrefs.trackDrawMode")));
  // Even an empty submessage takes bytes for its tag and length once it is present, so a size of 0
  // shows that the reads created none.
  EXPECT_EQ(0u, prefs.ByteSizeLong());
}

TEST(FieldAccessTest, UnsetPlatformUpdateComponentsHoldTheLargestFiniteValue)
{
  const kelData::PlatformUpdate update;
  // The unset marker differs by field type: position components are doubles and use the largest
  // double, angles and velocities are floats and use the largest float. Time has no such marker
  // and reads as 0.
  const FieldValue maxDouble(std::numeric_limits<double>::max());
  const FieldValue maxFloat(std::numeric_limits<float>::max());
  for (const char* name : {"x", "y", "z"})
    EXPECT_EQ(maxDouble, kelData::readField(update, FieldPath(*update.GetDescriptor(), name))) << name;
  for (const char* name : {"psi", "theta", "phi", "vx", "vy", "vz"})
    EXPECT_EQ(maxFloat, kelData::readField(update, FieldPath(*update.GetDescriptor(), name))) << name;
  EXPECT_EQ(FieldValue(0.0), kelData::readField(update, FieldPath(*update.GetDescriptor(), "time")));
}

TEST(FieldAccessTest, WritesEveryValueTypeAndReadsItBack)
{
  struct Case
  {
    // Refers to the type's default instance, which lives as long as the program; it serves just to
    // make new messages of that type.
    const google::protobuf::Message& prototype;
    const char* names;
    FieldValue value;
  };
  // The literals spell out their types because a value has to match its field exactly. 4000000000
  // lies beyond int32 and the uint64 has all bits set, so a detour through a signed or narrower
  // type would show.
  const Case cases[] = {
    {kelData::PlatformPrefs::default_instance(), "commonPrefs.labelPrefs.offsetX", int32_t{-12}},
    {kelData::PlatformPrefs::default_instance(), "commonPrefs.labelPrefs.angleUnits", int32_t{kelData::UNITS_DEGREES}},
    {kelData::PlatformPrefs::default_instance(), "commonPrefs.overrideColor", uint32_t{0x00FF0080}},
    {kelData::PlatformPrefs::default_instance(), "commonPrefs.localGrid.gridSettings.numDivisions", uint32_t{4000000000u}},
    {kelData::BeamPrefs::default_instance(), "targetId", uint64_t{0xFFFFFFFFFFFFFFFFull}},
    {kelData::PlatformPrefs::default_instance(), "platPositionOffset.z", -2.5},
    {kelData::PlatformUpdate::default_instance(), "psi", 0.25f},
    {kelData::LaserPrefs::default_instance(), "commonPrefs.labelPrefs.hookDisplayFields.late", true},
    {kelData::CustomRenderingPrefs::default_instance(), "commonPrefs.name", std::string("dish")},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.names);
    // New() returns a message that the caller owns. A fresh one for each case guarantees that the
    // field is unset before the write.
    std::unique_ptr<google::protobuf::Message> message(c.prototype.New());
    const FieldPath path(*message->GetDescriptor(), c.names);
    EXPECT_FALSE(kelData::hasField(*message, path));
    ASSERT_TRUE(kelData::writeField(*message, path, c.value));
    EXPECT_TRUE(kelData::hasField(*message, path));
    EXPECT_EQ(c.value, kelData::readField(*message, path));
  }
}

TEST(FieldAccessTest, WriteThroughTagStackCreatesTheMessagesOnTheWay)
{
  kelData::GatePrefs prefs;
  // The tags name commonPrefs and then draw, the same field as the path "commonPrefs.draw".
  const FieldPath draw(*prefs.GetDescriptor(), std::deque<int>{1, 2});
  ASSERT_TRUE(kelData::writeField(prefs, draw, false));
  // Checks presence as well as value: a field explicitly set to false differs from one never
  // written.
  EXPECT_TRUE(prefs.commonprefs().has_draw());
  EXPECT_FALSE(prefs.commonprefs().draw());

  const FieldPath speed(*prefs.GetDescriptor(), std::deque<int>{1, 6, 11, 8});
  ASSERT_TRUE(kelData::writeField(prefs, speed, true));
  EXPECT_TRUE(prefs.commonprefs().labelprefs().displayfields().speed());
  // Creation follows the path alone; the sibling message next to displayFields stays absent.
  EXPECT_FALSE(prefs.commonprefs().labelprefs().has_legenddisplayfields());
}

TEST(FieldAccessTest, RefusedWritesLeaveTheMessageUnchanged)
{
  struct Case
  {
    FieldPath path;
    FieldValue value;
    const char* why;
  };
  // There is no conversion between types, not even from int32 to bool or from float to double. The
  // last path has the same names as a valid one but was resolved in BeamPrefs, and that alone
  // makes it unfit for PlatformPrefs.
  const Case cases[] = {
    {platformPath("commonPrefs.labelPrefs.draw"), int32_t{1}, "an int32 for a bool field"},
    {platformPath("commonPrefs.color"), int32_t{1}, "an int32 for a fixed32 field"},
    {platformPath("commonPrefs.labelPrefs.priority"), 1.0f, "a float for a double field"},
    {platformPath("commonPrefs.labelPrefs.angleUnits"), int32_t{20}, "a number the enumeration does not declare"},
    {platformPath("commonPrefs.labelPrefs.angleUnits"), std::string("UNITS_DEGREES"), "a name for an enumeration"},
    {platformPath("gogFile"), std::string("a.gog"), "a repeated field"},
    {platformPath("commonPrefs.labelPrefs"), true, "a message field"},
    {platformPath("commonPrefs.nosuchField"), true, "an invalid path"},
    {FieldPath(*kelData::BeamPrefs::descriptor(), "commonPrefs.draw"), true, "a path of another message type"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.why);
    kelData::PlatformPrefs prefs;
    EXPECT_FALSE(kelData::writeField(prefs, c.path, c.value));
    // Also catches a write that creates commonPrefs or labelPrefs on its way and refuses the value
    // only afterwards.
    EXPECT_EQ(0u, prefs.ByteSizeLong());
  }
}

TEST(FieldAccessTest, ReadRefusesRepeatedMessageAndForeignPaths)
{
  kelData::PlatformPrefs prefs;
  // An element is present, so the empty results below come from the kind of field and not from
  // missing data.
  prefs.add_gogfile("a.gog");
  EXPECT_FALSE(kelData::readField(prefs, platformPath("gogFile")).has_value());
  EXPECT_FALSE(kelData::readField(prefs, platformPath("trackPrefs")).has_value());
  EXPECT_FALSE(kelData::readField(prefs, FieldPath(*kelData::BeamPrefs::descriptor(), "commonPrefs.draw")).has_value());
  EXPECT_FALSE(kelData::hasField(prefs, platformPath("gogFile")));
}

TEST(FieldAccessTest, ClearFieldClearsWhatIsReachableAndCreatesNothing)
{
  kelData::PlatformPrefs prefs;
  // The messages leading to this field are unset, so there is nothing to clear, and the call must
  // not create commonPrefs to find that out.
  kelData::clearField(prefs, platformPath("commonPrefs.labelPrefs.draw"));
  EXPECT_FALSE(prefs.has_commonprefs());

  prefs.mutable_commonprefs()->set_name("ship");
  prefs.mutable_commonprefs()->set_alias("s");
  prefs.add_gogfile("a.gog");
  prefs.add_gogfile("b.gog");
  kelData::clearField(prefs, platformPath("commonPrefs.name"));
  // Clearing accepts a repeated field, which reading and writing refuse, and removes both elements
  // at once.
  kelData::clearField(prefs, platformPath("gogFile"));
  EXPECT_FALSE(prefs.commonprefs().has_name());
  // The neighbour in the same submessage keeps its value: clearing name must not drop commonPrefs
  // as a whole.
  EXPECT_EQ("s", prefs.commonprefs().alias());
  EXPECT_EQ(0, prefs.gogfile_size());
}

}
