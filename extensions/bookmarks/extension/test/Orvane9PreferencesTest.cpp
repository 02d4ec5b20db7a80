// The importer of the previous version's preference files: each line's
// settings, keywords and values in any case, quotes and comments, refused
// lines with their reports and line numbers, the lines around them applied.

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <QSettings>
#include <gtest/gtest.h>
#include "core/text/LineReader.h"
#include "extensions/bookmarks/extension/Orvane9Preferences.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::BookmarkEvents::Orvane9Preferences;
using Settings = std::map<std::string, std::string>;

// The members build on one another in declaration order: the settings file lies in the scratch
// directory, the model works on that file and the importer on that model. Moving a member up would
// have its initializer use one not yet constructed.
class Orvane9PreferencesTest : public ::testing::Test
{
protected:
  /// Loads the text as a file; the settings it left, as texts.
  Settings load(const std::string& text)
  {
    // A refused line does not change the answer: loadFile gives 0 as long as the file was read to
    // its end, so load() also serves the cases with bad lines.
    EXPECT_EQ(0, importer_->loadFile(scratch_.write("old.prefs", text)));
    Settings written;
    // Every name in the model is collected, so a setting the importer wrote beyond the expected
    // ones fails the comparison too.
    for (const QString& key : settings_->allNames())
      written[key.toStdString()] = settings_->value(key).toString().toStdString();
    return written;
  }

  /// Starts again with empty settings and no reports.
  void reset()
  {
    // The importer refers to the model that the next line replaces, so it goes first.
    importer_.reset();
    settings_ = std::make_unique<kelQt::SettingsModel>(nullptr, file_);
    // The new model works on the same QSettings as the old one, so values of the previous case
    // could still be there without this.
    settings_->clear();
    importer_ = std::make_unique<Orvane9Preferences>(*settings_);
    capture_.clear();
  }

  // The texts in the order they were captured; the tests compare that order as well.
  std::vector<std::string> reports() const
  {
    std::vector<std::string> texts;
    for (const auto& message : capture_.messages())
      texts.push_back(message.text);
    return texts;
  }

  kelTest::ScratchDirectory scratch_;
  QSettings file_{QString::fromStdString(scratch_.path() + "/settings.ini"), QSettings::IniFormat};
  std::unique_ptr<kelQt::SettingsModel> settings_ = std::make_unique<kelQt::SettingsModel>(nullptr, file_);
  std::unique_ptr<Orvane9Preferences> importer_ = std::make_unique<Orvane9Preferences>(*settings_);
  kelTest::NotifyCapture capture_;
};

TEST_F(Orvane9PreferencesTest, EachCommandWritesItsSettings)
{
  // The Hide commands are stored inverted under a Show name: HideMenuBar 0 gives Show Menu Bar
  // true. Commands that write a unit or time format under Units/HUD also turn Mirror Global off.
  // The last rows cover the splitting: a closing quote ends a word without a space after it, //
  // starts a comment directly behind a value, and a trailing carriage return is ignored.
  const struct
  {
    const char* line;
    Settings settings;
  } cases[] = {
    {"orvane cornerlogo off", {{"HUD/Show Logos", "false"}}},
    {"ORVANE ShowClassification on", {{"HUD/Show Classification", "true"}}},
    {"ORVANE ViewCompass 1", {{"HUD/Show Compass", "true"}}},
    {"ORVANE WindCompass FALSE", {{"HUD/Show Wind Vane", "false"}}},
    {"ORVANE HideMenuBar 0", {{"Main Window/Display/Show Menu Bar", "true"}}},
    {"ORVANE HideToolBar TRUE", {{"Main Window/Display/Show Tool Bar", "false"}}},
    {"ORVANE HideStatusBar on", {{"Main Window/Display/Show Status Bar", "false"}}},
    {"ORVANE HideAllBars on", {{"Private/BookmarkEvents/Show All Bars", "false"}}},
    {"ORVANE GenericDataOverlay on", {{"HUD/Show Scenario Generic Data", "true"}}},
    {"ORVANE Underwater off", {{"Ocean Model/Model", "0"}}},
    {"ORVANE Underwater on", {{"Ocean Model/Model", "1"}}},
    {"ORVANE FullTime DTG", {{"Units/HUD/Mirror Global", "false"}, {"Units/HUD/Time Format", "4"}}},
    {"ORVANE FullTime MoNtH", {{"Units/HUD/Mirror Global", "false"}, {"Units/HUD/Time Format", "5"}}},
    {"ORVANE FullTime seconds", {{"Units/HUD/Mirror Global", "false"}, {"Units/HUD/Time Format", "1"}}},
    {"ORVANE LLAFormat dms", {{"Units/HUD/Mirror Global", "false"}, {"Units/HUD/Geodetic Units", "13"}}},
    {"WorldManager overlayformat timesmall", {{"HUD/Status Mode", "2"}}},
    {"worldmanager OverlayFormat TimeLLA", {{"HUD/Status Mode", "4"}}},
    {"WorldManager Precision +3", {{"Units/HUD/Mirror Global", "false"}, {"Units/HUD/Time Precision", "3"}}},
    {"WorldManager Precision 16", {{"Units/HUD/Mirror Global", "false"}, {"Units/HUD/Time Precision", "16"}}},
    {"WorldManager FrameRate on", {{"HUD/Frame Rate", "1"}}},
    {"ORVANE CornerLogo 'ON'", {{"HUD/Show Logos", "true"}}},
    {"ORVANE CornerLogo \"off\"", {{"HUD/Show Logos", "false"}}},
    {"ORVANE \"CornerLogo\"ON", {{"HUD/Show Logos", "true"}}},
    {"ORVANE CornerLogo on # shown", {{"HUD/Show Logos", "true"}}},
    {"ORVANE CornerLogo on// shown", {{"HUD/Show Logos", "true"}}},
    {"ORVANE CornerLogo on\r", {{"HUD/Show Logos", "true"}}},
  };
  for (const auto& entry : cases)
  {
    // Without this, the settings of the rows before would add up and the whole-map comparison
    // would fail from the second row on.
    reset();
    EXPECT_EQ(entry.settings, load(entry.line + std::string("\n"))) << entry.line;
    EXPECT_TRUE(reports().empty()) << entry.line;
  }
}

TEST_F(Orvane9PreferencesTest, TheOceanKeepsAChosenModelAndOpacity)
{
  // Turning the ocean on changes just what hides it. Model 2 is already a chosen model and stays,
  // while its opacity of 100 comes down to 70; model 0 becomes 1, and an opacity of 50 is kept.
  const struct
  {
    int model, opacity;
    Settings settings;
  } cases[] = {
    {2, 100, {{"Ocean Model/Model", "2"}, {"Ocean Model/Opacity", "70"}}},
    {0, 50, {{"Ocean Model/Model", "1"}, {"Ocean Model/Opacity", "50"}}},
  };
  for (const auto& entry : cases)
  {
    reset();
    // The starting values have to follow reset(), which clears the model.
    settings_->setValue("Ocean Model/Model", entry.model);
    settings_->setValue("Ocean Model/Opacity", entry.opacity);
    EXPECT_EQ(entry.settings, load("ORVANE Underwater ON\n")) << entry.model << " " << entry.opacity;
  }
}

TEST_F(Orvane9PreferencesTest, RefusedLinesAreReportedWithTheirNumbersAndTheOthersApplied)
{
  // A refused value or a surplus word gives the same report twice, a lone command word gives a
  // token count report first, and an unknown first word gives a single report. Precision ends at
  // 16, which the accepted cases hold, so 17 is the first value refused above; a sign of minus, a
  // fraction and a hexadecimal form are refused as well.
  const struct
  {
    const char* line;
    std::vector<std::string> reports;
  } cases[] = {
    {"ORVANE CornerLogo maybe", {"Command \"ORVANE\" on line 2 is invalid", "Command \"ORVANE\" on line 2 is invalid"}},
    {"ORVANE CornerLogo on extra",
      {"Command \"ORVANE\" on line 2 is invalid", "Command \"ORVANE\" on line 2 is invalid"}},
    {"ORVANE", {"Invalid number of tokens on line 2", "Command \"ORVANE\" on line 2 is invalid"}},
    {"Desktop CornerLogo on", {"Unsupported command \"Desktop\" on line 2"}},
    {"ORVANE Sparkle on", {"Unsupported command \"Sparkle\" on line 2", "Command \"ORVANE\" on line 2 is invalid"}},
    {"ORVANE CornerLogo \"#on\"",
      {"Command \"ORVANE\" on line 2 is invalid", "Command \"ORVANE\" on line 2 is invalid"}},
    {"WorldManager Precision 17",
      {"Command \"WorldManager\" on line 2 is invalid", "Command \"WorldManager\" on line 2 is invalid"}},
    {"WorldManager Precision -1",
      {"Command \"WorldManager\" on line 2 is invalid", "Command \"WorldManager\" on line 2 is invalid"}},
    {"WorldManager Precision 2.5",
      {"Command \"WorldManager\" on line 2 is invalid", "Command \"WorldManager\" on line 2 is invalid"}},
    {"WorldManager Precision 0x3",
      {"Command \"WorldManager\" on line 2 is invalid", "Command \"WorldManager\" on line 2 is invalid"}},
    {"ORVANE FullTime fortnight",
      {"Command \"ORVANE\" on line 2 is invalid", "Command \"ORVANE\" on line 2 is invalid"}},
  };
  for (const auto& entry : cases)
  {
    reset();
    const Settings written =
      load("ORVANE ViewCompass on\n" + std::string(entry.line) + "\nORVANE WindCompass on\n");
    // The first setting shows that a refusal undoes nothing, the second that reading goes on after
    // it.
    EXPECT_EQ((Settings{{"HUD/Show Compass", "true"}, {"HUD/Show Wind Vane", "true"}}), written) << entry.line;
    EXPECT_EQ(entry.reports, reports()) << entry.line;
  }
}

TEST_F(Orvane9PreferencesTest, BlankAndCommentLinesCountForTheLineNumbers)
{
  load("# an old file\n\n   \n// more\nORVANE\n");
  EXPECT_EQ((std::vector<std::string>{"Invalid number of tokens on line 5", "Command \"ORVANE\" on line 5 is invalid"}),
    reports());
}

TEST_F(Orvane9PreferencesTest, ALineLongerThanTheBoundStopsTheReadingWithItsNumber)
{
  // The two characters of the mark and the filler make exactly MAX_LINE_LENGTH bytes, so one more
  // x in the last case passes the bound. The CR LF case shows that the carriage return is not
  // counted.
  const std::string comment = "# " + std::string(kelCore::MAX_LINE_LENGTH - 2, 'x');
  const struct
  {
    const char* what;
    std::string text;
    int answer;
    Settings written;
    // A leading % stands for the path of the file, which is known once the scratch file is
    // written.
    std::vector<std::string> reports;
  } cases[] = {
    {"a line of the bound", "ORVANE ViewCompass on\n" + comment + "\nORVANE WindCompass on\n", 0,
     {{"HUD/Show Compass", "true"}, {"HUD/Show Wind Vane", "true"}}, {}},
    {"a line of the bound ending in CR LF", "ORVANE ViewCompass on\r\n" + comment + "\r\nORVANE WindCompass on\r\n", 0,
     {{"HUD/Show Compass", "true"}, {"HUD/Show Wind Vane", "true"}}, {}},
    {"a line a byte past the bound", "ORVANE ViewCompass on\n" + comment + "x\nORVANE WindCompass on\n", 1,
     {{"HUD/Show Compass", "true"}}, {"%: Line 2 is longer than 1048576 bytes; the rest of the file is not read"}},
  };
  for (const auto& row : cases)
  {
    reset();
    const std::string path = scratch_.write("long.prefs", row.text);
    // load() is not used here because it expects the answer 0, and the overlong line gives 1.
    EXPECT_EQ(row.answer, importer_->loadFile(path)) << row.what;
    Settings written;
    for (const QString& key : settings_->allNames())
      written[key.toStdString()] = settings_->value(key).toString().toStdString();
    // In the overlong case the setting before the long line stays applied and the one after it is
    // missing.
    EXPECT_EQ(row.written, written) << row.what;
    std::vector<std::string> expected;
    // The report is taken by value since replace() changes it; the one character replaced is the %
    // in front.
    for (std::string report : row.reports)
      expected.push_back(report.replace(0, 1, path));
    EXPECT_EQ(expected, reports()) << row.what;
  }
}

TEST_F(Orvane9PreferencesTest, AMissingFileIsRefusedAndAnEmptyOneRead)
{
  EXPECT_EQ(1, importer_->loadFile(scratch_.path() + "/missing.prefs"));
  EXPECT_TRUE(load("").empty());
  // There is no reset between the two loads, so this also holds for the missing file: loadFile
  // answers 1 for it without a report.
  EXPECT_TRUE(reports().empty());
}

}
