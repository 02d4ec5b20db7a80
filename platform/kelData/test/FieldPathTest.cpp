/*
 * Checks how a FieldPath resolves dotted names or a stack of tag numbers against a message
 * descriptor, and how it then finds the message that holds the last field. Both forms lead to the
 * same list of field descriptors, from which names and tags can be read back. A path that does not
 * resolve is invalid as a whole and keeps no part that did resolve. A resolved path stays bound to
 * its root type, so the owner lookups refuse a message of another type.
 */
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "kelData/FieldPath.h"
#include "kelData/kelData.pb.h"

namespace {

using kelData::FieldPath;

TEST(FieldPathTest, TagStacksNameTheCommonDrawFlagAndTheLabelDisplayFields)
{
  // Tags are read from the root inwards: 1 is commonPrefs in PlatformPrefs, and 2 is draw within
  // commonPrefs.
  const FieldPath draw(*kelData::PlatformPrefs::descriptor(), std::deque<int>{1, 2});
  ASSERT_TRUE(draw.isValid());
  EXPECT_EQ("commonPrefs.draw", draw.names());
  EXPECT_EQ("draw", draw.field()->name());

  const FieldPath displayFields(*kelData::BeamPrefs::descriptor(), std::deque<int>{1, 6, 11});
  ASSERT_TRUE(displayFields.isValid());
  EXPECT_EQ("commonPrefs.labelPrefs.displayFields", displayFields.names());
  // Descriptors are unique within their pool, so comparing pointers is enough to identify the
  // message type.
  EXPECT_EQ(kelData::DisplayFields::descriptor(), displayFields.field()->message_type());

  const FieldPath legend(*kelData::GatePrefs::descriptor(), std::deque<int>{1, 6, 22});
  EXPECT_EQ("commonPrefs.labelPrefs.legendDisplayFields", legend.names());
}

TEST(FieldPathTest, NamesAndTagStacksNameTheSameFieldsInEveryPreferenceMessage)
{
  // The same names must give the same tags in each of these messages, so commonPrefs needs tag 1
  // in every one of them. Renumbering it in one message breaks this test for that kind.
  const google::protobuf::Descriptor* const kinds[] = {
    kelData::PlatformPrefs::descriptor(), kelData::BeamPrefs::descriptor(), kelData::GatePrefs::descriptor(),
    kelData::LaserPrefs::descriptor(), kelData::ProjectorPrefs::descriptor(), kelData::LobGroupPrefs::descriptor(),
    kelData::CustomRenderingPrefs::descriptor()};
  for (const google::protobuf::Descriptor* kind : kinds)
  {
    SCOPED_TRACE(kind->name());
    const FieldPath byName(*kind, "commonPrefs.labelPrefs.hoverDisplayFields.speed");
    ASSERT_TRUE(byName.isValid());
    EXPECT_EQ((std::deque<int>{1, 6, 14, 8}), byName.tags());

    // The way back, from tags to fields, must end at the same descriptors. These include the
    // commonPrefs field of this very kind, not that of another message.
    const FieldPath byTags(*kind, byName.tags());
    EXPECT_EQ(byName.fields(), byTags.fields());
    EXPECT_EQ(kind, byTags.root());
  }
}

TEST(FieldPathTest, EmptySegmentsAreSkipped)
{
  const FieldPath plain(*kelData::PlatformPrefs::descriptor(), "trackPrefs.timeTicks.color");
  ASSERT_TRUE(plain.isValid());
  // Dots at the start, in the middle and at the end, single and repeated, must all resolve like
  // the plain path.
  for (const char* names : {".trackPrefs.timeTicks.color", "trackPrefs..timeTicks.color.", "..trackPrefs.timeTicks...color"})
  {
    SCOPED_TRACE(names);
    const FieldPath path(*kelData::PlatformPrefs::descriptor(), names);
    EXPECT_EQ(plain.fields(), path.fields());
  }
}

TEST(FieldPathTest, RefusesPathsThatDoNotResolve)
{
  struct Case
  {
    const char* names;
    const char* why;
  };
  // The path goes wrong at the start, in the middle or at the end. Fields such as draw and gogFile
  // are valid as the last segment; what fails is going on past them.
  const Case cases[] = {
    {"", "no segment"},
    {"...", "only separators"},
    {"commonPrefs.labelPrefs.nosuchField", "unknown last name"},
    {"nosuchField.draw", "unknown first name"},
    {"CommonPrefs.draw", "names are case-sensitive"},
    {"commonPrefs.draw.name", "continues after a field that is no message"},
    {"gogFile.x", "continues after a repeated field"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.why);
    const FieldPath path(*kelData::PlatformPrefs::descriptor(), c.names);
    EXPECT_FALSE(path.isValid());
    EXPECT_EQ(nullptr, path.field());
    // Nothing of the part that did resolve may remain: "commonPrefs.labelPrefs.nosuchField" must
    // not keep its first two fields.
    EXPECT_TRUE(path.fields().empty());
    EXPECT_EQ("", path.names());
    EXPECT_TRUE(path.tags().empty());
  }

  // The same kinds of failure by number: no tag, an unknown tag first or last, and in {1, 2, 1} a
  // step beyond draw, which is a bool and has no fields of its own.
  const std::deque<int> badStacks[] = {{}, {99}, {1, 99}, {1, 2, 1}, {14, 1}};
  for (const std::deque<int>& tags : badStacks)
    EXPECT_FALSE(FieldPath(*kelData::PlatformPrefs::descriptor(), tags).isValid());
  EXPECT_FALSE(FieldPath().isValid());
  EXPECT_EQ(nullptr, FieldPath().root());
}

TEST(FieldPathTest, RepeatedAndMessageFieldsMayEndAPath)
{
  // Such a path is valid although its field holds no single value; whether it can be read or
  // written is decided where it is used.
  EXPECT_TRUE(FieldPath(*kelData::PlatformPrefs::descriptor(), "gogFile").isValid());
  EXPECT_TRUE(FieldPath(*kelData::PlatformPrefs::descriptor(), "commonPrefs.localGrid").isValid());
  EXPECT_TRUE(FieldPath(*kelData::LobGroupUpdate::descriptor(), "datapoints").isValid());
}

TEST(FieldPathTest, OwnerIsFoundWithoutCreatingMessages)
{
  const FieldPath path(*kelData::PlatformPrefs::descriptor(), "commonPrefs.labelPrefs.draw");
  kelData::PlatformPrefs prefs;
  // The owner is the message that directly holds the last field, here labelPrefs. The cast passes
  // prefs as const and the next line passes it as mutable; in both cases an unset message on the
  // way gives null and stays unset.
  EXPECT_EQ(nullptr, path.owner(static_cast<const kelData::PlatformPrefs&>(prefs)));
  EXPECT_EQ(nullptr, path.owner(prefs));
  EXPECT_FALSE(prefs.has_commonprefs());

  google::protobuf::Message* created = path.mutableOwner(prefs);
  // The two mutable accessors would create the messages themselves, so mutableOwner has to run
  // first; equal pointers then show that it returned the message inside prefs and not a separate
  // one.
  EXPECT_EQ(prefs.mutable_commonprefs()->mutable_labelprefs(), created);
  EXPECT_EQ(created, path.owner(prefs));
  EXPECT_EQ(&prefs.commonprefs().labelprefs(), path.owner(static_cast<const kelData::PlatformPrefs&>(prefs)));

  // A path is bound to the message type it was resolved in.
  kelData::BeamPrefs beam;
  // BeamPrefs has a commonPrefs field too, but the descriptors in the path belong to
  // PlatformPrefs. The refusal must come before anything is created in beam.
  EXPECT_EQ(nullptr, path.mutableOwner(beam));
  EXPECT_FALSE(beam.has_commonprefs());
}

}
