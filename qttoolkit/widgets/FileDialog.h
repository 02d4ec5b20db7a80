#pragma once

#include <memory>
#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

namespace kelQt {

class FileDialogApi;

/**
 * The open, save and directory dialogs of the application: Qt's own (never the platform's
 * native) dialogs that start where the last dialog with the same registry key ended, or in the
 * user's home folder when the key remembers nothing (never in the working folder, which is the
 * program's own). The last path chosen is kept in the application's default QSettings under
 * "Private/" plus the key, saved into its file at once (saveSettingsOrWarn, which warns of a save that
 * failed); an empty key remembers nothing. Filters are given in the line-and-comma form: one description with
 * its parenthesised patterns, separated by "," or ", ", per line. Static operations only; they
 * open modal dialogs and so run on the GUI thread.
 */
class FileDialog
{
public:
  /// The options every dialog gets: QFileDialog::DontUseNativeDialog.
  static QFileDialog::Options getFileDialogDefaultOptions();
  /// The filter in Qt's form: one entry per non-empty line, joined by ";;", with blanks between
  /// the patterns (commas in descriptions become blanks too).
  static QString foxToQtFilter(const QString& filter);

  /// The path last remembered for the key; empty for an empty or unknown key.
  static QString getRegistryDir(const QString& registryKey);
  /// Remembers the path, with environment references "$(NAME)" expanded and native separators,
  /// for the key; without force only a key that was never remembered is filled. An empty key does nothing.
  static void setRegistryDir(const QString& registryKey, const QString& path, bool force);

  /// The suffix a save under the filter entry gives a name typed without one: that of the entry's first
  /// pattern ("bml" for "Bookmark XML (*.bml)"), in either filter form; empty when that pattern has no
  /// fixed suffix ("*").
  static QString filterSuffix(const QString& filterEntry);
  /// Makes a save dialog add the suffix of its selected filter to a name typed without one, following the
  /// filter the user picks; Qt's dialog then asks before overwriting the name with the suffix.
  static void followFilterSuffix(QFileDialog& dialog);

  /// Asks for a file name to save under, starting at the key's remembered path. Without a
  /// selected-filter pointer, the filter line of the remembered file's extension is preselected.
  /// A name chosen without a suffix gets that of the filter it was chosen under (filterSuffix), so the
  /// file opens again as what it was saved as. Remembers and returns the chosen name; empty when cancelled.
  static QString saveFile(QWidget* owner, const QString& caption, const QString& registryKey, const QString& filter,
    QString* selectedFilter = nullptr, QFileDialog::Options options = QFileDialog::Options());
  /// Asks for a file to open, starting at the key's remembered path; remembers and returns it.
  static QString loadFile(QWidget* owner, const QString& caption, const QString& registryKey, const QString& filter,
    QString* selectedFilter = nullptr, QFileDialog::Options options = QFileDialog::Options());
  /// Asks for files to open; remembers the first and returns them all; empty when cancelled.
  static QStringList loadFiles(QWidget* owner, const QString& caption, const QString& registryKey,
    const QString& filter, QString* selectedFilter = nullptr, QFileDialog::Options options = QFileDialog::Options());
  /// Asks for a directory, starting at the key's remembered path; remembers and returns it.
  static QString findDirectory(QWidget* owner, const QString& caption, const QString& registryKey,
    QFileDialog::Options options = QFileDialog::Options());

  /// Puts other dialogs in place of Qt's (tests do); null puts Qt's back.
  static void setDialogApi(std::shared_ptr<FileDialogApi> dialogs);

private:
  /// The dialogs in use.
  static FileDialogApi& dialogs_();
  /// The filter's non-empty lines.
  static QStringList filterLines_(const QString& filter);
  /// The key's place in the settings.
  static QString settingsKey_(const QString& registryKey);
  /// Activates the owner's window, when there is an owner.
  static void activate_(QWidget* owner);
  /// Where a dialog of the key starts: the remembered path, else the user's home folder.
  static QString startPath_(const QString& registryKey);
  /// Remembers a chosen path with force, unless it or the key is empty.
  static void remember_(const QString& registryKey, const QString& path);
};

}
