#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

namespace kelQt {

/// The modal file dialogs that FileDialog opens, with the arguments of QFileDialog's static
/// operations. FileDialog uses Qt's own dialogs unless another implementation is put in place.
class FileDialogApi
{
public:
  virtual ~FileDialogApi() {}
  /// The file name to save under; empty when cancelled.
  virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options) = 0;
  /// The existing file to open; empty when cancelled.
  virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options) = 0;
  /// The existing files to open; empty when cancelled.
  virtual QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter, QFileDialog::Options options) = 0;
  /// The directory chosen; empty when cancelled.
  virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
    QFileDialog::Options options) = 0;
};

}
