/*
 * These tests drive a real line edit through its slots, its option actions and its right-click
 * menu, and compare the signals it sends with exact lists. The fixture connects its recorders
 * before a test body runs, so the lists cover the whole test unless the body clears them to look
 * at later signals alone. A new line edit holds an empty text, case sensitive matching and RegExp
 * syntax; expected changes carry these values until a slot or configure replaces them.
 */
#include <functional>
#include <tuple>
#include <vector>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPalette>
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/entitytree/test/EntityTreeTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::EntityFilterLineEdit;
using ::testing::ElementsAre;

namespace {

// The elements follow the parameter order of the changed signal, so a recorded emission compares
// directly with an expected value.
typedef std::tuple<QString, Qt::CaseSensitivity, QRegExp::PatternSyntax> Change;

class EntityFilterLineEditTest : public ::testing::Test
{
protected:
  EntityFilterLineEditTest()
  {
    QObject::connect(&edit, &EntityFilterLineEdit::changed,
      [this](QString filter, Qt::CaseSensitivity caseSensitive, QRegExp::PatternSyntax expression) {
        changes.emplace_back(filter, caseSensitive, expression);
      });
    QObject::connect(&edit, &EntityFilterLineEdit::isValidChanged, [this](bool valid) { validity.push_back(valid); });
  }

  /// The option action with the text.
  QAction* option(const QString& text) const
  {
    // The text has to match in full, mnemonic ampersand included: "&Wildcard" finds its action,
    // "Wildcard" gives null.
    for (QAction* action : edit.actions())
    {
      if (action->text() == text)
        return action;
    }
    return nullptr;
  }

  /// Opens the right-click menu as a right click does and hands it to visit.
  void visitMenu(const std::function<void(QMenu*)>& visit)
  {
    // The event carries the point twice, in the field's own coordinates and in screen coordinates,
    // and both must name the same spot.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), edit.mapToGlobal(QPoint(1, 1)));
    EXPECT_TRUE(kelQtTest::inspectPopupMenu([&]() { QApplication::sendEvent(&edit, &event); }, visit));
  }

  /// Texts and check marks of the right-click menu's entries, with "-" for separators.
  std::vector<std::pair<QString, bool>> menuEntries()
  {
    std::vector<std::pair<QString, bool>> entries;
    visitMenu([&](QMenu* menu) {
      // A separator has no check mark, so it is recorded as "-" with false.
      for (QAction* action : menu->actions())
        entries.emplace_back(action->isSeparator() ? QString("-") : action->text(), action->isChecked());
    });
    return entries;
  }

  EntityFilterLineEdit edit;
  std::vector<Change> changes;
  std::vector<bool> validity;
};

}

TEST_F(EntityFilterLineEditTest, InvalidRegularExpressionIsShownDarkRed)
{
  const QColor defaultText = QPalette().color(QPalette::Text);
  // The group opened by "a(" is not closed, so QRegExp cannot compile it.
  edit.setText("a(");
  EXPECT_FALSE(edit.isValid());
  EXPECT_THAT(validity, ElementsAre(false));
  // A palette keeps one text colour per group, so the error colour has to be set in all three;
  // otherwise it would vanish when the window loses focus or the field is disabled.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    EXPECT_EQ(QColor(145, 0, 0, 255), edit.palette().color(group, QPalette::Text)) << group;

  // Closing the group makes the pattern valid again. That adds one entry to validity and brings
  // the default text colour back.
  edit.setText("a(b)");
  EXPECT_TRUE(edit.isValid());
  EXPECT_THAT(validity, ElementsAre(false, true));
  EXPECT_EQ(defaultText, edit.palette().color(QPalette::Active, QPalette::Text));
  EXPECT_THAT(changes, ElementsAre(Change("a(", Qt::CaseSensitive, QRegExp::RegExp),
                         Change("a(b)", Qt::CaseSensitive, QRegExp::RegExp)));
  EXPECT_TRUE(edit.property("isValid").toBool());
}

TEST_F(EntityFilterLineEditTest, OnlyRegularExpressionsCanBeInvalid)
{
  // The text stays "a(" throughout and just the syntax changes. Wildcards and fixed strings take
  // the parenthesis as an ordinary character, so validity flips at each of the four calls.
  edit.setText("a(");
  edit.wildcard();
  EXPECT_TRUE(edit.isValid());
  edit.regularExpression();
  EXPECT_FALSE(edit.isValid());
  edit.fixedString();
  EXPECT_TRUE(edit.isValid());
  EXPECT_THAT(validity, ElementsAre(false, true, false, true));
}

TEST_F(EntityFilterLineEditTest, OptionSlotsReportEachRealChange)
{
  // The slot toggles, so this first call switches from sensitive to insensitive and the later one
  // switches back. The seven calls give five changes: the first regularExpression() repeats the
  // starting syntax and the second wildcard() repeats the one before it, and neither is reported.
  edit.caseSensitive();
  edit.regularExpression();
  edit.wildcard();
  edit.wildcard();
  edit.fixedString();
  edit.caseSensitive();
  edit.regularExpression();
  EXPECT_THAT(changes, ElementsAre(Change("", Qt::CaseInsensitive, QRegExp::RegExp),
                         Change("", Qt::CaseInsensitive, QRegExp::Wildcard),
                         Change("", Qt::CaseInsensitive, QRegExp::FixedString),
                         Change("", Qt::CaseSensitive, QRegExp::FixedString),
                         Change("", Qt::CaseSensitive, QRegExp::RegExp)));
}

TEST_F(EntityFilterLineEditTest, OptionActionsHaveTheirShortcuts)
{
  const std::pair<const char*, const char*> expected[] = {
    {"Case Sensitive", "Ctrl+S"},
    {"&Regular Expression", "Ctrl+R"},
    {"&Wildcard", "Ctrl+I"},
    {"&Fixed String", "Ctrl+N"},
  };
  ASSERT_EQ(4, edit.actions().size());
  for (const auto& entry : expected)
  {
    QAction* action = option(entry.first);
    ASSERT_NE(nullptr, action) << entry.first;
    EXPECT_EQ(QKeySequence(entry.second), action->shortcut()) << entry.first;
    EXPECT_TRUE(action->isCheckable());
  }
  // Triggering the action takes the same route as the slot: one change with the new syntax, and
  // the case option left alone.
  option("&Wildcard")->trigger();
  EXPECT_THAT(changes, ElementsAre(Change("", Qt::CaseSensitive, QRegExp::Wildcard)));
}

TEST_F(EntityFilterLineEditTest, RegexOnlyModeHidesOptionsAndForcesCaseInsensitiveRegularExpressions)
{
  edit.configure("S*", Qt::CaseSensitive, QRegExp::Wildcard);
  changes.clear();
  // Entering the mode keeps the text "S*" but replaces both options, and reports the two
  // replacements as a single change.
  edit.setRegexOnly(true);
  EXPECT_THAT(changes, ElementsAre(Change("S*", Qt::CaseInsensitive, QRegExp::RegExp)));
  for (QAction* action : edit.actions())
  {
    EXPECT_FALSE(action->isVisible()) << action->text().toStdString();
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
  }

  // While the mode is on, the option slots, a repeated setRegexOnly(true) and a configure with the
  // same text have no effect to report.
  changes.clear();
  edit.caseSensitive();
  edit.wildcard();
  edit.fixedString();
  edit.setRegexOnly(true);
  edit.configure("S*", Qt::CaseSensitive, QRegExp::FixedString);
  EXPECT_TRUE(changes.empty());

  // Leaving the mode makes the actions usable again but does not bring back the earlier options.
  edit.setRegexOnly(false);
  for (QAction* action : edit.actions())
    EXPECT_TRUE(action->isVisible() && action->isEnabled()) << action->text().toStdString();
  // textFilterChanged() reports the current state even when nothing changed, which lets the test
  // read the options held inside.
  edit.textFilterChanged();
  EXPECT_THAT(changes, ElementsAre(Change("S*", Qt::CaseInsensitive, QRegExp::RegExp)));
}

TEST_F(EntityFilterLineEditTest, RegexOnlyConfigureTakesTheTextButNotTheOptions)
{
  edit.setRegexOnly(true);
  changes.clear();
  edit.configure("a(", Qt::CaseSensitive, QRegExp::Wildcard);
  EXPECT_EQ("a(", edit.text());
  // "a(" would be valid as the requested wildcard, so an invalid field proves that the syntax
  // stayed RegExp.
  EXPECT_FALSE(edit.isValid());
  EXPECT_THAT(changes, ElementsAre(Change("a(", Qt::CaseInsensitive, QRegExp::RegExp)));
}

TEST_F(EntityFilterLineEditTest, ConfigureShowsOptionsWithoutReportingThem)
{
  edit.setText("a(");
  changes.clear();
  validity.clear();
  // The text is the same, so no change is sent. The validity still changes, because "a(" is a
  // valid fixed string.
  edit.configure("a(", Qt::CaseInsensitive, QRegExp::FixedString);
  EXPECT_TRUE(changes.empty());
  EXPECT_THAT(validity, ElementsAre(true));

  // A new text is reported by the text change, still with the options held before.
  edit.configure("b(", Qt::CaseSensitive, QRegExp::RegExp);
  EXPECT_THAT(changes, ElementsAre(Change("b(", Qt::CaseInsensitive, QRegExp::FixedString)));
  EXPECT_FALSE(edit.isValid());
  edit.textFilterChanged();
  EXPECT_EQ(Change("b(", Qt::CaseSensitive, QRegExp::RegExp), changes.back());
}

TEST_F(EntityFilterLineEditTest, MenuChecksTheCurrentOptions)
{
  edit.caseSensitive();
  edit.wildcard();
  const auto entries = menuEntries();
  // Six option entries plus at least one editing entry. The check must stop the test here, since
  // the range below reads six elements.
  ASSERT_GE(entries.size(), 7u);
  const std::vector<std::pair<QString, bool>> options(entries.begin(), entries.begin() + 6);
  typedef std::pair<QString, bool> Entry;
  EXPECT_THAT(options, ElementsAre(Entry("Case Sensitive", false), Entry("-", false),
                         Entry("&Regular Expression", false), Entry("&Wildcard", true),
                         Entry("&Fixed String", false), Entry("-", false)));

  // This second toggle turns case sensitivity back on, so entry 0 is now checked and the mark
  // among the syntaxes moves from entry 3 to entry 4.
  edit.caseSensitive();
  edit.fixedString();
  const auto again = menuEntries();
  EXPECT_TRUE(again[0].second);
  EXPECT_FALSE(again[3].second);
  EXPECT_TRUE(again[4].second);
}

TEST_F(EntityFilterLineEditTest, MenuEditingEntriesFollowTheFieldsState)
{
  const auto copyEnabled = [this]() {
    bool enabled = false;
    int found = 0;
    visitMenu([&](QMenu* menu) {
      for (QAction* action : menu->actions())
      {
        // QLineEdit may append the shortcut to the entry's text after a tab, so just the beginning
        // is compared.
        if (action->text().startsWith("&Copy"))
        {
          ++found;
          enabled = action->isEnabled();
        }
      }
    });
    // Without the count, a menu that lacks the entry would look the same as one with the entry
    // disabled.
    EXPECT_EQ(1, found);
    return enabled;
  };
  EXPECT_FALSE(copyEnabled());
  edit.setText("Ship");
  edit.selectAll();
  EXPECT_TRUE(copyEnabled());
  edit.deselect();
  EXPECT_FALSE(copyEnabled());
}
