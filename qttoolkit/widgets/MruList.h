#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QMenu;

namespace kelQt {

/**
 * The application's most recently used files, newest first, at most maximumSize of them, shown
 * as numbered entries ("&1 name" ... "&9 name", then "10 name" ...) in one or more menus, with
 * optional separators and a "Clear Recent Files" entry that show only while the list holds files.
 * The entries may be disabled as a whole, those shown later included. Choosing an entry emits its full path; every change of the list is announced with the whole
 * new list. GUI thread only.
 */
class MruList : public QObject
{
  Q_OBJECT

public:
  /// A list of up to maximumSize files (none for zero or less).
  MruList(int maximumSize, QObject* parent);
  /// Deletes the separators it put into menus; its entries leave the menus with it.
  ~MruList() override;

  /// The number of entry actions.
  int maximumSize() const;
  /// The remembered paths, most recent first.
  QStringList files() const;
  /// The entry actions, for owners that place them themselves.
  QList<QAction*> actions() const;
  /// The "Clear Recent Files" action.
  QAction* clearAction() const;

  /// Enables or disables every entry, also those that files added later show; enabled at first.
  void setEntriesEnabled(bool enabled);

  /// Puts the entries (with the chosen extras) into the menu in front of the action (null: at the end).
  void insertMru(QMenu& menu, QAction* before, bool separatorBefore, bool separatorAfter, bool includeClear);

public slots:
  /// Replaces the list as given (cut to the maximum size), when it differs.
  void setFiles(const QStringList& files);
  /// Puts the file's absolute path first, removing it further down and dropping the oldest beyond the maximum.
  void addFile(const QString& filename);
  /// Removes every entry equal to the name as given; 0 when one was removed, 1 when none was.
  int removeFile(const QString& filename);
  /// Empties the list.
  void clear();

signals:
  /// An entry was chosen; its full path.
  void fileSelected(const QString& filename);
  /// The list changed; the whole new list.
  void mruListChanged(const QStringList& files);

private slots:
  /// Emits fileSelected for the entry action that sent the signal.
  void openRecentFile_();
  /// Shows the files in the entry actions and shows or hides the extras.
  void fixActions_();

private:
  QList<QAction*> entryActions_;
  QList<QPointer<QAction>> separators_;
  QAction* clearAction_;
  QStringList files_;
  bool entriesEnabled_ = true;
};

}
