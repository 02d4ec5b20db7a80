/*
 * Compares an installation directory with its manifest in two passes. The first walks the
 * directory for files the manifest does not list, and the second takes the manifest's entries for
 * files that are gone or whose SHA-512 digest differs. Both passes use the list loaded at the
 * start of validate(), so the manifest must load before either runs. Hashing is handed to worker
 * threads, while the results, the progress dialog and the cancel state stay on the calling thread.
 * A cancel ends the passes early and yields a report with the findings so far.
 */
#include "tools/usersetup/FileValidation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include "qttoolkit/threads/WorkerThreads.h"

#include <atomic>
#include <future>
#include <memory>
#include <vector>

namespace UserSetup
{

// Matched against the whole path relative to the installation, with forward slashes, so a file of
// the same name in another folder is still checked. Both passes consult this set, so an entry is
// neither extra, missing nor modified, even when the manifest lists it.
const QSet<QString> IGNORED_FILES = {MANIFEST_FILENAME, QStringLiteral("install.ORVANE.log"),
  QStringLiteral("uninstall_ORVANE"), QStringLiteral("uninstall_ORVANE.exe"), QStringLiteral("uninstall_ORVANE.dat"),
  QStringLiteral("config/ORVANE/.cred.kel")};

// A report built here is valid even when canceled is true; its lists may then be incomplete.
ValidationReport::ValidationReport(const QStringList& missing, const QStringList& extra, const QStringList& modified,
  bool canceled)
  : missing_(missing),
    extra_(extra),
    modified_(modified),
    canceled_(canceled),
    valid_(true)
{
}

QStringList ValidationReport::missingFiles() const
{
  return missing_;
}

QStringList ValidationReport::extraFiles() const
{
  return extra_;
}

QStringList ValidationReport::modifiedFiles() const
{
  return modified_;
}

bool ValidationReport::wasCanceled() const
{
  return canceled_;
}

// Tells that the manifest was read, not that the files match it; hasChanges() answers the latter.
bool ValidationReport::isValid() const
{
  return valid_;
}

bool ValidationReport::hasChanges() const
{
  return !missing_.isEmpty() || !extra_.isEmpty() || !modified_.isEmpty();
}

QString sha512Of(const QString& path)
{
  QCryptographicHash hash(QCryptographicHash::Sha512);
  QFile file(path);
  if (file.open(QIODevice::ReadOnly))
    hash.addData(&file);
  return QString::fromLatin1(hash.result().toHex());
}

// The directory is made absolute because manifest keys are absolute paths and the walk's paths are
// looked up among them as plain text.
FileValidation::FileValidation(const QString& installDir, QProgressDialog* progress)
  : installDir_(QDir(installDir).absolutePath()),
    progress_(progress)
{
}

FileValidation::~FileValidation() = default;

bool FileValidation::manifestExists()
{
  return QFile::exists(QString::fromUtf8(qgetenv("ORVANE_DIR")) + QDir::separator() + MANIFEST_FILENAME);
}

ValidationReport FileValidation::validate()
{
  if (progress_)
  {
    progress_->setLabelText(QStringLiteral("Loading manifest"));
    // A fresh dialog reports a value of -1, and each later step adds one to the current value, so
    // the count has to start at 0.
    progress_->setValue(0);
  }
  if (manifest_.loadFromShaFile(QDir(installDir_).filePath(MANIFEST_FILENAME)) != 0)
    return ValidationReport();
  // Two steps for the passes and one per listed file: with 3 entries the range is 0 to 5, and the
  // last entry brings the value to 5.
  if (progress_)
    progress_->setRange(0, manifest_.size() + 2);
  incrementProgress_(QStringLiteral("Detecting missing files"));
  const QStringList extra = detectExtraFiles_();
  incrementProgress_(QStringLiteral("Validating files"));
  QStringList modified;
  QStringList missing;
  validateShaFiles_(modified, missing);
  return ValidationReport(missing, extra, modified, canceled_());
}

bool FileValidation::canceled_()
{
  if (progress_ && progress_->wasCanceled())
    cancelSeen_ = true;
  return cancelSeen_;
}

QString FileValidation::relativePath_(const QString& absolutePath) const
{
  return QDir(installDir_).relativeFilePath(absolutePath);
}

// Processing events here lets a click on Cancel reach the dialog before the next canceled_() test.
void FileValidation::incrementProgress_(const QString& label)
{
  if (!progress_)
    return;
  progress_->setValue(progress_->value() + 1);
  progress_->setLabelText(label);
  QCoreApplication::processEvents();
}

QStringList FileValidation::detectExtraFiles_()
{
  // The entries of a default listing: no hidden entries, no symbolic links to directories
  // followed, and neither special files nor dangling links.
  QStringList extra;
  QDirIterator walk(installDir_, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (walk.hasNext())
  {
    if (canceled_())
      break;
    const QString path = walk.next();
    if (walk.fileInfo().isDir() || manifest_.contains(path))
      continue;
    const QString relative = relativePath_(path);
    if (!IGNORED_FILES.contains(relative))
      extra.append(relative);
  }
  return extra;
}

void FileValidation::validateShaFiles_(QStringList& modified, QStringList& missing)
{
  // Each listed file that is there to compare, with its relative path; the files are hashed on
  // worker threads while the entries are taken in order here, with the progress and the Cancel
  // button on this thread.
  struct Entry
  {
    QString absolute;
    QString relative;
    QString listedDigest;
    bool ignored;
    bool exists;
  };
  std::vector<Entry> entries;
  QStringList hashed;
  QMapIterator<QString, QString> listed = manifest_.iterator();
  while (listed.hasNext())
  {
    listed.next();
    const QString relative = relativePath_(listed.key());
    const bool ignored = IGNORED_FILES.contains(relative);
    const bool exists = !ignored && QFileInfo::exists(listed.key());
    // Ignored entries are kept as well, because each entry counts as one step of the progress
    // range.
    entries.push_back({listed.key(), relative, listed.value(), ignored, exists});
    if (exists)
      hashed.append(listed.key());
  }
  // After a cancel the files not yet hashed are left alone.
  std::atomic<bool> stopped{false};
  std::vector<std::future<QString>> digests;
  kelQt::WorkerThreads hashing(nullptr);
  for (const QString& path : hashed)
  {
    // The task shares ownership of the promise, which therefore outlives this loop iteration. The
    // flag is captured by reference and declared before the thread object, so it is destroyed
    // after it.
    auto digest = std::make_shared<std::promise<QString>>();
    digests.push_back(digest->get_future());
    hashing.start([digest, path, &stopped] { digest->set_value(stopped ? QString() : sha512Of(path)); });
  }
  // Indexes digests, which holds futures for existing files only. With A present, B missing and C
  // present, A takes digests[0], B takes none and C takes digests[1]; advancing it for B would
  // compare C with the wrong digest. get() waits until that file is hashed, and the comparison is
  // exact, so listed digests must be in lower case.
  size_t next = 0;
  for (const Entry& file : entries)
  {
    if (canceled_())
      break;
    incrementProgress_(QStringLiteral("Validating %1").arg(QFileInfo(file.absolute).fileName()));
    if (file.ignored)
      continue;
    if (!file.exists)
      missing.append(file.relative);
    else if (digests[next++].get() != file.listedDigest)
      modified.append(file.relative);
  }
  // Tasks that start after this deliver an empty string instead of reading their file. After a
  // full pass every digest has been taken already and the flag changes nothing.
  stopped = true;
}

}
