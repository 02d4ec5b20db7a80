// The preference-rule bookmark against a recording rules manager and the host's no-op one: what
// each kind does, its load status in the list text and validity, and its editor.

#include <memory>
#include <sstream>
#include <string>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/KelPrefRuleChange.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "extensions/bookmarks/events/RuleChangeFrame.h"
#include "kelData/NullPrefRulesManager.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

using Orvane::BookmarkEvents::KelPrefRuleChange;
using Orvane::BookmarkEvents::KelPrefRuleSignalProvider;
using Orvane::BookmarkEvents::RuleChangeFrame;
using Ternelo2::BookmarkEvents::BMEvent;

namespace
{

/// Records what the events asked of it; a rule file whose text holds "bad" is not taken whole.
class RecordingRules : public kelData::NullPrefRulesManager
{
public:
  // Logged as "clear", which lets a test check that Load empties the rules before it reads.
  int removeAllRules() override
  {
    calls.push_back("clear");
    return 0;
  }
  // Logs the entire text after "read ", so a file holding "rules" gives "read rules". A result of
  // 0 means taken whole; the 1 for a text with "bad" in it is what brings "Not all rules executed"
  // into the list text.
  int deserializeRules(std::istream& in) override
  {
    std::ostringstream text;
    text << in.rdbuf();
    calls.push_back("read " + text.str());
    return text.str().find("bad") == std::string::npos ? 0 : 1;
  }
  std::vector<std::string> calls;
};

// Makes events on a shared provider and rules manager and logs their redraw requests. Both are
// members, so they outlive the events that the tests hold as locals.
class KelPrefRuleChangeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    QObject::connect(&signals_, &KelPrefRuleSignalProvider::dataExternallyChanged,
      [this](const BMEvent* event) { redrawn_.push_back(event); });
  }

  // setText may announce the event from in here, and the address logged is then that of the local.
  // The missing-file test compares it with the caller's variable, so it relies on the local being
  // built directly in the caller's object.
  KelPrefRuleChange event(const std::string& form, kelData::PrefRulesManager& rules)
  {
    KelPrefRuleChange made(signals_, rules);
    made.setText(form, nullptr);
    return made;
  }
  KelPrefRuleChange event(const std::string& form) { return event(form, rules_); }

  kelTest::ScratchDirectory scratch_;
  KelPrefRuleSignalProvider signals_;
  RecordingRules rules_;
  std::vector<const BMEvent*> redrawn_;
  kelTest::NotifyCapture capture_;
};

}

TEST_F(KelPrefRuleChangeTest, EachKindChangesTheRulesAsItSays)
{
  const std::string file = scratch_.write("good.rul", "rules");
  struct Case
  {
    std::string form;
    std::vector<std::string> calls;
  };
  // Clear names no file. Load is a clear followed by a read, and the calls are compared in that
  // order.
  const std::vector<Case> cases = {
    {"\"\" Clear", {"clear"}},
    {"\"" + file + "\" Append", {"read rules"}},
    {"\"" + file + "\" Load", {"clear", "read rules"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.form);
    // The manager is shared by the cases, so the calls of the previous one must go first.
    rules_.calls.clear();
    KelPrefRuleChange made = event(c.form);
    made.setTimeStamp(kelCore::TimeStamp(2024, kelCore::Seconds(10.0)));
    made.execute(kelCore::TimeStamp(2024, kelCore::Seconds(5.0)), false);
    // The step from 5 s to 11 s crosses the event at 10 s and runs it. The pass at 12 s must add
    // nothing, or the log would hold the calls twice.
    made.execute(kelCore::TimeStamp(2024, kelCore::Seconds(11.0)), false);
    made.execute(kelCore::TimeStamp(2024, kelCore::Seconds(12.0)), false);
    EXPECT_EQ(c.calls, rules_.calls);
    EXPECT_TRUE(made.isEventValid());
  }
}

TEST_F(KelPrefRuleChangeTest, TheListTextShowsTheLoadStatus)
{
  const std::string good = scratch_.write("good.rul", "rules");
  const std::string bad = scratch_.write("bad.rul", "bad rules");
  const std::string gone = scratch_.path() + "/gone.rul";
  kelData::NullPrefRulesManager noRules;
  struct Case
  {
    std::string form;
    kelData::PrefRulesManager* rules;
    std::string text;
    bool valid;
  };
  // Clear ignores its file name, so a path that does not exist does it no harm. The other texts
  // show the name without its directory. With the no-op manager even a good file ends up marked as
  // not fully executed.
  const std::vector<Case> cases = {
    {"\"" + gone + "\" Clear", &rules_, "Clear Rules", true},
    {"\"" + good + "\" Append", &rules_, "Append Rules: good.rul", true},
    {"\"" + good + "\" Load", &rules_, "Load Rules: good.rul", true},
    {"\"" + bad + "\" Append", &rules_, "Append Rules: bad.rul (Not all rules executed)", false},
    {"\"" + good + "\" Load", &noRules, "Load Rules: good.rul (Not all rules executed)", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.form);
    KelPrefRuleChange made = event(c.form, *c.rules);
    // A jump straight onto the event's own time runs it, with no earlier pass needed.
    made.execute(made.timeStamp(), true);
    EXPECT_EQ(c.text, made.userTextString());
    EXPECT_EQ(c.valid, made.isEventValid());
  }
}

TEST_F(KelPrefRuleChangeTest, AMissingFileIsReportedAndMarkedUntilARead)
{
  const std::string file = scratch_.path() + "/later.rul";
  KelPrefRuleChange made = event("\"" + file + "\" Append");
  EXPECT_EQ("Append Rules: later.rul (N/A: File not found)", made.userTextString());
  EXPECT_FALSE(made.isEventValid());
  // The setText inside event() already looked for the file, hence one redraw before any read. The
  // user is not notified at that point.
  EXPECT_EQ(std::vector<const BMEvent*>{&made}, redrawn_);
  EXPECT_TRUE(capture_.messages().empty());

  // Every failed check redraws; a clean read of a fresh event redraws nothing.
  made.setText("\"" + file + "\" Append", nullptr);
  EXPECT_EQ(2u, redrawn_.size());
  // The failed read notifies the user but adds no redraw to the two that came from setting the
  // text.
  made.appendPrefRule(file);
  EXPECT_EQ(2u, redrawn_.size());
  EXPECT_EQ("[PrefRule Bookmarks] Unable to find or load preference rule file: " + file + ": No such file or directory",
            capture_.text());

  scratch_.write("later.rul", "rules");
  made.setText("\"" + file + "\" Append", nullptr);
  EXPECT_FALSE(made.isEventValid()) << "the status stays until the next read";
  made.appendPrefRule(file);
  EXPECT_TRUE(made.isEventValid());
  EXPECT_EQ("Append Rules: later.rul", made.userTextString());
  // One more redraw for the second setText and the clean read together.
  EXPECT_EQ(3u, redrawn_.size());

  // A new event has no failure mark to take off, so its clean read leaves the count at 3.
  KelPrefRuleChange fresh(signals_, rules_);
  fresh.appendPrefRule(file);
  EXPECT_EQ(3u, redrawn_.size());
}

TEST_F(KelPrefRuleChangeTest, TheEditorNeedsAFileForAppendAndLoad)
{
  const std::string file = scratch_.write("good.rul", "rules");
  const KelPrefRuleChange shown = event("\"" + file + "\" Load");
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown.constructFrame(&page, &frameSignals);
  auto* frame = Orvane::BookmarkEvents::frameOf<RuleChangeFrame>(&page);
  ASSERT_NE(nullptr, frame);
  auto* selector = page.findChild<kelQt::FileSelectorWidget*>("filename");
  // constructFrame does not copy the event in: the event says Load with a file, yet the frame
  // starts on Clear with the selector disabled. Clear needs no file, so this state is valid.
  EXPECT_TRUE(page.findChild<QRadioButton*>("clearRules")->isChecked());
  EXPECT_FALSE(selector->isEnabled());
  EXPECT_TRUE(shown.isGuiValid(&page));

  QSignalSpy validity(frame, &RuleChangeFrame::isValidChanged);
  page.findChild<QRadioButton*>("appendRules")->click();
  EXPECT_TRUE(selector->isEnabled());
  // Append without a file name turns the frame invalid, which is announced once, with false as the
  // argument.
  ASSERT_EQ(1, validity.count());
  EXPECT_FALSE(validity.at(0).at(0).toBool());
  page.findChild<QRadioButton*>("loadRules")->click();
  // Load lacks a file just as Append did. Validity has not changed, so there is no second signal.
  EXPECT_EQ(1, validity.count());

  shown.populateFrame(&page);
  EXPECT_EQ(Ternelo2::BookmarkEvents::PREF_RULE_LOAD, frame->changeType());
  EXPECT_EQ(QString::fromStdString(file), frame->filename());
  EXPECT_TRUE(shown.isGuiValid(&page));
  // A number that is none of the three kinds used here leaves the choice on Load.
  frame->setChangeType(7);
  EXPECT_EQ(Ternelo2::BookmarkEvents::PREF_RULE_LOAD, frame->changeType());

  // Gets no text of its own, so both the kind and the file name below must come from the frame.
  KelPrefRuleChange edited(signals_, rules_);
  edited.updateFromFrame(&page);
  EXPECT_EQ("Load Rules: good.rul", edited.userTextString());
  EXPECT_FALSE(edited.isGuiValid(nullptr));
}
