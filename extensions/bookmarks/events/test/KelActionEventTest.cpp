// The execute-action bookmark against a real action registry, and its editor.

#include <memory>
#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include "extensions/bookmarks/events/ExecuteActionWidget.h"
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/KelActionEvent.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/QtTestApplication.h"

using Orvane::BookmarkEvents::ExecuteActionWidget;
using Orvane::BookmarkEvents::KelActionEvent;

namespace
{

// Holds a registry with three actions and one alias. Each action notes its own name when
// triggered, so tests can see which one really ran.
class KelActionEventTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    for (const char* name : {"Zoom In", "Center", "Play Forward"})
    {
      auto* action = new QAction(name, &owner_);
      // The lambda copies only the pointer, which stays good because the names are string
      // literals.
      QObject::connect(action, &QAction::triggered, [this, name] { triggered_.push_back(name); });
      registry_.registerAction("View", name, action);
    }
    // A second name for Center. It is found like a registered name, but running it records
    // "Center".
    registry_.registerAlias("Center", "Centre");
  }

  // Builds an event through its text form, the name in quotes so that one with a space, or an
  // empty one, is still a single field.
  KelActionEvent named(const std::string& name)
  {
    KelActionEvent event(registry_);
    event.setText("\"" + name + "\"", nullptr);
    return event;
  }

  // Null until an event has built its editor in page_.
  QComboBox* box() const { return page_.findChild<QComboBox*>("comboBox"); }

  QObject owner_;
  kelQt::ActionRegistry registry_{nullptr};
  std::vector<std::string> triggered_;
  Ternelo2::BookmarkEvents::FrameSignalProvider signals_;
  QWidget page_;
};

}

TEST_F(KelActionEventTest, TextsAndValidityFollowTheRegistry)
{
  struct Case
  {
    std::string name;
    std::string text;
    bool valid;
  };
  // Names match by exact case, and an alias is valid but is shown as written. The empty name
  // leaves two spaces in the text: one after the colon and one before the bracket.
  const std::vector<Case> cases = {
    {"Zoom In", "Execute: Zoom In", true},
    {"Centre", "Execute: Centre", true},
    {"zoom in", "Execute: zoom in (Action does not exist)", false},
    {"", "Execute:  (Action does not exist)", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KelActionEvent event = named(c.name);
    EXPECT_EQ(c.text, event.userTextString());
    EXPECT_EQ(c.valid, event.isEventValid());
  }
}

TEST_F(KelActionEventTest, RunsTheActionOnceAndAgainAfterAJumpBack)
{
  KelActionEvent event = named("Centre");
  // The event is due at second 10. Second 5 is too early, second 10 itself runs it, and second 11
  // does not repeat it. Going back to second 2 arms it again, so second 12 gives the second run.
  event.setTimeStamp(kelCore::TimeStamp(2020, 10.0));
  event.execute(kelCore::TimeStamp(2020, 5.0), false);
  EXPECT_TRUE(triggered_.empty());
  event.execute(kelCore::TimeStamp(2020, 10.0), false);
  event.execute(kelCore::TimeStamp(2020, 11.0), false);
  EXPECT_EQ(std::vector<std::string>{"Center"}, triggered_);
  event.execute(kelCore::TimeStamp(2020, 2.0), true);
  event.execute(kelCore::TimeStamp(2020, 12.0), true);
  EXPECT_EQ((std::vector<std::string>{"Center", "Center"}), triggered_);

  KelActionEvent missing = named("No Such Action");
  // An unknown name runs nothing, so the count stays at the two runs above.
  missing.execute(kelCore::TimeStamp(2020, 12.0), true);
  EXPECT_EQ(2u, triggered_.size());
}

TEST_F(KelActionEventTest, TheEditorListsTheActionsSortedAndStartsEmpty)
{
  const KelActionEvent event = named("Zoom In");
  event.constructFrame(&page_, &signals_);
  ASSERT_NE(nullptr, Orvane::BookmarkEvents::frameOf<ExecuteActionWidget>(&page_));
  QComboBox* combo = box();
  ASSERT_NE(nullptr, combo);
  QStringList items;
  for (int i = 0; i < combo->count(); ++i)
    items.append(combo->itemText(i));
  // Sorted, although Zoom In was registered first; the alias Centre is not listed.
  EXPECT_EQ((QStringList{"Center", "Play Forward", "Zoom In"}), items);
  EXPECT_EQ(-1, combo->currentIndex());
  // The check looks at the page, not at the event: the event names a registered action, but
  // nothing has been entered yet.
  EXPECT_FALSE(event.isGuiValid(&page_));

  const KelActionEvent empty = named("");
  empty.populateFrame(&page_);
  EXPECT_TRUE(combo->currentText().isEmpty());
  EXPECT_FALSE(event.isGuiValid(&page_));

  event.populateFrame(&page_);
  // Zoom In is the third item of the sorted list.
  EXPECT_EQ(2, combo->currentIndex());
  KelActionEvent edited = named("");
  edited.updateFromFrame(&page_);
  EXPECT_EQ("Execute: Zoom In", edited.userTextString());
  // Without a page there is nothing to check, and the answer is false even though the event has a
  // valid name.
  EXPECT_FALSE(edited.isGuiValid(nullptr));
}

TEST_F(KelActionEventTest, ANameOfAnotherCaseIsTypedTextInRed)
{
  const KelActionEvent event = named("zoom in");
  event.constructFrame(&page_, &signals_);
  event.populateFrame(&page_);
  // If case were ignored, this would select item 2; instead the name is kept as free text and
  // styled as unknown.
  EXPECT_EQ(-1, box()->currentIndex());
  EXPECT_EQ("zoom in", box()->currentText());
  EXPECT_EQ(Orvane::BookmarkEvents::INVALID_ACTION_COMBO_STYLE, box()->styleSheet());
  // An unregistered name may still be stored.
  EXPECT_TRUE(event.isGuiValid(&page_));
}

TEST_F(KelActionEventTest, ValidityChangesAreReportedOnlyWhenTheyChange)
{
  const KelActionEvent event = named("");
  event.constructFrame(&page_, &signals_);
  auto* widget = Orvane::BookmarkEvents::frameOf<ExecuteActionWidget>(&page_);
  // Both spies start after construction, when the empty editor already counts as invalid, so only
  // the typing below is recorded.
  QSignalSpy validity(widget, &ExecuteActionWidget::isValidChanged);
  QSignalSpy edits(&signals_, &Ternelo2::BookmarkEvents::FrameSignalProvider::guiChanged);
  // Registered name, unregistered beginning, alias: validity flips at each step, giving true,
  // false, true.
  for (const char* typed : {"Center", "Cent", "Centre"})
    box()->setEditText(typed);
  ASSERT_EQ(3, validity.count());
  EXPECT_TRUE(validity.at(0).at(0).toBool());
  EXPECT_FALSE(validity.at(1).at(0).toBool());
  EXPECT_TRUE(validity.at(2).at(0).toBool());
  EXPECT_TRUE(box()->styleSheet().isEmpty());
  // Unregistered names after the registered one: one change, then nothing more.
  for (const char* typed : {"Nothing", "Nothing else", "Nothing more"})
    box()->setEditText(typed);
  // Only "Nothing" flips the validity; the two names after it are also unknown and add no signal.
  ASSERT_EQ(4, validity.count());
  EXPECT_FALSE(validity.at(3).at(0).toBool());
  EXPECT_EQ(Orvane::BookmarkEvents::INVALID_ACTION_COMBO_STYLE, box()->styleSheet());
  // Typing alone is no edit.
  EXPECT_EQ(0, edits.count());
}
