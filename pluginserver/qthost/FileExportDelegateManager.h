#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <QObject>
#include <QString>
#include <QStringList>
#include "pluginapi/FileDelegates.h"

class PluginClientData;
class QDialog;
class QWidget;

namespace PIServer
{

class FileLoadTeller;

/**
 * The file handlers that plug-ins offer through delegates: export handlers,
 * through which the program writes a file, or open handlers, to which it
 * hands files to open. The list is kept in ascending order of weight, equal
 * weights in the order they came; its indexes count from 0. Each entry owns
 * its delegate. GUI thread only.
 */
class FileExportDelegateManager : public QObject
{
  Q_OBJECT

public:
  /// One handler: who registered it, its weight, its filter and its delegate.
  class Entry
  {
  public:
    /// Takes the delegate; the extensions are read from the filter's last parenthesis.
    Entry(const PluginClientData* plugin, int weight, const QString& filter,
          ZADezuri::FileImportExportDelegate* delegate);
    virtual ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    const PluginClientData* plugin() const { return plugin_; }
    int weight() const { return weight_; }
    /// The file-dialog filter in Qt's form, such as "Scenario Files (*.asi)".
    const QString& filter() const { return filter_; }
    /// The patterns between the filter's last parentheses, split at commas and blanks.
    const QStringList& extensions() const { return extensions_; }
    ZADezuri::FileImportExportDelegate* delegate() const { return delegate_.get(); }

  private:
    const PluginClientData* plugin_;
    int weight_;
    QString filter_;
    QStringList extensions_;
    std::unique_ptr<ZADezuri::FileImportExportDelegate> delegate_;
  };

  /// What processing files answers when the user cancelled a file's open (ZADezuri::CancellableFileOpen).
  static constexpr int CANCELLED = 2;
  /// What it answers when the user cancelled a file's open before anything of the file was read.
  static constexpr int CANCELLED_BEFORE_READING = 3;

  /// Runs a modal dialog and gives its result; tests put their own in place of QDialog::exec.
  using DialogRunner = std::function<int(QDialog&)>;

  explicit FileExportDelegateManager(QObject* parent = nullptr);
  ~FileExportDelegateManager() override;

  int numFilters() const;
  /// The entry's filter; empty for an index out of range.
  QString filterText(int index) const;
  /// The entry's extensions; empty for an index out of range.
  QStringList extensions(int index) const;
  /// The first entry with the pattern "*." + extension (or the extension when it starts with "*."); empty when none.
  std::shared_ptr<Entry> filterForExtension(const QString& extension) const;
  /// The entry's options editor on the parent; null for an index out of range or a delegate without one.
  QWidget* createEditor(int index, QWidget* parent) const;
  /// Builds the "File Options" dialog: the file being loaded, the editor and OK and Cancel.
  static void setupOptionsDialog(QDialog& dialog, const QString& filename, QWidget* editor);
  /// Has the entry's delegate read its options from the editor, as a write through it with the editor does: 0 when
  /// they can be taken, else the delegate's answer (its reason on the console); 0 for a delegate that reads no
  /// options of its own kind (not a ZADezuri::FileImportExportDelegateV2) or without an editor, 1 for an index out of
  /// range.
  int checkOptions(int index, const QWidget* editor) const;
  /// Writes the file through the entry; the delegate's result, 1 for an index out of range.
  int saveFile(int index, const QString& filename, const ZADezuri::StringMap& options) const;
  /// Runs the entry over every file, the first one with the user's options; 0 done or nothing to do, 1 failed,
  /// CANCELLED (CANCELLED_BEFORE_READING) when the user cancelled a file's open. The files after one that
  /// failed or was cancelled are not run.
  int processFiles(int index, QWidget* parent, const QStringList& files, QStringList* processed, bool append) const;
  /// Runs each file, in sorted order, through the entry of its extension; files without one are skipped. The
  /// results as above. Each file's run goes through the teller where one is given, which tells of it.
  int processFiles(const QStringList& files, QWidget* parent, QStringList* processed, bool append,
    FileLoadTeller* teller = nullptr) const;
  /// Adds the entry after every entry of equal or smaller weight; an entry without delegate is ignored.
  void addHandler(std::shared_ptr<Entry> entry);
  /// Removes (and deletes the delegates of) every entry of the plug-in.
  void removeHandlers(const PluginClientData* plugin);

  /// Replaces the runner of the options dialog; an empty one puts QDialog::exec back.
  void setDialogRunner(DialogRunner runner);

signals:
  void filtersChanged();

private:
  /// The index of the first entry whose extensions hold the extension's pattern; -1 when none.
  int indexForExtension_(const QString& extension) const;
  /// The entry at the index; null when out of range.
  Entry* entry_(int index) const;

  std::deque<std::shared_ptr<Entry>> entries_;
  DialogRunner runDialog_;
};

}
