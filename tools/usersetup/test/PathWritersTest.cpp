/*
 * Tests the step from a shell's name to the line in its start-up file, and the decision whether
 * that line is needed. The fixture points HOME at a temporary directory, so the writers' real
 * files are created there and read back through homeFile(). Some tests go further and let a real
 * shell source the file, or call SystemPathManager::addDirToPath with a search path made for the
 * case instead of the process's own. Tests that loop over cases delete the start-up file first
 * wherever an earlier case could have left text in it.
 */
#include "tools/usersetup/PathWriters.h"
#include "tools/usersetup/SystemPathManager.h"

#include <gtest/gtest.h>

#include "testing/QtTestPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <typeinfo>

#include "testing/EnvironmentGuard.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedFileCreationMask.h"

namespace
{

using namespace UserSetup;

/// A scratch home directory, HOME while the test runs, with the notifications captured.
class PathWritersTest : public testing::Test
{
protected:
  // home_ is a member, so the directory already exists when the body runs; a writer used before
  // this line would touch the real home.
  PathWritersTest()
  {
    environment_.set("HOME", home_.path().toStdString());
  }

  // The "<missing>" text keeps a file that is absent or cannot be opened apart from one that is
  // empty.
  QString homeFile(const QString& name) const
  {
    QFile file(home_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
  }

  kelTest::EnvironmentGuard environment_;
  QTemporaryDir home_;
  kelTest::NotifyCapture capture_;
};

TEST_F(PathWritersTest, ShellsChooseTheirWriters)
{
  // An unknown shell such as fish, and an empty name, fall back to the bash writer. mksh gets the
  // ksh writer although its name is not exactly "ksh".
  const struct
  {
    const char* shell;
    const std::type_info& writer;
  } cases[] = {
    {"/bin/sh", typeid(ShPathWriterStrategy)},
    {"/bin/bash", typeid(BashPathWriterStrategy)},
    {"/usr/bin/zsh", typeid(ZshPathWriterStrategy)},
    {"/bin/mksh", typeid(KshPathWriterStrategy)},
    {"/bin/tcsh", typeid(TcshPathWriterStrategy)},
    {"/bin/csh", typeid(CshPathWriterStrategy)},
    {"/bin/dash", typeid(DashPathWriterStrategy)},
    {"/bin/ash", typeid(AshPathWriterStrategy)},
    {"/usr/bin/fish", typeid(BashPathWriterStrategy)},
    {"", typeid(BashPathWriterStrategy)},
    {"/usr/local/bin/BASH.static", typeid(BashPathWriterStrategy)},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.shell);
    const std::unique_ptr<PathWriterStrategy> writer(PathWriterFactory::writerForShell(QString::fromUtf8(c.shell)));
    // typeid on the dereferenced pointer gives the object's exact class, so a writer derived from
    // the expected one would not pass.
    EXPECT_EQ(c.writer, typeid(*writer));
  }
}

TEST_F(PathWritersTest, WritersAppendTheirLinesToTheirFiles)
{
  const struct
  {
    const char* shell;
    const char* file;
    const char* line;
    const char* message;
  } cases[] = {
    {"sh", ".profile", "export PATH=$PATH:/opt/ORVANE/bin/amd64-linux", "Appending PATH using sh (Bourne Shell) method.\n"},
    {"bash", ".bashrc", "export PATH=$PATH:/opt/ORVANE/bin/amd64-linux", "Appending PATH using bash (Bourne Again Shell) method.\n"},
    {"zsh", ".zshrc", "export PATH=$PATH:/opt/ORVANE/bin/amd64-linux", "Appending PATH using zsh (Z Shell) method.\n"},
    {"ksh", ".profile", "export PATH=$PATH:/opt/ORVANE/bin/amd64-linux", "Appending PATH using ksh (Korn Shell) method.\n"},
    {"csh", ".cshrc", "setenv PATH ${PATH}:/opt/ORVANE/bin/amd64-linux", "Appending PATH using csh (C Shell) method.\n"},
    {"tcsh", ".cshrc", "setenv PATH ${PATH}:/opt/ORVANE/bin/amd64-linux", "Appending PATH using tcsh (TENEX C Shell) method.\n"},
    {"ash", ".profile", "export PATH=$PATH:/opt/ORVANE/bin/amd64-linux", "Appending PATH using ash (Almquist Shell) method.\n"},
    {"dash", ".profile", "export PATH=$PATH:/opt/ORVANE/bin/amd64-linux", "Appending PATH using dash (Debian Almquist Shell) method.\n"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.shell);
    // sh, ksh, ash and dash share .profile, and csh and tcsh share .cshrc. Without the removal the
    // second of them would find the first one's line as well, as appendPath adds to what is there.
    QFile::remove(home_.filePath(QString::fromLatin1(c.file)));
    capture_.clear();
    const std::unique_ptr<PathWriterStrategy> writer(PathWriterFactory::writerForShell(QString::fromLatin1(c.shell)));
    ASSERT_EQ(0, writer->appendPath(QStringLiteral("/opt/ORVANE/bin/amd64-linux")));
    EXPECT_EQ(QStringLiteral("\n%1\n\n").arg(QString::fromLatin1(c.line)), homeFile(QString::fromLatin1(c.file)));
    // Two notices in a row are expected: the writer's method, then the file it changed. The
    // message names the file without its directory.
    EXPECT_EQ(std::string(c.message) + "Added PATH settings to your " + c.file +
        " file.  These changes will only be seen in new shell windows.",
      capture_.text());
  }
}

TEST_F(PathWritersTest, AnExistingStartUpFileKeepsItsTextAndModeAndANewOneTakesTheCreationMask)
{
  const QString path = home_.filePath(QStringLiteral(".bashrc"));
  const std::string line = "\nexport PATH=$PATH:/opt/ORVANE/bin/amd64-linux\n\n";
  // A new file gets 0666 less the mask: 022 gives 0644 and 077 gives 0600. An existing file keeps
  // its mode whatever the mask, so 0604 stays 0604 under 077. "umask 027" has no final newline;
  // the newline that starts the appended text keeps the export from joining that line.
  const struct
  {
    const char* existing; ///< nullptr: no file before
    mode_t existingMode;
    mode_t mask;
    mode_t expectedMode;
  } cases[] = {
    {nullptr, 0, 022, 0644},
    {nullptr, 0, 077, 0600},
    {"alias ll='ls -l'\n", 0640, 022, 0640},
    {"umask 027", 0604, 077, 0604},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "mask 0" << std::oct << c.mask << ", old file 0" << c.existingMode);
    QFile::remove(path);
    if (c.existing)
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.existing);
      file.close();
      // The mode is set explicitly because the one given at creation depends on the mask the tests
      // run under.
      ASSERT_EQ(0, ::chmod(path.toLocal8Bit().constData(), c.existingMode));
    }
    {
      // The block limits the changed mask to the append itself, so that reading back and the next
      // case's set-up do not run under it.
      const kelTest::ScopedFileCreationMask mask(c.mask);
      BashPathWriterStrategy writer;
      ASSERT_EQ(0, writer.appendPath(QStringLiteral("/opt/ORVANE/bin/amd64-linux")));
    }
    EXPECT_EQ(QString::fromStdString((c.existing ? c.existing : "") + line), homeFile(QStringLiteral(".bashrc")));
    EXPECT_EQ(c.expectedMode, kelTest::permissionsOf(path.toStdString()));
  }
}

TEST_F(PathWritersTest, AStartUpFileThatCannotBeOpenedFails)
{
  // A directory of that name cannot be opened for writing even by root, which a file without write
  // permission would not ensure.
  ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral(".bashrc")));
  BashPathWriterStrategy writer;
  EXPECT_EQ(1, writer.appendPath(QStringLiteral("/opt/ORVANE/bin/amd64-linux")));
  EXPECT_EQ(std::string::npos, capture_.text().find("Added PATH"));
}

TEST_F(PathWritersTest, DirectoriesTheShellWouldReadAreQuoted)
{
  // Each directory, written by the sh and bash writers, is what the shells put on their PATH.
  const char* const dirs[] = {"/opt/plain/bin", "/opt/with blank/bin", "/opt/$HOME/bin", "/opt/a`id`/bin",
    "/opt/a;b/bin", "/opt/it's/bin", "/opt/\"q\"/bin", "/opt/back\\slash/bin", "/opt/a&b/bin", "/opt/a|b/bin",
    "/opt/a(b)/bin", "/opt/a<b/bin", "/opt/a>b/bin", "/opt/line\nbreak/bin", "/opt/~x/bin", "/opt/a*/bin"};
  // Left unquoted, "/opt/a;b/bin" would end the export at "/opt/a" and run "b/bin" as a command,
  // and the backquotes would run id.
  for (const char* dir : dirs)
  {
    SCOPED_TRACE(dir);
    for (const char* shell : {"bash", "sh"})
    {
      const QString file = home_.filePath(QString::fromLatin1(shell) == QLatin1String("sh") ? ".profile" : ".bashrc");
      QFile::remove(file);
      const std::unique_ptr<PathWriterStrategy> writer(PathWriterFactory::writerForShell(QString::fromLatin1(shell)));
      ASSERT_EQ(0, writer->appendPath(QString::fromUtf8(dir)));
      QProcess run;
      // With -c, the argument after the script becomes $0, so the script sources the start-up file
      // without its path being pasted into shell text. PATH is reduced to /start first, which
      // makes the expected result exactly "/start:" and the directory; "." and printf are built in
      // and need no PATH.
      run.start(QString::fromLatin1(shell), {QStringLiteral("-c"), QStringLiteral("PATH=/start; . \"$0\"; printf %s \"$PATH\""), file});
      ASSERT_TRUE(run.waitForFinished());
      EXPECT_EQ(QStringLiteral("/start:") + QString::fromUtf8(dir), QString::fromUtf8(run.readAllStandardOutput())) << shell;
    }
  }
  EXPECT_EQ(QStringLiteral("/opt/plain/bin"), shellWord(QStringLiteral("/opt/plain/bin")));
  // A quote cannot stand inside single quotes, so the word closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'.
  EXPECT_EQ(QStringLiteral("'/opt/it'\\''s/bin'"), shellWord(QStringLiteral("/opt/it's/bin")));
}

TEST_F(PathWritersTest, TheDirectoryOnThePathAlreadyIsNotWrittenAgain)
{
  QTemporaryDir install;
  const QString exec = install.filePath(QStringLiteral("bin/amd64-linux"));
  ASSERT_TRUE(QDir().mkpath(exec));
  BashPathWriterStrategy writer;
  // Two other spellings of the same directory, one with a trailing slash and one with "." and ".."
  // steps. Both must count as present, which comparing plain text would miss.
  const QString equivalents[] = {exec + QStringLiteral("/"), install.path() + QStringLiteral("/bin/./amd64-linux/../amd64-linux")};
  for (const QString& entry : equivalents)
  {
    SCOPED_TRACE(entry.toStdString());
    capture_.clear();
    // The double colon puts an empty entry between the two directories; it must neither match nor
    // hide the one after it.
    EXPECT_EQ(0, SystemPathManager::addDirToPath(SearchPathDirs(QStringLiteral("/usr/bin::") + entry), writer, exec));
    EXPECT_EQ("ORVANE_DIR found in PATH, not modifying environment.", capture_.text());
    EXPECT_EQ(QStringLiteral("<missing>"), homeFile(QStringLiteral(".bashrc")));
  }
}

TEST_F(PathWritersTest, ADirectoryMissingFromThePathIsWrittenEachTime)
{
  // A relative entry is no entry, even where it names the directory; the start-up file itself is
  // never read, so a second call appends the line again.
  QTemporaryDir install;
  const QString exec = install.filePath(QStringLiteral("bin/amd64-linux"));
  ASSERT_TRUE(QDir().mkpath(exec));
  // Now "." names exec itself, so the directory would be found if relative entries were resolved
  // instead of left out.
  ASSERT_TRUE(QDir::setCurrent(exec));
  const SearchPathDirs path(QStringLiteral(".:/usr/bin"));
  BashPathWriterStrategy writer;
  ASSERT_EQ(0, SystemPathManager::addDirToPath(path, writer, exec));
  ASSERT_EQ(0, SystemPathManager::addDirToPath(path, writer, exec));
  // The path object is not updated by the first call, so both calls reach the writer and two
  // identical blocks are expected.
  const QString line = QStringLiteral("\nexport PATH=$PATH:%1\n\n").arg(exec);
  EXPECT_EQ(line + line, homeFile(QStringLiteral(".bashrc")));
}

TEST_F(PathWritersTest, TheExecutableDirectoryFollowsOrvaneDir)
{
  environment_.set("ORVANE_DIR", "/opt/ORVANE");
  EXPECT_EQ(QStringLiteral("/opt/ORVANE/bin/amd64-linux"), SystemPathManager::orvaneExecDir());
  // This compares the new ORVANE_DIR with the PATH of the test process at its start, so it relies
  // on that PATH not holding /opt/ORVANE/bin/amd64-linux.
  EXPECT_FALSE(SystemPathManager::containsOrvaneDir());
  environment_.unset("ORVANE_DIR");
  // An unset variable reads as empty text, which leaves the fixed suffix as an absolute path from
  // the root.
  EXPECT_EQ(QStringLiteral("/bin/amd64-linux"), SystemPathManager::orvaneExecDir());
}

}
