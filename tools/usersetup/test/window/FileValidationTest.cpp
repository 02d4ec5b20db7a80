/*
 * Checks the comparison of an installation folder with its manifest: which files are reported
 * missing, extra or modified, how manifest lines are read, and what a progress dialog shows and
 * cancels. The fixture fills a scratch folder and has sha512sum write the manifest, so the
 * expected digests do not come from the code under test. A test then changes files or the manifest
 * and calls validate(), which reads everything afresh. The manifest records the content at the
 * moment it is written, so changes meant to be found must come after it.
 */
#include "tools/usersetup/FileValidation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>

#include "core/text/LineReader.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace
{

using namespace UserSetup;

/// An installation directory with a few files and a manifest that sha512sum wrote for them.
class FileValidationTest : public testing::Test
{
protected:
  FileValidationTest()
  {
    // Each content includes the file's name, so no two files share a digest and a mix-up between
    // them would show.
    for (const char* file : {"bin/amd64-linux/orvane", "data/fonts/arial.ttf", "doc/ORVANE/manual.pdf", "readme.txt"})
      write(QString::fromLatin1(file), QByteArray("content of ") + file);
    writeManifest({QStringLiteral("bin/amd64-linux/orvane"), QStringLiteral("data/fonts/arial.ttf"),
      QStringLiteral("doc/ORVANE/manual.pdf"), QStringLiteral("readme.txt")});
  }

  // Replaces the whole content and creates the folders on the way. A failed ASSERT ends this
  // helper but not the test that called it.
  void write(const QString& file, const QByteArray& content) const
  {
    const QString path = dir_.filePath(file);
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
  }

  /// The manifest as sha512sum writes it, run in the installation directory, and then the extra lines.
  void writeManifest(const QStringList& files, const QByteArray& extraLines = QByteArray()) const
  {
    QProcess sum;
    // Run from the installation folder, so the paths in the manifest are relative to it.
    sum.setWorkingDirectory(dir_.path());
    sum.start(QStringLiteral("sha512sum"), files);
    ASSERT_TRUE(sum.waitForFinished());
    // The extra lines go in unchecked, so a test can list files that do not exist, digests that do
    // not match and malformed lines.
    write(MANIFEST_FILENAME, sum.readAllStandardOutput() + extraLines);
  }

  // Lowercase hexadecimal, as sha512sum prints it: 128 characters.
  static QByteArray digest(const QByteArray& content)
  {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha512).toHex();
  }

  ValidationReport validate(QProgressDialog* progress = nullptr) const
  {
    return FileValidation(dir_.path(), progress).validate();
  }

  QTemporaryDir dir_;
};

TEST_F(FileValidationTest, ReportsTheMissingTheExtraAndTheModified)
{
  // The untouched folder must match before the three changes, one for each list.
  EXPECT_FALSE(validate().hasChanges());
  ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("data/fonts/arial.ttf"))));
  write(QStringLiteral("data/fonts/new.ttf"), "added");
  write(QStringLiteral("readme.txt"), "changed");
  const ValidationReport report = validate();
  EXPECT_TRUE(report.isValid());
  EXPECT_FALSE(report.wasCanceled());
  EXPECT_TRUE(report.hasChanges());
  EXPECT_EQ(QStringList{QStringLiteral("data/fonts/arial.ttf")}, report.missingFiles());
  EXPECT_EQ(QStringList{QStringLiteral("data/fonts/new.ttf")}, report.extraFiles());
  EXPECT_EQ(QStringList{QStringLiteral("readme.txt")}, report.modifiedFiles());
}

/// The files are hashed side by side: the lists still come in the manifest's order, each file with its own result.
TEST_F(FileValidationTest, ManyFilesAreReportedInTheManifestsOrder)
{
  QStringList files;
  for (int i = 0; i < 60; ++i)
  {
    files.append(QStringLiteral("many/file%1.bin").arg(i, 2, 10, QLatin1Char('0')));
    // Sizes run from 4096 to 4155 bytes with a different fill byte each time, so a result assigned
    // to the wrong file would be noticed.
    write(files.last(), QByteArray(4096 + i, static_cast<char>(i)));
  }
  writeManifest(files);
  QStringList modified;
  QStringList missing;
  // Changes files 3, 10, 17 and so on to 59, and removes 5, 16, 27 and 49. File 38 fits both
  // conditions and counts as changed, because that one is tested first.
  for (int i = 0; i < files.size(); ++i)
    if (i % 7 == 3)
    {
      write(files[i], "changed");
      modified.append(files[i]);
    }
    else if (i % 11 == 5)
    {
      ASSERT_TRUE(QFile::remove(dir_.filePath(files[i])));
      missing.append(files[i]);
    }
  QProgressDialog progress;
  // With automatic reset the dialog would go back to its start on reaching the maximum, and the
  // value and label could not be checked.
  progress.setAutoReset(false);
  const ValidationReport report = validate(&progress);
  EXPECT_EQ(modified, report.modifiedFiles());
  EXPECT_EQ(missing, report.missingFiles());
  // 60 listed files and two further steps give 62.
  EXPECT_EQ(files.size() + 2, progress.value());
  EXPECT_EQ(QStringLiteral("Validating file59.bin"), progress.labelText());
}

TEST_F(FileValidationTest, ManifestLinesAreReadAsTheirFormSays)
{
  write(QStringLiteral("sub/a.txt"), "a");
  write(QStringLiteral("bc.txt"), "bc");
  write(QStringLiteral("upper.txt"), "upper");
  write(QStringLiteral("twice.txt"), "twice");
  const QString root = QFileInfo(dir_.path()).absoluteFilePath();
  // The first two lines name one file, with a carriage return and with the binary mark. After a
  // digest and a space one more character is skipped, so " abc.txt" lists bc.txt. The digest in
  // capitals is kept but does not match, and for twice.txt the later line wins. The last line is
  // ignored. With readme.txt that makes five files.
  const QByteArray lines = digest("a") + "  sub/a.txt\r\n" + digest("a") + " *sub/a.txt\n" + digest("bc") + " abc.txt\n" +
    digest("upper").toUpper() + "  upper.txt\n" + digest("old") + "  twice.txt\n" + digest("twice") + "  twice.txt\n" +
    "no-space-at-all\n";
  writeManifest({QStringLiteral("readme.txt")}, lines);
  FileList list;
  ASSERT_EQ(0, list.loadFromShaFile(dir_.filePath(MANIFEST_FILENAME)));
  EXPECT_EQ(5, list.size());
  EXPECT_TRUE(list.contains(root + QStringLiteral("/sub/a.txt")));
  EXPECT_TRUE(list.contains(root + QStringLiteral("/bc.txt")));
  EXPECT_FALSE(list.contains(root + QStringLiteral("/abc.txt")));
  const ValidationReport report = validate();
  EXPECT_EQ(QStringList{QStringLiteral("upper.txt")}, report.modifiedFiles());
  EXPECT_EQ(QStringList(), report.missingFiles());
  EXPECT_EQ((QStringList{QStringLiteral("bin/amd64-linux/orvane"), QStringLiteral("data/fonts/arial.ttf"),
              QStringLiteral("doc/ORVANE/manual.pdf")}),
    [&] {
      // Sorted because the order in which the folder is walked is not part of what is tested.
      QStringList extra = report.extraFiles();
      extra.sort();
      return extra;
    }());
}

TEST_F(FileValidationTest, AManifestLinePastTheBoundRefusesTheManifest)
{
  write(QStringLiteral("bc.txt"), "bc");
  const QByteArray first = digest("bc") + "  bc.txt\n";
  for (const int over : {0, 1})
  {
    // The digest's 128 characters and two spaces make 130, so the line without its ending is
    // exactly MAX_LINE_LENGTH long, or one character more. The carriage return and line feed do
    // not count towards the bound.
    const QByteArray path = "  " + QByteArray(static_cast<int>(kelCore::MAX_LINE_LENGTH) - 130 + over, 'p') + "\r\n";
    const QByteArray line = digest("a") + path;
    ASSERT_EQ(kelCore::MAX_LINE_LENGTH + 2 + over, static_cast<size_t>(line.size())) << over;
    write(MANIFEST_FILENAME, first + line);
    FileList list;
    EXPECT_EQ(over, list.loadFromShaFile(dir_.filePath(MANIFEST_FILENAME))) << over;
    // The refused manifest still leaves its first line in the list; the return value is what tells
    // the caller.
    EXPECT_EQ(over == 0 ? 2 : 1, list.size()) << over;
  }
}

TEST_F(FileValidationTest, AnEmptyManifestMakesEveryVisitedFileExtra)
{
  for (const QString& ignored : IGNORED_FILES)
    if (ignored != MANIFEST_FILENAME)
      write(ignored, "ignored");
  write(QStringLiteral(".hidden/inside.txt"), "hidden");
  write(QStringLiteral("data/.hidden.txt"), "hidden");
  QDir(dir_.path()).mkdir(QStringLiteral("empty"));
  // Following this link would report the font a second time, under linked/.
  ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("data")), dir_.filePath(QStringLiteral("linked"))));
  ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("gone")), dir_.filePath(QStringLiteral("dangling"))));
  // Opening a pipe that has no writer blocks, so a walk that tried to read it would hang here.
  ASSERT_EQ(0, mkfifo(dir_.filePath(QStringLiteral("fifo")).toLocal8Bit().constData(), 0600));
  write(MANIFEST_FILENAME, QByteArray());
  const ValidationReport report = validate();
  // An empty manifest is still a manifest: the report is valid, unlike the one for a missing file.
  EXPECT_TRUE(report.isValid());
  QStringList extra = report.extraFiles();
  extra.sort();
  EXPECT_EQ((QStringList{QStringLiteral("bin/amd64-linux/orvane"), QStringLiteral("data/fonts/arial.ttf"),
              QStringLiteral("doc/ORVANE/manual.pdf"), QStringLiteral("readme.txt")}),
    extra);
}

TEST_F(FileValidationTest, IgnoredPathsAreNeverReported)
{
  write(QStringLiteral("uninstall_ORVANE"), "listed");
  // Three ignored paths, listed so that they would otherwise be reported: one is changed after
  // listing, one does not exist, and one has other content than its digest says.
  writeManifest({QStringLiteral("uninstall_ORVANE"), QStringLiteral("readme.txt")},
    digest("x") + "  config/ORVANE/.cred.kel\n" + digest("y") + "  install.ORVANE.log\n");
  write(QStringLiteral("uninstall_ORVANE"), "changed");
  write(QStringLiteral("install.ORVANE.log"), "not the listed content");
  const ValidationReport report = validate();
  EXPECT_EQ(QStringList(), report.missingFiles());
  EXPECT_EQ(QStringList(), report.modifiedFiles());
  // Looks for the one name, because the fixture's files that are no longer listed are in the list
  // as extra.
  EXPECT_FALSE(report.extraFiles().contains(QStringLiteral("install.ORVANE.log")));
}

TEST_F(FileValidationTest, APathOutsideTheInstallationKeepsItsDots)
{
  QTemporaryDir outer;
  // Made inside the outer folder, so one step up from the installation reaches the files beside
  // it.
  QTemporaryDir install(outer.filePath(QStringLiteral("install-XXXXXX")));
  QFile outside(outer.filePath(QStringLiteral("outside.txt")));
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.write("now");
  outside.close();
  QFile manifest(install.filePath(MANIFEST_FILENAME));
  ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
  // Lists one file by a relative path and one by an absolute path; both are reported relative to
  // the installation, with the leading dots.
  manifest.write(digest("before") + "  ../outside.txt\n" + digest("gone") + "  " +
    outer.filePath(QStringLiteral("absent.txt")).toUtf8() + "\n");
  manifest.close();
  const ValidationReport report = FileValidation(install.path(), nullptr).validate();
  EXPECT_EQ(QStringList{QStringLiteral("../outside.txt")}, report.modifiedFiles());
  EXPECT_EQ(QStringList{QStringLiteral("../absent.txt")}, report.missingFiles());
}

TEST_F(FileValidationTest, WithoutAManifestTheReportIsNotValid)
{
  ASSERT_TRUE(QFile::remove(dir_.filePath(MANIFEST_FILENAME)));
  QProgressDialog progress;
  const ValidationReport report = validate(&progress);
  EXPECT_FALSE(report.isValid());
  // No changes does not mean a match here, so a caller has to ask isValid() first.
  EXPECT_FALSE(report.hasChanges());
  // The label stays at the first step, since nothing can be compared without the list.
  EXPECT_EQ(QStringLiteral("Loading manifest"), progress.labelText());
}

TEST_F(FileValidationTest, ProgressRunsToItsEndOrStopsAtCancel)
{
  {
    QProgressDialog progress;
    progress.setAutoReset(false);
    const ValidationReport report = validate(&progress);
    EXPECT_FALSE(report.wasCanceled());
    // The four files of the fixture and two further steps.
    EXPECT_EQ(4 + 2, progress.maximum());
    EXPECT_EQ(progress.maximum(), progress.value());
    EXPECT_EQ(QStringLiteral("Validating readme.txt"), progress.labelText());
  }
  // Both changes are made before the cancelled run, so an empty report there comes from the
  // cancelling and not from a folder that matches.
  ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("readme.txt"))));
  write(QStringLiteral("added.txt"), "added");
  QProgressDialog progress;
  // Pressed before the validation starts, so the run meets it from the beginning.
  progress.cancel();
  const ValidationReport report = validate(&progress);
  EXPECT_TRUE(report.isValid());
  EXPECT_TRUE(report.wasCanceled());
  EXPECT_FALSE(report.hasChanges());
}

/// With nothing listed, the step after the walk brings the dialog to its end, where it resets itself and
/// forgets the press of Cancel: the report still says that the walk was cut short.
TEST_F(FileValidationTest, ACancelStaysReportedWhenTheDialogReachesItsEnd)
{
  write(MANIFEST_FILENAME, QByteArray());
  QProgressDialog progress;
  // The test depends on this default: without the reset the dialog would not forget the press.
  ASSERT_TRUE(progress.autoReset());
  progress.cancel();
  const ValidationReport report = validate(&progress);
  EXPECT_TRUE(report.isValid());
  EXPECT_TRUE(report.wasCanceled());
  // A complete walk would have found the fixture's four files here, as none of them is listed.
  EXPECT_EQ(QStringList(), report.extraFiles());
}

}
