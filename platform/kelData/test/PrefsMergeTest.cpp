/*
 * Checks how preference messages are merged, cleared and edited. An update either merges the
 * fields it has set or, with the last argument true, clears those fields in the target. An edit
 * takes the difference between a before and an after message and carries it to one or two targets.
 * mergePrefs replaces lists instead of appending to them, and mergeChangesPrefs tells whether such
 * a merge would alter the message. Whether a field is present counts throughout, not just its
 * value.
 */
#include <string>
#include <vector>
#include <functional>
#include <gtest/gtest.h>
#include <google/protobuf/util/message_differencer.h>
#include "kelData/PrefsMerge.h"
#include "kelData/kelData.pb.h"

namespace {

TEST(PrefsMergeTest, UpdateMergesSetFieldsAndClearRemovesNamedOnes)
{
  kelData::PlatformPrefs prefs;
  prefs.mutable_commonprefs()->set_name("p");
  prefs.mutable_commonprefs()->set_color(0x11111111);
  prefs.set_dynamicscale(true);

  kelData::PlatformPrefs update;
  update.mutable_commonprefs()->set_color(0x22222222);
  kelData::applyPrefsUpdate(prefs, update, false);
  EXPECT_EQ(0x22222222u, prefs.commonprefs().color());
  EXPECT_EQ("p", prefs.commonprefs().name());

  // The same update now serves as a list of fields to clear: it has color set, so color goes,
  // while name, which it leaves unset, stays.
  kelData::applyPrefsUpdate(prefs, update, true);
  EXPECT_FALSE(prefs.commonprefs().has_color());
  EXPECT_EQ("p", prefs.commonprefs().name());
  EXPECT_TRUE(prefs.dynamicscale());

  // A named sub-message that names nothing inside clears as a whole.
  kelData::PlatformPrefs whole;
  // The mutable call alone makes the sub-message present, though nothing inside it is set.
  whole.mutable_commonprefs();
  kelData::applyPrefsUpdate(prefs, whole, true);
  EXPECT_FALSE(prefs.has_commonprefs());
  EXPECT_TRUE(prefs.dynamicscale());
}

TEST(PrefsMergeTest, EditCarriesOnlyWhatChanged)
{
  kelData::PlatformPrefs before;
  before.mutable_commonprefs()->set_color(0xFF0000FF);  // from a command, say
  before.mutable_commonprefs()->set_name("p");
  before.set_dynamicscale(true);
  kelData::PlatformPrefs after = before;
  after.mutable_commonprefs()->set_name("q");
  after.clear_dynamicscale();
  after.mutable_trackprefs()->set_linewidth(4.0);

  // The target lacks the color that before and after share, and has an icon that neither knows, so
  // copying after over it would fail the checks below.
  kelData::PlatformPrefs target;
  target.mutable_commonprefs()->set_name("p");
  target.set_dynamicscale(true);
  target.set_icon("kept");
  kelData::applyPrefsEdit(target, before, after);

  EXPECT_EQ("q", target.commonprefs().name());
  // The color is equal in before and after, so it is no part of the edit and must not appear here.
  EXPECT_FALSE(target.commonprefs().has_color());
  // A field set in before and absent in after is cleared in the target, not set to false.
  EXPECT_FALSE(target.has_dynamicscale());
  EXPECT_EQ(4.0, target.trackprefs().linewidth());
  EXPECT_EQ("kept", target.icon());
}

TEST(PrefsMergeTest, AnEditOfTwoTargetsComparesListsElementByElement)
{
  kelData::PlatformPrefs before;
  before.add_gogfile("a.gog");
  before.add_gogfile("b.gog");
  before.mutable_commonprefs()->set_datalimittime(5.0);
  // Here after is the list the edited message holds, and expected is what both targets must end
  // with. An unchanged list leaves "own.gog" alone although it differs from before. A difference
  // in one element or in length replaces the whole list, so changing b to c gives a and c, with
  // "own.gog" gone.
  const struct
  {
    const char* what;
    std::vector<std::string> after;
    std::vector<std::string> expected;
  } cases[] = {
    {"unchanged", {"a.gog", "b.gog"}, {"own.gog"}},
    {"one element changed", {"a.gog", "c.gog"}, {"a.gog", "c.gog"}},
    {"shorter", {"a.gog"}, {"a.gog"}},
    {"emptied", {}, {}},
  };
  for (const auto& row : cases)
  {
    kelData::PlatformPrefs after = before;
    after.clear_gogfile();
    for (const std::string& file : row.after)
      after.add_gogfile(file);
    // The limit goes from 5 to 7 in each row, so even the row with an unchanged list has an edit
    // to carry to both targets.
    after.mutable_commonprefs()->set_datalimittime(7.0);
    kelData::PlatformPrefs own;
    own.add_gogfile("own.gog");
    kelData::PlatformPrefs effective = own;
    // Only one target gets the icon, which shows at the end that the edit changes each target in
    // place and does not copy one over the other.
    effective.set_icon("effective only");
    kelData::applyPrefsEdit(own, effective, before, after);
    for (const kelData::PlatformPrefs* target : {&own, &effective})
    {
      EXPECT_EQ(row.expected, std::vector<std::string>(target->gogfile().begin(), target->gogfile().end())) << row.what;
      EXPECT_EQ(7.0, target->commonprefs().datalimittime()) << row.what;
    }
    EXPECT_EQ("effective only", effective.icon());
    EXPECT_FALSE(own.has_icon());
  }
}

TEST(PrefsMergeTest, AMergeChangesPrefsExactlyWhenTheMergedMessageDiffers)
{
  using Prefs = kelData::PlatformPrefs;
  // These values are chosen for their presence: trackprefs is there but empty, and dynamicscale is
  // explicitly false. Setting either again is no change, while setting an icon to its empty
  // default is one, because the prefs have no icon.
  Prefs prefs;
  prefs.mutable_commonprefs()->set_name("p");
  prefs.mutable_commonprefs()->set_color(0xFF0000FF);
  prefs.mutable_trackprefs();
  prefs.set_dynamicscale(false);
  const struct
  {
    const char* what;
    // The prefs come in as a parameter so that a row can copy them as they are when it runs,
    // including the list elements added after the table.
    std::function<void(Prefs& update, const Prefs& prefs)> update;
    bool changes;
  } cases[] = {
    {"nothing set", [](Prefs&, const Prefs&) {}, false},
    {"the same values", [](Prefs& u, const Prefs& p) { u = p; }, false},
    {"an equal nested value", [](Prefs& u, const Prefs&) { u.mutable_commonprefs()->set_name("p"); }, false},
    {"an equal false", [](Prefs& u, const Prefs&) { u.set_dynamicscale(false); }, false},
    {"an empty sub-message the prefs have", [](Prefs& u, const Prefs&) { u.mutable_trackprefs(); }, false},
    {"another nested value", [](Prefs& u, const Prefs&) { u.mutable_commonprefs()->set_name("q"); }, true},
    {"a default value the prefs lack", [](Prefs& u, const Prefs&) { u.set_icon(""); }, true},
    {"an empty sub-message the prefs lack", [](Prefs& u, const Prefs&) { u.mutable_orientationoffset(); }, true},
    {"a list element", [](Prefs& u, const Prefs&) { u.add_gogfile("a.gog"); }, true},
    {"the same list", [](Prefs& u, const Prefs&) { u.add_gogfile("b.gog"); u.add_gogfile("c.gog"); }, false},
    {"the list in another order", [](Prefs& u, const Prefs&) { u.add_gogfile("c.gog"); u.add_gogfile("b.gog"); }, true},
    {"a value deep down", [](Prefs& u, const Prefs&) { u.mutable_trackprefs()->set_linewidth(2.0); }, true},
  };
  prefs.add_gogfile("b.gog");
  prefs.add_gogfile("c.gog");
  for (const auto& row : cases)
  {
    Prefs update;
    row.update(update, prefs);
    // The merge works on a copy, so each row starts from the same prefs and the original remains
    // for the comparison.
    Prefs merged = prefs;
    kelData::mergePrefs(merged, update);
    // The prediction and the real merge are held to the same expected value, so the two functions
    // cannot drift apart without a failure.
    EXPECT_EQ(row.changes, kelData::mergeChangesPrefs(prefs, update)) << row.what;
    EXPECT_EQ(row.changes, !google::protobuf::util::MessageDifferencer::Equals(prefs, merged)) << row.what;
  }
  // A list equal to the one held changes nothing at any depth; another list does.
  kelData::PlatformCommand command;
  *command.mutable_updateprefs() = prefs;
  // Merging a command into itself would double the nested list if lists were appended; since they
  // are replaced, nothing changes.
  EXPECT_FALSE(kelData::mergeChangesPrefs(command, command));
  kelData::PlatformCommand other = command;
  other.mutable_updateprefs()->add_gogfile("d.gog");
  EXPECT_TRUE(kelData::mergeChangesPrefs(command, other));
}

TEST(PrefsMergeTest, AMergeSetsWhatTheUpdateHoldsAndReplacesItsListsOnce)
{
  kelData::PlatformPrefs prefs;
  prefs.mutable_commonprefs()->set_name("p");
  prefs.mutable_commonprefs()->set_color(0x11111111);
  prefs.add_gogfile("own.gog");
  prefs.set_icon("kept");
  // The command holds the same starting values one level down, so the same update can be checked
  // on a nested list later.
  kelData::PlatformCommand command;
  *command.mutable_updateprefs() = prefs;

  kelData::PlatformPrefs update;
  update.mutable_commonprefs()->set_color(0x22222222);
  update.add_gogfile("a.gog");
  update.add_gogfile("b.gog");
  update.set_dynamicscale(false);
  // The second round shows that repeating a merge is harmless. Protobuf's own MergeFrom appends,
  // which would give own, a, b after one round and own, a, b, a, b after two; here both rounds
  // must give a, b.
  for (int merges = 1; merges <= 2; ++merges)
  {
    kelData::mergePrefs(prefs, update);
    EXPECT_EQ("p", prefs.commonprefs().name()) << merges;
    EXPECT_EQ(0x22222222u, prefs.commonprefs().color()) << merges;
    EXPECT_EQ((std::vector<std::string>{"a.gog", "b.gog"}),
      std::vector<std::string>(prefs.gogfile().begin(), prefs.gogfile().end())) << merges;
    // The update sets false, which an unset bool would also read as, so the check asks for
    // presence.
    EXPECT_TRUE(prefs.has_dynamicscale()) << merges;
    EXPECT_EQ("kept", prefs.icon()) << merges;
  }
  // An update without list elements keeps the lists; lists inside sub-messages are replaced too.
  kelData::mergePrefs(prefs, kelData::PlatformPrefs());
  EXPECT_EQ(2, prefs.gogfile_size());
  kelData::PlatformCommand commandUpdate;
  *commandUpdate.mutable_updateprefs() = update;
  kelData::mergePrefs(command, commandUpdate);
  kelData::mergePrefs(command, commandUpdate);
  EXPECT_EQ((std::vector<std::string>{"a.gog", "b.gog"}),
    std::vector<std::string>(command.updateprefs().gogfile().begin(), command.updateprefs().gogfile().end()));
}

}
