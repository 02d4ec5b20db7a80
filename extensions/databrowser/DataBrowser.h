#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QList>
#include <osg/ref_ptr>
#include "kelData/ObjectType.h"
#include "pluginapi/ZADezuriServices.h"
#include "qttoolkit/widgets/DockWidget.h"

class QMenu;
class QTimer;
namespace kelCore { class Clock; }
namespace kelData { class DataStore; }
namespace kelQt
{
class BoundBooleanSetting;
class BoundIntegerSetting;
class BoundVariantMapSetting;
class EntityTreeModel;
class SettingsGroup;
}
namespace kelUtil { class MouseManipulator; }
namespace kelVis { class ScenarioManager; }
namespace Orvane::PrefsTool { class FenceSelectEventHandler; }
namespace PIServer { class ServiceManager; }
namespace Orvane::Extensions { class ServiceProvider; }
namespace PluginClient::Interfaces { class EntityGuiInterface; class SignalData; }
namespace UTILS { class UnitContext; }

namespace Orvane::DataBrowser
{

class DataBrowserTab;
class DisplayUnits;
class Ui_DataBrowser;

/**
 * The data browser's dock window: on the left the scenario's entities with state, type and category
 * filters, on the right the tabs of the selection. One entity shows its type's data tab, the
 * category data, generic data and data table tabs; several of one type leave out the data table;
 * several types show category and generic data only. The section switches above are kept per type
 * in the settings. Bursts of selection changes are applied once per pass of the event loop. A timer
 * refreshes the current tab while the selection is within the multi-select limit. GUI thread only.
 */
class DataBrowser : public kelQt::DockWidget
{
  Q_OBJECT

public:
  explicit DataBrowser(Orvane::Extensions::ServiceProvider* provider);
  ~DataBrowser() override;

  /// Shows the entity list as a tree or a flat list.
  void setTreeView(bool useTreeView);
  /// The ids selected in the entity list.
  QList<uint64_t> selectedEntities() const;

  /// The key of the update timer's interval below "Data Browser/".
  static const QString CURRENT_UPDATE_TIMEOUT_SETTING;

public slots:
  /// Selects the entities in the entity list; the tabs follow on the next pass of the event loop.
  void selectEntities(QList<uint64_t> ids);
  /// Applies a pending selection, then makes the tab at the index current; other indexes do nothing.
  void setCurrentTab(int index);

private slots:
  void refillCurrentTab_();
  void entitySelectionChanged_(QList<uint64_t> ids);
  void fillCurrentTab_(QList<uint64_t> ids);
  void updateCurrentTabTables_();
  void setScenarioTime_(double newTime);
  void updateDataList_();
  void showHelp_();
  void showPrefsTool_();
  void selectInPrefsTool_(QList<uint64_t> ids);
  /// Lets the host's popup-menu listeners add their entries for the selected entities to the list's menu.
  void updateRightClickMenu_(QMenu* menu);
  void updateEntities_(const QString& name, PluginClient::Interfaces::SignalData* data);
  void queueEntitySelectionChanged_(QList<uint64_t> ids);
  void immediateClearEntitySelection_();
  void executeEntitySelectionChanged_();
  void setTreeViewInPrefsTool_(bool useTreeView);
  /// Starts or stops fence selection in the 3-D view.
  void enableFenceSelect_(bool enable);
  void uncheckFenceSelectButton_();
  void showProperties_(bool show);
  void showPreferences_(bool show);
  void showCurrentState_(bool show);
  void showData_(bool show);
  void showCommands_(bool show);
  void updateEnabledToolbar_(const DataBrowserTab* tab, bool disableHistory);
  void updateTab_();

private:
  class EntityTabEntry;
  class PrefsToolClient;
  /// One section switch: its button, its settings key and the tab operation it calls.
  struct Section;

  DataBrowserTab* currentTab_() const;
  static bool singleTypeSelected_(kelData::ObjectType type);
  /// The title of a type; every value that is not a single type gets the title of none.
  static QString getTabTitle_(kelData::ObjectType type);
  /// The own entry of a single type; null for any other value.
  EntityTabEntry* ownEntry_(kelData::ObjectType type) const;
  /// The entries shown for a single type, in tab order.
  std::vector<EntityTabEntry*> entriesOf_(kelData::ObjectType type) const;
  void removeAllTabs_();
  void addAllTabs_();
  void manageShowTabs_(kelData::ObjectType type, bool several);
  /// Lets the entity list's centre entry tether the focused view to the selection, moving the
  /// clock first for a single entity that is shown only at another time.
  void initCenterEntity_();
  template <class TabT>
  void addDataTab_(kelData::ObjectType type, bool showPreferences);
  /// Makes a page of the tab's widget and remembers it as an entry.
  std::unique_ptr<EntityTabEntry> newEntry_(DataBrowserTab* tab, QWidget* widget, const QString& title) const;
  /// Calls the section's operation on the type's tabs and keeps the switch for the type.
  void showSection_(const Section& section, bool show);
  /// The section's stored switch for the current type; false when none is stored.
  bool sectionSetting_(const Section& section) const;

  Orvane::Extensions::ServiceProvider* const provider_;
  kelCore::Clock* const clock_;
  kelData::DataStore* const dataStore_;
  kelVis::ScenarioManager* const scenarioManager_;
  PIServer::ServiceManager* const serviceManager_;
  std::shared_ptr<kelQt::SettingsGroup> settings_;
  std::unique_ptr<Ui_DataBrowser> ui_;
  /// The form's widget, the dock's content.
  QWidget* form_;
  std::unique_ptr<kelQt::EntityTreeModel> entityTreeModel_;
  std::vector<std::unique_ptr<Section>> sections_;
  std::unique_ptr<PrefsToolClient> prefsToolClient_;
  std::unique_ptr<DisplayUnits> units_;
  UTILS::UnitContext* unitContext_;
  std::vector<std::pair<kelData::ObjectType, std::unique_ptr<EntityTabEntry>>> ownEntries_;
  std::unique_ptr<EntityTabEntry> dataTableEntry_;
  std::unique_ptr<EntityTabEntry> categoryDataEntry_;
  std::unique_ptr<EntityTabEntry> genericDataEntry_;
  std::unique_ptr<kelQt::BoundBooleanSetting> showEntities_;
  std::unique_ptr<kelQt::BoundVariantMapSetting> entityFilterSetting_;
  std::unique_ptr<kelQt::BoundIntegerSetting> multiSelectUpdateLimit_;
  std::unique_ptr<kelQt::BoundIntegerSetting> updateTimeout_;
  QTimer* updateTimer_;
  kelData::ObjectType currentType_ = kelData::NONE;
  bool selecting_ = false;
  bool selectionPending_ = false;
  QList<uint64_t> pendingIds_;
  /// Fence selection in the main view, switched by the mouse dispatcher's exclusive mode.
  osg::ref_ptr<Orvane::PrefsTool::FenceSelectEventHandler> fenceHandler_;
  std::shared_ptr<kelUtil::MouseManipulator> fenceManipulator_;
};

}
