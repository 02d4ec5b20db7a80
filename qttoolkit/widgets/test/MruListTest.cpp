/*
 * Drives a list of recent files and checks its order, its change signal and the menu items that
 * mirror it. Files enter through addFile or setFiles and fill a fixed row of actions, one for each
 * slot up to the maximum; insertMru places those actions in menus. Unused slots are hidden, not
 * removed, which is why the menu helper looks at visibility. The fixture's list holds three files,
 * while the numbering and lifetime tests build their own.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include "qttoolkit/widgets/MruList.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

using kelQt::MruList;

/// The visible items of the menu: entry texts, "|" for a separator.
QStringList shownItems(const QMenu& menu)
{
  QStringList items;
  for (const QAction* action : menu.actions())
    if (action->isVisible())
      items << (action->isSeparator() ? QString("|") : action->text());
  return items;
}

/// The lists that mruListChanged announced, in order.
QList<QStringList> announced(const QSignalSpy& spy)
{
  // A spy is a list of emissions, each a list of arguments; the first argument is the file list as
  // it stood at that emission.
  QList<QStringList> lists;
  for (const QList<QVariant>& arguments : spy)
    lists << arguments[0].toStringList();
  return lists;
}

// The spy is declared after the list because members are initialised in declaration order and the
// spy connects to the list.
class MruListTest : public ::testing::Test
{
protected:
  MruList list{3, nullptr};
  QSignalSpy changes{&list, &MruList::mruListChanged};
};

TEST_F(MruListTest, NewestFirstAndOldestDroppedBeyondTheMaximum)
{
  // The fourth file pushes out the oldest, /f/a, since the list holds three.
  for (const char* name : {"/f/a", "/f/b", "/f/c", "/f/d"})
    list.addFile(name);
  EXPECT_EQ(QStringList({"/f/d", "/f/c", "/f/b"}), list.files());
  // A file already listed moves to the front instead of being added twice, so nothing is dropped.
  list.addFile("/f/b");
  EXPECT_EQ(QStringList({"/f/b", "/f/d", "/f/c"}), list.files());
  // Four additions and one move make five announcements.
  EXPECT_EQ(5, changes.count());
  EXPECT_EQ(QStringList({"/f/b", "/f/d", "/f/c"}), announced(changes).last());
}

TEST_F(MruListTest, ReAddingTheFirstFileAnnouncesNothing)
{
  list.addFile(QDir::current().absoluteFilePath("scenario.asi"));
  // The relative name is resolved against the current directory, so it is the same file as the
  // line before, already in first place.
  list.addFile("scenario.asi");
  EXPECT_EQ(QStringList({QDir::current().absoluteFilePath("scenario.asi")}), list.files());
  EXPECT_EQ(1, changes.count());
}

TEST_F(MruListTest, RemoveTakesTheNameAsGiven)
{
  list.addFile("/f/a");
  // The result is 1 when the name is not in the list and 0 when it was removed.
  EXPECT_EQ(1, list.removeFile("/f/missing"));
  // This path leads to /f/a, but removal compares the text without resolving it, so nothing
  // matches.
  EXPECT_EQ(1, list.removeFile("/f/../f/a"));
  EXPECT_EQ(1, changes.count());
  EXPECT_EQ(0, list.removeFile("/f/a"));
  EXPECT_TRUE(list.files().isEmpty());
  EXPECT_EQ(2, changes.count());
}

TEST_F(MruListTest, SetFilesReplacesAsGivenCutToTheMaximum)
{
  // Unlike addFile, setFiles neither makes names absolute nor merges duplicates; it just keeps the
  // first three, dropping "d" and "e".
  list.setFiles({"a", "b", "a", "d", "e"});
  EXPECT_EQ(QStringList({"a", "b", "a"}), list.files());
  // These files equal the list as already cut, so there is no second announcement.
  list.setFiles({"a", "b", "a"});
  EXPECT_EQ(QList<QStringList>({{"a", "b", "a"}}), announced(changes));
}

TEST_F(MruListTest, ClearEmptiesTheMenuAndIgnoresAnEmptyList)
{
  list.clear();
  EXPECT_EQ(0, changes.count());

  QMenu menu;
  QAction* quit = menu.addAction("Quit");
  list.insertMru(menu, quit, true, true, true);
  // The separators and the clear action were inserted too, but stay hidden while the list is
  // empty.
  EXPECT_EQ(QStringList({"Quit"}), shownItems(menu));
  list.addFile("/data/one.asi");
  EXPECT_EQ(QStringList({"|", "&1 one.asi", "Clear Recent Files", "|", "Quit"}), shownItems(menu));
  EXPECT_TRUE(list.clearAction()->isEnabled());
  EXPECT_EQ("Removes all items from the Most Recently Used list.", list.clearAction()->toolTip());
  EXPECT_EQ("Removes all items from the Most Recently Used list.", list.clearAction()->statusTip());

  // Triggering the action does the same as clear(): the list is emptied, its items vanish from the
  // menu, and an empty list is announced.
  list.clearAction()->trigger();
  EXPECT_EQ(QStringList({"Quit"}), shownItems(menu));
  EXPECT_FALSE(list.clearAction()->isEnabled());
  EXPECT_EQ(QList<QStringList>({{"/data/one.asi"}, {}}), announced(changes));
}

TEST(MruListNumberingTest, OnlyTheFirstNineEntriesGetMnemonics)
{
  MruList list(12, nullptr);
  EXPECT_EQ(12, list.maximumSize());
  QStringList files;
  for (int i = 1; i <= 10; ++i)
    files << QString("/data/file%1.asi").arg(i);
  list.setFiles(files);
  const QList<QAction*> entries = list.actions();
  // There is an action for each of the twelve slots, though just ten files are set.
  ASSERT_EQ(12, entries.size());
  EXPECT_EQ("&1 file1.asi", entries[0]->text());
  EXPECT_EQ("&9 file9.asi", entries[8]->text());
  // From the tenth entry on the number has no ampersand, as a mnemonic is a single key.
  EXPECT_EQ("10 file10.asi", entries[9]->text());
  // The text shows the bare file name, so the full path is offered as tool tip and status tip.
  EXPECT_EQ("/data/file10.asi", entries[9]->toolTip());
  EXPECT_EQ("/data/file10.asi", entries[9]->statusTip());
  EXPECT_TRUE(entries[9]->isVisible());
  EXPECT_FALSE(entries[10]->isVisible());
  // An unused slot is disabled as well as hidden.
  EXPECT_FALSE(entries[10]->isEnabled());
}

TEST_F(MruListTest, ChoosingAnEntryEmitsItsFullPath)
{
  QSignalSpy selected(&list, &MruList::fileSelected);
  list.setFiles({"/data/deep/run.asi", "/data/other.asi"});
  list.actions()[0]->trigger();
  ASSERT_EQ(1, selected.count());
  // The signal carries the whole path, although the entry's text shows just "run.asi".
  EXPECT_EQ("/data/deep/run.asi", selected[0][0].toString());
}

// Entries disabled stay so for files added after, and all come back when enabled again; hidden ones stay disabled.
TEST_F(MruListTest, DisabledEntriesStaySoForFilesAddedAfter)
{
  // Gives the enabled state of all three slots, whether or not they hold a file.
  const auto enabled = [this] {
    QList<bool> states;
    for (const QAction* entry : list.actions())
      states << entry->isEnabled();
    return states;
  };
  list.setFiles({"/data/a.asi"});
  list.setEntriesEnabled(false);
  EXPECT_EQ(QList<bool>({false, false, false}), enabled());
  list.addFile("/data/b.asi");
  EXPECT_EQ(QList<bool>({false, false, false}), enabled()) << "the entry of the file added";
  EXPECT_TRUE(list.actions()[0]->isVisible());
  list.setEntriesEnabled(true);
  // Two files fill two slots; the third has no file and stays disabled although entries are
  // enabled again.
  EXPECT_EQ(QList<bool>({true, true, false}), enabled());
}

TEST_F(MruListTest, DeletedMenusLeaveTheListWorking)
{
  QMenu kept;
  {
    // This menu is destroyed at the end of the block, while the list that filled it lives on.
    QMenu gone;
    list.insertMru(gone, nullptr, true, false, false);
  }
  list.insertMru(kept, nullptr, false, true, true);
  // Changing the list updates its menus, and by now one of them no longer exists.
  list.addFile("/data/a.asi");
  // With the first flag false there is no separator ahead of the entries.
  EXPECT_EQ(QStringList({"&1 a.asi", "Clear Recent Files", "|"}), shownItems(kept));
  list.clear();
  EXPECT_TRUE(shownItems(kept).isEmpty());
}

TEST(MruListLifetimeTest, DestroyingTheListTakesItsItemsOutOfTheMenus)
{
  QMenu menu;
  QAction* quit = menu.addAction("Quit");
  auto* list = new MruList(2, nullptr);
  list->insertMru(menu, quit, true, true, true);
  list->addFile("/data/a.asi");
  delete list;
  // All actions are counted here, not just visible ones: the list's items must be gone from the
  // menu, not merely hidden.
  ASSERT_EQ(1, menu.actions().size());
  EXPECT_EQ(quit, menu.actions()[0]);
}

TEST(MruListLifetimeTest, ZeroMaximumHoldsNothing)
{
  MruList list(0, nullptr);
  QSignalSpy changes(&list, &MruList::mruListChanged);
  EXPECT_TRUE(list.actions().isEmpty());
  // With no slots the added file is dropped at once; as the list stays empty, nothing is
  // announced.
  list.addFile("/data/a.asi");
  EXPECT_TRUE(list.files().isEmpty());
  EXPECT_EQ(0, changes.count());
}

}
