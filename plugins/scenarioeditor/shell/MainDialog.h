#pragma once

#include <functional>

#include <cstdint>
#include <memory>
#include <vector>
#include <QList>
#include <QString>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIApplicationEvents.h"
#include "pluginapi/PIMouseEvent.h"
#include "pluginapi/SignalInterface.h"
#include "pluginapi/ZADezuriServices.h"
#include "qttoolkit/widgets/DockWidget.h"

class QMenu;
class QTabWidget;

namespace kelQt
{
class EntityTreeComposite;
}

namespace PluginUtils
{
class EntityTreeModel;
class QtCategoryFilter;
class QtCenterEntity;
}

namespace QtSep
{

class ActionManager;
class ManualMergeTab;
class MenuInfo;
class TabWidget;

/**
 * The editor window: a dock window in the host's main window with the scenario's entities as a flat,
 * filterable list (the scenario itself included, as id 0) and a tab host of tool tabs. The list's
 * context menu offers the editor's actions, sorted by weight. Host events and mouse events go on to
 * the tabs; entities announced as modified on the signal service are refreshed in the list, and a file
 * announced to replace the scenario is let in only as the tabs agree. GUI thread only.
 */
class MainDialog : public kelQt::DockWidget
{
  Q_OBJECT

public:
  /// Makes the entity list's model with the dialog as its parent.
  using ModelFactory = std::function<PluginUtils::EntityTreeModel*(QObject* parent)>;

  /// Builds the window over the parent, normally the host's main window, with the entity list's model from
  /// the factory (the plain entity model without one, or when it makes none).
  MainDialog(ActionManager& actions, QWidget* parent, const ModelFactory& makeModel = {});
  /// Saves the list filters and leaves the signal service.
  ~MainDialog() override;

  /// Gives a host event to the tabs and the entity list, the tabs first when entities go; at a close, the list's
  /// selection goes before, untold.
  void listenToEvents(PIApplicationEvents_t event, void* data);
  /// Offers a host mouse event to the tabs in tab order; 1 as soon as one consumes it, else 0.
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event);

  /// The entity list.
  kelQt::EntityTreeComposite* entityList() const { return composite_; }
  /// The entities of the list, before its filters.
  PluginUtils::EntityTreeModel* entityModel() const { return model_; }
  /// The tab host.
  QTabWidget* tabHost() const { return tabs_; }
  /// Appends a tool tab, which the dialog owns from then on; the first tab added becomes the active one.
  void addTab(TabWidget* tab, const QString& title);
  /// Appends the tab that startPointEdit opens.
  void addPointEditorTab(TabWidget* tab, const QString& title);
  /// Appends the tab that startManualMerge opens.
  void addManualMergeTab(ManualMergeTab* tab, const QString& title);

  /// Makes the point-editor tab current, then selects the entities in the list. Nothing happens without
  /// that tab, or when the user keeps the current tab for its unapplied edits.
  void startPointEdit(const QList<uint64_t>& ids);
  /// Makes the manual-merge tab current, empties its merge list, selects the entities in the list and adds
  /// the selected platforms to the merge list. Nothing happens without that tab, or when the user keeps the
  /// current tab for its unapplied edits.
  void startManualMerge(const QList<uint64_t>& ids);

public slots:
  /// The user changed the display units: every tab applies them, and the centre entry of the list offers
  /// times in the time format and precision of the unit settings.
  void applyUnitsChange();

private slots:
  /// Adds the editor's records for the selection (the scenario when nothing is selected) to the menu.
  void updateRightClickMenu_(QMenu* menu);
  /// Switches the active tab, asking first when the current one holds unapplied edits.
  void setTabWidget_(int newTab);
  /// Selects the entity in the list; id 0 is ignored.
  void setSelectedEntity_(DOVeri::UniqueID_t id);

private:
  /// Hands the ids of modified entities on to the dialog, and asks it whether the scenario may go for a file read
  /// in its place.
  class SignalsCallback : public PluginClient::Interfaces::SignalCallback
  {
  public:
    explicit SignalsCallback(MainDialog& dialog) : dialog_(dialog) {}
    void callback(const std::string& signalName, PluginClient::Interfaces::SignalData* data) override;

  private:
    MainDialog& dialog_;
  };

  /// Rereads the entities' rows from the host.
  void refreshEntities_(const std::vector<uint64_t>& ids);
  /// Whether every tab lets the scenario go for the file; the first that keeps it ends the asking.
  bool letScenarioGo_(const QString& file) const;
  /// Turns the records into menu entries in list order.
  void updateMenuInfoToMenu_(const std::vector<MenuInfo*>& records, QMenu* menu) const;
  TabWidget* tab_(int index) const;
  /// Makes the tab current; whether it is current afterwards (the user may keep the one before).
  bool makeCurrent_(QWidget* tab);
  /// Gives the centre entry the time format and precision of the unit settings.
  void applyTimeFormat_();

  ActionManager& actions_;
  kelQt::EntityTreeComposite* composite_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  PluginUtils::EntityTreeModel* model_ = nullptr;
  PluginUtils::QtCategoryFilter* categoryFilter_ = nullptr;
  PluginUtils::QtCenterEntity* centerEntity_ = nullptr;
  TabWidget* pointEditorTab_ = nullptr;
  ManualMergeTab* manualMergeTab_ = nullptr;
  int currentTab_ = -1;
  ZADezuri::BasicClient<PluginClient::Interfaces::SignalInterface> signalClient_;
  std::unique_ptr<SignalsCallback> signalsCallback_;
};

/// The settings key of the entity list's filters.
inline constexpr char MAIN_DIALOG_SETTINGS_KEY[] = "Private/ScenarioEditor/Main";
/// How often the category filter rereads the scenario's categories.
inline constexpr int CATEGORY_SYNC_INTERVAL_MS = 5000;

}
