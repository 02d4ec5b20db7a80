/*
 * Feeds external file names to a scenario, through the handlers of ASI lines and through the
 * direct calls, and checks the stored names, the result codes and the warnings. Relative names are
 * made absolute against the folder of the scenario's own file. Kinds that hold a list append new
 * names and store a repeated one once, while kinds that hold a single name replace it. The sound
 * file is kept apart, in a record with its start and end times. Only one test sets a file finder;
 * in the others the names are stored although no such files are created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "plugins/filereader/support/FUFileFinder.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"
#include "utils/files/FileHelpers.h"

namespace
{

using Names = std::vector<std::string>;

class ScenarioUDExternalFilesTest : public ::testing::Test
{
protected:
  // The file name has to be set before any name is added, since its folder /scen/dir is what
  // relative names are resolved against.
  ScenarioUDExternalFilesTest() { scenario.setFilename("/scen/dir/run.asi"); }

  ErrorStreamCapture errors;
  ScenarioUD scenario;
};

TEST_F(ScenarioUDExternalFilesTest, AGogLineStoresEveryNameAbsoluteInOrder)
{
  EXPECT_EQ(UD_NO_ERROR, scenario.asiGOGFile_({"GOGFile", "b.gog", "sub/a.gog"}, 3));
  EXPECT_EQ((Names{"/scen/dir/b.gog", "/scen/dir/sub/a.gog"}), *scenario.getExternalFile(EFT_GOGFILE));
  EXPECT_EQ("", errors.text());
}

TEST_F(ScenarioUDExternalFilesTest, DuplicatesAreWarnedOfByTheListsThatSaySo)
{
  // Pairs a handler with the list it fills and the exact warning it gives for a repeated name.
  struct Case
  {
    ErrorCodesUD (ScenarioUD::*handler)(const std::vector<std::string>&, uint64_t);
    EExternalFileType kind;
    const char* warning;
  };
  const Case cases[] = {{&ScenarioUD::asiDEDMap_, EFT_DEDMAP, "WARNING:  Skipping duplicate DED map.  Line#: 8\n"},
    {&ScenarioUD::asiGOGFile_, EFT_GOGFILE, "WARNING:  Skipping duplicate GOG file.  Line#: 8\n"},
    {&ScenarioUD::asiWVSMap_, EFT_WVSMAP, "WARNING:  Skipping duplicate WVS map.  Line#: 8\n"},
    {&ScenarioUD::asiImageFile_, EFT_IMAGEFILE, "WARNING:  Skipping duplicate image file.  Line#: 8\n"},
    {&ScenarioUD::asiMediaFile_, EFT_MEDIAFILE, ""}};
  for (const Case& test : cases)
  {
    EXPECT_EQ(UD_NO_ERROR, (scenario.*test.handler)({"Keyword", "same.f"}, 7));
    const ErrorCodesUD repeated = (scenario.*test.handler)({"Keyword", "same.f"}, 8);
    // The first character of the warning decides the expected code: a kind with a text must return
    // UD_DUPLICATE_FILE for the repeat, one without must return UD_NO_ERROR. Either way the name
    // is stored once.
    EXPECT_EQ(*test.warning ? UD_DUPLICATE_FILE : UD_NO_ERROR, repeated) << test.kind;
    // The capture has to be emptied here, or the next kind's comparison would also see this
    // warning.
    EXPECT_EQ(test.warning, errors.take()) << test.kind;
    EXPECT_EQ((Names{"/scen/dir/same.f"}), *scenario.getExternalFile(test.kind));
  }
}

TEST_F(ScenarioUDExternalFilesTest, RepeatedGeneralFileIsSkippedSilently)
{
  EXPECT_EQ(UD_NO_ERROR, scenario.asiFile_({"File", "notes.txt"}, 1));
  // The repeat is dropped, but the caller gets the same code as for a new name, so only the list
  // shows the difference.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiFile_({"File", "notes.txt"}, 2));
  EXPECT_EQ((Names{"/scen/dir/notes.txt"}), scenario.generalFiles);
  EXPECT_EQ("", errors.text());
}

TEST_F(ScenarioUDExternalFilesTest, NamesDifferingInCaseAreBothStoredAndBackslashesBecomeSlashes)
{
  // Duplicates are compared with regard to case, so A.gog and a.gog are two files.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiGOGFile_({"GOGFile", "A.gog", "a.gog", "maps\\b.gog"}, 1));
  EXPECT_EQ((Names{"/scen/dir/A.gog", "/scen/dir/a.gog", "/scen/dir/maps/b.gog"}), scenario.gogFiles);
}

TEST_F(ScenarioUDExternalFilesTest, EnvironmentReferencesAreExpanded)
{
  kelTest::EnvironmentGuard environment;
  environment.set("ORVANE_TEST_MAPS", "\\data\\maps");
  // Backslashes that come in through the variable are converted as well. The expanded name starts
  // with a slash and so is taken as absolute, not placed under /scen/dir.
  EXPECT_EQ(0, scenario.addExternalFile("$(ORVANE_TEST_MAPS)\\x.gog", EFT_GOGFILE));
  EXPECT_EQ((Names{"/data/maps/x.gog"}), scenario.gogFiles);
}

TEST_F(ScenarioUDExternalFilesTest, ALaterSingleNameReplacesTheEarlierOne)
{
  EXPECT_EQ(UD_NO_ERROR, scenario.asiViewFile_({"ViewFile", "one.view"}, 1));
  // For a single-name kind a second line is no duplicate: the last one wins, without a warning.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiViewFile_({"ViewFile", "two.view"}, 2));
  EXPECT_EQ("/scen/dir/two.view", scenario.viewFile);
  EXPECT_EQ(UD_NO_ERROR, scenario.asiITConfigFile_({"ITConfigFile", "/t/terrain.cfg"}, 3));
  EXPECT_EQ(UD_NO_ERROR, scenario.asiRuleFile_({"RuleFile", "r.rul"}, 4));
  EXPECT_EQ("/t/terrain.cfg", scenario.itConfigFile);
  EXPECT_EQ("/scen/dir/r.rul", scenario.ruleFile);
  EXPECT_EQ("", errors.text());
}

TEST_F(ScenarioUDExternalFilesTest, WrongTokenCountsChangeNothing)
{
  EXPECT_EQ(UD_BAD_TOKEN_COUNT, scenario.asiViewFile_({"ViewFile"}, 1));
  EXPECT_EQ(UD_BAD_TOKEN_COUNT, scenario.asiViewFile_({"ViewFile", "a", "b"}, 2));
  // A GOG line takes one or more names, so it fails only without any, whereas a view line needs
  // exactly one name.
  EXPECT_EQ(UD_BAD_TOKEN_COUNT, scenario.asiGOGFile_({"GOGFile"}, 3));
  // A start time without an end time is rejected before a record is made.
  EXPECT_EQ(UD_BAD_TOKEN_COUNT, scenario.asiSoundFile_({"SoundFile", "s.wav", "10"}, 4));
  EXPECT_EQ("", scenario.viewFile);
  EXPECT_TRUE(scenario.gogFiles.empty());
  EXPECT_EQ(nullptr, scenario.soundFile);
  EXPECT_NE("", errors.text());
}

TEST_F(ScenarioUDExternalFilesTest, SoundFileAcceptsMinusOneAndALaterLineReplacesTheRecord)
{
  // -1 is accepted for both times and stored as it is.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiSoundFile_({"SoundFile", "a.wav", "-1", "-1"}, 1));
  ASSERT_NE(nullptr, scenario.soundFile);
  EXPECT_EQ("/scen/dir/a.wav", scenario.soundFile->fileName);
  EXPECT_EQ(-1.0, scenario.soundFile->startTime);
  EXPECT_EQ(-1.0, scenario.soundFile->endTime);
  EXPECT_EQ(UD_NO_ERROR, scenario.asiSoundFile_({"SoundFile", "b.wav", "10", "20"}, 2));
  EXPECT_EQ("/scen/dir/b.wav", scenario.soundFile->fileName);
  EXPECT_EQ(10.0, scenario.soundFile->startTime);
  EXPECT_EQ(20.0, scenario.soundFile->endTime);
  // The times are checked before the record is replaced, so a bad one leaves b.wav in place.
  EXPECT_EQ(UD_BAD_TIME_STRING, scenario.asiSoundFile_({"SoundFile", "c.wav", "soon", "20"}, 3));
  EXPECT_EQ("/scen/dir/b.wav", scenario.soundFile->fileName);
}

TEST_F(ScenarioUDExternalFilesTest, SetSoundFileKeepsAnExistingRecord)
{
  EXPECT_EQ(UD_NO_ERROR, scenario.setSoundFile("a.wav", 1.0, 2.0));
  // The direct call refuses to overwrite a record, unlike the SoundFile line, which replaces it.
  EXPECT_EQ(UD_UNFORESEEN_ERROR, scenario.setSoundFile("b.wav", 3.0, 4.0));
  EXPECT_EQ("/scen/dir/a.wav", scenario.soundFile->fileName);
  EXPECT_EQ(1.0, scenario.soundFile->startTime);
}

TEST_F(ScenarioUDExternalFilesTest, ImageFileKeywordByVersionGoesToItsHandler)
{
  // The loader picks the terrain handler below version 13; both handlers store their own kind.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiITConfigFile_({"ImageFile", "old.cfg"}, 1));
  EXPECT_EQ(UD_NO_ERROR, scenario.asiImageFile_({"ImageFile", "new.png"}, 2));
  EXPECT_EQ("/scen/dir/old.cfg", scenario.itConfigFile);
  EXPECT_EQ((Names{"/scen/dir/new.png"}), scenario.imageFiles);
}

TEST_F(ScenarioUDExternalFilesTest, TheFinderResolvesNamesAndReportsTheOnesItCannotFind)
{
  kelTest::ScratchDirectory directory;
  const std::string found = directory.write("found.gog", "start\nend\n");
  // Moves the scenario into the scratch folder, where found.gog really exists.
  scenario.setFilename(directory.file("run.asi"));
  FUFileFinder finder(directory.path(), "*", 1);
  // The scenario is given the address of a local object but outlives it, so no name may be looked
  // up after the test body ends.
  scenario.fileFinder = &finder;
  kelTest::StreamCapture standardError;
  // One missing name does not stop the line: found.gog is still stored, though the result is
  // UD_FILE_NOT_FOUND. The warning with the line number goes to the error stream, and a separate
  // message goes to standard error.
  EXPECT_EQ(UD_FILE_NOT_FOUND, scenario.asiGOGFile_({"GOGFile", "missing-file.gog", "found.gog"}, 12));
  EXPECT_EQ((Names{found}), scenario.gogFiles);
  EXPECT_EQ("WARNING:  File not found.  Line#: 12\n", errors.take());
  EXPECT_NE(std::string::npos, standardError.text().find("Could not find file: "));
  EXPECT_EQ(UD_FILE_NOT_FOUND, scenario.asiViewFile_({"ViewFile", "missing-file.view"}, 13));
  EXPECT_EQ("WARNING:  File not found.  Line#: 13\n", errors.take());
  // A sound file that is not found is no error here: the record is still made and the handler
  // returns UD_NO_ERROR, unlike the view file above.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiSoundFile_({"SoundFile", "missing-file.wav", "1", "2"}, 14));
  EXPECT_EQ("", scenario.soundFile->fileName);
  EXPECT_EQ("", errors.text());
}

TEST_F(ScenarioUDExternalFilesTest, AddExternalFileResults)
{
  EXPECT_EQ(-1, scenario.addExternalFile("", EFT_GOGFILE));
  // Valid kinds run from 1 to 9, so 0 and 10 are the nearest values outside. The results are 0 for
  // added, 1 for not added and -1 for no name or list given.
  EXPECT_EQ(1, scenario.addExternalFile("x.gog", static_cast<EExternalFileType>(0)));
  EXPECT_EQ(1, scenario.addExternalFile("x.gog", static_cast<EExternalFileType>(10)));
  EXPECT_EQ(0, scenario.addExternalFile("/abs/x.gog", EFT_GOGFILE));
  EXPECT_EQ(1, scenario.addExternalFile("/abs/x.gog", EFT_GOGFILE));
  const Names three = {"one.gog", "/abs/x.gog", "two.gog"};
  // The duplicate in the middle turns the result into 1 but does not end the loop: one.gog and
  // two.gog are both stored.
  EXPECT_EQ(1, scenario.addExternalFile(&three, EFT_GOGFILE));
  EXPECT_EQ(-1, scenario.addExternalFile(nullptr, EFT_GOGFILE));
  const Names none;
  // An empty list counts as success, while a null one gives -1.
  EXPECT_EQ(0, scenario.addExternalFile(&none, EFT_GOGFILE));
  EXPECT_EQ((Names{"/abs/x.gog", "/scen/dir/one.gog", "/scen/dir/two.gog"}), scenario.gogFiles);
}

TEST_F(ScenarioUDExternalFilesTest, AScenarioWithoutFileNameResolvesAgainstTheWorkingDirectory)
{
  // Needs a new scenario, because the fixture's already has a file name.
  ScenarioUD fresh;
  EXPECT_EQ(0, fresh.addExternalFile("x.gog", EFT_GOGFILE));
  EXPECT_EQ((Names{UTILS::getCurrentDirectory() + "/x.gog"}), fresh.gogFiles);
}

TEST_F(ScenarioUDExternalFilesTest, SingleNameKindsAreHandedOutAsAListOfOne)
{
  const std::vector<std::string>* list = scenario.getExternalFile(EFT_ITCONFIGFILE);
  ASSERT_NE(nullptr, list);
  // With no name set the list is empty but not null; null is kept for kinds that do not exist.
  EXPECT_TRUE(list->empty());
  scenario.addExternalFile("terrain.cfg", EFT_ITCONFIGFILE);
  EXPECT_EQ((Names{"/scen/dir/terrain.cfg"}), *scenario.getExternalFile(EFT_ITCONFIGFILE));
  EXPECT_EQ(nullptr, scenario.getExternalFile(static_cast<EExternalFileType>(0)));
  EXPECT_EQ(nullptr, scenario.getExternalFile(static_cast<EExternalFileType>(10)));
}

TEST_F(ScenarioUDExternalFilesTest, ClearingOneKindLeavesTheOthersAndTheSoundFile)
{
  scenario.addExternalFile("a.gog", EFT_GOGFILE);
  scenario.addExternalFile("a.ded", EFT_DEDMAP);
  scenario.addExternalFile("a.rul", EFT_RULEFILE);
  scenario.setSoundFile("a.wav", 0.0, 1.0);
  scenario.clearExternalFiles(EFT_GOGFILE);
  // A kind outside the valid range is ignored and clears nothing.
  scenario.clearExternalFiles(static_cast<EExternalFileType>(11));
  EXPECT_TRUE(scenario.gogFiles.empty());
  EXPECT_EQ(1u, scenario.dedMapFiles.size());
  EXPECT_EQ("/scen/dir/a.rul", scenario.ruleFile);
  ASSERT_NE(nullptr, scenario.soundFile);
  scenario.clearExternalFiles(EFT_RULEFILE);
  EXPECT_EQ("", scenario.ruleFile);
}

TEST_F(ScenarioUDExternalFilesTest, ModifyFileNamesRewritesListsSingleNamesAndTheSoundFile)
{
  for (EExternalFileType kind : {EFT_DEDMAP, EFT_GOGFILE, EFT_WVSMAP, EFT_IMAGEFILE, EFT_MEDIAFILE, EFT_FILE,
         EFT_VIEWFILE, EFT_ITCONFIGFILE, EFT_RULEFILE})
    scenario.addExternalFile("sub/file" + std::to_string(kind), kind);
  scenario.setSoundFile("sub/sound.wav", 0.0, 1.0);
  // Stripping drops the folders, so /scen/dir/sub/file2 becomes file2.
  scenario.modifyFileNames(UTILS::FILENAME_STRIPPED, "");
  EXPECT_EQ((Names{"file1"}), scenario.dedMapFiles);
  EXPECT_EQ((Names{"file2"}), scenario.gogFiles);
  EXPECT_EQ((Names{"file3"}), scenario.wvsMapFiles);
  EXPECT_EQ((Names{"file5"}), scenario.imageFiles);
  EXPECT_EQ((Names{"file6"}), scenario.mediaFiles);
  EXPECT_EQ((Names{"file9"}), scenario.generalFiles);
  EXPECT_EQ("file4", scenario.viewFile);
  EXPECT_EQ("file7", scenario.itConfigFile);
  EXPECT_EQ("file8", scenario.ruleFile);
  EXPECT_EQ("sound.wav", scenario.soundFile->fileName);
  // Added after the stripping, because the earlier names no longer have a folder to work from.
  // Seen from /scen/dir, /scen/other/g.gog is one level up: ../other/g.gog.
  scenario.addExternalFile("/scen/other/g.gog", EFT_GOGFILE);
  scenario.modifyFileNames(UTILS::FILENAME_RELATIVE, "/scen/dir");
  EXPECT_EQ("../other/g.gog", scenario.gogFiles.back());
}

TEST_F(ScenarioUDExternalFilesTest, ACopyHasItsOwnExternalFilesAndSoundRecord)
{
  scenario.addExternalFile("a.gog", EFT_GOGFILE);
  scenario.addExternalFile("v.view", EFT_VIEWFILE);
  scenario.setSoundFile("a.wav", 1.0, 2.0);
  ScenarioUD copy(scenario);
  EXPECT_EQ(scenario.gogFiles, copy.gogFiles);
  EXPECT_EQ("/scen/dir/v.view", copy.viewFile);
  ASSERT_NE(nullptr, copy.soundFile);
  // The copy must own a separate record, or a change or removal in one scenario would reach the
  // other.
  EXPECT_NE(scenario.soundFile.get(), copy.soundFile.get());
  EXPECT_EQ("/scen/dir/a.wav", copy.soundFile->fileName);
}

}
