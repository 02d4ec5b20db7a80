#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/test/ActionRegistryTestSupport.h"
#include "testing/QtTestApplication.h"

using kelQt::Action;
using kelQt::ActionRegistry;
using kelQtTest::keys;

namespace {

struct ToolTipCase
{
  const char* toolTip;
  const char* shortcut;
  const char* expected;
};

const ToolTipCase TOOL_TIP_CASES[] = {
  {"Italic<hotkey />", "Ctrl+I", "Italic (Ctrl+I)"},
  {"Italic<hotkey />", "", "Italic"},
  {"Italic", "Ctrl+I", "Italic\n\nHot Key: Ctrl+I"},
  {"Italic", "", "Italic"},
  {"<b>Bold</b><hotkey /> text <hotkey />", "Ctrl+B", "<b>Bold</b> (Ctrl+B) text <hotkey />"},
  {"Case <HOTKEY />", "Ctrl+I", "Case <HOTKEY />\n\nHot Key: Ctrl+I"},
};

}

TEST(ToolTipUpdaterTest, ShowsThePrimaryShortcutAtTheTagOrAtTheEnd)
{
  for (const ToolTipCase& testCase : TOOL_TIP_CASES)
  {
    ActionRegistry registry(nullptr);
    QAction qAction("Command", nullptr);
    qAction.setToolTip(testCase.toolTip);
    if (testCase.shortcut[0] != '\0')
      qAction.setShortcuts(keys({testCase.shortcut, "Ctrl+F12"}));
    registry.registerAction("Edit", "Command", &qAction);
    EXPECT_EQ(testCase.toolTip, qAction.toolTip()) << "rewritten before the event loop ran";

    QCoreApplication::processEvents();

    EXPECT_EQ(testCase.expected, qAction.toolTip()) << testCase.toolTip;
    EXPECT_EQ(testCase.toolTip, qAction.property("OrigTip").toString());
  }
}

TEST(ToolTipUpdaterTest, RewritesFromTheOriginalTipWhenTheShortcutChanges)
{
  ActionRegistry registry(nullptr);
  QAction qAction("Italic", nullptr);
  qAction.setToolTip("Italic<hotkey />");
  qAction.setShortcut(QKeySequence("Ctrl+I"));
  Action* action = registry.registerAction("Format", "Italic", &qAction);
  QCoreApplication::processEvents();
  ASSERT_EQ("Italic (Ctrl+I)", qAction.toolTip());

  action->setHotKeys(keys({"Ctrl+J"}));
  action->setHotKeys(keys({"Ctrl+Shift+J"}));
  QCoreApplication::processEvents();
  EXPECT_EQ("Italic (Ctrl+Shift+J)", qAction.toolTip());

  action->setHotKeys(keys({}));
  QCoreApplication::processEvents();
  EXPECT_EQ("Italic", qAction.toolTip());
}

TEST(ToolTipUpdaterTest, UsesTheTextAsBaseWhenThereIsNoToolTip)
{
  ActionRegistry registry(nullptr);
  QAction named("Save", nullptr);
  named.setShortcut(QKeySequence("Ctrl+S"));
  QAction blank(nullptr);
  blank.setShortcut(QKeySequence("Ctrl+B"));
  registry.registerAction("File", "Save", &named);
  registry.registerAction("File", "Blank", &blank);

  QCoreApplication::processEvents();

  EXPECT_EQ("Save\n\nHot Key: Ctrl+S", named.toolTip());
  EXPECT_EQ("Save", named.property("OrigTip").toString());
  EXPECT_TRUE(blank.toolTip().isEmpty());
  EXPECT_FALSE(blank.property("OrigTip").isValid());
}

TEST(ToolTipUpdaterTest, RemovedCommandIsNotRewritten)
{
  ActionRegistry registry(nullptr);
  QAction qAction("Quit", nullptr);
  qAction.setToolTip("Quit");
  qAction.setShortcut(QKeySequence("Ctrl+Q"));
  registry.registerAction("File", "Quit", &qAction);
  ASSERT_EQ(0, registry.removeAction("Quit"));

  QCoreApplication::processEvents();

  EXPECT_EQ("Quit", qAction.toolTip());
  EXPECT_FALSE(qAction.property("OrigTip").isValid());
}

TEST(ToolTipUpdaterTest, SkipsCommandWhoseQActionWasDestroyed)
{
  ActionRegistry registry(nullptr);
  QAction kept("Kept", nullptr);
  kept.setShortcut(QKeySequence("Ctrl+K"));
  {
    QAction gone("Gone", nullptr);
    gone.setShortcut(QKeySequence("Ctrl+G"));
    registry.registerAction("Edit", "Gone", &gone);
  }
  registry.registerAction("Edit", "Kept", &kept);

  QCoreApplication::processEvents();

  EXPECT_EQ("Kept\n\nHot Key: Ctrl+K", kept.toolTip());
}
