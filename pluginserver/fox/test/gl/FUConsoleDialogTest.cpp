/*
 * Drives a console dialog through its adding calls and through toolkit messages, then reads the
 * outcome back from the log's text, its per-character styles and the application's registry. The
 * fixture builds the console from a cleared SETTINGS section, so a choice kept by one test cannot
 * silence the next. For messages the tests make loose buttons and name them as sender: a command
 * is sent after the button's check is set, and an update makes the console set the state of that
 * button.
 */
#include <gtest/gtest.h>
#include "pluginserver/fox/FUConsoleDialog.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"

using namespace PIFoxTest;

namespace
{

/// The text of the console's log.
std::string logText(const FUConsoleDialog& console)
{
  const FX::FXString text = console.textArea()->getText();
  return std::string(text.text(), static_cast<size_t>(text.length()));
}

/// The style of the log's character at the position.
int styleAt(const FUConsoleDialog& console, FX::FXint position)
{
  return console.textArea()->getStyle(position);
}

class FUConsoleDialogTest : public testing::Test
{
protected:
  FUConsoleDialogTest()
  {
    // Must come before the console is built, which takes its silencing choices from this section
    // while it is constructed.
    application().reg().deleteSection("SETTINGS");
    console = std::make_unique<FUConsoleDialog>(&proxyWindow(), "Test Console");
    // Added text then leaves the window hidden; the test that wants it shown turns this on again
    // after create().
    console->setShowOnNewText(false);
  }
  std::unique_ptr<FUConsoleDialog> console;
};

TEST_F(FUConsoleDialogTest, WarningsAndErrorsHaveTheirOwnStyles)
{
  console->addText("%s", "plain ");
  console->addWarning("%d ", 7);
  console->addError("%s", "bad");
  EXPECT_EQ(logText(*console), "plain 7 bad");
  // "plain " fills positions 0 to 5 and "7 " positions 6 and 7, so 0, 6 and 8 are where the three
  // styles begin.
  EXPECT_EQ(styleAt(*console, 0), FUConsoleDialog::STYLE_TEXT);
  EXPECT_EQ(styleAt(*console, 6), FUConsoleDialog::STYLE_WARNING);
  EXPECT_EQ(styleAt(*console, 8), FUConsoleDialog::STYLE_ERROR);
}

TEST_F(FUConsoleDialogTest, ARepeatedTextShowsOnceUnlessAnotherCameBetween)
{
  console->addWarning("%s", "again\n");
  console->addWarning("%s", "again\n");
  EXPECT_EQ(logText(*console), "again\n");
  console->addText("%s", "other\n");
  console->addWarning("%s", "again\n");
  EXPECT_EQ(logText(*console), "again\nother\nagain\n");
  // A text with a carriage return never equals the stored form, which has a blank in its place.
  console->addText("%s", "a\rb\n");
  console->addText("%s", "a\rb\n");
  EXPECT_EQ(logText(*console), "again\nother\nagain\na\rb\na\rb\n");
}

TEST_F(FUConsoleDialogTest, SeveritiesFollowTheSilencingChoices)
{
  FX::FXCheckButton warnings(&proxyWindow(), "w");
  warnings.setCheck(TRUE);
  console->handle(&warnings, FXSEL(FX::SEL_COMMAND, FUConsoleDialog::ID_DISABLE_WARNINGS), nullptr);
  EXPECT_TRUE(console->warningsDisabled());
  console->addWarning("%s", "warning\n");
  console->addError("%s", "error\n");
  // Here the severity decides instead of the method: NOTIFY_ERROR is dropped along with warnings,
  // while NOTIFY_ALWAYS, NOTIFY_INFO and plain text pass.
  console->addText(kelNotify::NOTIFY_ERROR, "severe\n", "");
  console->addText(kelNotify::NOTIFY_ALWAYS, "always\n", "");
  console->addText(kelNotify::NOTIFY_INFO, "info\n", "");
  console->addText("%s", "text\n");
  EXPECT_EQ(logText(*console), "always\ninfo\ntext\n");

  FX::FXCheckButton all(&proxyWindow(), "a");
  all.setCheck(TRUE);
  console->handle(&all, FXSEL(FX::SEL_COMMAND, FUConsoleDialog::ID_DISABLE_ALL), nullptr);
  console->addText("%s", "dropped\n");
  console->addText(kelNotify::NOTIFY_ALWAYS, "dropped too\n", "");
  EXPECT_EQ(logText(*console), "always\ninfo\ntext\n");
  // With all text silenced the warnings choice is disabled.
  console->handle(&warnings, FXSEL(FX::SEL_UPDATE, FUConsoleDialog::ID_DISABLE_WARNINGS), nullptr);
  EXPECT_FALSE(warnings.isEnabled());
  // Disabling the button leaves its check alone, so the choice is still there when text is let
  // through again.
  EXPECT_TRUE(warnings.getCheck());
}

TEST_F(FUConsoleDialogTest, TheLogKeepsItsLastThousandLines)
{
  for (int i = 0; i < 1001; ++i)
    console->addText("line %d\n", i);
  EXPECT_EQ(console->textArea()->countLines(0, console->textArea()->getLength()), 1000);
  EXPECT_EQ(logText(*console).substr(0, 7), "line 1\n");
}

TEST_F(FUConsoleDialogTest, ClearIsDisabledOnAnEmptyLogAndForgetsTheLastText)
{
  FX::FXButton clear(&proxyWindow(), "Clear");
  console->handle(&clear, FXSEL(FX::SEL_UPDATE, FUConsoleDialog::ID_CLEAR), nullptr);
  EXPECT_FALSE(clear.isEnabled());
  console->addText("%s", "same\n");
  // The button changes state on an update message and not when the log changes, so the message is
  // sent again.
  console->handle(&clear, FXSEL(FX::SEL_UPDATE, FUConsoleDialog::ID_CLEAR), nullptr);
  EXPECT_TRUE(clear.isEnabled());
  console->handle(&clear, FXSEL(FX::SEL_COMMAND, FUConsoleDialog::ID_CLEAR), nullptr);
  EXPECT_EQ(logText(*console), "");
  // Had clearing kept the last text, this one would be dropped as a repetition and the log would
  // stay empty.
  console->addText("%s", "same\n");
  EXPECT_EQ(logText(*console), "same\n");
}

TEST_F(FUConsoleDialogTest, SilencingChoicesAreKeptUnderTheTitle)
{
  FX::FXCheckButton warnings(&proxyWindow(), "w");
  warnings.setCheck(TRUE);
  console->handle(&warnings, FXSEL(FX::SEL_COMMAND, FUConsoleDialog::ID_DISABLE_WARNINGS), nullptr);
  console.reset();
  // The key is the title with a suffix, and the default of -1 tells a missing entry from a stored
  // 0.
  EXPECT_EQ(application().reg().readIntEntry("SETTINGS", "Test Console_DisableWarn", -1), 1);
  EXPECT_EQ(application().reg().readIntEntry("SETTINGS", "Test Console_DisableAll", -1), 0);
  FUConsoleDialog again(&proxyWindow(), "Test Console");
  EXPECT_TRUE(again.warningsDisabled());
  EXPECT_FALSE(again.allDisabled());
}

TEST_F(FUConsoleDialogTest, ANewTextShowsTheWindowWhenAskedTo)
{
  console->create();
  console->setShowOnNewText(true);
  console->addText("%s", "look\n");
  EXPECT_TRUE(console->shown());
  console->hide();
}

}
