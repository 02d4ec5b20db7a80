#include "testing/StagedInstallation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "tools/usersetup/FileList.h"
#include "tools/usersetup/FileValidation.h"

namespace kelTest {

namespace {

/// The entries below the tree that the manifest does not list and the installation tool does not
/// ignore: hidden ones, special files and dangling links too, which the tool's own walk passes over.
QStringList addedFiles(const QString& tree, const UserSetup::FileList& manifest)
{
  QStringList added;
  QDirIterator walk(tree, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
    QDirIterator::Subdirectories);
  while (walk.hasNext())
  {
    const QString path = walk.next();
    if (walk.fileInfo().isDir() || manifest.contains(path))
      continue;
    const QString relative = QDir(tree).relativeFilePath(path);
    if (!UserSetup::IGNORED_FILES.contains(relative))
      added.append(relative);
  }
  return added;
}

/// One line for each file there whose mode differs from the one the list of modes gives it, which is
/// set back; false when the list cannot be read or holds a line that does not parse.
bool changedModes(const QString& tree, QStringList& changed)
{
  QFile list(tree + QStringLiteral(".modes"));
  if (!list.open(QIODevice::ReadOnly))
    return false;
  for (const QByteArray& line : list.readAll().split('\n'))
  {
    if (line.isEmpty())
      continue;
    const int space = line.indexOf("  ");
    bool octal = false;
    const mode_t built = space > 0 ? line.left(space).toUInt(&octal, 8) : 0;
    if (!octal)
      return false;
    const QByteArray relative = line.mid(space + 2);
    const QByteArray path = QFile::encodeName(tree) + '/' + relative;
    struct stat status;
    // A file that is not there is the manifest check's to name.
    if (::stat(path.constData(), &status) != 0 || (status.st_mode & 07777) == built)
      continue;
    QString entry = QStringLiteral("%1 (%2, built %3)").arg(QFile::decodeName(relative))
      .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(built, 4, 8, QLatin1Char('0'));
    if (::chmod(path.constData(), built) != 0)
      entry += QStringLiteral(" (and it cannot be set back: %1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    changed.append(entry);
  }
  return true;
}

}

::testing::AssertionResult installationAsBuilt(const std::string& treePath)
{
  const QString tree = QDir(QString::fromStdString(treePath)).absolutePath();
  UserSetup::FileList manifest;
  const UserSetup::ValidationReport report = UserSetup::FileValidation(tree, nullptr).validate();
  if (!report.isValid() || manifest.loadFromShaFile(tree + '/' + UserSetup::MANIFEST_FILENAME) != 0)
    return ::testing::AssertionFailure() << "the manifest of " << treePath << " cannot be read";
  QStringList modes;
  if (!changedModes(tree, modes))
    return ::testing::AssertionFailure() << "the list of the modes of " << treePath << " (" << treePath
                                         << ".modes) cannot be read";
  const QStringList added = addedFiles(tree, manifest);
  if (!report.hasChanges() && added.isEmpty() && modes.isEmpty())
    return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "the run changed the installation " << treePath << ":";
  const auto list = [&](const char* what, const QStringList& files, bool remove) {
    for (const QString& file : files)
    {
      failure << "\n  " << what << " " << file.toStdString();
      // Another test's check, running beside this one, may have removed it already.
      const QString path = tree + '/' + file;
      if (remove && !QFile::remove(path) && QFile::exists(path))
        failure << " (and it cannot be removed: remove it by hand)";
    }
  };
  list("changed", report.modifiedFiles(), true);
  list("added", added, true);
  list("missing", report.missingFiles(), false);
  list("mode changed", modes, false);
  return failure << "\nThe changed and added files are removed, the changed modes set back: the next build stages the "
                    "installation as it was.";
}

::testing::AssertionResult stagedInstallationAsBuilt()
{
  return installationAsBuilt(ORVANE_INSTALL_TREE);
}

}
