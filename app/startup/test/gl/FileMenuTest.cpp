// The staged program's File menu as a user works it: Open, Append, Export, Export Directory and
// Re-Export Directory are there with their hot keys, Open loads a sample through the reader
// plug-in once it has registered its file types, Append adds a second scenario, Export writes the
// typed file through the delegate of its extension, and Export Directory writes "<directory>/<name>.asi"
// through the zip filter's delegate; the scenario takes each written name. Re-Export Directory writes
// there again. A Kepler file appends to a scenario of any year; a clean element set file opens without a warning. A
// file that does not load is told in a box that names it and says why. The master playlist that media timing wrote
// opens through Open as well; one that no longer loads is told in the box, which quotes the reasons that the console
// keeps too. A scenario read with
// errors is announced as opened with errors, one cut short as opened with warnings, one saved as Latin-1 as opened
// with a warning of its first line that is not UTF-8, and the announcement says where to read them; a GPX file with
// a route as opened with warnings that name what was left out, one with elements that are not read as opened, and
// one of which no fix is read is refused in a box that says why. A scenario opened while the Scenario Editor's Point
// Editor shows a platform of another is announced as opened, and the Point Editor then shows nothing of the scenario
// gone, and a platform of the new one once it is clicked.
// Every road of opening (Open, the reader's Import and Append, the command line) tells a file saved as UTF-16 or
// without its Version line in such a box, which says so, and a file with a bad line as opened with errors. A FIFO
// named on the command line or typed in Open is refused at once, in a box that names it. An append of a file whose
// times count from another reference year than the scenario's is refused in a box that gives that reason alone, by
// File > Append and by the reader's Append, and the scenario stays as it was.

#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <chrono>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "testing/ElementSets.h"
#include "testing/HeldFifo.h"
#include "testing/MediaSynchronisation.h"

using startupTest::StagedProgram;

namespace {

// Where the File menu's driver exports the scenario: into this folder of the home, and to this name with ".zip".
std::string exportFolder(StagedProgram& program)
{
  return program.home().path() + "/run.2";
}

// Starts the program with the File menu's driver, which opens the sample, appends the file given and exports the
// scenario (exportFolder); returns the driver's report once it says it is done, and fails the test where it does not.
std::string openAppendAndExport(StagedProgram& program, const std::string& appended)
{
  const std::string report = program.home().path() + "/file-menu.txt";
  QDir().mkpath(QString::fromStdString(exportFolder(program)));
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", SAMPLES_DIR "/coastal-watch.asi");
  program.setEnvironment("ORVANE_FILE_MENU_APPEND", appended);
  program.setEnvironment("ORVANE_FILE_MENU_EXPORT", exportFolder(program));
  auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
  const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  EXPECT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  return text;
}

// Starts the program on the sample of a coastal watch with the File menu's driver, which shows its freighter of 31
// points in the Point Editor (and types `cell` into the second cell of its first row, where not empty, not applied),
// then opens `file` and shows the platform `after` where not empty; returns the driver's report once it says it is
// done, and fails the test where it does not.
std::string openWhileTheFreighterIsEdited(StagedProgram& program, const std::string& file, const std::string& cell,
  const std::string& after)
{
  const std::string report = program.home().path() + "/file-menu.txt";
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_AFTER_LOAD", "1");
  program.setEnvironment("ORVANE_FILE_MENU_EDIT", "Freighter Aurora");
  if (!cell.empty())
    program.setEnvironment("ORVANE_FILE_MENU_EDIT_CELL", cell);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
  if (!after.empty())
    program.setEnvironment("ORVANE_FILE_MENU_EDIT_AFTER", after);
  auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});
  const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  EXPECT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  return text;
}

TEST(FileMenuTest, OpensAppendsAndExportsThroughTheFileMenu)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string appended = program.home().write("convoy.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
    "PlatformID 101\nPlatformName 101 \"Convoy\"\nPlatformIcon 101 truck.png\nPlatformType 101 truck\n"
    "PlatformData 101 0 43.8 4.0 0 0 0 0\nPlatformData 101 60 43.9 4.0 0 0 0 0\n");
  const std::string text = openAppendAndExport(program, appended);
  ASSERT_NE(std::string::npos, text.find("done\n"));
  const std::string directory = exportFolder(program);

  // The entries in weight order, with their hot keys; Open is enabled once the reader registered its types.
  // (Open's hot key is not checked: the host's overhead view holds Ctrl+O before the extensions start.)
  const size_t open = text.find("menu Open...|");
  EXPECT_NE(std::string::npos, text.find("|enabled\n", open)) << text;
  const size_t append = text.find("menu Append...||");
  const size_t exportFile = text.find("menu Export...|Ctrl+E|");
  const size_t exportDirectory = text.find("menu Export Directory...|Ctrl+Shift+E|");
  ASSERT_NE(std::string::npos, open) << text;
  ASSERT_NE(std::string::npos, append) << text;
  ASSERT_NE(std::string::npos, exportFile) << text;
  ASSERT_NE(std::string::npos, exportDirectory) << text;
  EXPECT_LT(open, append);
  EXPECT_LT(append, exportFile);
  EXPECT_LT(exportFile, exportDirectory);
  EXPECT_EQ(std::string::npos, text.find("menu Re-Export Directory")) << text;
  EXPECT_LT(text.find("tool Open...\n"), text.find("tool Export...\n")) << text;
  EXPECT_NE(std::string::npos, text.find("tool Export...\n")) << text;

  // The sample's five platforms, then one more; the clock stands after each load.
  EXPECT_NE(std::string::npos, text.find("opened platforms 5 playing no file " SAMPLES_DIR "/coastal-watch.asi\n")) << text;
  EXPECT_NE(std::string::npos, text.find("appended platforms 6 playing no")) << text;
  // The export dialog proposes a name of the scenario's folder that names neither loaded file, with the extension
  // of the type it shows chosen (the driver's archive), not of the file the scenario was read from.
  const size_t appendedAt = text.find("appended platforms");
  const size_t proposed = text.find("proposed ", appendedAt);
  ASSERT_NE(std::string::npos, proposed) << text;
  const std::string name = text.substr(proposed + 9, text.find('\n', proposed) - proposed - 9);
  EXPECT_EQ(SAMPLES_DIR "/coastal-watch-1.zip", name) << text;
  const std::string archive = directory + ".zip";
  EXPECT_NE(std::string::npos, text.find("exported-file platforms 6 playing no file " + archive + "\n")) << text;
  EXPECT_EQ("platforms 6\n", startupTest::fileContents(archive));
  const std::string exported = directory + "/run.asi";
  EXPECT_NE(std::string::npos, text.find("exported platforms 6 playing no file " + exported + "\n")) << text;
  EXPECT_NE(std::string::npos, text.find("re-exported platforms 6 playing no file " + exported + "\n")) << text;
  EXPECT_EQ("platforms 6\nplatforms 6\n", startupTest::fileContents(exported));

  EXPECT_TRUE(program.close());
}

// A Kepler file's times are seconds of the scenario's time line and name no year: appended to the sample of 2024,
// whatever the year of the day, it adds its rocket without a box.
TEST(FileMenuTest, AKeplerFileAppendsToAScenarioOfAnyYear)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string kepler = program.home().write("arc.kp",
    "tend 60\ndt 20\nlatref 35\nlonref 34.377467707849391\n"
    "statevec 0 14163594.537117055 9689836.3612690903 11935832.450951023 "
    "-406.76770545906493 -278.28475974923822 9421.0985360671639\n");
  const std::string text = openAppendAndExport(program, kepler);
  EXPECT_NE(std::string::npos, text.find("appended platforms 6 ")) << text;
  EXPECT_EQ(std::string::npos, text.find("box ")) << text;
  EXPECT_TRUE(program.close());
}

TEST(FileMenuTest, AFileThatDoesNotOpenIsToldInABoxThatNamesItAndSaysWhy)
{
  const struct
  {
    const char* what;
    std::string file;
    std::string box;
    /// A line that neither the box nor the console tells, and the reason that the console tells instead; none when
    /// empty.
    std::string untold;
    std::string consoleReason;
  } cases[] = {
    {"a model file, which no loader takes", SAMPLES_DIR "/beacon.opt",
     "box Problem Loading File: Error while attempting to load file: " SAMPLES_DIR
     "/beacon.opt. No suitable file loaders found\n", ""},
    {"an empty scenario", "", "", ""},
    // A read that sent nothing leaves the scenario as it was: the host's word on a scenario without timed data would
    // tell of a file that opened nothing.
    {"an archive whose one member is a CSV file of no known format", STARTUP_FIXTURES_DIR "/csv-of-no-known-format.zip",
     "box Problem Loading File: " STARTUP_FIXTURES_DIR "/csv-of-no-known-format.zip did not load. | Unknown CSV file "
     "format detected | Failed to load file due to errors. |  | Check console for messages about the file load.\n",
     "The scenario holds no timed data", "Unknown CSV file format detected"},
    {"a GPX file of one empty track segment", STARTUP_FIXTURES_DIR "/gpx-of-an-empty-segment.gpx",
     "box Problem Loading File: " STARTUP_FIXTURES_DIR "/gpx-of-an-empty-segment.gpx did not load. | " STARTUP_FIXTURES_DIR
     "/gpx-of-an-empty-segment.gpx: no track point or waypoint is read, so nothing is opened: the file holds none | ",
     "The scenario holds no timed data", "no track point or waypoint is read, so nothing is opened"},
  };
  for (const auto& row : cases)
  {
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string report = program.home().path() + "/file-menu.txt";
    const std::string file = row.file.empty() ? program.home().write("empty.asi", "") : row.file;
    const std::string box = row.file.empty()
      ? "box Problem Loading File: " + file + " did not load. | The file \"" + file +
          "\" is empty. | Failed to load file due to errors. |  | Check console for messages about the file load.\n"
      : row.box;
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
    auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
    const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    ASSERT_NE(std::string::npos, text.find("done\n")) << row.what << "\n" << text << "\nstandard error:\n"
                                                     << process.standardError();
    EXPECT_NE(std::string::npos, text.find(box)) << row.what << "\n" << text;
    // The box sends the user to the console once: the delegate's lines that it quotes lose their own advice.
    EXPECT_EQ(std::string::npos, text.find("Check console for messages.")) << row.what << "\n" << text;
    EXPECT_NE(std::string::npos, text.find("opened platforms 0 ")) << row.what << "\n" << text;
    EXPECT_TRUE(program.close()) << row.what;
    if (!row.untold.empty())
    {
      EXPECT_EQ(std::string::npos, text.find(row.untold)) << row.what << "\n" << text;
      const std::string console = startupTest::consoleLogs(program.home().path());
      EXPECT_EQ(std::string::npos, console.find(row.untold)) << row.what << "\n" << console;
      EXPECT_NE(std::string::npos, console.find(row.consoleReason)) << row.what << "\n" << console;
    }
  }
}

TEST(FileMenuTest, AFifoNamedOnTheCommandLineOrTypedInOpenIsRefusedAtOnceInABoxThatNamesIt)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/file-menu.txt";
  // The test holds the FIFO's writer for as long as the program may take to come up: a program that opened
  // it would wait on it until then, find it empty after, and show another box.
  const std::string fifo = program.home().file("pipe.asi");
  const kelTest::HeldFifo held(fifo, 150);
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", fifo);
  // A folder is named as the geo-filter file, and a device without a suffix follows the FIFO on the command
  // line: each is refused for what it is.
  const std::string filters = program.home().path() + "/filters.d";
  QDir().mkpath(QString::fromStdString(filters));
  auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN, "--geoFilters", filters, fifo, "/dev/zero"});
  ASSERT_NE(std::string::npos, program.waitForReport(report, "done\n", std::chrono::seconds(150)).find("done\n"))
    << "standard error:\n" << process.standardError();
  // The window opens the command line's files once its loop runs, which may be before or after the File menu's
  // open has refused the same name: every box is awaited.
  const std::string commandLineBox = "box Open File: " + fifo + " is not a regular file.\n";
  const std::string deviceBox = "box Open File: /dev/zero is not a regular file.\n";
  std::string text = program.waitForReport(report, commandLineBox, std::chrono::seconds(150));
  text = program.waitForReport(report, deviceBox, std::chrono::seconds(150));
  EXPECT_NE(std::string::npos, text.find(commandLineBox)) << text;
  EXPECT_NE(std::string::npos, text.find(deviceBox)) << text;
  EXPECT_NE(std::string::npos, text.find("box Unable to Open File: " + fifo + " is not a regular file.\n")) << text;
  EXPECT_NE(std::string::npos, text.find("opened platforms 0 ")) << text;
  EXPECT_FALSE(held.deadlinePassed()) << "the program waited on the FIFO";
  EXPECT_TRUE(program.close());
  const std::string logs = startupTest::consoleLogs(program.home().path());
  EXPECT_NE(std::string::npos, logs.find("[ERROR]\t[Notifications]\t" + filters + " is not a regular file.\n")) << logs;
  EXPECT_EQ(std::string::npos, logs.find("Missing Geo-Filter file")) << logs;
}

TEST(FileMenuTest, AScenarioReadWithErrorsIsAnnouncedAsOpenedWithErrors)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/file-menu.txt";
  // The last line is cut short, and its platform is not defined.
  const std::string file = program.home().write("cut.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
    "PlatformID 101\nPlatformName 101 \"Convoy\"\nPlatformIcon 101 truck.png\nPlatformType 101 truck\n"
    "PlatformData 101 0 43.8 4.0 0 0 0 0\nPlatformData 102 60 43.9 4.0 0");
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
  auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
  const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  EXPECT_NE(std::string::npos, text.find("opened platforms 1 ")) << text;
  EXPECT_NE(std::string::npos,
    text.find("toast Opened files with errors: " + file + " | The errors are in the console: View > Console.\n"))
    << text;
  EXPECT_EQ(std::string::npos, text.find("Successfully")) << text;
  EXPECT_TRUE(program.close());
}

TEST(FileMenuTest, OpenWhileThePointEditorShowsAPlatformIsAnnouncedAsOpenedAndLeavesTheEditorNothingOfTheOldScenario)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string file = SAMPLES_DIR "/air-corridor.asi";
  // The freighter is the sample's second platform, an ID that the file opened does not give its two aircraft of 21
  // points each.
  const std::string text = openWhileTheFreighterIsEdited(program, file, "", "Southbound");
  ASSERT_NE(std::string::npos, text.find("done\n"));
  const size_t shown = text.find("point editor [Freighter Aurora] rows 31\n");
  const size_t opened = text.find("opened platforms 2 playing no file " + file + "\n");
  const size_t cleared = text.find("point editor [] rows 0\n");
  const size_t next = text.find("point editor [Southbound] rows 21\n");
  ASSERT_NE(std::string::npos, shown) << text;
  ASSERT_NE(std::string::npos, opened) << text;
  EXPECT_LT(shown, opened) << text;
  EXPECT_NE(std::string::npos, text.find("toast Successfully opened files: " + file + "\n", opened)) << text;
  EXPECT_NE(std::string::npos, cleared) << text;
  EXPECT_LT(opened, cleared) << text;
  EXPECT_NE(std::string::npos, next) << text;
  EXPECT_LT(cleared, next) << text;
  EXPECT_TRUE(program.close());
  const std::string console = startupTest::consoleLogs(program.home().path());
  EXPECT_EQ(std::string::npos, console.find("No entity of the scenario")) << console;
}

// Files dropped on the window together, or named together on the command line, are told as File > Open tells them:
// each under its own outcome, a clean file not among those with errors, and each file's console lines after its name.
TEST(FileMenuTest, FilesDroppedOrNamedTogetherAreEachToldUnderTheirOwnOutcomeAfterTheirName)
{
  const std::string convoy =
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
    "PlatformID 101\nPlatformName 101 \"Convoy\"\nPlatformIcon 101 truck.png\nPlatformType 101 truck\n"
    "PlatformData 101 0 43.8 4.0 0 0 0 0\nPlatformData 101 60 43.9 4.0 0 0 0 0\n";
  for (const bool dropped : {true, false})
  {
    const char* road = dropped ? "a drop" : "the command line";
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string report = program.home().path() + "/file-menu.txt";
    const std::string clean = program.home().write("clean.asi", convoy);
    const std::string oneError =
      program.home().write("one-error.asi", convoy + "PlatformData 101 hello 43.9 4.0 0 0 0 0\n");
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    std::vector<std::string> arguments{"--plugin", FILE_MENU_DRIVER_PLUGIN};
    if (dropped)
      program.setEnvironment("ORVANE_FILE_MENU_DROP", clean + ";" + oneError);
    else
    {
      // Both files are loaded, the second in place of the first, before the File menu's open of an empty file ends
      // in a box of its own.
      arguments.insert(arguments.end(), {clean, oneError});
      program.setEnvironment("ORVANE_FILE_MENU_AFTER_LOAD", "2");
      program.setEnvironment("ORVANE_FILE_MENU_OPEN", program.home().write("empty.asi", ""));
    }
    auto& process = program.start(arguments);
    const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    ASSERT_NE(std::string::npos, text.find("done\n")) << road << "\n" << text << "\nstandard error:\n"
                                                     << process.standardError();
    EXPECT_NE(std::string::npos,
      text.find("toast Opened files with errors: " + oneError + " | The errors are in the console: View > Console.\n"))
      << road << "\n" << text;
    EXPECT_EQ(std::string::npos, text.find("errors: " + clean)) << road << "\n" << text;
    EXPECT_TRUE(program.close()) << road;
    const std::string console = startupTest::consoleLogs(program.home().path());
    const size_t cleanRead = console.find("Reading " + clean + ":");
    const size_t errorRead = console.find("Reading " + oneError + ":");
    ASSERT_NE(std::string::npos, cleanRead) << road << "\n" << console;
    ASSERT_NE(std::string::npos, errorRead) << road << "\n" << console;
    EXPECT_LT(cleanRead, errorRead) << road << "\n" << console;
    EXPECT_NE(std::string::npos, console.find("Line 12", errorRead))
      << road << ": the bad line follows its file's name\n" << console;
  }
}

// A Point Editor edit not applied is not lost without a question when File > Open would replace the scenario: a user
// who answers No keeps the scenario and the edit, and the file is not read.
TEST(FileMenuTest, OpenAsksBeforeItReplacesAScenarioWhoseEditIsNotAppliedAndANoKeepsBoth)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string file = SAMPLES_DIR "/air-corridor.asi";
  const std::string text = openWhileTheFreighterIsEdited(program, file, "44.5", "");
  ASSERT_NE(std::string::npos, text.find("done\n"));
  const std::string edited = "point editor [Freighter Aurora] rows 31 unapplied\n";
  const size_t before = text.find(edited);
  const size_t asked = text.find("box Unsaved Changes: Opening " + file +
    " replaces the scenario and will result in loss of unsaved changes.  Still open it?\n");
  const size_t kept = text.find("opened platforms 5 playing no file " SAMPLES_DIR "/coastal-watch.asi\n");
  ASSERT_NE(std::string::npos, before) << text;
  ASSERT_NE(std::string::npos, asked) << text;
  ASSERT_NE(std::string::npos, kept) << text;
  EXPECT_LT(before, asked) << text;
  EXPECT_LT(asked, kept) << text;
  EXPECT_NE(std::string::npos, text.find(edited, kept)) << "the edit stays\n" << text;
  EXPECT_NE(std::string::npos, text.find("toast Loading of " + file +
    " was cancelled before anything of it was read. The scenario stays as it was.", kept)) << text;
  EXPECT_TRUE(program.close());
}

// An export of platforms that all stand still (a planner's waypoints) tells that such a file is not opened as a
// scenario of its own and that File > Append reads it; File > Open of it is refused in a box that says the same, not
// as a read that failed, and leaves nothing of the file, as the console says.
TEST(FileMenuTest, AnExportOfPlatformsThatStandStillTellsHowItIsReadAndOpenRefusesItSo)
{
  std::string planner = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n";
  for (int i = 1; i <= 2; ++i)
    planner += "<wpt lat=\"4" + std::to_string(i) + "\" lon=\"14\"><name>P" + std::to_string(i) + "</name></wpt>\n";
  planner += "</gpx>\n";
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/file-menu.txt";
  const std::string exported = program.home().file("stat.asi");
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", program.home().write("planner.gpx", planner));
  program.setEnvironment("ORVANE_FILE_MENU_EXPORT_OPEN", exported);
  auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
  const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  const std::string why = "The file " + exported + " holds no platform that moves: a scenario file without one is not "
    "opened as a scenario of its own; File > Append reads it onto a scenario.";
  EXPECT_NE(std::string::npos, text.find("opened platforms 2 ")) << text;
  EXPECT_NE(std::string::npos, text.find("toast Exported file with warnings: stat.asi | " + why + "\n")) << text;
  EXPECT_NE(std::string::npos, text.find("box Problem Loading File: " + exported + " did not load. | Must define at "
    "least one non-static independent entity | " + why + " |  | Check console for messages about the file load.\n"))
    << text;
  EXPECT_EQ(std::string::npos, text.find("Failed to load file due to errors.")) << text;
  EXPECT_NE(std::string::npos, text.find("reopened platforms 0 ")) << text;
  EXPECT_TRUE(program.close());
  const std::string console = startupTest::consoleLogs(program.home().path());
  EXPECT_NE(std::string::npos, console.find("Nothing of " + exported + " stays loaded")) << console;
  EXPECT_EQ(std::string::npos, console.find("stay loaded")) << console;
}

/// The text as UTF-16 in the byte order, after its byte-order mark, as an editor saves it.
std::string utf16(const std::string& text, bool littleEndian)
{
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (char c : text)
    bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
  return bytes;
}

/// A road of opening a file and what it must tell of the file.
struct OpeningRoad
{
  const char* test;    ///< the row's name among the tests
  const char* road;
  const char* action;  ///< the action that opens the file; empty for File > Open, null for the command line
  const char* name;
  std::string content;
  std::string told;    ///< "%" stands for the file's path
};

/// A road is named by its row, not by its bytes.
void PrintTo(const OpeningRoad& road, std::ostream* out)
{
  *out << road.test;
}

/// Every road of opening, each with a file refused or read with errors, and the box or toast it must give.
std::vector<OpeningRoad> openingRoads()
{
  // The sample begins with its Version line, as each test checks.
  const std::string sample = startupTest::fileContents(SAMPLES_DIR "/coastal-watch.asi");
  const std::string withoutVersion = sample.substr(sample.find('\n') + 1);
  const std::string badLine = sample + "PlatformData 101 hello 43.9 4.0 0 0 0 0\n";
  const std::string refused = " did not load. | ";
  const std::string failed =
    " | Failed to load file due to errors. |  | Check console for messages about the file load.\n";
  const std::string utf16Box = "box Problem Loading File: %" + refused + "The file \"%\" is saved as UTF-16 text (";
  const std::string saveAsUtf8 = "), which cannot be read: save it as UTF-8 text and open it again." + failed;
  const std::string noVersionBox = "box Problem Loading File: %" + refused +
    "The file \"%\" does not begin with a Version line: the first command of an ASI file is \"Version\" and its "
    "number, as in \"Version 24\". Add the line at the top of the file and open it again." + failed;
  return std::vector<OpeningRoad>{
    {"OpenLittleEndian", "File > Open", "", "little.asi", utf16(sample, true), utf16Box + "little-endian" + saveAsUtf8},
    {"OpenBigEndian", "File > Open", "", "big.asi", utf16(sample, false), utf16Box + "big-endian" + saveAsUtf8},
    {"OpenWithoutVersion", "File > Open", "", "unversioned.asi", withoutVersion, noVersionBox},
    {"ImportLittleEndian", "Import", "Show ASI Import", "little.asi", utf16(sample, true), utf16Box + "little-endian" + saveAsUtf8},
    {"ImportWithoutVersion", "Import", "Show ASI Import", "unversioned.asi", withoutVersion, noVersionBox},
    {"ImportBadLine", "Import", "Show ASI Import", "bad-line.asi", badLine,
     "toast Opened files with errors: % | The errors are in the console: View > Console.\n"},
    {"AppendBigEndian", "Append", "Show ASI Append", "big.asi", utf16(sample, false), utf16Box + "big-endian" + saveAsUtf8},
    {"AppendBadLine", "Append", "Show ASI Append", "bad-line.asi", badLine,
     "toast Appended files with errors: % | The errors are in the console: View > Console.\n"},
    {"CommandLineLittleEndian", "the command line", nullptr, "little.asi", utf16(sample, true), utf16Box + "little-endian" + saveAsUtf8},
    {"CommandLineBadLine", "the command line", nullptr, "bad-line.asi", badLine,
     "toast Opened files with errors: % | The errors are in the console: View > Console.\n"},
  };
}

/// One road of opening a file per test, each a start of the program of its own.
class EveryRoadOfOpeningTest : public testing::TestWithParam<OpeningRoad>
{
};

TEST_P(EveryRoadOfOpeningTest, TellsWhyAFileIsRefusedAndThatLinesWereDroppedAsOpenDoes)
{
  ASSERT_EQ(0u, startupTest::fileContents(SAMPLES_DIR "/coastal-watch.asi").rfind("Version 24\n", 0));
  const OpeningRoad& row = GetParam();
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/file-menu.txt";
  const std::string file = program.home().write(row.name, row.content);
  std::string told = row.told;
  for (size_t at; (at = told.find('%')) != std::string::npos;)
    told.replace(at, 1, file);
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  std::vector<std::string> arguments{"--plugin", FILE_MENU_DRIVER_PLUGIN};
  if (row.action)
  {
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN_ACTION", row.action);
  }
  const bool toast = told.rfind("toast ", 0) == 0;
  if (!row.action)
  {
    // The command line's file loaded with errors is announced before File > Open opens it once more; a refused
    // one is told in a box whenever it comes, while File > Open refuses an empty file in a box of its own.
    arguments.push_back(file);
    if (toast)
      program.setEnvironment("ORVANE_FILE_MENU_AFTER_LOAD", "1");
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", toast ? file : program.home().write("empty.asi", ""));
  }
  auto& process = program.start(arguments);
  std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  ASSERT_NE(std::string::npos, text.find("done\n")) << row.road << " " << row.name << "\n" << text
                                                   << "\nstandard error:\n" << process.standardError();
  text = program.waitForReport(report, told, std::chrono::seconds(150));
  EXPECT_NE(std::string::npos, text.find(told)) << row.road << " " << row.name << "\n" << text;
  if (!row.action && toast)
  {
    EXPECT_LT(text.find(told), text.find("menu Open...")) << row.name << "\n" << text;
  }
  EXPECT_EQ(std::string::npos, text.find("Unsupported format")) << row.road << " " << row.name << "\n" << text;
  EXPECT_TRUE(program.close()) << row.road << " " << row.name;
}

INSTANTIATE_TEST_SUITE_P(FileMenuTest, EveryRoadOfOpeningTest, testing::ValuesIn(openingRoads()),
  [](const testing::TestParamInfo<OpeningRoad>& info) { return std::string(info.param.test); });

TEST(FileMenuTest, AScenarioCutShortIsAnnouncedAsOpenedWithWarnings)
{
  std::string sample = startupTest::fileContents(SAMPLES_DIR "/coastal-watch.asi");
  // The sample's first 197 lines, and its line 198 cut inside the keyword.
  size_t at = 0;
  for (int line = 0; line < 197; ++line)
    at = sample.find('\n', at) + 1;
  ASSERT_EQ(0u, sample.compare(at, 9, "GateData ")) << sample.substr(at, 40);
  const std::string cutInKeyword = sample.substr(0, at) + "GateDa";
  const struct
  {
    const char* what;
    const char* name;
    std::string content;
    bool commandLine;  ///< the file is given on the command line too, and announced before File > Open is used
  } cases[] = {
    {"cut in its last line", "last-line.asi",
     "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
     "PlatformID 101\nPlatformName 101 \"Convoy\"\nPlatformIcon 101 truck.png\nPlatformType 101 truck\n"
     "PlatformData 101 0 43.8 4.0 0 0 0 0\nPlatformData 101 60 43.9 4.0 0 0 0 0\nPlatformName 101 \"Con", false},
    {"cut inside a keyword", "keyword.asi", cutInKeyword, false},
    {"cut inside a keyword, on the command line", "keyword.asi", cutInKeyword, true},
  };
  for (const auto& row : cases)
  {
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string report = program.home().path() + "/file-menu.txt";
    const std::string file = program.home().write(row.name, row.content);
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
    std::vector<std::string> arguments{"--plugin", FILE_MENU_DRIVER_PLUGIN};
    if (row.commandLine)
    {
      arguments.push_back(file);
      program.setEnvironment("ORVANE_FILE_MENU_AFTER_LOAD", "1");
    }
    auto& process = program.start(arguments);
    const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    ASSERT_NE(std::string::npos, text.find("done\n")) << row.what << "\n" << text << "\nstandard error:\n"
                                                     << process.standardError();
    const size_t announced =
      text.find("toast Opened files with warnings: " + file + " | The warnings are in the console: View > Console.\n");
    EXPECT_NE(std::string::npos, announced) << row.what << "\n" << text;
    if (row.commandLine)
    {
      EXPECT_LT(announced, text.find("menu Open...")) << row.what << "\n" << text;
    }
    EXPECT_EQ(std::string::npos, text.find("Successfully")) << row.what << "\n" << text;
    EXPECT_TRUE(program.close()) << row.what;
  }
}

// A scenario saved as Latin-1 opens with its platforms, announced as opened with warnings, and the console names the
// file and its first line that is not UTF-8, where the frigate's name holds its e-acute as the one byte E9.
TEST(FileMenuTest, AScenarioSavedAsLatin1IsAnnouncedAsOpenedWithAWarningOfItsFirstLineThatIsNotUtf8)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/file-menu.txt";
  const std::string file = program.home().write("latin.asi",
    "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
    "PlatformID 101\nPlatformName 101 \"Fr\xE9gate\"\nPlatformIcon 101 ship.png\nPlatformType 101 ship\n"
    "PlatformData 101 0 43.8 4.0 0 0 0 0\nPlatformData 101 60 43.9 4.0 0 0 0 0\n");
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
  auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
  const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  EXPECT_NE(std::string::npos,
    text.find("toast Opened files with warnings: " + file + " | The warnings are in the console: View > Console.\n"))
    << text;
  EXPECT_NE(std::string::npos, text.find("opened platforms 1 ")) << text;
  EXPECT_TRUE(program.close());
  const std::string console = startupTest::consoleLogs(program.home().path());
  EXPECT_NE(std::string::npos, console.find("The file \"" + file + "\" is not saved as UTF-8 text: line 7 is the first "
    "that is not UTF-8 (as in a file saved as Latin-1), and its letters outside ASCII are shown replaced. Save it as "
    "UTF-8 text and open it again.")) << console;
}

TEST(FileMenuTest, AGpxFileIsAnnouncedWithWhatItLeavesOut)
{
  std::string planner = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n";
  for (int i = 1; i <= 4; ++i)
    planner += "<wpt lat=\"4" + std::to_string(i) + "\" lon=\"14\"><name>P" + std::to_string(i) + "</name></wpt>\n";
  planner += "<rte><name>Tour</name>";
  for (int i = 1; i <= 5; ++i)
    planner += "<rtept lat=\"4" + std::to_string(i) + "\" lon=\"15\"/>";
  planner += "</rte>\n</gpx>\n";
  const std::string older =
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\">\n"
    "<time>2013-05-19T04:21:21Z</time>\n<bounds minlat=\"45\" minlon=\"14\" maxlat=\"46\" maxlon=\"15\"/>\n"
    "<trk><trkseg><trkpt lat=\"45\" lon=\"14\"><ele>1</ele><time>2013-05-18T08:23:04Z</time></trkpt>"
    "<trkpt lat=\"46\" lon=\"15\"><ele>1</ele><time>2013-05-18T09:23:04Z</time></trkpt></trkseg></trk>\n</gpx>\n";
  // A ride of four fixes, one a line from line 4 on.
  std::string ride = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><trkseg>\n";
  for (int i = 0; i < 4; ++i)
    ride += "<trkpt lat=\"45.00" + std::to_string(i) + "\" lon=\"14\"><ele>30" + std::to_string(i) +
      "</ele><time>2013-05-18T08:23:0" + std::to_string(i) + "Z</time></trkpt>\n";
  const auto changed = [&ride](const std::string& from, const std::string& to) {
    std::string text = ride + "</trkseg></trk>\n</gpx>\n";
    return text.replace(text.find(from), from.size(), to);
  };
  // Its times in UTC, named as some programs write it.
  std::string utc = changed("08:23:00Z", "08:23:00 UTC");
  utc.replace(utc.find("08:23:01Z"), 9, "08:23:01 GMT");
  const struct
  {
    const char* what;
    const char* name;
    std::string content;
    const char* platforms;
    const char* toast;    ///< before the file's name
    const char* warning;  ///< on the console, after the file's name; none when empty
  } cases[] = {
    {"a ride cut short inside its fourth fix", "cut.gpx", ride.substr(0, ride.rfind("<ele>")), "opened platforms 1 ",
     "toast Opened files with errors: ",
     ", line 7: the XML parser reports \"no element found\" where the file ends, which may have been cut short; what "
     "came before is read"},
    {"a ride of an unescaped ampersand", "ampersand.gpx", changed("<ele>302", "<desc>A & B</desc><ele>302"),
     "opened platforms 1 ", "toast Opened files with errors: ",
     ", line 6: the XML parser reports \"not well-formed (invalid token)\"; what came before is read, the rest of the "
     "file is left out"},
    {"a ride of an empty height", "height.gpx", changed("<ele>301</ele>", "<ele/>"), "opened platforms 1 ",
     "toast Opened files with warnings: ",
     ": opened with 1 height, course or speed that is empty or no number, taken as not given"},
    {"a ride of an empty time", "time.gpx", changed("<time>2013-05-18T08:23:01Z</time>", "<time></time>"),
     "opened platforms 1 ", "toast Opened files with warnings: ",
     ": opened without 1 track point that lacks a readable position or a readable time from year 0 to 9999"},
    {"a planner's file of four waypoints and a route", "planner.gpx", planner, "opened platforms 4 ",
     "toast Opened files with warnings: ",
     ": opened without its 1 route, as the GPX reader reads tracks and waypoints only"},
    {"a file of the older version with its time and bounds", "older.gpx", older, "opened platforms 1 ",
     "toast Successfully opened files: ", ""},
    {"a ride of times in UTC by name", "utc.gpx", utc, "opened platforms 1 ", "toast Successfully opened files: ", ""},
  };
  for (const auto& row : cases)
  {
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string report = program.home().path() + "/file-menu.txt";
    const std::string file = program.home().write(row.name, row.content);
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
    auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
    const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    ASSERT_NE(std::string::npos, text.find("done\n")) << row.what << "\n" << text << "\nstandard error:\n"
                                                     << process.standardError();
    EXPECT_NE(std::string::npos, text.find(row.toast + file)) << row.what << "\n" << text;
    EXPECT_NE(std::string::npos, text.find(row.platforms)) << row.what << "\n" << text;
    EXPECT_TRUE(program.close()) << row.what;
    const std::string console = startupTest::consoleLogs(program.home().path());
    EXPECT_EQ(std::string::npos, console.find("Unsupported GPX element")) << row.what << "\n" << console;
    if (*row.warning != '\0')
    {
      EXPECT_NE(std::string::npos, console.find(file + row.warning)) << row.what << "\n" << console;
    }
  }
}

// A GPX track whose times are all in a zone by name, of which no fix is read, opens nothing: a box names the file and
// says why, and no scenario is announced as opened.
TEST(FileMenuTest, AGpxTrackOfWhichNoFixIsReadIsRefusedInABoxThatSaysWhy)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/file-menu.txt";
  const std::string file = program.home().write("zoned.gpx",
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><trkseg>\n"
    "<trkpt lat=\"43.9\" lon=\"4.1\"><time>2020-06-01T10:00:00 CET</time></trkpt>\n"
    "<trkpt lat=\"43.9\" lon=\"4.2\"><time>2020-06-01T10:01:00 CET</time></trkpt>\n"
    "</trkseg></trk>\n</gpx>\n");
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
  auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
  const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  EXPECT_NE(std::string::npos, text.find("box Problem Loading File: " + file + " did not load. | " + file +
    ": no track point or waypoint is read, so nothing is opened: the file is read without 2 track points that lack a "
    "readable position or a readable time from year 0 to 9999 | ")) << text;
  EXPECT_EQ(std::string::npos, text.find("toast ")) << text;
  EXPECT_TRUE(program.close());
}

// A clean element set file opens without a warning: the model its satellites are drawn with is installed.
TEST(FileMenuTest, ACleanElementSetFileIsAnnouncedAsOpenedWithoutAWarning)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/file-menu.txt";
  const std::string file =
    program.home().write("station.tle", "ISS (ZARYA)\n" + orbitTest::ISS_1 + "\n" + orbitTest::ISS_2 + "\n");
  program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
  program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
  auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
  const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
  ASSERT_NE(std::string::npos, text.find("done\n")) << text << "\nstandard error:\n" << process.standardError();
  EXPECT_NE(std::string::npos, text.find("toast Successfully opened files: " + file + "\n")) << text;
  EXPECT_NE(std::string::npos, text.find("opened platforms 1 ")) << text;
  EXPECT_TRUE(program.close());
}

TEST(FileMenuTest, AnAppendOfAnotherReferenceYearIsRefusedInABoxOfItsReasonAloneAndTheScenarioStays)
{
  const std::string gpx = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><trkseg>\n"
                          "<trkpt lat=\"43.9\" lon=\"4.1\"><time>2020-06-01T10:00:00Z</time></trkpt>\n"
                          "<trkpt lat=\"43.9\" lon=\"4.2\"><time>2020-06-01T10:01:00Z</time></trkpt>\n"
                          "</trkseg></trk>\n</gpx>\n";
  const std::string range = "COM,range test\nPKL,a,b,c,d,e,f,Source,TID\nORG,43.8,4.0,x,12.5\n"
                            "POS,2019,6,1,0,0,10,LTS,12,43.9,4.1,100,200,1000,90,400,,,,,,,0,\n"
                            "POS,2019,6,1,0,0,20,LTS,12,43.9,4.2,100,200,1000,90,400,,,,,,,0,\n";
  const struct
  {
    const char* what;
    const char* action;  ///< the File menu's entry or the reader's action that appends the file
    const char* name;
    std::string content;
    int year;            ///< the year the file's times count from
  } cases[] = {
    {"a GPX track by File > Append", "Append...", "ride.gpx", gpx, 2020},
    {"a GPX track by the reader's Append", "Show ASI Append", "ride.gpx", gpx, 2020},
    {"a range CSV file by File > Append", "Append...", "range.csv", range, 2019},
  };
  for (const auto& row : cases)
  {
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string report = program.home().path() + "/file-menu.txt";
    // The scenario of 2024 that the command line opens.
    const std::string scenario = program.home().write("convoy.asi",
      "Version 24\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 44.0 4.0 0\nDegreeAngles 1\n"
      "PlatformID 101\nPlatformName 101 \"Convoy\"\nPlatformIcon 101 truck.png\nPlatformType 101 truck\n"
      "PlatformData 101 0 43.8 4.0 0 0 0 0\nPlatformData 101 60 43.9 4.0 0 0 0 0\n");
    const std::string file = program.home().write(row.name, row.content);
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    program.setEnvironment("ORVANE_FILE_MENU_AFTER_LOAD", "1");
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", file);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN_ACTION", row.action);
    auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN, scenario});
    const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    ASSERT_NE(std::string::npos, text.find("done\n")) << row.what << "\n" << text << "\nstandard error:\n"
                                                     << process.standardError();
    // The refusal's reason is the box's one reason: no read failed.
    std::string boxes;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("box ", 0) == 0)
        boxes += line + "\n";
    EXPECT_EQ("box Problem Loading File: " + file + " did not load. | The Reference Year (" + std::to_string(row.year) +
                ") of the new file does not match the current Reference Year (2024) | Append operation aborted. |  | "
                "Check console for messages about the file load.\n",
              boxes) << row.what << "\n" << text;
    EXPECT_NE(std::string::npos, text.find("opened platforms 1 playing no file " + scenario + "\n"))
      << row.what << "\n" << text;
    EXPECT_TRUE(program.close()) << row.what;
  }
}

TEST(FileMenuTest, OpenLoadsTheMasterPlaylistThatMediaTimingWrote)
{
  const struct
  {
    const char* what;
    bool deletePlaylist;  ///< whether one of the playlists that the master playlist names is deleted
  } cases[] = {
    {"as it was written", false},
    {"with a playlist deleted since", true},
  };
  for (const auto& row : cases)
  {
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string folder = program.home().path() + "/dive";
    for (const auto& picture : {std::make_pair("cam1/2021_06_07_08_09_10.png", Qt::red),
           std::make_pair("cam1/2021_06_07_08_09_40.png", Qt::green), std::make_pair("cam2/2021_06_07_09_00_00.png", Qt::blue)})
    {
      const QString path = QString::fromStdString(folder + "/" + picture.first);
      ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
      QImage image(8, 8, QImage::Format_RGB32);
      image.fill(QColor(picture.second));
      ASSERT_TRUE(image.save(path)) << path.toStdString();
    }
    const std::string master = kelTest::synchronisedMasterPlaylist(folder, "Dive");
    ASSERT_EQ(folder + "/Dive_master.pst", master);
    const QStringList cam2 = QDir(QString::fromStdString(folder)).entryList({"*cam2*.lst"});
    ASSERT_EQ(1, cam2.size());
    const std::string deleted = folder + "/" + cam2.front().toStdString();
    if (row.deletePlaylist)
    {
      ASSERT_TRUE(QFile::remove(QString::fromStdString(deleted)));
    }

    const std::string report = program.home().path() + "/file-menu.txt";
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", master);
    program.setEnvironment("ORVANE_FILE_MENU_MEDIA", "1");
    auto& process = program.start({"--plugin", FILE_MENU_DRIVER_PLUGIN});
    const std::string text = program.waitForReport(report, "done\n", std::chrono::seconds(150));
    ASSERT_NE(std::string::npos, text.find("done\n")) << row.what << "\n" << text << "\nstandard error:\n"
                                                     << process.standardError();
    EXPECT_NE(std::string::npos, text.find("opened platforms 0 playing no")) << row.what << "\n" << text;
    if (row.deletePlaylist)
    {
      // The box quotes the reasons.
      const size_t box = text.find("box Problem Loading File: " + master + " did not load. | ");
      ASSERT_NE(std::string::npos, box) << row.what << "\n" << text;
      const std::string line = text.substr(box, text.find('\n', box) - box);
      EXPECT_NE(std::string::npos, line.find("Unable to load media file " + deleted + ": file not found")) << line;
    }
    else
      EXPECT_EQ(std::string::npos, text.find("box ")) << row.what << "\n" << text;
    EXPECT_TRUE(program.close()) << row.what;
    // The console, which the box points to, names the playlist that is gone.
    EXPECT_EQ(row.deletePlaylist, startupTest::consoleLogs(program.home().path())
                                    .find("Unable to load media file " + deleted + ": file not found") != std::string::npos)
      << row.what;
  }
}

}
