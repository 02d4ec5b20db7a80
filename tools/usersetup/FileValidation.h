#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "tools/usersetup/FileList.h"

class QProgressDialog;

namespace UserSetup
{

/// Paths below the installation directory that the check never reports.
extern const QSet<QString> IGNORED_FILES;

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
  bool canceled_();
  QString relativePath_(const QString& absolutePath) const;

  QString installDir_;
  FileList manifest_;
  QProgressDialog* progress_;
  /// A press of Cancel, kept once seen: a dialog brought to its end resets itself and forgets it.
  bool cancelSeen_ = false;
};

/// The lower-case hexadecimal SHA-512 digest of the file's content; of empty content when it cannot be read.
QString sha512Of(const QString& path);

}
