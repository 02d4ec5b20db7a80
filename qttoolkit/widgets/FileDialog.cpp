/*
 * Asks the user for files or directories through modal dialogs and remembers the last choice per
 * registry key in QSettings. Each request activates the owner window, starts at the remembered
 * path, hands a filter in Qt's form to the installed FileDialogApi and stores a non-empty answer
 * for next time. The installed implementation is shared by the whole process and can be replaced
 * at run time. An empty result means that nothing was chosen, and it leaves the remembered path as
 * it was.
 */
#include "qttoolkit/widgets/FileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>
#include "core/text/FileUtils.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "qttoolkit/widgets/FileDialogApi.h"

namespace kelQt {

namespace {

// The slash makes this a QSettings group. Paths already stored are found only under this prefix,
// so changing it forgets them.
const QString REGISTRY_PREFIX = "Private/";

/// Qt's own modal dialogs.
class QtFileDialogs : public FileDialogApi
{
public:
  QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options) override
  {
    // Qt's static dialog has no default suffix: without one its overwrite question would ask about the
    // name as typed, not the name with the filter's suffix that is saved.
    const QFileInfo start(dir);
    // A start path that is no existing directory is split: "/data/run.txt" opens "/data" and
    // proposes "run.txt" as the name.
    QFileDialog dialog(parent, caption, start.isDir() ? dir : start.absolutePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(options);
    if (!start.isDir())
      dialog.selectFile(start.fileName());
    if (selectedFilter && !selectedFilter->isEmpty())
      dialog.selectNameFilter(*selectedFilter);
    // Must come after the filter is preselected, because the initial suffix is taken from the
    // filter selected at this moment.
    FileDialog::followFilterSuffix(dialog);
    if (dialog.exec() != QDialog::Accepted)
      return QString();
    // Written back only on acceptance, so a cancelled dialog leaves the caller's filter untouched.
    if (selectedFilter)
      *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
  }

  QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options) override
  {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
  }

  QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter, QFileDialog::Options options) override
  {
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter, options);
  }

  QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
    QFileDialog::Options options) override
  {
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
  }
};

// Returns the pointer by reference so that setDialogApi can replace it. The static inside is
// created on first use, which avoids depending on the initialisation order of other globals.
std::shared_ptr<FileDialogApi>& installedDialogs()
{
  static std::shared_ptr<FileDialogApi> dialogs = std::make_shared<QtFileDialogs>();
  return dialogs;
}

}

QFileDialog::Options FileDialog::getFileDialogDefaultOptions()
{
  return QFileDialog::DontUseNativeDialog;
}

// Turns one entry per line into Qt's ";;" list: "Text (*.txt, *.log)\nAll (*)" becomes "Text
// (*.txt *.log);;All (*)". Commas in an entry's description become blanks too.
QString FileDialog::foxToQtFilter(const QString& filter)
{
  // Qt's dialog splits the patterns of an entry at blanks only.
  QStringList entries = filterLines_(filter);
  for (QString& entry : entries)
    entry.replace(", ", " ").replace(',', ' ');
  return entries.join(";;");
}

// Only the first pattern counts: "Images (*.png *.jpg)" gives "png" and "*.tar.gz" gives "tar.gz".
// A pattern with a further wildcard, such as "*" or "*.*", does not match and gives an empty
// string, meaning no suffix.
QString FileDialog::filterSuffix(const QString& filterEntry)
{
  // The patterns are those in the last parentheses, or the whole entry when it is a bare pattern list.
  const int open = filterEntry.lastIndexOf('(');
  const QString patterns = open < 0 ? filterEntry : filterEntry.mid(open + 1).section(')', 0, 0);
  const QString first = patterns.section(QRegularExpression("[\\s,]+"), 0, 0, QString::SectionSkipEmpty);
  static const QRegularExpression fixedSuffix("^\\*\\.([^*?\\[\\]]+)$");
  return fixedSuffix.match(first).captured(1);
}

void FileDialog::followFilterSuffix(QFileDialog& dialog)
{
  dialog.setDefaultSuffix(filterSuffix(dialog.selectedNameFilter()));
  // The dialog is also the connection's context, so the lambda's reference to it is never used
  // after its destruction. Switching to a wildcard filter clears the previous suffix.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
    [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterSuffix(filter)); });
}

QString FileDialog::getRegistryDir(const QString& registryKey)
{
  if (registryKey.isEmpty())
    return QString();
  return QSettings().value(settingsKey_(registryKey)).toString();
}

void FileDialog::setRegistryDir(const QString& registryKey, const QString& path, bool force)
{
  if (registryKey.isEmpty())
    return;
  const QString key = settingsKey_(registryKey);
  const QString remembered = QDir::toNativeSeparators(QString::fromStdString(kelCore::expandEnv(path.toStdString())));
  // Without force, a key that already exists keeps its value, even an empty one.
  saveSettingsOrWarn(QSettings(), [force, &key, &remembered](QSettings& stored) {
    if (force || !stored.contains(key))
      stored.setValue(key, remembered);
    return true;
  });
}

QString FileDialog::saveFile(QWidget* owner, const QString& caption, const QString& registryKey, const QString& filter,
  QString* selectedFilter, QFileDialog::Options options)
{
  activate_(owner);
  const QString start = startPath_(registryKey);
  QString guessedFilter;
  // The filter is guessed from the remembered file only when the caller passes no pointer; an
  // empty string passed in turns the guess off.
  if (!selectedFilter)
  {
    const QString extension = QString::fromStdString(kelCore::getExtension(start.toStdString(), true));
    if (!extension.isEmpty())
    {
      for (const QString& line : filterLines_(filter))
      {
        // The extension must stand alone between the parentheses, so an entry listing several
        // patterns is not matched. The first match wins.
        if (line.contains("(*" + extension + ")"))
        {
          // In the dialog's own form, so that it names one of the dialog's entries.
          guessedFilter = foxToQtFilter(line);
          break;
        }
      }
    }
    // From here on the pointer is never null, and it receives the filter picked in the dialog.
    selectedFilter = &guessedFilter;
  }
  QString file = dialogs_().getSaveFileName(owner, caption, start, foxToQtFilter(filter), selectedFilter,
    options | getFileDialogDefaultOptions());
  // The dialog selects the first filter unless another was preselected or picked.
  const QString suffix = filterSuffix(selectedFilter->isEmpty() ? filterLines_(filter).value(0) : *selectedFilter);
  // Any dot in the name prevents the addition: with suffix "txt", "run" becomes "run.txt" but
  // "run.1" stays. Only the file name is examined, so dots in folder names don't matter.
  if (!file.isEmpty() && !suffix.isEmpty() && !QFileInfo(file).fileName().contains('.'))
    file += '.' + suffix;
  // Remembered with its suffix, which lets the next call guess the filter from it.
  remember_(registryKey, file);
  return file;
}

QString FileDialog::loadFile(QWidget* owner, const QString& caption, const QString& registryKey, const QString& filter,
  QString* selectedFilter, QFileDialog::Options options)
{
  activate_(owner);
  const QString file = dialogs_().getOpenFileName(owner, caption, startPath_(registryKey), foxToQtFilter(filter),
    selectedFilter, options | getFileDialogDefaultOptions());
  remember_(registryKey, file);
  return file;
}

QStringList FileDialog::loadFiles(QWidget* owner, const QString& caption, const QString& registryKey,
  const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
  activate_(owner);
  const QStringList files = dialogs_().getOpenFileNames(owner, caption, startPath_(registryKey),
    foxToQtFilter(filter), selectedFilter, options | getFileDialogDefaultOptions());
  // One path per key is kept, so the first file stands for the whole selection.
  if (!files.isEmpty())
    remember_(registryKey, files.first());
  return files;
}

QString FileDialog::findDirectory(QWidget* owner, const QString& caption, const QString& registryKey,
  QFileDialog::Options options)
{
  activate_(owner);
  const QString directory = dialogs_().getExistingDirectory(owner, caption, startPath_(registryKey),
    options | getFileDialogDefaultOptions());
  remember_(registryKey, directory);
  return directory;
}

// Null brings back Qt's own dialogs.
void FileDialog::setDialogApi(std::shared_ptr<FileDialogApi> dialogs)
{
  installedDialogs() = dialogs ? dialogs : std::make_shared<QtFileDialogs>();
}

// The plain reference does not keep the object alive, so the implementation must not be replaced
// while one of its dialogs is running.
FileDialogApi& FileDialog::dialogs_()
{
  return *installedDialogs();
}

QStringList FileDialog::filterLines_(const QString& filter)
{
  // Skipping empty parts keeps a trailing newline from adding a blank entry to the dialog.
  return filter.split('\n', Qt::SkipEmptyParts, Qt::CaseSensitive);
}

QString FileDialog::startPath_(const QString& registryKey)
{
  const QString remembered = getRegistryDir(registryKey);
  return remembered.isEmpty() ? QDir::homePath() : remembered;
}

QString FileDialog::settingsKey_(const QString& registryKey)
{
  return REGISTRY_PREFIX + registryKey;
}

void FileDialog::activate_(QWidget* owner)
{
  if (owner)
    owner->activateWindow();
}

void FileDialog::remember_(const QString& registryKey, const QString& path)
{
  if (!path.isEmpty())
    setRegistryDir(registryKey, path, true);
}

}
