#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QProgressDialog;

namespace UserSetup
{

/// The name of the installation's manifest, in the installation directory.
extern const QString MANIFEST_FILENAME;
/// Paths below the installation directory that the check never reports.
extern const QSet<QString> IGNORED_FILES;

/**
 * A manifest in memory: the digest text of each listed file by its absolute path, in ascending
 * order of the path. A manifest line is the digest, one space, one marker character (skipped)
 * and the path, relative to the manifest's directory unless absolute; a line without a space is
 * ignored, and a later line for a path replaces an earlier one.
 */
class FileList
{
public:
  using Map = QMap<QString, QString>;

  FileList() = default;

  /// Replaces the list by the manifest file's lines; 1 when it cannot be opened (the list is then empty).
  int loadFromShaFile(const QString& path);
  bool contains(const QString& absolutePath) const;
  int size() const;
  /// The (absolute path, digest text) pairs in the list's order.
  QMapIterator<QString, QString> iterator() const;

  /// Adds one manifest line read from a manifest in the directory; lines that do not parse are ignored.
  void addLine(const QString& line, const QString& manifestDir);

private:
  Map files_;
};

/// The result of one check: missing, extra and modified files, relative to the installation.
class ValidationReport
{
public:
  /// A report that is not valid: the manifest could not be read.
  ValidationReport() = default;
  ValidationReport(const QStringList& missing, const QStringList& extra, const QStringList& modified, bool canceled);

  QStringList missingFiles() const;
  QStringList extraFiles() const;
  QStringList modifiedFiles() const;
  bool wasCanceled() const;
  bool isValid() const;
  bool hasChanges() const;

private:
  QStringList missing_;
  QStringList extra_;
  QStringList modified_;
  bool canceled_ = false;
  bool valid_ = false;
};

/// One check of an installation directory against its manifest, with an optional progress dialog
/// (not owned) whose Cancel button stops the check at its next entry.
class FileValidation
{
public:
  FileValidation(const QString& installDir, QProgressDialog* progress);
  virtual ~FileValidation();

  /// Whether "$(ORVANE_DIR)/manifest.sha" exists.
  static bool manifestExists();

  ValidationReport validate();

private:
  QStringList detectExtraFiles_();
  void validateShaFiles_(QStringList& modified, QStringList& missing);
  void incrementProgress_(const QString& label);
  bool canceled_() const;
  QString relativePath_(const QString& absolutePath) const;

  QString installDir_;
  FileList manifest_;
  QProgressDialog* progress_;
};

/// The lower-case hexadecimal SHA-512 digest of the file's content; of empty content when it cannot be read.
QString sha512Of(const QString& path);

}
