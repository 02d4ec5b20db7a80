// The staged installation tool run as a child process in a scratch home, and the check of a copy
// of the staged tree against the manifest that the build wrote next to it.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "testing/QtTestPrinters.h"
#include "testing/StagedInstallation.h"
#include "tools/usersetup/Configuration.h"
#include "tools/usersetup/ConfigurationXml.h"
#include "tools/usersetup/FileValidation.h"
#include "tools/usersetup/test/DesktopEntryValidator.h"

namespace
{

using namespace UserSetup;

// The test's environment must name the program under test. With the variable unset the path is
// empty, no child can start, and the wait in run() fails.
QString executable()
{
  return QString::fromLocal8Bit(qgetenv("USERSETUP_EXECUTABLE"));
}

/// The install tree that holds the staged program: two folders above it.
QString installTree()
{
  // Works on the text of the path alone: /s/bin/amd64-linux/usersetup has the folder
  // /s/bin/amd64-linux, and "/../.." cleans to /s. Moving the program to another depth in the tree
  // breaks this.
  return QDir::cleanPath(QFileInfo(executable()).absolutePath() + QStringLiteral("/../.."));
}

// A file that cannot be opened gives "<missing>" and not an empty text, so a failed comparison
// shows whether the file was absent or merely empty.
QString read(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// Creates the parent folders first, because QFile does not. A failed ASSERT leaves only this
// helper, so the calling test goes on with the failure recorded. The file is closed on return, so
// a child process started afterwards sees the whole content.
void write(const QString& path, const QByteArray& content)
{
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(content);
}

struct ProgramRun
{
  // The child's own code after a normal exit, or -1 after a crash; no test expects -1, so a crash
  // cannot pass for success or for a refusal.
  int exitCode;
  QString out;
  QString err;
};

/// A scratch home with its desktop folder; the program runs there with a bash login shell and a
/// search path that does not hold the installation.
class StagedUserSetupTest : public testing::Test
{
protected:
  StagedUserSetupTest()
  {
    // One of the two folders that shortcutFiles() searches.
    QDir(home_.path()).mkdir(QStringLiteral("Desktop"));
    // These changes go to the copy of the environment that children receive; the test process
    // keeps its own.
    environment_.insert(QStringLiteral("HOME"), home_.path());
    // Inherited XDG variables would take precedence over HOME and lead the child to the folders of
    // the user who runs the tests, so they are redirected too.
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral(".config")));
    environment_.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral(".local/share")));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
    environment_.insert(QStringLiteral("SHELL"), QStringLiteral("/bin/bash"));
    environment_.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    // Values inherited from the developer's shell would change what the tool reads as its
    // defaults, and the last two can make a shell read an additional startup file.
    for (const char* name : {"ORVANE_DIR", "ORVANE_HOME", "ORVANE_USER_DIR", "ORVANE_TERRAIN", "ENV", "BASH_ENV"})
      environment_.remove(QString::fromLatin1(name));
  }

  // Runs the program to its end and collects both output streams. The checks are EXPECT because
  // ASSERT cannot be used in a function that returns a value, so a run that failed to start or to
  // finish still hands a result to the test.
  ProgramRun run(const QStringList& arguments) const
  {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.setWorkingDirectory(home_.path());
    process.start(executable(), arguments);
    // Ends the child's standard input, so a program that reads from it meets the end of the file
    // and does not wait for the timeout.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(QLatin1Char(' ')).toStdString();
    // Placed here so that it follows every run of the tool, without the tests having to ask for
    // it.
    EXPECT_TRUE(kelTest::stagedInstallationAsBuilt());
    // QProcess gives a meaningful exit code only after a normal exit, hence the test of the status
    // first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
      QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
  }

  /// A configuration file of the given operations, as the window saves it.
  QString configurationFile(const QString& name, const std::function<void(Configuration&)>& choose) const
  {
    // The text comes from the project's own writer, so these tests cover the writer and the tool's
    // reader together. Tests that need a malformed or partial document write it by hand with
    // write().
    Configuration configuration;
    choose(configuration);
    const QString path = home_.filePath(name);
    write(path, QByteArray::fromStdString(ConfigurationXml().toXml(configuration)));
    return path;
  }

  QString homeFile(const QString& relative) const
  {
    return home_.filePath(relative);
  }

  // Lists the desktop entries directly inside the two folders, without descending further. A
  // folder that does not exist contributes nothing, so the list is empty both before an
  // installation and after a removal. The paths are absolute and can be compared with homeFile().
  QStringList shortcutFiles() const
  {
    QStringList files;
    for (const QString& folder : {QStringLiteral("Desktop"), QStringLiteral(".local/share/applications")})
      for (const QFileInfo& entry : QDir(homeFile(folder)).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files))
        files.append(entry.absoluteFilePath());
    return files;
  }

  // Deleted with everything in it when the test ends, so tests share no files.
  QTemporaryDir home_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

// Installs with three kinds of change at once, then looks at their effects from outside the tool:
// a new shell, the environment file and the shortcut files. A second run then depends on the file
// which the first one left.
TEST_F(StagedUserSetupTest, InstallModeWritesTheSearchPathTheVariableAndTheShortcuts)
{
  const QString userDir = homeFile(QStringLiteral("scenarios"));
  const QString file = configurationFile(QStringLiteral("cfg.xml"), [&](Configuration& c) {
    c.setChangePath(true);
    c.setChangeOrvaneUserDir(true);
    c.setOrvaneUserDir(userDir);
    c.setCreateStartMenu(true);
    c.setCreateDesktop(true);
  });
  // Names the file with --file; the second run below passes it as a bare argument, which the tool
  // takes the same way.
  const ProgramRun install = run({QStringLiteral("--install"), QStringLiteral("--file"), file});
  ASSERT_EQ(0, install.exitCode) << (install.out + install.err).toStdString();
  // Progress at the info severity, on standard output with no severity prefix.
  EXPECT_TRUE(install.out.startsWith(QStringLiteral("Adding [${ORVANE_DIR}/bin/amd64-linux] to PATH if necessary...\n")))
    << install.out.toStdString();
  EXPECT_TRUE(install.out.contains(QStringLiteral("Setting ORVANE_USER_DIR to [%1]\n").arg(userDir))) << install.out.toStdString();
  EXPECT_FALSE(install.out.contains(QStringLiteral("INFO"))) << install.out.toStdString();

  // A new interactive bash finds the program's folder on its search path.
  const QString programDir = installTree() + QStringLiteral("/bin/amd64-linux");
  // An interactive bash reads .bashrc, while -c makes it run one command and leave. The printf
  // adds no line end, so the last folder also compares equal after the split at the colons.
  QProcess bash;
  // Has the scratch home and a PATH without the program's folder, so that folder can only come
  // from what bash reads at its start.
  bash.setProcessEnvironment(environment_);
  bash.start(QStringLiteral("bash"), {QStringLiteral("-ic"), QStringLiteral("printf '%s' \"$PATH\"")});
  bash.closeWriteChannel();
  ASSERT_TRUE(bash.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char(':')).contains(programDir))
    << read(homeFile(QStringLiteral(".bashrc"))).toStdString();

  EXPECT_TRUE(read(homeFile(QStringLiteral(".config/Tarnwick/Environment.ini")))
                .contains(QStringLiteral("ORVANE_USER_DIR=%1").arg(userDir)));
  const QStringList shortcuts = shortcutFiles();
  EXPECT_TRUE(shortcuts.contains(homeFile(QStringLiteral("Desktop/ORVANE.desktop")))) << shortcuts.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(shortcuts.contains(homeFile(QStringLiteral(".local/share/applications/ORVANE.desktop"))))
    << shortcuts.join(QLatin1Char(' ')).toStdString();
  // An empty text means no complaints; comparing the texts prints the complaints when there are
  // some.
  for (const QString& shortcut : shortcuts)
    EXPECT_EQ(QString(), UserSetupTest::validatorComplaints(shortcut)) << shortcut.toStdString();

  // The next start reads the variable from the user environment file: a configuration that asks
  // for the variable without naming a folder takes it from there.
  const QString again = homeFile(QStringLiteral("again.xml"));
  // Written by hand because toXml() also writes the ORVANE_USER_DIR element, even when it is
  // empty, and that would hide where the folder comes from.
  write(again,
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<UserSetupConfig version=\"1\">\n"
    " <Environment>\n"
    "  <SetORVANE_USER_DIR>true</SetORVANE_USER_DIR>\n"
    " </Environment>\n"
    "</UserSetupConfig>\n");
  const ProgramRun second = run({QStringLiteral("--install"), again});
  EXPECT_EQ(0, second.exitCode) << second.err.toStdString();
  // Compares the whole output: this run sets the variable and reports no change to PATH or to the
  // shortcuts.
  EXPECT_EQ(QStringLiteral("Setting ORVANE_USER_DIR to [%1]\n").arg(userDir), second.out);
}

// The order of the two removals matters: the first must leave the environment file in place, which
// could not be seen once the settings are gone.
TEST_F(StagedUserSetupTest, RemovalModesRemoveTheShortcutsAndThenTheSettings)
{
  const QString file = configurationFile(QStringLiteral("cfg.xml"), [&](Configuration& c) {
    c.setChangeOrvaneTerrain(true);
    c.setOrvaneTerrain(homeFile(QStringLiteral("terrain")));
    c.setCreateStartMenu(true);
    c.setCreateDesktop(true);
  });
  ASSERT_EQ(0, run({QStringLiteral("--install"), file}).exitCode);
  // Without shortcuts and settings to begin with, the checks after the removals would pass for a
  // tool that removes nothing.
  ASSERT_FALSE(shortcutFiles().isEmpty());
  const QString settings = homeFile(QStringLiteral(".config/Tarnwick"));
  ASSERT_TRUE(QFileInfo::exists(settings + QStringLiteral("/Environment.ini")));

  EXPECT_EQ(0, run({QStringLiteral("--remove-shortcuts")}).exitCode);
  EXPECT_EQ(QStringList(), shortcutFiles());
  EXPECT_TRUE(QFileInfo::exists(settings + QStringLiteral("/Environment.ini")));

  const ProgramRun removal = run({QStringLiteral("--remove-settings")});
  EXPECT_EQ(0, removal.exitCode);
  EXPECT_TRUE(removal.out.contains(QStringLiteral("Deleting file: %1/Environment.ini\n").arg(settings))) << removal.out.toStdString();
  // The folder itself must go, not just the files in it.
  EXPECT_FALSE(QFileInfo::exists(settings));
  EXPECT_FALSE(QFileInfo::exists(homeFile(QStringLiteral(".foxrc/Tarnwick"))));
}

// Each refused command line must give exit code 1, its exact text on the error stream and nothing
// on standard output.
TEST_F(StagedUserSetupTest, BadCommandLinesGiveTheirMessagesAndExitCodes)
{
  // Three files for three stages of failure: this one is read but asks for nothing, the next is
  // never created, and the last is well-formed XML with the wrong root tag.
  const QString empty = configurationFile(QStringLiteral("empty.xml"), [](Configuration&) {});
  const QString missing = homeFile(QStringLiteral("missing.xml"));
  const QString broken = homeFile(QStringLiteral("broken.xml"));
  write(broken, "<Other/>\n");
  struct Case
  {
    QStringList arguments;
    QString err;
  };
  // The cases also fix which check comes first: --install with --uninstall complains about the
  // absent file, and only with a file about the uninstall option. Two bare arguments both count as
  // --file, and the shortened --remove fits two options.
  const Case cases[] = {
    {{QStringLiteral("--install")}, QStringLiteral("--install requires a --file argument\n")},
    {{QStringLiteral("--install"), QStringLiteral("--uninstall")}, QStringLiteral("--install requires a --file argument\n")},
    {{QStringLiteral("--install"), QStringLiteral("--uninstall"), empty},
      QStringLiteral("Uninstall options do not require a --file argument\n")},
    {{QStringLiteral("--remove-shortcuts"), QStringLiteral("--file"), empty},
      QStringLiteral("Uninstall options do not require a --file argument\n")},
    {{empty, missing}, QStringLiteral("Critical error while parsing command line arguments:\n  option '--file' cannot be "
                                      "specified more than once\n")},
    {{QStringLiteral("--remove")}, QStringLiteral("Critical error while parsing command line arguments:\n  option "
                                                  "'--remove' is ambiguous and matches '--remove-settings', and "
                                                  "'--remove-shortcuts'\n")},
    {{QStringLiteral("--install"), missing},
      QStringLiteral("Cannot read file %1: No such file or directory.\n").arg(missing)},
    // The reader's message at the error severity, with no prefix, then the tool's own.
    {{QStringLiteral("--install"), broken},
      QStringLiteral("Did not find expected tag <UserSetupConfig>.\nUnable to load file.\n")},
    {{QStringLiteral("--install"), empty}, QStringLiteral("Empty configuration.  Nothing to do.\n")},
  };
  for (const Case& c : cases)
  {
    const ProgramRun result = run(c.arguments);
    EXPECT_EQ(1, result.exitCode) << c.arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(c.err, result.err) << c.arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(QString(), result.out) << c.arguments.join(QLatin1Char(' ')).toStdString();
  }
  // No refused run may have touched the home. Both names begin with a dot, so without QDir::Hidden
  // the list would be empty whatever the tool did.
  EXPECT_EQ(QStringList(), QDir(home_.path()).entryList({QStringLiteral(".bashrc"), QStringLiteral(".local")},
                             QDir::AllEntries | QDir::Hidden));
}

TEST_F(StagedUserSetupTest, HelpWinsOverEveryOtherOptionAndUnknownOptionsAreIgnored)
{
  // On its own, --install without a file is an error with exit code 1; with --help beside it the
  // result is 0 and the error stream stays empty.
  const ProgramRun help = run({QStringLiteral("--help"), QStringLiteral("--install")});
  EXPECT_EQ(0, help.exitCode);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("\nORVANE Toolkit User Install:\n  --file arg"))) << help.out.toStdString();
  EXPECT_EQ(QString(), help.err);

  const QString file = configurationFile(QStringLiteral("cfg.xml"), [&](Configuration& c) {
    c.setChangeOrvaneTerrain(true);
    c.setOrvaneTerrain(homeFile(QStringLiteral("terrain")));
  });
  // Covers one dash with capital letters, then a shortened name that fits a single option,
  // followed by an unknown option that must not disturb the file after it.
  for (const QStringList& arguments : {QStringList{QStringLiteral("-INSTALL"), file},
         QStringList{QStringLiteral("--inst"), QStringLiteral("--verbose"), QStringLiteral("--file"), file}})
  {
    const ProgramRun install = run(arguments);
    EXPECT_EQ(0, install.exitCode) << (arguments.join(QLatin1Char(' ')) + install.err).toStdString();
    EXPECT_EQ(QStringLiteral("Setting ORVANE_TERRAIN to [%1]\n").arg(homeFile(QStringLiteral("terrain"))), install.out);
  }
}

/// A copy of the staged tree, in which one listed file is removed, one is changed and one is added.
TEST(StagedManifest, ValidationOfACopyListsExactlyTheFilesRemovedAddedAndChanged)
{
  const QString tree = installTree();
  const QString manifest = read(tree + QStringLiteral("/manifest.sha"));
  // The two spaces and the line end fix the path on both sides, so a longer path that merely
  // contains this one does not match.
  for (const char* staged : {"  bin/amd64-linux/usersetup\n", "  bin/amd64-linux/orvane\n", "  data/fonts/arial.ttf\n"})
    EXPECT_TRUE(manifest.contains(QLatin1String(staged))) << staged;
  // The manifest is in sha512sum's own format and matches the tree.
  QProcess check;
  // The manifest's paths are relative to the tree, and sha512sum looks them up from its working
  // directory.
  check.setWorkingDirectory(tree);
  check.start(QStringLiteral("sha512sum"), {QStringLiteral("--check"), QStringLiteral("--quiet"), QStringLiteral("manifest.sha")});
  ASSERT_TRUE(check.waitForFinished(120000));
  EXPECT_EQ(0, check.exitCode()) << check.readAllStandardOutput().toStdString();

  QTemporaryDir scratch;
  // Must not exist yet: cp then makes it the copy itself, whereas it would put the tree inside an
  // existing folder.
  const QString copy = scratch.filePath(QStringLiteral("ORVANE"));
  QProcess copying;
  copying.start(QStringLiteral("cp"), {QStringLiteral("-a"), tree, copy});
  ASSERT_TRUE(copying.waitForFinished(120000));
  ASSERT_EQ(0, copying.exitCode()) << copying.readAllStandardError().toStdString();
  const ValidationReport unchanged = FileValidation(copy, nullptr).validate();
  // Checked before the changes, because a report without a manifest is not valid and has no
  // changes either.
  ASSERT_TRUE(unchanged.isValid());
  // The untouched copy has to match first, so that the lists below hold only what this test does
  // to it.
  EXPECT_FALSE(unchanged.hasChanges()) << (unchanged.missingFiles() + unchanged.extraFiles() + unchanged.modifiedFiles()).join(QLatin1Char(' ')).toStdString();

  ASSERT_TRUE(QFile::remove(copy + QStringLiteral("/data/fonts/times.ttf")));
  write(copy + QStringLiteral("/data/extra/notes.txt"), "not delivered\n");
  QFile changed(copy + QStringLiteral("/data/zxTerrain/orvaneDefault.earth"));
  // Appending keeps the name and the old content, so the file differs from its listing only by its
  // digest.
  ASSERT_TRUE(changed.open(QIODevice::Append));
  changed.write("<!-- changed -->\n");
  // Brings the buffered bytes to the disk before the validation reads the file.
  changed.close();
  const ValidationReport report = FileValidation(copy, nullptr).validate();
  ASSERT_TRUE(report.isValid());
  EXPECT_FALSE(report.wasCanceled());
  EXPECT_EQ(QStringList{QStringLiteral("data/fonts/times.ttf")}, report.missingFiles());
  EXPECT_EQ(QStringList{QStringLiteral("data/extra/notes.txt")}, report.extraFiles());
  EXPECT_EQ(QStringList{QStringLiteral("data/zxTerrain/orvaneDefault.earth")}, report.modifiedFiles());
}

}
