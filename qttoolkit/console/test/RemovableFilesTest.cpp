/*
 * Checks which files a RemovableFiles rule lists under its limits on age, total size and count,
 * alone and combined. The rule only adds names to a list and these tests delete nothing through
 * it. File ages are set relative to NOW, the time at which the clock is held.
 */
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "qttoolkit/console/RemovableFiles.h"
#include "testing/ScopedSystemTime.h"
#include "qttoolkit/console/test/LogFileTestSupport.h"
#include "testing/QtTestPrinters.h"

using kelQt::RemovableFiles;
using kelQtTest::makeFile;
using kelQtTest::NOW;

namespace {

const qint32 DAY = 86400;

struct File
{
  const char* name;
  int size;
  // Seconds before NOW at which the file was last modified.
  double age;
};

// Creates the files in a new temporary directory and runs the rule on it. The result starts with
// the names in alreadyListed, followed by those the rule adds.
QStringList removable(const RemovableFiles& rule, std::initializer_list<File> files, const QStringList& filters = {},
  QStringList alreadyListed = {})
{
  QTemporaryDir temporary;
  QDir directory(temporary.path());
  for (const File& file : files)
    makeFile(directory, file.name, QByteArray(file.size, 'x'), NOW - file.age);
  directory.setNameFilters(filters);
  rule.calculate(directory, alreadyListed);
  return alreadyListed;
}

}

TEST(RemovableFiles, ListsNothingWithEveryLimitOff)
{
  kelTest::ScopedSystemTime clock(NOW);
  // The values would list files if they counted: one file is 10 days old, 50 bytes exceed 10, and
  // two files exceed 0. Only the false flags hold them back.
  const RemovableFiles rule(false, DAY, false, 10, false, 0);
  EXPECT_EQ(removable(rule, {{"a.log", 50, 10.0 * DAY}, {"b.log", 50, 0}}), QStringList());
}

TEST(RemovableFiles, ListsFilesAtLeastTheMaximumAgeOld)
{
  kelTest::ScopedSystemTime clock(NOW);
  const RemovableFiles rule(true, DAY, false, 0, false, 0);
  // The limit is inclusive: a file exactly 86400 seconds old is listed, one of 86399 seconds is
  // not.
  EXPECT_EQ(removable(rule, {{"day.log", 1, DAY}, {"younger.log", 1, DAY - 1}}), QStringList{"day.log"});
}

TEST(RemovableFiles, ListsTheOldestFilesWhileTheTotalSizeIsAboveTheMaximum)
{
  kelTest::ScopedSystemTime clock(NOW);
  // The sizes add up to 150. Listing the oldest file, of 60 bytes, leaves 90, which is within 100,
  // so the rule stops there.
  const RemovableFiles rule(false, 0, true, 100, false, 0);
  EXPECT_EQ(removable(rule, {{"fifty.log", 50, 200}, {"sixty.log", 60, 300}, {"forty.log", 40, 100}}),
    QStringList{"sixty.log"});
}

TEST(RemovableFiles, ListsTheOldestFilesWhileMoreThanTheMaximumCountRemain)
{
  kelTest::ScopedSystemTime clock(NOW);
  const RemovableFiles countOnly(false, 0, false, 0, true, 2);
  const auto files = {File{"c.log", 1, 300}, File{"a.log", 1, 500}, File{"e.log", 1, 100}, File{"b.log", 1, 400},
    File{"d.log", 1, 200}};
  EXPECT_EQ(removable(countOnly, files), (QStringList{"a.log", "b.log", "c.log"}));

  // Files listed for their age already count as gone.
  const RemovableFiles countAndAge(true, 450, false, 0, true, 2);
  QStringList listed = removable(countAndAge, {{"c.log", 1, 300}, {"a.log", 1, 500}, {"e.log", 1, 100},
    {"b.log", 1, 460}, {"d.log", 1, 200}});
  // Sorted so that the test does not depend on the order in which the two limits add names.
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"a.log", "b.log", "c.log"}));

  // So do names the caller listed before.
  const RemovableFiles keepOne(false, 0, false, 0, true, 1);
  const auto three = {File{"x.log", 1, 300}, File{"y.log", 1, 200}, File{"z.log", 1, 100}};
  EXPECT_EQ(removable(keepOne, three), (QStringList{"x.log", "y.log"}));
  // "earlier" is no file in the directory but still counts as one gone. Three files less one
  // leaves two, so only x.log has to follow to reach one.
  EXPECT_EQ(removable(keepOne, three, {}, {"earlier"}), (QStringList{"earlier", "x.log"}));
}

TEST(RemovableFiles, SeesOnlyTheDirectorysNameFilters)
{
  kelTest::ScopedSystemTime clock(NOW);
  const RemovableFiles rule(true, DAY, false, 0, false, 0);
  // Both files are past the age limit, so the name filter alone keeps other.txt off the list.
  EXPECT_EQ(removable(rule, {{"mine.log", 1, 2.0 * DAY}, {"other.txt", 1, 2.0 * DAY}}, {"*.log"}),
    QStringList{"mine.log"});
}
