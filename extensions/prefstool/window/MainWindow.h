#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <osg/ref_ptr>
#include "qttoolkit/widgets/DockWidget.h"
#include "utils/qt/DialogRunnerImpl.h"

class QAction;
class QDialog;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QTabWidget;
class QUndoStack;
namespace kelQt
{
class BoundVariantMapSetting;
class EntityCategoryFilter;
class EntityFilter;
class EntityStateFilter;
class EntityTreeModel;
}
namespace kelUtil { class MouseManipulator; }
namespace Orvane::Dictionary { class EntityTreeSelections; }
namespace Orvane::Extensions { class ServiceProvider; }
namespace Orvane::PrefRules { class PrefRule; }

namespace Orvane::PrefsTool
{

class CallbackFilter;
class FenceSelectEventHandler;
class FilteringSelectionsProvider;
class PreferencesTab;
class Ui_MainWindow;

/// The window's state kept by the extension while the window is closed.
class GuiMemento
{
public:
  virtual ~GuiMemento();
};

/// Record mode, the Entity/Filter tab, the preference tab and the rules pane.
class GuiMementoImpl : public GuiMemento
{
public:
  bool recordMode_ = false;
  int32_t listTab_ = 0;
  int32_t prefsTab_ = 0;
  bool showRules_ = false;
};

/**
 * The preferences tool's window: the entity list and the filter pane on the
 * left, the preference tabs on the right, and the tool-bar row that switches
 * between applying edits at once and recording them as rules. Four edit states
 * (instant or record, for the selected entities or for the filter) decide
 * which strategy the tabs use, which tabs are shown and which are enabled.
 * GUI thread only.
 */
class MainWindow : public kelQt::DockWidget
{
  Q_OBJECT

public:
  /// The Entity and Filter tabs.
  enum ListTab : int
  {
    ENTITY_TAB = 0,
    FILTER_TAB = 1
  };

  /// The preference tabs by number.
  enum TabName : int
  {
    VIEWING_TAB = 0,
    LABEL_TAB,
    LOCAL_GRID_TAB,
    PLATFORM_TAB,
    BEAM_TAB,
    GATE_TAB,
    LOB_GROUP_TAB,
    PROJECTOR_TAB,
    CUSTOM_RENDERING_TAB
  };

  explicit MainWindow(Orvane::Extensions::ServiceProvider& provider);
  ~MainWindow() override;

  /// Installs the undo stack (not null) and the undo and redo actions.
  void setUndoStack(QUndoStack* undoStack);
  /// A new memento of the window, owned by the caller.
  GuiMemento* saveState() const;
  /// Applies a memento of this window's kind; any other is ignored.
  void restoreState(const GuiMemento& memento);
  /// Shows or hides the rules page.
  void setPrefRulesMode(bool showRules);
  /// Entity list as a tree (true) or a flat list.
  void setTreeView(bool useTreeView);
  /// The entity list's selected ids.
  QList<uint64_t> selectedEntities() const;
  /// Makes the Entity or Filter tab current; other values are ignored.
  void setListTab(ListTab tab);
  /// Makes the preference tab current when it is shown; a pending selection is handled first.
  void setCurrentTab(TabName tab);

public slots:
  /// Selects the entities in the entity list and switches to entity editing.
  void selectEntities(QList<uint64_t> ids);

protected:
  /// Accepts drags that carry a rule file.
  void dragEnterEvent(QDragEnterEvent* event) override;
  /// Loads the dropped rule files, asking whether to append or overwrite when rules exist.
  void dropEvent(QDropEvent* event) override;

private slots:
  void applyCurrentPrefValues();
  void showPrefRules_(bool showRulesPane);
  void hidePrefRules_();
  /// Gives the rules manager the choice whether values set by hand win over rules.
  void togglePreferManualPrefEdits_(bool track);
  void fillCurrentTab_();
  /// Shows the dialog that explains name expressions; one dialog, shown again on later presses.
  void showNameExpressionHelp_();
  /// Puts a filtering rule's filters and values into the filter pane and the tabs, in record mode.
  void loadRule_(const PrefRules::PrefRule& rule);
  void setStateFromGui_();
  void processPrefsTabChange_(int tabIndex);
  void processSelectionChange_(QList<uint64_t> ids);
  void processEntityTypeChange_(unsigned int entityTypes);
  void processFilterSettingsChanges_(QMap<QString, QVariant> settings);
  void saveFiltersPaneToSettings_();
  /// Starts or stops fence selection in the 3-D view.
  void enableFenceSelect_(bool enable);
  void uncheckFenceSelectButton_();
  void queueSelectionChanged_(QList<uint64_t> ids);
  void executeSelectionChanged_();
  /// Shows the rules that match the selected entities in the rules pane.
  void showMatchingPrefRules_();
  /// Mirrors the entity list's tree or list choice in the data browser.
  void setTreeViewInDataBrowser_(bool useTreeView);
  /// Shows "Client Mode" exactly while the rules engine applies no rules; only the remote-control signal counts.
  void updateClientStatus_(QString name, QVariant data);
  /// Adds "Show Matching Rules" and the host's entries for the selected entities to the entity list's menu.
  void updateRightClickMenu_(QMenu* menu);
  /// Opens preference files and rule files chosen in a dialog.
  void open_();
  /// Saves the preferences of every entity, or the rules, to a file chosen in a dialog.
  void save_();
  /// Opens the data browser on the selected entities.
  void showDataBrowser_();
  /// Passes a selection on to the data browser, unless the window is itself selecting on request.
  void selectInDataBrowser_(QList<uint64_t> ids);
  /// Opens the user manual at the tool's section.
  void showHelp_();

private:
  class TabToWidget;
  class EditState;
  class EntityState;
  class FilterState;
  class DataBrowserClient;

  void initEntityList_();
  void initFilterPane_();
  void initTabs_();
  void initStates_();
  void initFenceSelect_();
  void initCenterEntity_();
  void initActions_();
  bool isScenarioInitialized_() const;
  /// Loads a preference file into the store; 0 on success, 1 on a failure it reports.
  int loadPrefsFile_(const QString& path);
  /// Shows a rule's value in the first tab that knows the field and makes that tab current; 0 found, 1 not.
  int loadRuleValue_(const std::string& name, const QVariant& value);
  /// Writes every entity's preferences to the file; 0 on success, 1 on a failure it reports.
  int savePrefsFile_(const QString& path);
  /// Loads rule files with the rules manager when it is the tool's own.
  void loadRuleFiles_(const QStringList& paths, bool replace);
  void newFormatterWidget_(const QString& title, unsigned int entityType, std::unique_ptr<PreferencesTab> tab);
  std::unique_ptr<PreferencesTab> newFormatter_(unsigned int entityType);
  void showHideTabs_(unsigned int entityTypes);
  void enableTabs_(unsigned int entityTypes);
  unsigned int filteringTabsToEnable_(unsigned int entityTypes) const;
  void enableLabelFieldsByType_(unsigned int entityTypes);
  void setNameFieldEnabled_(bool enabled);
  unsigned int getEntityType_(const QList<uint64_t>& ids) const;
  void fillCurrentTab_(uint64_t id);
  void setState_(EditState* state);

  std::unique_ptr<Ui_MainWindow> ui_;
  QDialog* nameExpressionHelpDialog_ = nullptr;
  Orvane::Extensions::ServiceProvider& provider_;
  kelQt::EntityTreeModel* entityTreeModel_ = nullptr;
  kelQt::EntityStateFilter* entityStateFilter_ = nullptr;
  kelQt::EntityCategoryFilter* categoryFilter_ = nullptr;
  std::unique_ptr<kelQt::BoundVariantMapSetting> filterSettings_;
  std::unique_ptr<Orvane::Dictionary::EntityTreeSelections> selectionsProvider_;
  std::unique_ptr<FilteringSelectionsProvider> filteringSelectionsProvider_;
  std::unique_ptr<CallbackFilter> callbackFilter_;
  /// Runs the boxes of failed loads and saves.
  UTILS::DialogRunnerImpl dialogRunner_;
  std::vector<std::unique_ptr<TabToWidget>> tabs_;
  QUndoStack* undoStack_ = nullptr;
  std::vector<std::unique_ptr<kelQt::EntityFilter>> filters_;
  bool processingFilterSettings_ = false;
  EditState* currentState_ = nullptr;
  std::vector<std::unique_ptr<EditState>> states_;
  std::unique_ptr<DataBrowserClient> dataBrowserClient_;
  bool selectingEntities_ = false;
  bool selectionPending_ = false;
  QList<uint64_t> pendingSelection_;
  QAction* openAction_ = nullptr;
  /// Fence selection in the main view, switched by the mouse dispatcher's exclusive mode.
  osg::ref_ptr<FenceSelectEventHandler> fenceHandler_;
  std::shared_ptr<kelUtil::MouseManipulator> fenceManipulator_;
};

}
