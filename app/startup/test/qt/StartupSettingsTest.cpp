/*
 * Checks how the program's start treats its settings file: backing it up and clearing it, putting
 * a damaged one aside, reporting an unreadable one, dropping obsolete keys and deriving the
 * console level. The tests put a file in place, make one call into Orvane::Startup, then compare
 * the files on disk with the returned or captured text. Tests of damaged files write raw bytes and
 * never open the fixture's QSettings, while the others go through it and sync before the call.
 * Because the messages are compared word for word, a change of wording in the start must be made
 * here too. Tests that need a mount, a full disk or an enforced file mode skip where the system
 * does not give it.
 */
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <vector>
#include <QCoreApplication>
#include <QSettings>
#include "app/startup/StartupSettings.h"
#include "app/startup/test/StartupTestSupport.h"
#include "core/text/FileUtils.h"
#include "core/text/SettingsFileSize.h"
#include "testing/FileModes.h"
#include "testing/FullFileSystem.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "testing/SettingsWrites.h"
#include "testing/SkippedModeRows.h"
#include "testing/UnreadableFile.h"

namespace
{

// GoogleTest builds a new fixture for each test, so no test sees the files of another. The start's
// file functions take names, and its settings functions take a QSettings, so the fixture offers
// the same file both ways: as the path file_ and through settings().
class StartupSettingsTest : public testing::Test
{
protected:
  /// The settings in an INI file of the scratch directory.
  QSettings& settings()
  {
    // Made on first use, so a test that only places bytes at file_ has no QSettings that could
    // read or rewrite that file behind its back.
    if (!settings_)
      settings_ = std::make_unique<QSettings>(QString::fromStdString(file_), QSettings::IniFormat);
    return *settings_;
  }

  /// The settings file as a fresh reader sees it.
  QVariant stored(const QString& key) const
  {
    // An absent key comes back as an invalid QVariant, which is how the tests tell a removed key
    // from one that holds a value.
    return QSettings(QString::fromStdString(file_), QSettings::IniFormat).value(key);
  }

  // The order of these members matters: file_ is built from scratch_ and backup_ from file_.
  // Destruction runs the other way, so settings_ goes first, and the write of pending changes that
  // QSettings does at its end still finds the directory.
  kelTest::ScratchDirectory scratch_;
  const std::string file_ = scratch_.file("ORVANE.ini");
  const std::string backup_ = file_ + ".bak";
  std::unique_ptr<QSettings> settings_;
};

TEST_F(StartupSettingsTest, ClearingReplacesTheBackupByACopyOfTheFile)
{
  // The value must be on disk before the call, as the backup is a copy of the file and not of the
  // values in memory.
  settings().setValue("Main Window/Display/Frame Rate", 30);
  settings().sync();
  startupTest::writeFile(backup_, "an older copy\n");

  EXPECT_TRUE(Orvane::Startup::backUpAndClearSettings(settings()));
  EXPECT_FALSE(stored("Main Window/Display/Frame Rate").isValid());
  // The backup is read as settings, not merely looked for: the older text holds no such key and
  // would give 0, so 30 shows that the new copy replaced it.
  EXPECT_EQ(30, QSettings(QString::fromStdString(backup_), QSettings::IniFormat)
    .value("Main Window/Display/Frame Rate").toInt());
  EXPECT_FALSE(std::filesystem::exists(backup_ + ".tmp")) << "the temporary copy was renamed";
}

TEST_F(StartupSettingsTest, ClearingWithoutASettingsFileMakesNoBackup)
{
  // Nothing has been set yet, so no file exists. Having nothing to back up counts as success: the
  // call returns true, unlike the failed copy in the next test.
  ASSERT_FALSE(std::filesystem::exists(file_));
  EXPECT_TRUE(Orvane::Startup::backUpAndClearSettings(settings()));
  EXPECT_FALSE(std::filesystem::exists(backup_));
  EXPECT_TRUE(settings().allKeys().isEmpty());
}

TEST_F(StartupSettingsTest, AFailedBackupKeepsTheSettingsAndThePreviousCopy)
{
  settings().setValue("Main Window/Display/Frame Rate", 30);
  settings().sync();
  startupTest::writeFile(backup_, "an older copy\n");
  // A directory where the temporary copy would go makes the copy fail.
  std::filesystem::create_directory(backup_ + ".tmp");
  kelTest::NotifyCapture notices;

  // The order under test is copy first, clear second. When the copy fails, the call returns false
  // with the value 30 still stored, the older backup untouched and exactly one warning sent.
  EXPECT_FALSE(Orvane::Startup::backUpAndClearSettings(settings()));
  EXPECT_EQ(30, stored("Main Window/Display/Frame Rate").toInt());
  EXPECT_EQ("an older copy\n", startupTest::readFile(backup_));
  ASSERT_EQ(1u, notices.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, notices.messages()[0].severity);
  EXPECT_EQ("Unable to back up the settings file " + file_ + " to " + backup_ + "; the settings were not cleared.",
    notices.messages()[0].text);
}

/// Settings cut short and followed by bytes of no text, among which the INI reader would find keys and values.
std::string damagedSettings()
{
  // The literal is split after \x7f because a hex escape takes in as many hex digits as follow,
  // and the E of the next piece is one.
  static const char bytes[] = "[General]\nkey=1\n\x7f" "ELF\x02\x01\x00\x00key=\x01\x00\n";
  // The length is given because the bytes hold zeros: a string built from the pointer alone would
  // stop at the first of them, after 22 bytes, instead of holding all 31. The subtracted 1 is the
  // literal's closing zero.
  return std::string(bytes, sizeof bytes - 1);
}

/// The permission bits of the file.
mode_t modeOf(const std::string& path)
{
  // Zeroed first, so a file that cannot be looked at gives mode 0, which matches none of the modes
  // the tests expect. stat follows links, so for a link this is the mode of what it leads to.
  struct stat status{};
  ::stat(path.c_str(), &status);
  // The mask drops the file type, which shares st_mode with the permission bits; without it a
  // regular file of mode 0600 would not compare equal to 0600.
  return status.st_mode & 07777;
}

// Runs keepDamagedSettingsFile over a table of file contents, defaults, names already taken and
// folder modes. A row states the whole outcome: the message, what stands at the file's name
// afterwards, the name the damaged file is kept under and whether the start must end. The rows
// share one directory, so the loop clears the leftovers of the row before.
TEST_F(StartupSettingsTest, ADamagedSettingsFileIsRenamedWithinItsFolderAndNamed)
{
  const std::string damaged = damagedSettings();
  // Pads the damaged bytes with x to exactly the given size, for the rows at the bound and one
  // byte over it. The size must not be below the 31 bytes of the damaged text, or the unsigned
  // subtraction would wrap round to a huge count.
  const auto damagedOf = [&damaged](size_t size) { return damaged + std::string(size - damaged.size(), 'x'); };
  const size_t bound = kelCore::MAX_SETTINGS_FILE_BYTES;
  const std::string defaults = scratch_.write("defaults.ini", "[SETTINGS]\nDefaultPluginAction=1\n");
  const std::string kept = file_ + ".damaged";
  const std::string missingDefault = scratch_.file("none.ini");
  const std::string folderDefault = scratch_.file("folder.ini");
  std::filesystem::create_directory(folderDefault);
  // The names a kept file may take, in the order they are tried: the plain one, then -2, -3 and so
  // on up to LAST_NUMBERED_COPY. There is no -1. The message for the row with no name left spells
  // the last number as -999, so it has to change along with the constant.
  std::vector<std::string> everyName{kept};
  for (int number = 2; number <= kelCore::LAST_NUMBERED_COPY; ++number)
    everyName.push_back(kept + "-" + std::to_string(number));
  const std::string named = "The settings file " + file_ + " is damaged: ";
  const std::string noText = named + "it holds bytes that are not text.";
  const std::string ends = ", so the program ends and leaves it as it is: move it away and start again.";
  // Ends with an open parenthesis: the rows that use it add the reason, the closing parenthesis
  // and then the ending text.
  const std::string notRenamed = noText + " It could not be renamed within its folder " + scratch_.path() + " (";
  const struct
  {
    const char* what;
    std::string content;  ///< empty: no file
    mode_t mode;
    std::string defaultFile;
    std::vector<std::string> taken;  ///< names beside the file taken before: earlier kept files, or a folder ("/" at the end)
    mode_t folderMode;  ///< the mode of the file's folder during the check
    std::string line;
    std::string contentAfter;  ///< empty: no file
    std::string kept;  ///< the name the file is kept under; empty: none
    std::string sessionFile;
    bool endsStart;
  } cases[] = {
    {"sound", "[General]\nkey=1\n", 0644, defaults, {}, 0700, "", "[General]\nkey=1\n", "", "", false},
    {"missing", "", 0644, defaults, {}, 0700, "", "", "", "", false},
    {"bytes of no text", damaged, 0644, "", {}, 0700, noText + " It is kept as " + kept + ".", "", kept, "", false},
    {"of a mode that only its owner may read", damaged, 0600, "", {}, 0700, noText + " It is kept as " + kept + ".", "",
     kept, "", false},
    {"lines not in the INI format", "[General\nkey=1\n", 0644, "", {}, 0700,
     named + "its lines are not in the INI format. It is kept as " + kept + ".", "", kept, "", false},
    {"with a default", damaged, 0600, defaults, {}, 0700,
     noText + " It is kept as " + kept + ". The installation's default " + defaults + " takes its place.",
     "[SETTINGS]\nDefaultPluginAction=1\n", kept, "", false},
    {"with a default that is missing", damaged, 0600, missingDefault, {}, 0700,
     noText + " It is kept as " + kept + ". The installation's default " + missingDefault +
       " could not be read (No such file or directory), so the start goes on as in a new home.",
     "", kept, "", false},
    {"with a folder as its default", damaged, 0644, folderDefault, {}, 0700,
     noText + " It is kept as " + kept + ". The installation's default " + folderDefault +
       " could not be read (Not a regular file), so the start goes on as in a new home.",
     "", kept, "", false},
    {"beside an earlier kept file", damaged, 0644, "", {kept}, 0700,
     noText + " It is kept as " + kept + "-2.", "", kept + "-2", "", false},
    {"beside two earlier kept files", damaged, 0644, defaults, {kept, kept + "-2"}, 0700,
     noText + " It is kept as " + kept + "-3. The installation's default " + defaults + " takes its place.",
     "[SETTINGS]\nDefaultPluginAction=1\n", kept + "-3", "", false},
    {"where a folder stands at the first name", damaged, 0644, "", {kept + "/"}, 0700,
     noText + " It is kept as " + kept + "-2.", "", kept + "-2", "", false},
    {"where every numbered name but the last is taken", damaged, 0644, "",
     std::vector<std::string>(everyName.begin(), everyName.end() - 1), 0700,
     noText + " It is kept as " + everyName.back() + ".", "", everyName.back(), "", false},
    {"where every numbered name is taken", damaged, 0644, defaults, everyName, 0700,
     notRenamed + "This name and those up to \"-999\" are all taken.)" + ends, damaged, "", "", true},
    {"of exactly the bound", damagedOf(bound), 0644, "", {}, 0700, noText + " It is kept as " + kept + ".", "", kept, "",
     false},
    {"one byte over the bound", damagedOf(bound + 1), 0600, defaults, {}, 0700,
     noText + " It is kept as " + kept + ". The installation's default " + defaults + " takes its place.",
     "[SETTINGS]\nDefaultPluginAction=1\n", kept, "", false},
    {"in a folder that may not be written", damaged, 0644, defaults, {}, 0500, notRenamed + "Permission denied)" + ends,
     damaged, "", "", true},
  };
  // Only the row with folder mode 0500 depends on the system refusing a write because of a mode.
  // That row can be skipped by itself while the others still run.
  kelTest::SkippedModeRows skipped("writes");
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    if (skipped.skips(c.what, c.folderMode != 0700))
      continue;
    // remove_all rather than remove, since a row may have put a folder at one of these names. A
    // kept file left from the row before would push the next one to a higher number and break the
    // expected name.
    for (const std::string& name : everyName)
      std::filesystem::remove_all(name);
    std::filesystem::remove(file_);
    if (!c.content.empty())
    {
      startupTest::writeFile(file_, c.content);
      ::chmod(file_.c_str(), c.mode);
    }
    // The text written into a taken file contains its own name, so the check after the call
    // notices a file that was overwritten and also one that was swapped with another.
    for (const std::string& name : c.taken)
    {
      if (name.back() == '/')
        std::filesystem::create_directory(name);
      else
        startupTest::writeFile(name, "an earlier kept file " + name);
    }
    ::chmod(scratch_.path().c_str(), c.folderMode);
    kelTest::NotifyCapture notices;
    // The folder has the row's mode only during this call. It is opened again straight after,
    // because the checks, the next row and the clean-up need to work in it.
    const Orvane::Startup::HomeFileCheck check =
      Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(file_), QString::fromStdString(c.defaultFile));
    ::chmod(scratch_.path().c_str(), 0700);
    EXPECT_EQ(c.line, check.line.toStdString());
    EXPECT_EQ(c.sessionFile, check.sessionFile.toStdString());
    EXPECT_EQ(c.endsStart, check.endsStart);
    EXPECT_TRUE(notices.messages().empty()) << "the caller reports the line";
    // Compared with == inside EXPECT_TRUE, so a failure does not print contents that run past the
    // size bound in one row. A missing file and an empty one look the same here. For rows with a
    // kept file the mode check below tells them apart, as modeOf gives 0 for a missing file:
    // without a usable default, an empty file of the old mode is expected.
    EXPECT_TRUE(c.contentAfter == (std::filesystem::exists(file_) ? startupTest::readFile(file_) : ""));
    if (!c.kept.empty())
    {
      EXPECT_TRUE(c.content == startupTest::readFile(c.kept)) << "the kept file holds the damaged file whole";
      EXPECT_EQ(c.mode, modeOf(c.kept)) << "the kept file keeps its mode";
      EXPECT_EQ(c.mode, modeOf(file_)) << "the file in its place has the kept file's mode";
    }
    if (c.endsStart)
    {
      EXPECT_EQ(c.mode, modeOf(file_)) << "the file is left as it is";
    }
    for (const std::string& name : c.taken)
    {
      if (name.back() == '/')
        EXPECT_TRUE(std::filesystem::is_directory(name));
      else
        EXPECT_EQ("an earlier kept file " + name, startupTest::readFile(name)) << "an earlier kept file stays as it was";
    }
    // Looks for names that should not be there as well as those that should. With the plain name
    // and -2 taken, the file is kept as -3, so the first three must exist and -4 must not.
    for (const std::string& name : {kept, kept + "-2", kept + "-3", kept + "-4"})
    {
      // A taken folder is listed with a slash at its end, so the name is looked up a second time
      // in that form.
      const bool made = name == c.kept || std::find(c.taken.begin(), c.taken.end(), name) != c.taken.end() ||
        std::find(c.taken.begin(), c.taken.end(), name + "/") != c.taken.end();
      EXPECT_EQ(made, std::filesystem::exists(name)) << name;
    }
  }
  for (const std::string& name : everyName)
    std::filesystem::remove_all(name);
  // Skipping comes last, so the rows that can run have been checked by then, and a failure among
  // them still fails the test.
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

TEST_F(StartupSettingsTest, ADamagedSettingsFileOnAFullDiskIsRenamedAndTheDefaultReadForTheSession)
{
  // A rename needs no room for data, so the damaged file can still be kept on a full disk; only
  // writing the default in its place fails. The start then goes on, with sessionFile naming the
  // default to read instead.
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string file = disk.file("ORVANE.ini");
  startupTest::writeFile(file, damagedSettings());
  ::chmod(file.c_str(), 0600);
  // The default lies in the scratch directory, off the full disk, so that it stays readable. The
  // disk is filled only after the damaged file has been written to it.
  const std::string defaults = scratch_.write("defaults.ini", kelTest::FullFileSystem::tooLarge());
  disk.fill();

  const Orvane::Startup::HomeFileCheck check =
    Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(file), QString::fromStdString(defaults));
  EXPECT_EQ("The settings file " + file + " is damaged: it holds bytes that are not text. It is kept as " + file +
    ".damaged. The installation's default " + defaults + " could not take its place (Could not write " + file +
    ": No space left on device), and is read in its place for this session.", check.line.toStdString());
  EXPECT_EQ(defaults, check.sessionFile.toStdString());
  EXPECT_FALSE(check.endsStart);
  EXPECT_TRUE(damagedSettings() == startupTest::readFile(file + ".damaged"));
  EXPECT_EQ(0600u, modeOf(file + ".damaged"));
  EXPECT_FALSE(std::filesystem::exists(file)) << "no part of the default is left in its place";
}

TEST_F(StartupSettingsTest, ASettingsFileThatCannotBeReadIsNamedWithTheReason)
{
  using kelTest::UnreadableFile;
  // A file that cannot be read is not treated as a damaged one: it is neither renamed nor copied,
  // no .damaged name appears, and the start goes on. The cases differ in the reason the message
  // quotes.
  const UnreadableFile cases[] = {UnreadableFile::NO_REGULAR_FILE, UnreadableFile::CLOSED_TO_EVERY_READER,
    UnreadableFile::OVER_THE_BOUND, UnreadableFile::LINK_TO_ITSELF, UnreadableFile::BELOW_A_REGULAR_FILE,
    UnreadableFile::NAME_TOO_LONG};
  const std::string defaults = scratch_.write("defaults.ini", "[SETTINGS]\nDefaultPluginAction=1\n");
  const std::string missingDefault = scratch_.file("none.ini");
  kelTest::SkippedModeRows skipped("reads");
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    if (skipped.skips(c.what, c.needsModeRefusal()))
      continue;
    // Without a default the file is only named; the installation's default is read in its place for the session,
    // and a default that cannot be read either is named as such, and nothing is read in its place.
    const std::string named = "The settings file " + file_ + " could not be read (" + c.reason + ").";
    const struct
    {
      std::string defaultFile;
      std::string line;
      std::string sessionFile;
    } defaultCases[] = {
      {"", named, ""},
      {defaults, named + " The installation's default " + defaults + " is read in its place for this session, and the "
        "file is left as it is.", defaults},
      {missingDefault, named + " The installation's default " + missingDefault + " could not be read either (No such "
        "file or directory), so nothing is read in its place, and the file is left as it is.", ""},
    };
    for (const auto& d : defaultCases)
    {
      SCOPED_TRACE(d.defaultFile);
      // The file is put afresh for each kind of default. The returned bytes are what leftAsPut
      // compares with after the call.
      const std::string bytes = c.put(file_, "[General]\nkey=1\n");
      const Orvane::Startup::HomeFileCheck check =
        Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(file_), QString::fromStdString(d.defaultFile));
      UnreadableFile::openToOwner(file_);
      EXPECT_EQ(d.line, check.line.toStdString());
      EXPECT_EQ(d.sessionFile, check.sessionFile.toStdString());
      EXPECT_FALSE(check.endsStart);
      EXPECT_FALSE(std::filesystem::exists(file_ + ".damaged"));
      EXPECT_TRUE(c.leftAsPut(file_, bytes)) << "the file is left as it is";
      EXPECT_EQ("[SETTINGS]\nDefaultPluginAction=1\n", startupTest::readFile(defaults)) << "the default is only read";
      std::filesystem::remove_all(file_);
    }
  }
  std::filesystem::remove_all(file_);
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

TEST_F(StartupSettingsTest, ADamagedSettingsFileThatIsALinkKeepsTheLinkAndKeepsWhatItLeadsTo)
{
  std::filesystem::create_directory(scratch_.file("elsewhere"));
  // The file the link leads to, named as the system names it, links and all resolved.
  const std::string target = std::filesystem::canonical(scratch_.file("elsewhere")).string() + "/orvane-settings.ini";
  const std::string defaults = scratch_.write("defaults.ini", "[SETTINGS]\nDefaultPluginAction=1\n");
  for (const std::string& defaultFile : {std::string(), defaults})
  {
    SCOPED_TRACE(defaultFile.empty() ? "without a default" : "with a default");
    // Removes the link itself and not the file it leads to. The round before left both, and a link
    // cannot be created at a name that exists.
    std::filesystem::remove(file_);
    std::filesystem::remove(target + ".damaged");
    startupTest::writeFile(target, damagedSettings());
    ::chmod(target.c_str(), 0600);
    std::filesystem::create_symlink(target, file_);
    const Orvane::Startup::HomeFileCheck check =
      Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(file_), QString::fromStdString(defaultFile));
    const std::string line = "The settings file " + file_ + " is damaged: it holds bytes that are not text. It is a "
      "link to " + target + ", which stays; what it leads to is kept. It is kept as " + target + ".damaged.";
    EXPECT_EQ(defaultFile.empty() ? line : line + " The installation's default " + defaults + " takes its place.",
      check.line.toStdString());
    EXPECT_FALSE(check.endsStart);
    // The renaming happens at the far end of the link: the target moves to its .damaged name and a
    // new file takes the target's name. The link therefore never dangles, and still leads to the
    // file that later starts read.
    EXPECT_TRUE(std::filesystem::is_symlink(file_)) << "the user's link stays";
    EXPECT_EQ(target, std::filesystem::read_symlink(file_).string());
    EXPECT_TRUE(damagedSettings() == startupTest::readFile(target + ".damaged"));
    EXPECT_EQ(defaultFile.empty() ? "" : "[SETTINGS]\nDefaultPluginAction=1\n", startupTest::readFile(target));
    EXPECT_EQ(0600u, modeOf(target)) << "what the link leads to keeps the kept file's mode";
  }
}

TEST_F(StartupSettingsTest, ADamagedSettingsFileThatCannotBeRenamedWhereItStandsIsCopiedAndEmptied)
{
  // A file mounted over the settings file: the system refuses to rename it (busy).
  const std::string mounted = scratch_.write("mounted.ini", damagedSettings());
  ::chmod(mounted.c_str(), 0600);
  const std::string defaults = scratch_.write("defaults.ini", "[SETTINGS]\nDefaultPluginAction=1\n");
  for (const std::string& defaultFile : {std::string(), defaults})
  {
    SCOPED_TRACE(defaultFile.empty() ? "without a default" : "with a default");
    // A bind mount shows the same file under two names, so emptying file_ in the first round
    // emptied mounted too. The damaged bytes have to be written again for the second round.
    startupTest::writeFile(mounted, damagedSettings());
    // A mount needs an existing file to cover, and this one is empty. The old .damaged copy is
    // removed as well, or the second round would find its name taken.
    startupTest::writeFile(file_, "");
    std::filesystem::remove(file_ + ".damaged");
    if (::mount(mounted.c_str(), file_.c_str(), nullptr, MS_BIND, nullptr) != 0)
      GTEST_SKIP() << "a file cannot be mounted over another here: " << std::strerror(errno);
    const Orvane::Startup::HomeFileCheck check =
      Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(file_), QString::fromStdString(defaultFile));
    // Read while the mount still stands. After the unmount the name shows the covered empty file
    // again, which would hide what the call wrote.
    const std::string after = startupTest::readFile(file_);
    EXPECT_EQ(0, ::umount(file_.c_str()));
    const std::string line = "The settings file " + file_ + " is damaged: it holds bytes that are not text. It could "
      "not be renamed where it stands, so a copy of it is kept as " + file_ + ".damaged, and it is emptied in its "
      "place.";
    EXPECT_EQ(defaultFile.empty() ? line : line + " The installation's default " + defaults + " takes its place.",
      check.line.toStdString());
    EXPECT_FALSE(check.endsStart) << "the start goes on";
    EXPECT_TRUE(damagedSettings() == startupTest::readFile(file_ + ".damaged")) << "the copy holds every byte";
    EXPECT_EQ(0600u, modeOf(file_ + ".damaged"));
    EXPECT_EQ(defaultFile.empty() ? "" : "[SETTINGS]\nDefaultPluginAction=1\n", after);
  }
}

TEST_F(StartupSettingsTest, ADamagedSettingsFileWhoseCopyFailsPartWayLeavesNoPartOfIt)
{
  // A file of a megabyte mounted over the settings file on a disk with room for a part of it: it cannot be renamed,
  // and its copy beside it runs out of room.
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  // The damaged bytes and a megabyte of x make 1048607 bytes, more than the small disk has room
  // for. The damage comes first, so the message still speaks of bytes that are not text.
  const std::string mounted = scratch_.write("mounted.ini", damagedSettings() + std::string(1024 * 1024, 'x'));
  const std::string file = disk.write("ORVANE.ini", "");
  if (::mount(mounted.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "a file cannot be mounted over another here: " << std::strerror(errno);
  const Orvane::Startup::HomeFileCheck check =
    Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(file), QString());
  EXPECT_EQ(0, ::umount(file.c_str()));
  // The reason quoted is that of the refused rename, busy, and not the lack of room that stopped
  // the copy. With neither way open the start must end, as going on could overwrite the only copy
  // of the user's settings.
  EXPECT_EQ("The settings file " + file + " is damaged: it holds bytes that are not text. It could not be renamed "
    "within its folder " + disk.path() + " (Device or resource busy), so the program ends and leaves it as it is: "
    "move it away and start again.", check.line.toStdString());
  EXPECT_TRUE(check.endsStart);
  EXPECT_FALSE(std::filesystem::exists(file + ".damaged")) << "no part of a copy is left";
  EXPECT_TRUE(damagedSettings() + std::string(1024 * 1024, 'x') == startupTest::readFile(mounted))
    << "the file is left as it is";
}

TEST_F(StartupSettingsTest, ADamagedSettingsFileThatIsALinkIntoAFolderThatTakesNoNameKeepsTheLinkAside)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "runs as root, whom a folder's mode does not stop from renaming within it";
  std::filesystem::create_directory(scratch_.file("closed"));
  const std::string target = std::filesystem::canonical(scratch_.file("closed")).string() + "/orvane-settings.ini";
  startupTest::writeFile(target, damagedSettings());
  ::chmod(target.c_str(), 0600);
  const std::string defaults = scratch_.write("defaults.ini", "[SETTINGS]\nDefaultPluginAction=1\n");
  for (const std::string& defaultFile : {std::string(), defaults})
  {
    SCOPED_TRACE(defaultFile.empty() ? "without a default" : "with a default");
    std::filesystem::remove(file_);
    std::filesystem::remove(file_ + ".damaged");
    // The link stands in the scratch directory, which may be written, while its target lies in a
    // folder closed to writing. The target cannot be renamed, but the link can, so the link moves
    // to the .damaged name and the target stays untouched.
    std::filesystem::create_symlink(target, file_);
    ::chmod(scratch_.file("closed").c_str(), 0500);
    const Orvane::Startup::HomeFileCheck check =
      Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(file_), QString::fromStdString(defaultFile));
    ::chmod(scratch_.file("closed").c_str(), 0700);
    const std::string line = "The settings file " + file_ + " is damaged: it holds bytes that are not text. It is a "
      "link to " + target + ", which could not be renamed within its folder " +
      std::filesystem::path(target).parent_path().string() + " (Permission denied), so the link is kept instead. It is kept as " + file_ + ".damaged.";
    EXPECT_EQ(defaultFile.empty() ? line : line + " The installation's default " + defaults + " takes its place.",
      check.line.toStdString());
    EXPECT_FALSE(check.endsStart) << "the start goes on";
    EXPECT_TRUE(std::filesystem::is_symlink(file_ + ".damaged")) << "the link is kept aside";
    EXPECT_EQ(target, std::filesystem::read_symlink(file_ + ".damaged").string());
    EXPECT_TRUE(damagedSettings() == startupTest::readFile(target)) << "what the link leads to is left as it is";
    // A new file has to stand here and not a link: writing through a link would overwrite the
    // damaged target that is being kept.
    EXPECT_FALSE(std::filesystem::is_symlink(file_)) << "the file is written afresh in the link's place";
    EXPECT_EQ(defaultFile.empty() ? "" : "[SETTINGS]\nDefaultPluginAction=1\n", startupTest::readFile(file_));
    EXPECT_EQ(0600u, modeOf(file_)) << "the file in its place has the mode of what the link leads to";
  }
}

TEST_F(StartupSettingsTest, ASettingsFileReadNeitherItselfNorThroughItsDefaultIsToldAsSuch)
{
  const std::string defaults = scratch_.write("defaults.ini", "[SETTINGS]\nDefaultPluginAction=1\n");
  const std::string damaged = damagedSettings();
  const struct
  {
    const char* what;
    std::string content;
    std::string defaultFile;
    // True only where neither the file nor a default could be read. A damaged file with a missing
    // default gives false: it has been put aside, and the start goes on as in a new home.
    bool nothingRead;
  } cases[] = {
    {"a sound file", "[General]\nkey=1\n", defaults, false},
    {"a file over the bound, with a default", std::string(kelCore::MAX_SETTINGS_FILE_BYTES + 1, 'x'), defaults,
     false},
    {"a file over the bound, with a missing default", std::string(kelCore::MAX_SETTINGS_FILE_BYTES + 1, 'x'),
     scratch_.file("none.ini"), true},
    {"a file over the bound, without a default", std::string(kelCore::MAX_SETTINGS_FILE_BYTES + 1, 'x'), "", true},
    {"a damaged file, with a missing default", damaged, scratch_.file("none.ini"), false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(file_ + ".damaged");
    startupTest::writeFile(file_, c.content);
    const Orvane::Startup::HomeFileCheck check =
      Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(file_), QString::fromStdString(c.defaultFile));
    EXPECT_EQ(c.nothingRead, check.nothingRead) << check.line.toStdString();
  }
}

// The settings file's name is the home's: where the look at the name itself fails, as below a regular file
// that stands where a folder of it should, or where a folder's name is too long, the file is no missing one.
TEST_F(StartupSettingsTest, ASettingsFileWhoseNameCannotBeLookedAtIsNamedWithTheReason)
{
  const std::string notes = scratch_.write("notes.txt", "not a folder\n");
  // Both names fail before any file is reached: the first goes through a regular file as if it
  // were a folder, the second has a folder name of 300 characters, over the usual limit of 255.
  // Each must be reported with its reason, unlike a plainly missing file, which gives an empty
  // line.
  const struct
  {
    std::string file;
    const char* reason;
  } cases[] = {
    {notes + "/ORVANE.ini", "Not a directory"},
    {scratch_.file(std::string(300, 'x') + "/ORVANE.ini"), "File name too long"},
  };
  for (const auto& c : cases)
  {
    const Orvane::Startup::HomeFileCheck check =
      Orvane::Startup::keepDamagedSettingsFile(QString::fromStdString(c.file), QString());
    EXPECT_EQ("The settings file " + c.file + " could not be read (" + c.reason + ").", check.line.toStdString());
    EXPECT_FALSE(check.endsStart);
  }
  EXPECT_EQ("not a folder\n", startupTest::readFile(notes));
}

TEST_F(StartupSettingsTest, ObsoleteKeysGoAndOthersStay)
{
  const char* obsolete[] = {"Lat Lon Grid", "Imagery/Terrain Engine", "Ocean Model/Simple/Low Feather Offset",
    "Ocean Model/Simple/High Feather Offset", "Ocean Model/Simple/Max Range", "Ocean Model/Simple/Fade Range",
    "Ocean Model/Simple/Max LOD", "Mini Map/X", "Mini Map/Y", "Mini Map/Position Anchor"};
  for (const char* key : obsolete)
    settings().setValue(key, 1);
  settings().setValue("Ocean Model/Simple/Color", "blue");
  // Leaves one obsolete key absent, so the removal also has to cope with a list of which only a
  // part is stored.
  settings().remove("Mini Map/Y");
  settings().sync();

  Orvane::Startup::removeObsoleteSettings(settings());
  for (const char* key : obsolete)
    EXPECT_FALSE(stored(key).isValid()) << key;
  EXPECT_EQ("blue", stored("Ocean Model/Simple/Color").toString());
}

// The start's own writes into the settings file, the removal of obsolete keys and the clearing that the command
// line asks for, go the one way of every settings write.
TEST_F(StartupSettingsTest, TheStartsCleanUpIsSavedTheWayOfEverySettingsWrite)
{
  // These actions open a default QSettings, found through the application's own names, so they do
  // not touch the fixture's file_.
  kelTest::expectSettingsWrittenTheOneWay({
    {"an obsolete key removed", [] { Orvane::Startup::removeObsoleteSettings(QSettings()); }, "Mini Map/X", 12,
      QVariant()},
    {"the settings cleared", [] { Orvane::Startup::backUpAndClearSettings(QSettings()); },
      "Main Window/Display/Frame Rate", 30, QVariant(), false},
  });
}

TEST_F(StartupSettingsTest, TheShutdownLockSitsBesideTheSettingsFile)
{
  // The lock's name follows from the settings file's own name, so programs that share a settings
  // file also share the lock.
  EXPECT_EQ(QString::fromStdString(file_) + ".shutdown.lock", Orvane::Startup::shutdownLockFileName(settings()));
}

}

TEST_F(StartupSettingsTest, DebugOutputIsOnOnlyWhenTheConsoleLevelAsksForIt)
{
  struct Case
  {
    QVariant stored;  ///< invalid: the key is absent
    kelNotify::NotifySeverity level;
  };
  // Up to 5 the level stays at INFO, 6 and 7 have levels of their own, and a higher number such as
  // 12 counts as 7. The text "7" must work like the number, since an INI file hands its values
  // back as text. Text that is no number gives INFO, like an absent key.
  const Case cases[] = {
    {QVariant(), kelNotify::NOTIFY_INFO},
    {0, kelNotify::NOTIFY_INFO},
    {3, kelNotify::NOTIFY_INFO},
    {5, kelNotify::NOTIFY_INFO},
    {6, kelNotify::NOTIFY_DEBUG_INFO},
    {7, kelNotify::NOTIFY_DEBUG_FP},
    {12, kelNotify::NOTIFY_DEBUG_FP},
    {"7", kelNotify::NOTIFY_DEBUG_FP},
    {"verbose", kelNotify::NOTIFY_INFO},
  };
  for (const Case& c : cases)
  {
    // Clears the value of the row before; otherwise a row with an absent key would read the last
    // one stored.
    settings().remove("Console/Severity");
    if (c.stored.isValid())
      settings().setValue("Console/Severity", c.stored);
    EXPECT_EQ(c.level, Orvane::Startup::notifyLevel(settings())) << c.stored.toString().toStdString();
  }
}
