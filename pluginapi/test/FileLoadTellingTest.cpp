/*
 * Checks the title, text and shape of the message shown after files were loaded. A table runs
 * through the four combinations of files with errors and files with warnings, and a last check
 * covers appended files.
 */
#include <gtest/gtest.h>
#include "pluginapi/FileLoadTelling.h"

namespace {

using ZADezuri::FileLoadTelling;

// Files that all loaded are each named only in the list of their own outcome.
TEST(FileLoadTellingTest, FilesThatLoadedAreEachNamedUnderTheirOwnOutcome)
{
  const std::string errors = "Opened files with errors: bad.asi\nThe errors are in the console: View > Console.";
  const std::string warnings = "Opened files with warnings: cut.asi\nThe warnings are in the console: View > Console.";
  const struct
  {
    const char* withErrors;
    const char* withWarnings;
    std::string title;
    std::string text;
  } cases[] = {
    {"", "", "File Loaded", "Successfully opened files: bad.asi, clean.asi, cut.asi"},
    {"bad.asi", "", "File Loaded With Errors", errors},
    {"", "cut.asi", "File Loaded With Warnings", warnings},
    {"bad.asi", "cut.asi", "File Loaded With Errors", errors + "\n" + warnings},
  };
  // The full file list appears only when both outcome lists are empty. With both filled, the title
  // speaks of errors and the error lines come before the warning lines.
  for (const auto& c : cases)
  {
    const FileLoadTelling told = FileLoadTelling::loaded("bad.asi, clean.asi, cut.asi", c.withErrors, c.withWarnings, false);
    EXPECT_EQ(c.title, told.title) << c.withErrors << "|" << c.withWarnings;
    EXPECT_EQ(c.text, told.text) << c.withErrors << "|" << c.withWarnings;
    EXPECT_EQ(FileLoadTelling::TOAST, told.shape);
  }
  // Passing true as the last argument changes "Opened" to "Appended" in both sentences, while the
  // general list "all" does not show up.
  EXPECT_EQ("Appended files with errors: bad.asi\nThe errors are in the console: View > Console.\nAppended files with "
            "warnings: cut.asi\nThe warnings are in the console: View > Console.",
    FileLoadTelling::loaded("all", "bad.asi", "cut.asi", true).text);
}

}
