// The Point Editor tab over the host's real scenario data, driven as a user would: an entity picked in
// the editor's list, cells typed, rows added and deleted, Apply, the questions of the guards (answered
// in place of the user), Find Current and the right-click menu.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ScenarioReplacing.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataModel.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataRoles.h"
#include "plugins/scenarioeditor/pointeditor/PointEditorWidget.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "testing/RecordingGlobe.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/SetCellValueT.h"

namespace
{

using Tab = QtSep::PointEditorWidget;

// Each test gets its own host, editor window and tab. The tab's questions go to a callback that
// records them and replies with a preset answer, so no test waits on a message box.
class PointEditorWidgetTest : public ::testing::Test
{
protected:
  // The members, the dialog among them, are already built when this runs. The entities are
  // therefore created in the host first, and the entity model is refreshed after that so that the
  // list can offer them.
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 0.0);
    const DOVeri::PILaserHeader header("pointer", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
    pointer = DOVeri::createLaser(plane, &header);
    for (double time : {10.0, 20.0, 30.0})
    {
      const DOVeri::PILaserPoint point(time, 0.5, 0.0, 0.0);
      ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(pointer, &point));
    }
    // The visible state falls on the time of the first point, so it shares that row and the table
    // keeps three rows.
    DOVeri::setStatus(pointer, DOVeri::PI_STATUS_VISIBLE, 10.0);
    dialog->entityModel()->forceRefresh();
    // The span of 0 to 100 matters to the right-click test, where a row at 100 may set the
    // scenario time and one at 100.5 may not.
    clock().setStartTime(kelCore::TimeStamp(DOVeri::getReferenceYear(), 0.0));
    clock().setEndTime(kelCore::TimeStamp(DOVeri::getReferenceYear(), 100.0));
    // The callback holds this fixture and reads the answer at the time of each question, so a test
    // can change it between two switches.
    tab = std::make_unique<Tab>(*dialog->entityList(), nullptr, [this](const QString& title, const QString& text) {
      questions.push_back(title + "|" + text);
      return answer;
    });
  }

  // The entity is picked before the tab is made active. An inactive tab does not follow the list,
  // so on a first call the activation is what loads the table.
  void show(uint64_t id)
  {
    dialog->entityList()->setSelected(id);
    tab->setTabActive(true);
  }

  kelCore::Clock& clock() { return *editor.host.scenario.clock(); }
  // Children are found by object name and dereferenced unchecked, so renaming a widget in the form
  // must be matched here and in the tests.
  QTreeView& view() const { return *tab->findChild<QTreeView*>("treeView"); }
  QAbstractItemModel& table() const { return *view().model(); }
  QPushButton& button(const char* name) const { return *tab->findChild<QPushButton*>(name); }
  QComboBox& typeBox() const { return *tab->findChild<QComboBox*>("typeComboBox"); }

  /// The table's index of the row of the time (in the view's order) and the column.
  QModelIndex cell(double time, int column) const
  {
    // The time is read through its role as a number and compared exactly, which avoids the display
    // format. With two rows at one time the first is returned, and with none an invalid index.
    // Rows are looked up anew for each use, since edits to times, adding and deleting can move
    // them.
    for (int row = 0; row < table().rowCount(); ++row)
      if (table().data(table().index(row, 0), QtSep::TIME_ROLE).toDouble() == time)
        return table().index(row, column);
    return {};
  }

  void chooseType(int index)
  {
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user. It is emitted by hand so that the tab reacts as it does to a real choice.
    typeBox().setCurrentIndex(index);
    emit typeBox().activated(index);
  }

  std::vector<double> selectedTimes() const
  {
    std::vector<double> times;
    // selectedRows reports a row only when all its columns are selected, so a single selected cell
    // would not show up here.
    for (const QModelIndex& index : view().selectionModel()->selectedRows(0))
      times.push_back(index.data(QtSep::TIME_ROLE).toDouble());
    return times;
  }

  std::vector<double> heldTimes() const
  {
    // The times come from the host and not from the table, so they show what was really written.
    // The range from -1 to 1e9 spans the times that the tests give to points.
    std::vector<DOVeri::PILaserPoint> points;
    DOVeri::getDataPoints(pointer, -1.0, 1e9, &points);
    std::vector<double> times;
    for (const auto& point : points)
      times.push_back(point.time);
    return times;
  }

  // Members are destroyed in reverse order: the tab goes first, then the dialog whose entity list
  // it refers to, then the action manager, and the host last. Keep this order when adding members.
  ShellTest::EditorHost editor;
  QtSep::ActionManager manager{nullptr, nullptr};
  std::unique_ptr<QtSep::MainDialog> dialog = std::make_unique<QtSep::MainDialog>(manager, nullptr);
  uint64_t plane = 0;
  uint64_t pointer = 0;
  std::vector<QString> questions;
  // No is the answer unless a test sets it otherwise.
  bool answer = false;
  std::unique_ptr<Tab> tab;
};

TEST_F(PointEditorWidgetTest, TheFormOffersTheFourKindsAndShowsTheSelectedEntity)
{
  ASSERT_EQ(4, typeBox().count());
  EXPECT_EQ("Point Data", typeBox().itemText(0));
  EXPECT_EQ("Data Tables", typeBox().itemText(3));
  for (const char* name : {"findPushButton", "addPushButton", "resetPushButton", "deletePushButton", "applyPushButton"})
    EXPECT_NE(nullptr, tab->findChild<QPushButton*>(name)) << name;
  // The tab has not been made active yet, so it shows nothing although the host already holds
  // entities.
  EXPECT_EQ(0, table().rowCount());

  show(pointer);
  EXPECT_EQ(pointer, tab->uniqueId());
  EXPECT_EQ(3, table().rowCount());
  EXPECT_EQ(11, table().columnCount());
  EXPECT_TRUE(button("findPushButton").isEnabled());
  EXPECT_TRUE(button("addPushButton").isEnabled());
  // Reset and Apply wait for an edit and Delete waits for a selected row, while Find and Add are
  // ready as soon as an entity is shown.
  EXPECT_FALSE(button("resetPushButton").isEnabled());
  EXPECT_FALSE(button("applyPushButton").isEnabled());
  EXPECT_FALSE(button("deletePushButton").isEnabled());

  // An empty selection empties the table; leaving the tab does too.
  dialog->entityList()->clearSelection();
  EXPECT_EQ(0, table().rowCount());
  dialog->entityList()->setSelected(pointer);
  EXPECT_EQ(3, table().rowCount());
  tab->setTabActive(false);
  EXPECT_EQ(0, table().rowCount());
  dialog->entityList()->setSelected(plane);
  // The tab is inactive here, so picking the plane must not load it: the id stays 0 until the tab
  // is made active again.
  EXPECT_EQ(0u, tab->uniqueId());
  EXPECT_TRUE(questions.empty());
}

TEST_F(PointEditorWidgetTest, TheButtonsShowTheEditorsImages)
{
  const struct
  {
    const char* button;
    const char* image;
  } cases[] = {{"findPushButton", "Find"}, {"addPushButton", "Add"}, {"resetPushButton", "Refresh"},
               {"deletePushButton", "Delete"}, {"applyPushButton", "Check In"}};
  for (const auto& [name, image] : cases)
  {
    SCOPED_TRACE(name);
    const QImage drawn(QString(":/ViZidudidiDuredi/images/%1.png").arg(image));
    // A wrong resource path gives a null image. The test stops there, before the image's size is
    // used to ask the icon for a pixmap.
    ASSERT_FALSE(drawn.isNull());
    const QIcon icon = button(name).icon();
    ASSERT_FALSE(icon.isNull());
    // The pixmap is asked for at the image's own size, and both sides are converted to one format,
    // so that neither scaling nor a different way of storing pixels can make equal pictures
    // differ.
    EXPECT_TRUE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                icon.pixmap(drawn.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_FALSE(icon.pixmap(button(name).iconSize()).isNull());
    EXPECT_FALSE(button(name).text().isEmpty()) << "the text stays beside the image";
  }
}

TEST_F(PointEditorWidgetTest, ApplyWritesTheEditsAnnouncesThemAndSetsTheClock)
{
  // This category value is no part of the point rows. It is added to prove that Apply, which
  // changes, moves and deletes points, leaves the entity's other data in place.
  const DOVeri::PICategoryDataPoint kind(5.0, "Kind", "kept");
  ASSERT_EQ(0, DOVeri::addCategoryData(pointer, &kind));
  show(pointer);
  clock().setTime(kelCore::TimeStamp(DOVeri::getReferenceYear(), 42.0));
  // The row now has the time 25, so a later lookup by 20 would find nothing. The following steps
  // use the other two rows.
  EXPECT_TRUE(table().setData(cell(20.0, 0), QString("25")));
  EXPECT_TRUE(table().setData(cell(10.0, 1), QString("90")));
  view().selectionModel()->select(cell(30.0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  EXPECT_TRUE(button("deletePushButton").isEnabled());
  button("deletePushButton").click();
  EXPECT_TRUE(button("resetPushButton").isEnabled());
  ASSERT_TRUE(button("applyPushButton").isEnabled());
  // Earlier announcements are dropped so that the count below covers those of Apply alone.
  editor.modifications.received.clear();
  button("applyPushButton").click();

  // The point at 20 moved to 25 and the one at 30 was deleted, which leaves 10 and 25 in the host.
  EXPECT_EQ((std::vector<double>{10.0, 25.0}), heldTimes());
  std::vector<DOVeri::PICategoryDataPoint> categories;
  DOVeri::retrieveAllCategoryData(pointer, &categories);
  EXPECT_EQ(1u, categories.size());
  // Three different changes give one announcement that names the pointer once, not one for each
  // edit.
  ASSERT_EQ(1u, editor.modifications.received.size());
  EXPECT_EQ(std::vector<uint64_t>{pointer}, editor.modifications.received[0].second);
  // The time set before the edits still stands after Apply. It matches no row, so a clock moved to
  // a point's time would be noticed.
  EXPECT_EQ(42.0, DOVeri::clockGetTime());
  EXPECT_FALSE(button("resetPushButton").isEnabled());
  EXPECT_FALSE(button("applyPushButton").isEnabled());
  EXPECT_FALSE(tab->dirty());
}

TEST_F(PointEditorWidgetTest, SwitchesWithUnappliedEditsAsk)
{
  const DOVeri::PILaserHeader header("spare", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t spare = DOVeri::createLaser(plane, &header);
  dialog->entityModel()->forceRefresh();
  show(pointer);
  // Column 4 holds the colour. The text is valid, which decides the question asked on the switch
  // to another entity further down.
  ASSERT_TRUE(table().setData(cell(10.0, 4), QString("0xff0000ff")));

  // Another kind: No keeps the kind and the edits.
  chooseType(Tab::GENERIC_DATA);
  ASSERT_EQ(1u, questions.size());
  EXPECT_EQ("Unsaved Changes|Switching types will result in loss of unsaved changes.  Still switch type?", questions[0]);
  // The box had already moved to the other kind when the question came, so No has to put it back
  // as well as keep the edits.
  EXPECT_EQ(Tab::POINT_DATA, typeBox().currentIndex());
  EXPECT_TRUE(tab->dirty());
  // The same kind again asks nothing.
  chooseType(Tab::POINT_DATA);
  EXPECT_EQ(1u, questions.size());

  // Another entity with valid edits: No drops them.
  dialog->entityList()->setSelected(spare);
  ASSERT_EQ(2u, questions.size());
  // Here No means switch without saving, unlike the question about kinds, where No means stay.
  EXPECT_EQ("Save Changes|Save changes before switching?", questions[1]);
  EXPECT_FALSE(tab->dirty());
  std::vector<std::pair<double, PIColor_t>> colors;
  DOVeri::getColors(pointer, -1.0, 1e9, &colors);
  EXPECT_TRUE(colors.empty());

  // Invalid edits: No keeps the entity shown and puts the list's selection back on it.
  dialog->entityList()->setSelected(pointer);
  // Off for the state at 10, the only state the entity has, makes the edits invalid. They cannot
  // be saved, so the question offers abandoning them instead.
  ASSERT_TRUE(table().setData(cell(10.0, 5), QString("Off")));
  dialog->entityList()->setSelected(spare);
  ASSERT_EQ(3u, questions.size());
  EXPECT_EQ("Abandon Changes|Current changes are invalid. Switch without saving?", questions[2]);
  EXPECT_EQ(pointer, tab->uniqueId());
  // The list had already moved to the other entity. Unless its selection is put back, the list and
  // the table would show different entities.
  EXPECT_EQ(QList<uint64_t>{pointer}, dialog->entityList()->selectedItems());
  EXPECT_TRUE(tab->dirty());

  // Yes to "Save Changes" applies before the switch.
  ASSERT_TRUE(table().setData(cell(10.0, 5), QString("On")));
  ASSERT_TRUE(table().setData(cell(20.0, 4), QString("0xff0000ff")));
  answer = true;
  dialog->entityList()->setSelected(spare);
  EXPECT_EQ(spare, tab->uniqueId());
  DOVeri::getColors(pointer, -1.0, 1e9, &colors);
  // Only the colour at 20 arrives. The one typed at 10 earlier was dropped by the first No and
  // must not come back.
  EXPECT_EQ(1u, colors.size());
}

TEST_F(PointEditorWidgetTest, ASaveThatTheHostRefusesKeepsTheEntityShownWithItsEdits)
{
  const DOVeri::PILaserHeader header("spare", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t spare = DOVeri::createLaser(plane, &header);
  dialog->entityModel()->forceRefresh();
  show(pointer);
  // The host takes no offset that holds its "no value" number.
  ASSERT_TRUE(table().setData(cell(20.0, 6), QString("-999999999")));
  ASSERT_TRUE(table().setData(cell(30.0, 4), QString("0xff0000ff")));
  answer = true;
  dialog->entityList()->setSelected(spare);

  ASSERT_EQ(1u, questions.size());
  EXPECT_EQ("Save Changes|Save changes before switching?", questions[0]);
  EXPECT_EQ(pointer, tab->uniqueId());
  EXPECT_EQ(QList<uint64_t>{pointer}, dialog->entityList()->selectedItems());
  EXPECT_TRUE(tab->dirty());
  // The text is lowered before comparing because the case of the hex digits is of no interest
  // here.
  EXPECT_EQ(QString("0xff0000ff"), table().data(cell(30.0, 4)).toString().toLower());
  std::vector<std::pair<double, PIColor_t>> colors;
  DOVeri::getColors(pointer, -1.0, 1e9, &colors);
  // The colour at 30 was fine by itself, yet it is not written either: a refused save leaves none
  // of its edits in the host.
  EXPECT_TRUE(colors.empty());
}

TEST_F(PointEditorWidgetTest, EditsGoWithoutAQuestionWhenTheEntityGoesOrAnotherToolChangesIt)
{
  show(pointer);
  ASSERT_TRUE(table().setData(cell(10.0, 4), QString("0xff0000ff")));
  tab->resetModel();
  EXPECT_FALSE(tab->dirty());
  ASSERT_TRUE(table().setData(cell(10.0, 4), QString("0xff0000ff")));
  uint64_t other = plane;
  // The event carries a pointer to the id of the removed entity. Another entity's id leaves the
  // edits alone, and the shown one's drops them and empties the table.
  tab->listenToEvents(PI_APPEVENT_REMOVEOBJECT, &other);
  EXPECT_TRUE(tab->dirty());
  uint64_t shown = pointer;
  tab->listenToEvents(PI_APPEVENT_REMOVEOBJECT, &shown);
  EXPECT_FALSE(tab->dirty());
  EXPECT_EQ(0, table().rowCount());
  EXPECT_TRUE(questions.empty());
  // The scenario closed: the entity shown goes with it.
  show(plane);
  show(pointer);
  ASSERT_NE(0, table().rowCount());
  ASSERT_TRUE(table().setData(cell(10.0, 4), QString("0xff0000ff")));
  tab->listenToEvents(PI_APPEVENT_CLOSEFILE, nullptr);
  EXPECT_FALSE(tab->dirty());
  EXPECT_EQ(0, table().rowCount());
  EXPECT_TRUE(questions.empty());
}

TEST_F(PointEditorWidgetTest, FindCurrentSelectsTheFirstRowAtOrAfterTheClock)
{
  show(pointer);
  struct Case
  {
    double clockTime;
    double selected;
  };
  // A clock at 25 lies between rows and takes the next one, 30. At 35 no row follows, so the last
  // row is taken, and at 5 the first.
  for (const Case& c : std::vector<Case>{{20.0, 20.0}, {25.0, 30.0}, {35.0, 30.0}, {5.0, 10.0}})
  {
    clock().setTime(kelCore::TimeStamp(DOVeri::getReferenceYear(), c.clockTime));
    button("findPushButton").click();
    EXPECT_EQ(std::vector<double>{c.selected}, selectedTimes()) << c.clockTime;
  }
}

TEST_F(PointEditorWidgetTest, AddCopiesTheSelectedOrLastRowAndDeleteRemovesTheSelection)
{
  show(pointer);
  // Nothing is selected, so the last row, at 30, is the one copied.
  button("addPushButton").click();
  ASSERT_EQ(4, table().rowCount());
  EXPECT_EQ((std::vector<double>{30.0}), selectedTimes());
  EXPECT_TRUE(button("resetPushButton").isEnabled());
  // The original and its copy both have the time 30, so the time cannot tell them apart. The
  // background shows that the selected one is the new row.
  EXPECT_EQ(QVariant(QtSep::ADDED_ROW_YELLOW), view().selectionModel()->selectedRows(0).front().data(Qt::BackgroundRole));
  view().selectionModel()->select(cell(10.0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  button("addPushButton").click();
  EXPECT_EQ(5, table().rowCount());
  // The selection is now the row just added, so one row goes and four remain. Reset then drops the
  // other added row and returns to the host's three.
  button("deletePushButton").click();
  EXPECT_EQ(4, table().rowCount());
  button("resetPushButton").click();
  EXPECT_EQ(3, table().rowCount());
  EXPECT_FALSE(tab->dirty());
}

TEST_F(PointEditorWidgetTest, TheRightClickMenuOffersWhatAppliesToTheCell)
{
  // The clock ends at 100: this point lies just past the end and the next one exactly on it, which
  // tests that the end itself still counts as inside.
  const DOVeri::PILaserPoint late(100.5, 0.5, 0.0, 0.0);
  ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(pointer, &late));
  const DOVeri::PILaserPoint last(100.0, 0.5, 0.0, 0.0);
  ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(pointer, &last));
  DOVeri::setColor(pointer, 0xffffffffu, -1.0);
  // The tab and the view are made large because the menu is asked for by position, and the centre
  // of a cell has to lie within the view to find its row.
  tab->resize(800, 600);
  show(pointer);
  view().resize(800, 600);
  // The caller owns the menu that comes back. A null menu is read as nothing offered, the same as
  // one without actions.
  const auto offered = [this](const QModelIndex& index) {
    std::vector<QString> texts;
    std::unique_ptr<QMenu> menu(tab->createRightClickMenu(view().visualRect(index).center()));
    if (menu)
      for (QAction* action : menu->actions())
        texts.push_back(action->text());
    return texts;
  };
  EXPECT_EQ(std::vector<QString>{"Set Scenario Time to Row Time"}, offered(cell(100.0, 1)));
  EXPECT_TRUE(offered(cell(100.5, 1)).empty());
  // This row lies before the clock's start and has no edit, so there is neither a time to set nor
  // anything to revert.
  EXPECT_TRUE(offered(cell(-1.0, 4)).empty());

  ASSERT_TRUE(table().setData(cell(100.5, 1), QString("10")));
  // With one edit in the row, the edited cell offers only its own revert, and the row's other
  // cells offer to revert the line.
  EXPECT_EQ(std::vector<QString>{"Revert Field"}, offered(cell(100.5, 1)));
  EXPECT_EQ(std::vector<QString>{"Revert Line"}, offered(cell(100.5, 2)));
  ASSERT_TRUE(table().setData(cell(100.5, 4), QString("0x00ff00ff")));
  std::unique_ptr<QMenu> menu(tab->createRightClickMenu(view().visualRect(cell(100.5, 4)).center()));
  ASSERT_NE(nullptr, menu);
  // The row now has two edits, in columns 1 and 4, so an edited cell offers both reverts. The
  // second one must undo both edits, as the check that the tab is no longer dirty shows.
  ASSERT_EQ(2, menu->actions().size());
  menu->actions()[1]->trigger();
  EXPECT_FALSE(tab->dirty());

  menu.reset(tab->createRightClickMenu(view().visualRect(cell(20.0, 1)).center()));
  ASSERT_NE(nullptr, menu);
  menu->actions()[0]->trigger();
  EXPECT_EQ(20.0, DOVeri::clockGetTime());
}

TEST_F(PointEditorWidgetTest, DataTablesShowTheirCellsAndNullEmptiesOne)
{
  std::vector<std::string> names{"Range", "Label"};
  std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64, UTILS::VT_STRING};
  DataTableId_t track = -1;
  // The data table calls used here answer 1 on success, whereas addLaserOriDataPoint answers 0.
  // The expected values must not be mixed up.
  ASSERT_EQ(1, DOVeri::addDataTable(pointer, "Track", &names, &types, &track));
  DataTableRowT row;
  row.time = 5.0;
  setCellValueT(row.cells, 0, 1.5);
  setCellValueT(row.cells, 1, std::string("first"));
  ASSERT_EQ(1, DOVeri::addDataTableRow(track, &row));
  show(pointer);
  chooseType(Tab::DATA_TABLES);
  ASSERT_EQ(1, table().rowCount());
  // Time takes column 0, so the table's two columns follow as 1 and 2, and Label is edited through
  // index 2.
  ASSERT_EQ(3, table().columnCount());
  EXPECT_EQ(QVariant(QString("Range")), table().headerData(1, Qt::Horizontal));
  ASSERT_TRUE(table().setData(table().index(0, 2), QString("NULL")));
  EXPECT_EQ(QVariant(QString("NULL")), table().index(0, 2).data());
  EXPECT_EQ(QVariant(QtSep::EDIT_RED), table().index(0, 2).data(Qt::BackgroundRole));
  button("applyPushButton").click();
  DataTableId_t found = -1;
  ASSERT_EQ(1, DOVeri::findDataTable(pointer, "Track", &found));
  // Apply leaves the table under a new id. An id kept from before is out of date, so the table has
  // to be found again by its name.
  EXPECT_NE(track, found);
  EXPECT_EQ(1, table().rowCount());
  EXPECT_EQ(QVariant(QString("NULL")), table().index(0, 2).data());
  EXPECT_FALSE(tab->dirty());
}

TEST_F(PointEditorWidgetTest, InTheEditorWindowAnotherToolsChangeDropsTheEdits)
{
  // The dialog is the parent and no question callback is given. The tab is driven through the
  // window here, without a direct call to setTabActive.
  auto* shown = new Tab(*dialog->entityList(), dialog.get());
  dialog->addTab(shown, "Point Editor");
  ASSERT_EQ(1, dialog->tabHost()->count());
  EXPECT_EQ("Point Editor", dialog->tabHost()->tabText(0));
  dialog->entityList()->setSelected(pointer);
  ASSERT_EQ(pointer, shown->uniqueId());
  auto& shownTable = *shown->findChild<QTreeView*>("treeView")->model();
  ASSERT_TRUE(shownTable.setData(shownTable.index(0, 4), QString("0xff0000ff")));
  ASSERT_TRUE(shown->dirty());

  // A change to the plane must not cost the user the edits made on the pointer, although the
  // pointer belongs to the plane.
  QtSep::fireChangeCallback(plane);
  EXPECT_TRUE(shown->dirty());
  QtSep::fireChangeCallback(pointer);
  EXPECT_FALSE(shown->dirty());
  EXPECT_EQ(3, shownTable.rowCount());
}

// A file announced to replace the scenario asks first while the editor window's Point Editor holds edits not
// applied: No keeps the scenario and the edits, Yes lets them go with it; without edits nothing is asked.
TEST_F(PointEditorWidgetTest, InTheEditorWindowAFileToReplaceTheScenarioAsksWhileEditsAreNotApplied)
{
  auto* shown = new Tab(*dialog->entityList(), dialog.get(), [this](const QString& title, const QString& text) {
    questions.push_back(title + "|" + text);
    return answer;
  });
  dialog->addTab(shown, "Point Editor");
  dialog->entityList()->setSelected(pointer);
  ASSERT_EQ(pointer, shown->uniqueId());
  const auto replacing = [this] {
    // The answer travels back in the announcement itself: a listener sets kept while the callbacks
    // run, and it is read once they have returned.
    PluginClient::Interfaces::ScenarioReplacing announced("/data/next.asi");
    editor.signalService.getInterface()->fireCallbacks(PluginClient::Interfaces::SCENARIO_REPLACING, &announced);
    return announced.kept;
  };
  EXPECT_FALSE(replacing());
  EXPECT_TRUE(questions.empty());

  auto& shownTable = *shown->findChild<QTreeView*>("treeView")->model();
  ASSERT_TRUE(shownTable.setData(shownTable.index(0, 4), QString("0xff0000ff")));
  const QString asked =
    "Unsaved Changes|Opening /data/next.asi replaces the scenario and will result in loss of unsaved changes.  Still "
    "open it?";
  for (const bool yes : {false, true})
  {
    answer = yes;
    questions.clear();
    EXPECT_EQ(!yes, replacing()) << yes;
    // Exactly one question is expected. The fixture's own tab writes to the same list, but it was
    // never made active and holds no edits.
    EXPECT_EQ(std::vector<QString>{asked}, questions) << yes;
    // Since the edits also outlast a Yes, the second pass of the loop needs no new edit.
    EXPECT_TRUE(shown->dirty()) << "the edits go with the scenario's close, not before";
  }
}

TEST_F(PointEditorWidgetTest, AHiddenPointEditorTakesTheReferenceYearAnnouncedWhileAnotherTabWasShown)
{
  auto* shown = new Tab(*dialog->entityList(), dialog.get());
  auto* hidden = new Tab(*dialog->entityList(), dialog.get());
  dialog->addTab(shown, "Shown");
  dialog->addTab(hidden, "Point Editor");
  dialog->entityList()->setSelected(pointer);
  const auto timeText = [](Tab& editor) {
    const QAbstractItemModel& rows = *editor.findChild<QTreeView*>("treeView")->model();
    return rows.data(rows.index(0, 0)).toString().toStdString();
  };
  ASSERT_EQ(pointer, shown->uniqueId());
  const std::string before = timeText(*shown);

  // Another tool moves the scenario to another reference year while the point editor is hidden.
  DOVeri::setReferenceYear(DOVeri::getReferenceYear() + 7);
  // The change is announced for the plane, which the hidden tab does not show, and the tab must
  // still have the new year once it comes to the front.
  QtSep::fireChangeCallback(plane);
  dialog->tabHost()->setCurrentWidget(hidden);
  ASSERT_EQ(pointer, hidden->uniqueId());

  // A tab built after the change serves as the yardstick for the text that the new year should
  // give.
  Tab fresh(*dialog->entityList(), nullptr);
  fresh.setTabActive(true);
  ASSERT_EQ(pointer, fresh.uniqueId());
  // This shows that the year does alter the text. Without it, the comparison below could pass with
  // the old year in both tabs.
  EXPECT_NE(before, timeText(fresh));
  EXPECT_EQ(timeText(fresh), timeText(*hidden));
}

TEST_F(PointEditorWidgetTest, AFenceSelectsTheRowsOfThePickedTimesOneRowPerTime)
{
  auto globe = std::make_shared<PluginHostTest::RecordingGlobe>();
  // The recording globe has to be in the host's context before the fence is used, as the drag
  // below is steered through it.
  editor.host.host.context->setPiOrvane(globe);
  const DOVeri::PIPlatformHeader header("ship", 0, "surface");
  const DOVeri::PIPlatformPoint first(5.0, DOVeri::PIPoint(0.1, 0.1, 0.0), DOVeri::PI_INVALID_POINT,
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  const uint64_t ship = DOVeri::createPlatform(&header, &first);
  ShellTest::addPlatformPoint(ship, 7.0);
  dialog->entityModel()->forceRefresh();
  show(ship);
  // A copy of the row at 5 gives a second row at 5, which the picked times name only once.
  view().selectionModel()->select(cell(5.0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  button("addPushButton").click();
  ASSERT_EQ(3, table().rowCount());
  // Add selected its new row. Clearing that makes sure the selection checked later comes from the
  // fence alone.
  view().clearSelection();

  auto* fence = tab->findChild<QToolButton*>("selectToolButton");
  ASSERT_NE(nullptr, fence);
  fence->click();
  ASSERT_TRUE(fence->isChecked());
  // The mouse events are passed empty, and the pointer's place is given by moving the globe before
  // each one. The drag from -1 to 1 in both directions encloses the ship at 0.1, 0.1.
  globe->moveTo(-1.0, -1.0);
  ASSERT_EQ(1, tab->handleMouseEvent(PIGUI::PI_MOUSEEVENT_LEFTPRESS, PIGUI::PIMouseEvent()));
  globe->moveTo(1.0, 1.0);
  ASSERT_EQ(1, tab->handleMouseEvent(PIGUI::PI_MOUSEEVENT_MOTION, PIGUI::PIMouseEvent()));
  ASSERT_EQ(1, tab->handleMouseEvent(PIGUI::PI_MOUSEEVENT_LEFTRELEASE, PIGUI::PIMouseEvent()));

  const QModelIndexList selected = view().selectionModel()->selectedRows(0);
  // Three rows lie at the picked times 5, 5 and 7, but each time selects one row, so two are
  // expected.
  ASSERT_EQ(2, selected.size());
  EXPECT_EQ((std::vector<double>{5.0, 7.0}), selectedTimes());
  for (const QModelIndex& index : selected)
    EXPECT_NE(QVariant(QtSep::ADDED_ROW_YELLOW), index.data(Qt::BackgroundRole)) << "the first row at 5, not its copy";
}

}
