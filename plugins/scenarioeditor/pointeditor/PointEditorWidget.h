#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QList>
#include <QModelIndex>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "plugins/scenarioeditor/pointeditor/Question.h"
#include "plugins/scenarioeditor/shell/TabWidget.h"

class QItemSelection;
class QMenu;
class Ui_PointEditorWidget;

namespace kelQt
{
class EntityTreeComposite;
}

namespace QtSep
{

class DataSource;
class EntityDataModel;
class KeySortFilter;

/**
 * The "Point Editor" tab: one entity's data of the chosen kind (point data, category data, generic
 * data or data tables) as an editable table. Edits stay in the data source until Apply writes them to
 * the host, announces the change and sets the clock. Unapplied edits are dropped after a question when
 * the user picks another entity or kind or opens a file in place of the scenario (where the user may keep
 * the scenario and the edits), and without one when the tab goes, the host removes the entity or another
 * tool changes it. While the tab is active, the first entity selected in the list is shown.
 */
class PointEditorWidget : public TabWidget
{
  Q_OBJECT

public:
  /// The edit kinds, by their index in the type box.
  enum EditType : int
  {
    POINT_DATA = 0,
    CATEGORY_DATA,
    GENERIC_DATA,
    DATA_TABLES
  };

  /// Questions go to ask; by default to a modal message box.
  PointEditorWidget(kelQt::EntityTreeComposite& entityList, QWidget* parent, Question ask = {});
  ~PointEditorWidget() override;

  void setTabActive(bool active) override;
  /// A loaded file sets the reference year; the removal of the entity shown drops its edits.
  void listenToEvents(PIApplicationEvents_t event, void* data) override;
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) override;
  /// Reads the unit settings of the plug-in registry into the tab's units and repaints the table.
  void applyUnitsChange() override;
  bool dirty() const override;
  /// Asks before unapplied edits go with the scenario that the file replaces; true without any.
  bool letsScenarioGo(const QString& file) override;
  /// Takes the scenario's reference year, and reloads the entity shown when it is among the ids; a hidden tab
  /// shows none.
  void entitiesModified(const std::vector<uint64_t>& ids) override;
  uint64_t uniqueId() const;
  void setReferenceYear(int year);
  /// The right-click menu for the cell under the point of the view: "Set Scenario Time to Row Time",
  /// "Revert Field" and "Revert Line" where they apply; null when none does. The caller owns it.
  QMenu* createRightClickMenu(const QPoint& position);

public slots:
  /// Reloads the entity shown, dropping its edits; nothing while Apply announces its change.
  void resetModel();

private slots:
  void updateEnables_();
  void setEntity_(QList<uint64_t> ids);
  void findAtCurrentTime_();
  void addRow_();
  void deleteRows_();
  void applyModel_();
  void displayRightClickMenu_(QPoint position);
  void setScenarioTimeToRowTime_();
  void revertField_();
  void revertLine_();
  void updateView_(const QModelIndex& parent, int start, int end, const QModelIndex& destination, int row);
  void setEditType_(int type);
  void setSelectedTimes_(std::vector<double> times);

private:
  /// The source of the edit kind, its signals connected.
  std::unique_ptr<DataSource> makeSource_(int type);
  /// The model rows of the selected rows, ascending.
  std::vector<int> selectedRows_() const;
  void selectModelRow_(int row);
  /// Puts the entity list's selection back on the entity shown, without a switch.
  void keepEntityShown_();

  kelQt::EntityTreeComposite& entityList_;
  std::unique_ptr<Ui_PointEditorWidget> ui_;
  Question ask_;
  kelCore::UnitContextAdapter units_;
  kelCore::UnitContextFormatter formatter_;
  std::unique_ptr<DataSource> source_;
  KeySortFilter* keyFilter_;
  EntityDataModel* model_;
  bool tabActive_ = false;
  QModelIndex menuIndex_;
  int editType_ = -1;
  bool applying_ = false;

};

}
