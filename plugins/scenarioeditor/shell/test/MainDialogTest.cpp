// The editor window over the host's real scenario data and signal service: its list, its tab host,
// its context menu and its refresh on announced modifications.

#include <QMenu>
#include <QTabWidget>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "testing/QtTestApplication.h"

namespace
{

class MainDialogTest : public ::testing::Test
{
protected:
  std::vector<uint64_t> listedIds() const
  {
    std::vector<uint64_t> ids;
    const PluginUtils::EntityTreeModel& model = *dialog->entityModel();
    for (int row = 0; row < model.rowCount(); ++row)
      ids.push_back(model.uniqueId(model.index(row, 0)));
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  QString listedName(uint64_t id) const
  {
    const PluginUtils::EntityTreeModel& model = *dialog->entityModel();
    for (int row = 0; row < model.rowCount(); ++row)
    {
      if (model.uniqueId(model.index(row, 0)) == id)
        return model.data(model.index(row, 0)).toString();
    }
    return QString();
  }

  ShellTest::EditorHost editor;
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t radar = ShellTest::beam(plane, "radar");
  QtSep::ActionManager manager{nullptr, nullptr};
  std::unique_ptr<QtSep::MainDialog> dialog = std::make_unique<QtSep::MainDialog>(manager, nullptr);
};

TEST_F(MainDialogTest, ShowsTheScenarioAndItsEntitiesAsAFlatListBesideTheTabHost)
{
  dialog->entityModel()->forceRefresh();
  EXPECT_EQ("Scenario Editor", dialog->windowTitle());
  EXPECT_EQ("ScenarioEditorMainDialog", dialog->objectName());
  EXPECT_EQ((std::vector<uint64_t>{0, plane, radar}), listedIds());
  EXPECT_EQ(dialog->entityModel()->rowCount(dialog->entityModel()->index(0, 0)), 0) << "flat";
  ASSERT_NE(nullptr, dialog->tabHost());
  EXPECT_EQ("tabWidget", dialog->tabHost()->objectName());
  EXPECT_EQ(QAbstractItemView::ExtendedSelection, dialog->entityList()->selectionMode());
  EXPECT_FALSE(dialog->entityList()->expandsOnDoubleClick()) << "a double click centres the view";
}

TEST_F(MainDialogTest, AnAnnouncedModificationRereadsTheEntitysRow)
{
  dialog->entityModel()->forceRefresh();
  const DOVeri::PIPlatformHeader renamed("jet", 0, "aircraft");
  DOVeri::updateHeader(plane, &renamed);
  QtSep::fireChangeCallback(plane);
  EXPECT_EQ("jet", listedName(plane));
}

TEST_F(MainDialogTest, AContextMenuWithoutRecordsStaysAsItWas)
{
  dialog->entityModel()->forceRefresh();
  // While the clock runs free the editor offers nothing.
  DOVeri::clockSetMode(DOVeri::PI_CLOCKMODE_FREEWHEEL);
  QMenu menu;
  menu.addAction("own entry");
  emit dialog->entityList()->rightClickMenuRequested(&menu);
  EXPECT_EQ(1, menu.actions().size()) << "no separator without an entry";
}

TEST_F(MainDialogTest, TheSelectedEntitysEntriesFollowASeparatorByWeight)
{
  dialog->entityModel()->forceRefresh();
  dialog->entityList()->setSelected(plane);
  QMenu menu;
  menu.addAction("own entry");
  emit dialog->entityList()->rightClickMenuRequested(&menu);
  const QList<QAction*> entries = menu.actions();
  ASSERT_EQ(6, entries.size());
  EXPECT_TRUE(entries[1]->isSeparator());
  EXPECT_EQ("Rename...", entries[2]->text()) << "sorted by weight";
  EXPECT_EQ("Delete...", entries[3]->text());
  EXPECT_EQ("Extend Life...", entries[4]->text());
  EXPECT_EQ("Add Entity", entries[5]->text());
  ASSERT_NE(nullptr, entries[5]->menu());
  EXPECT_EQ("Platform...", entries[5]->menu()->actions().value(0)->text());
}

TEST_F(MainDialogTest, AnAddedEntityBecomesTheSelection)
{
  dialog->entityModel()->forceRefresh();
  emit manager.entityAdded(radar);
  EXPECT_EQ(QList<uint64_t>{radar}, dialog->entityList()->selectedItems());
  emit manager.entityAdded(0);
  EXPECT_EQ(QList<uint64_t>{radar}, dialog->entityList()->selectedItems()) << "id 0 is ignored";
}

}
