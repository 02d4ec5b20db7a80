/*
 * Keeps a list of recent files, newest first, and shows it through a fixed set of actions created
 * once and shared by every menu they are inserted into. Each change to files_ is followed by
 * fixActions_, which rewrites the actions to match, and then by mruListChanged, so listeners find
 * the menus already up to date. Triggering an entry emits fileSelected with the path stored in its
 * data and does not reorder the list.
 */
#include "qttoolkit/widgets/MruList.h"

#include <algorithm>
#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace kelQt {

namespace {

/// Entries from the tenth on have no mnemonic: there is no single digit left for them.
const int MNEMONIC_ENTRIES = 9;

void setShown(QAction* action, bool shown)
{
  action->setVisible(shown);
  action->setEnabled(shown);
}

}

MruList::MruList(int maximumSize, QObject* parent)
  : QObject(parent),
    clearAction_(new QAction("Clear Recent Files", this))
{
  setShown(clearAction_, false);
  clearAction_->setStatusTip("Removes all items from the Most Recently Used list.");
  clearAction_->setToolTip("Removes all items from the Most Recently Used list.");
  connect(clearAction_, &QAction::triggered, this, &MruList::clear);
  // The number of actions made here is the list's maximum for good; zero or less makes none.
  for (int i = 0; i < maximumSize; ++i)
  {
    QAction* entry = new QAction(this);
    setShown(entry, false);
    connect(entry, &QAction::triggered, this, &MruList::openRecentFile_);
    entryActions_.append(entry);
  }
}

MruList::~MruList()
{
  // Separators belong to the menus they were inserted into, unlike the other actions, which are
  // children of this object. The QPointer is null when a menu went first, and deleting null does
  // nothing.
  for (const QPointer<QAction>& separator : qAsConst(separators_))
    delete separator.data();
}

int MruList::maximumSize() const
{
  return entryActions_.size();
}

QStringList MruList::files() const
{
  return files_;
}

QList<QAction*> MruList::actions() const
{
  return entryActions_;
}

QAction* MruList::clearAction() const
{
  return clearAction_;
}

void MruList::setEntriesEnabled(bool enabled)
{
  entriesEnabled_ = enabled;
  fixActions_();
}

void MruList::insertMru(QMenu& menu, QAction* before, bool separatorBefore, bool separatorAfter, bool includeClear)
{
  // Everything goes in front of the same action, so the order of the calls is the order in the
  // menu.
  if (separatorBefore)
    separators_.append(menu.insertSeparator(before));
  menu.insertActions(before, entryActions_);
  if (includeClear)
    menu.insertAction(before, clearAction_);
  if (separatorAfter)
    separators_.append(menu.insertSeparator(before));
  fixActions_();
}

void MruList::setFiles(const QStringList& files)
{
  if (files == files_)
    return;
  files_ = files.mid(0, maximumSize());
  fixActions_();
  emit mruListChanged(files_);
}

void MruList::addFile(const QString& filename)
{
  // Kept to tell whether anything changed: adding the file already in front emits nothing. With a
  // maximum of 3 and a, b, c listed, adding d gives d, a, b, while adding b gives b, a, c.
  const QStringList previous = files_;
  const QString path = QFileInfo(filename).absoluteFilePath();
  files_.removeAll(path);
  files_.prepend(path);
  if (files_.size() > maximumSize())
    files_ = files_.mid(0, maximumSize());
  fixActions_();
  if (files_ != previous)
    emit mruListChanged(files_);
}

int MruList::removeFile(const QString& filename)
{
  // The result is 0 for a removed file and 1 for one not listed.
  if (files_.removeAll(filename) == 0)
    return 1;
  fixActions_();
  emit mruListChanged(files_);
  return 0;
}

void MruList::clear()
{
  if (files_.isEmpty())
    return;
  files_.clear();
  fixActions_();
  emit mruListChanged(files_);
}

void MruList::openRecentFile_()
{
  // sender() tells which entry was triggered, so this works only as a slot. toString makes a copy,
  // so a receiver may change the list meanwhile.
  if (const QAction* action = qobject_cast<QAction*>(sender()))
    emit fileSelected(action->data().toString());
}

void MruList::fixActions_()
{
  const int shown = std::min(entryActions_.size(), files_.size());
  for (int i = 0; i < shown; ++i)
  {
    QAction* entry = entryActions_[i];
    const QString& path = files_[i];
    entry->setData(path);
    entry->setToolTip(path);
    entry->setStatusTip(path);
    // The first nine entries get their digit as mnemonic, as in "&1 map.txt"; the tenth reads "10
    // map.txt".
    const QString text = (i < MNEMONIC_ENTRIES) ? tr("&%1 %2") : tr("%1 %2");
    entry->setText(text.arg(QString::number(i + 1), QFileInfo(path).fileName()));
    entry->setVisible(true);
    entry->setEnabled(entriesEnabled_);
  }
  for (int i = shown; i < entryActions_.size(); ++i)
    setShown(entryActions_[i], false);

  // Drops separators deleted along with their menus, which the loop below would otherwise
  // dereference as null.
  separators_.removeAll(QPointer<QAction>());
  for (const QPointer<QAction>& separator : qAsConst(separators_))
    separator->setVisible(shown > 0);
  // The clear action depends on the list alone and stays usable while setEntriesEnabled has the
  // entries disabled.
  setShown(clearAction_, shown > 0);
}

}
