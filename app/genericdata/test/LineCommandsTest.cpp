// Animated lines and bearing lines in the scene as the clock moves: their targets, looks,
// durations, data limits, warnings, and their removal with the host.

#include <cmath>
#include <osg/Geode>
#include <osg/LineWidth>
#include "app/genericdata/CommandAnimatedLine.h"
#include "app/genericdata/CommandBearingLine.h"
#include "app/genericdata/test/GenericDataFixture.h"
#include "core/time/Angle.h"

using genericDataTest::GenericDataFixture;
using genericDataTest::warnings;
using Orvane::Plugin::CommandAnimatedLine;
using Orvane::Plugin::CommandBearingLine;

namespace {

/// The line node under an entity, or null.
kelVis::AnimatedLineNode* lineUnder(kelVis::EntityNode* entity, size_t index = 0)
{
  // Counts line nodes alone, so the index is the place among the attached lines, not the line
  // number of the key. A null entity ends the loop at once.
  size_t seen = 0;
  for (unsigned i = 0; entity && i < entity->getNumChildren(); ++i)
    if (auto* line = dynamic_cast<kelVis::AnimatedLineNode*>(entity->getChild(i)))
      if (seen++ == index)
        return line;
  return nullptr;
}

// A line is attached at its first showing and afterwards hidden by node mask 0, so both a missing
// node and a masked one count as not shown.
bool shown(const kelVis::AnimatedLineNode* line) { return line && line->getNodeMask() != 0; }

/// What the line node draws: its two patterns, the colours of its two lines and its width.
struct Look
{
  uint16_t stipple1, stipple2;
  osg::Vec4f color1, color2;
  float width;
};

void expectLook(const kelVis::AnimatedLineNode& line, const Look& look)
{
  EXPECT_EQ(line.drawnStipple1(), look.stipple1);
  EXPECT_EQ(line.drawnStipple2(), look.stipple2);
  // The geode must hold one drawable per line. A failed ASSERT leaves just this helper; the
  // calling test goes on.
  const osg::Geode* geode = line.getChild(0)->asGeode();
  ASSERT_TRUE(geode && geode->getNumDrawables() == 2);
  const osg::Vec4f colors[] = {look.color1, look.color2};
  for (unsigned i = 0; i < 2; ++i)
  {
    const auto* drawn = static_cast<const osg::Vec4Array*>(geode->getDrawable(i)->asGeometry()->getColorArray());
    for (unsigned c = 0; c < 4; ++c)
      EXPECT_FLOAT_EQ((*drawn)[0][c], colors[i][c]) << "line " << i + 1 << " component " << c;
  }
  const auto* width = dynamic_cast<const osg::LineWidth*>(
    line.getStateSet()->getAttribute(osg::StateAttribute::LINEWIDTH));
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->getWidth(), look.width);
}

}

// Places a host and a target one degree of longitude apart on the equator. The handler gets no
// view, as the line commands work without one.
class LineCommandsTest : public GenericDataFixture
{
protected:
  void SetUp() override
  {
    GenericDataFixture::SetUp();
    host = platform("host", 0.0, 0.0);
    target = platform("Ship", 0.0, 1.0);
    make(false);
  }
  kelVis::EntityNode* node(uint64_t id) const { return scenario->find(id); }
  uint64_t host = 0, target = 0;
};

TEST_F(LineCommandsTest, AnimatedLineToItsTargetWithItsLookAndDuration)
{
  const std::string to = "entityId=" + std::to_string(target);
  // Time 10 and duration 5 make an on entry at 10 and an off entry at 15. So 9 lies before the
  // timeline, 12 is lit, and 15 is already dark because an entry is in force from its own time on.
  send(host, "ORVANE_AnimatedLine", to + ",color=FF00FF00:FFFF0000,stipple=0F0F,width=3,shiftsPerSecond=5", 10.0, 5.0);
  at(9.0);
  EXPECT_FALSE(shown(lineUnder(node(host))));
  at(12.0);
  kelVis::AnimatedLineNode* line = lineUnder(node(host));
  ASSERT_TRUE(shown(line));
  EXPECT_EQ(line->shiftsPerSecond(), 5.0);
  // Colours in 0xAABBGGRR: opaque green and opaque blue; one stipple piece leaves pattern 2 at 0.
  expectLook(*line, {0x0F0F, 0x0000, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, 3.0f});
  osg::Vec3d hostPosition, targetPosition;
  node(host)->getPosition(&hostPosition);
  node(target)->getPosition(&targetPosition);
  EXPECT_NEAR((line->firstEnd() - hostPosition).length(), 0.0, 1e-3);
  EXPECT_NEAR((line->secondEnd() - targetPosition).length(), 0.0, 1e-3);
  at(15.0);
  EXPECT_FALSE(shown(line));
  // A later entry with its own duration drops the end marker at 15.
  send(host, "ORVANE_AnimatedLine 0", to, 13.0, 5.0);
  // The key with argument 0 addresses the same line as the bare key. The new entry ends at 13 + 5
  // = 18; had the marker at 15 stayed, the line would be dark at 16.
  at(16.0);
  EXPECT_TRUE(shown(line));
  // An entry without look tokens draws the default look.
  expectLook(*line, {0x00FF, 0xFF00, {1.0f, 115.0f / 255.0f, 0.0f, 1.0f}, {0.0f, 71.0f / 255.0f, 1.0f, 1.0f}, 1.0f});
  EXPECT_EQ(line->shiftsPerSecond(), 60.0);
  at(18.0);
  EXPECT_FALSE(shown(line));
  send(host, "ORVANE_AnimatedLine", to, 19.0);
  send(host, "ORVANE_AnimatedLine abc", "NULL", 20.0);
  at(19.5);
  EXPECT_TRUE(shown(line));
  at(20.0);
  EXPECT_FALSE(shown(line));
  // An entry to another platform, following one drawn: the far end moves to that platform.
  const uint64_t boat = platform("Boat", 1.0, 0.0);
  send(host, "ORVANE_AnimatedLine", to, 21.0);
  send(host, "ORVANE_AnimatedLine", "entityId=" + std::to_string(boat), 22.0);
  // The line has to be drawn to Ship first. Without this stop the far end would be set for the
  // first time at 22.5, and the test would not show that it moves.
  at(21.5);
  EXPECT_TRUE(shown(line));
  at(22.5);
  ASSERT_TRUE(shown(line));
  osg::Vec3d boatPosition;
  node(boat)->getPosition(&boatPosition);
  EXPECT_NEAR((line->secondEnd() - boatPosition).length(), 0.0, 1e-3);
}

TEST_F(LineCommandsTest, AnEntryReplacedAtItsOwnTimeIsDrawnAnew)
{
  const uint64_t other = platform("Other", 1.0, 0.0);
  send(host, "ORVANE_AnimatedLine", "entityId=" + std::to_string(target) + ",color=FF00FF00,width=3", 10.0);
  at(11.0);
  kelVis::AnimatedLineNode* line = lineUnder(node(host));
  ASSERT_TRUE(shown(line));
  // Overwrites the entry at 10, which is also the time whose style was pushed last. The entry time
  // alone therefore cannot reveal the change; the timeline has to mark its style as not applied
  // when the entry is replaced, or the old green line of width 3 would stay.
  send(host, "ORVANE_AnimatedLine", "entityId=" + std::to_string(other) + ",color=FFFF0000,width=2", 10.0);
  at(12.0);
  expectLook(*line, {0x00FF, 0xFF00, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 71.0f / 255.0f, 1.0f, 1.0f}, 2.0f});
  osg::Vec3d otherPosition;
  node(other)->getPosition(&otherPosition);
  EXPECT_NEAR((line->secondEnd() - otherPosition).length(), 0.0, 1e-3) << "the line runs to the new target";

  send(host, "ORVANE_BearingLine", "COLOR=FF00FF00", 10.0);
  at(13.0);
  // Index 1, because the animated line was attached first and is still under the host.
  kelVis::AnimatedLineNode* bearing = lineUnder(node(host), 1);
  ASSERT_TRUE(shown(bearing));
  send(host, "ORVANE_BearingLine", "COLOR=FFFF0000", 10.0);
  at(14.0);
  expectLook(*bearing, {0x00FF, 0xFF00, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 71.0f / 255.0f, 1.0f, 1.0f}, 1.0f});
}

TEST_F(LineCommandsTest, AnimatedLineTokensAndTheirWarnings)
{
  // A command of its own, so that the parser can be called directly, without dispatch or scene.
  CommandAnimatedLine lines(*scenario, store);
  struct Case { const char* value; std::vector<std::string> warnings; };
  // Token names are matched in upper case but not trimmed, so the blank after the comma makes "
  // COLOR" an unknown name. Values and malformed tokens are quoted as written. A hexadecimal
  // number is refused as a width though a colour may have the 0x prefix, and numSegments passes
  // without a warning.
  const Case cases[] = {
    {"entityId=5, color=0xFF0000FF", {"Unrecognized ORVANE_AnimatedLine token name ( COLOR)."}},
    {"stipple=", {"ORVANE_AnimatedLine: Invalid stipple token "}},
    {"width=abc", {"ORVANE_AnimatedLine: Invalid width token abc"}},
    {"width=0x2", {"ORVANE_AnimatedLine: Invalid width token 0x2"}},
    {"entityId=-1", {"ORVANE_AnimatedLine: Invalid entityId token -1"}},
    {"color", {"Unrecognized ORVANE_AnimatedLine: (color) Incorrect Token Format (pattern format: name=value)"}},
    {",,,", {"Invalid ORVANE_AnimatedLine generic data entry (,,,)"}},
    {"numSegments=7", {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    // Drops the warnings of the row before, so that each row is compared with its own.
    notes.clear();
    CommandAnimatedLine::Data record;
    lines.parseAnimatedLine_(c.value, record);
    EXPECT_EQ(warnings(notes), c.warnings);
  }
  CommandAnimatedLine::Data record;
  // The third colour piece is ignored. A single stipple piece sets pattern 2 to 0, whereas a
  // single colour piece, as in the next record, leaves colour 2 at its default.
  EXPECT_TRUE(lines.parseAnimatedLine_("stipple=0F0F,color=FF00FF00:FFFF0000:FF", record));
  EXPECT_EQ(record.stipple1, 0x0F0F);
  EXPECT_EQ(record.stipple2, 0);
  EXPECT_EQ(record.color1, osg::Vec4f(0, 1, 0, 1));
  EXPECT_EQ(record.color2, osg::Vec4f(0, 0, 1, 1));
  CommandAnimatedLine::Data one;
  lines.parseAnimatedLine_("color=0xFF4020C0", one);
  // 0xFF4020C0 splits into alpha FF, blue 40, green 20 and red C0, which gives red 192, green 32
  // and blue 64, opaque.
  EXPECT_EQ(one.color1, osg::Vec4f(192 / 255.f, 32 / 255.f, 64 / 255.f, 1));
  EXPECT_EQ(one.color2, osg::Vec4f(0, 71.f / 255.f, 1, 1));
  EXPECT_FALSE(lines.parseAnimatedLine_("", one));
}

TEST_F(LineCommandsTest, TargetByNameLinesByNumberAndRemovalWithTheHost)
{
  send(host, "ORVANE_AnimatedLine", "entity=Ship", 1.0);
  send(host, "ORVANE_AnimatedLine 1", "entityId=" + std::to_string(target) + ",width=2", 1.0);
  at(2.0);
  EXPECT_TRUE(shown(lineUnder(node(host), 0)));
  EXPECT_TRUE(shown(lineUnder(node(host), 1)));
  // Hidden target: hidden line.
  {
    kelData::DataStore::Transaction txn;
    store.mutable_commonPrefs(target, &txn)->set_draw(false);
    txn.commit();
  }
  at(3.0);
  EXPECT_FALSE(shown(lineUnder(node(host), 0)));
  // The reference keeps the node alive after its line is deleted, so that its parents can still be
  // counted.
  osg::ref_ptr<kelVis::AnimatedLineNode> line = lineUnder(node(host), 0);
  store.removeEntity(host);
  EXPECT_EQ(line->getNumParents(), 0u);
}

TEST_F(LineCommandsTest, DataLimitsOfTheHostTrimTheTimeline)
{
  // The limits of an entity have no effect until the store itself limits data.
  store.setDataLimiting(true);
  {
    kelData::DataStore::Transaction txn;
    store.mutable_commonPrefs(host, &txn)->set_datalimitpoints(2);
    txn.commit();
  }
  CommandAnimatedLine lines(*scenario, store);
  for (double t : {1.0, 2.0, 3.0})
  {
    kelData::GenericData data;
    data.set_time(t);
    auto* entry = data.add_entry();
    entry->set_key("ORVANE_AnimatedLine");
    entry->set_value("entity=Ship");
    // Each call trims after storing. The third entry makes three, one above the limit of 2, so the
    // oldest, at 1, is erased and 2 becomes the first time.
    lines.execute(host, data, "ANIMATEDLINE", "");
  }
  ASSERT_NE(lines.line(host, 0), nullptr);
  EXPECT_EQ(lines.line(host, 0)->entries().size(), 2u);
  EXPECT_EQ(lines.line(host, 0)->entries().begin()->first, 2.0);
}

TEST_F(LineCommandsTest, BearingLineRunsAlongItsBearingForItsRange)
{
  send(host, "ORVANE_BearingLine", "rng=5000,az=90,el=0,color=FF4020C0,stipple=F0F0:0x3C3C,width=2", 1.0);
  at(2.0);
  kelVis::AnimatedLineNode* line = lineUnder(node(host));
  ASSERT_TRUE(shown(line));
  // One colour piece leaves colour 2 at its default.
  expectLook(*line,
             {0xF0F0, 0x3C3C, {192 / 255.f, 32 / 255.f, 64 / 255.f, 1.0f}, {0.0f, 71.0f / 255.0f, 1.0f, 1.0f}, 2.0f});
  osg::Vec3d position;
  node(host)->getPosition(&position);
  EXPECT_NEAR((line->firstEnd() - position).length(), 0.0, 1e-3);
  const osg::Vec3d along = line->secondEnd() - line->firstEnd();
  // Length and y component must both come to 5000: a line of the right length on another bearing
  // would have a shorter y component.
  EXPECT_NEAR(along.length(), 5000.0, 1.0);
  // At 0 N 0 E east is +y in earth-fixed axes.
  EXPECT_NEAR(along.y(), 5000.0, 1.0);
  // The timeline keeps an end marker even behind a later entry.
  send(host, "ORVANE_BearingLine 2", "EL=90", 5.0);
  send(host, "ORVANE_BearingLine 2", "EL=45", 0.0, 10.0);
  // The later call stored an entry from 0 to 10 around the one at 5. Its end marker at 10 is kept,
  // so 11 is dark, while going back to 6 finds the entry at 5 in force. An animated line would
  // leave that marker out, because another entry takes over before the end.
  at(11.0);
  EXPECT_FALSE(shown(lineUnder(node(host), 1)));
  at(6.0);
  EXPECT_TRUE(shown(lineUnder(node(host), 1)));
}

TEST_F(LineCommandsTest, BearingLineTokensAndTheirWarnings)
{
  CommandBearingLine lines(*scenario, store);
  struct Case { const char* value; std::vector<std::string> warnings; float range; float azimuth; };
  // Here values are quoted in upper case, unlike those of the animated line. A bad range token
  // leaves the range at 0 instead of the default 10000, and an azimuth of 450 degrees is converted
  // to radians without being wrapped to 90.
  const Case cases[] = {
    {"AZ=abc", {"ORVANE_BearingLine: Invalid azimuth token ABC"}, 10000.f, 0.f},
    {"RNG=x", {"ORVANE_BearingLine: Invalid range token X"}, 0.f, 0.f},
    {"ENTITYID=3", {"Unrecognized ORVANE_BearingLine token name (ENTITYID)."}, 10000.f, 0.f},
    {"az=450", {}, 10000.f, static_cast<float>(450 * kelCore::DEG2RAD)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    notes.clear();
    CommandBearingLine::Data record;
    EXPECT_TRUE(lines.parseBearingLine_(c.value, record));
    EXPECT_EQ(warnings(notes), c.warnings);
    EXPECT_EQ(record.range, c.range);
    EXPECT_EQ(record.azimuth, c.azimuth);
  }
  notes.clear();
  CommandBearingLine::Data record;
  // A lone comma holds no token at all and gives false; the rows above give true even when their
  // single token is bad or unknown.
  EXPECT_FALSE(lines.parseBearingLine_(",", record));
  EXPECT_EQ(warnings(notes), std::vector<std::string>{"Invalid ORVANE_BearingLine generic data entry (,)"});
}

TEST_F(LineCommandsTest, BearingLineHidesWhileTheHostHasNoPosition)
{
  const uint64_t late = build.addPlatform("late");
  build.addPlatformUpdate(late, 50.0, 0.0, 2.0, 1000.0);
  // The entry is in force from 1, but the host has its first position at 50. At 10 the line
  // therefore has no place to start from, and at 60 it appears without a new command.
  send(late, "ORVANE_BearingLine", "RNG=100", 1.0);
  at(10.0);
  EXPECT_FALSE(shown(lineUnder(node(late))));
  at(60.0);
  EXPECT_TRUE(shown(lineUnder(node(late))));
  // Removing the key through the dispatcher deletes the host's lines.
  EXPECT_EQ(handler->remove(late, "ORVANE_BearingLine"), 0);
  // The node is gone from the host, not just masked as it is when a line is hidden.
  EXPECT_EQ(lineUnder(node(late)), nullptr);
}
