#pragma once

#include <memory>
#include <vector>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FileDialogApi.h"
#include "qttoolkit/console/test/ConsoleTestSupport.h"

namespace kelQtTest {

/// File dialogs that record every request and answer at once with a prepared choice.
class RecordingFileDialogs : public kelQt::FileDialogApi
{
public:
  struct Request
  {
    QString kind; ///< "save", "open", "openMany" or "directory"
    QWidget* parent;
    QString caption;
    QString dir;
    QString filter;
    QString* selectedFilterPointer;
    QString selectedFilter; ///< what the pointer held when the dialog opened
    QFileDialog::Options options;
  };

  QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options) override
  {
    record_("save", parent, caption, dir, filter, selectedFilter, options);
    return answer.value(0);
  }

  QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options) override
  {
    record_("open", parent, caption, dir, filter, selectedFilter, options);
    return answer.value(0);
  }

  QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options) override
  {
    record_("openMany", parent, caption, dir, filter, selectedFilter, options);
    return answer;
  }

  QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
    QFileDialog::Options options) override
  {
    record_("directory", parent, caption, dir, QString(), nullptr, options);
    return answer.value(0);
  }

  /// The paths the next dialogs choose; empty: the user cancels.
  QStringList answer;
  std::vector<Request> requests;

private:
  void record_(const QString& kind, QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter, QFileDialog::Options options)
  {
    requests.push_back(
      {kind, parent, caption, dir, filter, selectedFilter, selectedFilter ? *selectedFilter : QString(), options});
  }
};

/// For its lifetime: the file dialogs record instead of opening, and HOME and the application's
/// default settings live in fresh temporary directories.
class ScopedFileDialogs
{
public:
  ScopedFileDialogs()
    : dialogs(std::make_shared<RecordingFileDialogs>())
  {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, settingsDirectory_.path());
    kelQt::FileDialog::setDialogApi(dialogs);
  }

  ~ScopedFileDialogs()
  {
    kelQt::FileDialog::setDialogApi(nullptr);
    QSettings().clear();
  }

  ScopedFileDialogs(const ScopedFileDialogs&) = delete;
  ScopedFileDialogs& operator=(const ScopedFileDialogs&) = delete;

  /// The value the application's default settings hold under the key.
  QVariant stored(const QString& key) const { return QSettings().value(key); }

  std::shared_ptr<RecordingFileDialogs> dialogs;

private:
  ScopedHome home_;
  QTemporaryDir settingsDirectory_;
};

}
