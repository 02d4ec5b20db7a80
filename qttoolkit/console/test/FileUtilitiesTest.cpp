/*
 * Checks how a path is probed for being writable and how a folder is created below the home
 * directory's .config directory. The tests work on real directories and files, so each result is
 * compared with what is then found on disk. A plain file standing where a directory is needed
 * produces the failures.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "qttoolkit/console/FileUtilities.h"
#include "qttoolkit/console/test/ConsoleTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

using kelQt::FileUtilities;

/// Sets the application's organisation name for its lifetime.
class ScopedOrganization
{
public:
  // The member initialiser reads the old name before the body replaces it, so the destructor can
  // put it back.
  explicit ScopedOrganization(const QString& name) : previous_(QCoreApplication::organizationName())
  {
    QCoreApplication::setOrganizationName(name);
  }
  ~ScopedOrganization() { QCoreApplication::setOrganizationName(previous_); }

private:
  QString previous_;
};

TEST(FileUtilitiesTest, WritablePathIsCreatedAndTheProbeRemoved)
{
  QTemporaryDir parent;
  // Neither "new" nor "deeper" exists yet, so the probe has to create both levels.
  const QString path = parent.path() + "/new/deeper";
  EXPECT_TRUE(FileUtilities::isPathWritable(path));
  EXPECT_TRUE(QDir(path).exists());
  EXPECT_FALSE(QDir(path + "/testWritable").exists());
}

TEST(FileUtilitiesTest, PathBelowAFileIsNotWritable)
{
  QTemporaryDir parent;
  QFile file(parent.path() + "/plain");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_FALSE(FileUtilities::isPathWritable(file.fileName() + "/logs"));
}

TEST(FileUtilitiesTest, HomePathLiesUnderTheOrganizationsConfigurationDirectory)
{
  // Each organisation name is paired with the folder expected below .config.
  const struct
  {
    const char* organization;
    const char* directory;
  } cases[] = {{"", "ORVANE SDK"}, {"Kelvane Labs", "Kelvane Labs"}};
  for (const auto& c : cases)
  {
    kelQtTest::ScopedHome home;
    ScopedOrganization organization(c.organization);
    QString path;
    EXPECT_EQ(0, FileUtilities::createHomePath("logs", true, path));
    EXPECT_EQ(QDir::toNativeSeparators(home.path() + "/.config/" + c.directory + "/logs"), path);
    EXPECT_TRUE(QDir(path).exists());
  }
}

TEST(FileUtilitiesTest, HomePathFailuresReportTheirStatus)
{
  QString path = "untouched";
  // Status 3 leaves the output path as it was, while status 1 below empties it.
  EXPECT_EQ(3, FileUtilities::createHomePath("/var/logs", false, path));
  EXPECT_EQ("untouched", path);

  kelQtTest::ScopedHome home;
  // A plain file named .config makes it impossible to create a directory below it.
  QFile blocker(home.path() + "/.config");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(1, FileUtilities::createHomePath("logs", false, path));
  EXPECT_EQ("", path);
}

}
