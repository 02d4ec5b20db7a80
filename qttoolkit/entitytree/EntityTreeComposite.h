#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QAbstractItemView>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

class QAction;
class QMenu;
class QModelIndex;
class QPoint;
class QTreeView;

namespace kelQt {

class AbstractEntityTreeModel;
class EntityFilter;
class EntityNameFilter;
class EntityTreeWidget;
class FilterDialog;
class Settings;
class InputDialogApi;
class Ui_EntityTreeComposite;

/// Settings group of the saved filter configurations; each button's key is this followed by its object name.
inline const QString SETTING_NAME_FILTER = "/FilterSettings/";

/**
 * The ready-made entity list panel that windows embed wherever the user
 * picks entities: a count of listed entities, the entity tree view, a button
 * that opens the dialog of the filters' widgets, a name-search field, and
 * four buttons that save and load filter configurations, shared through the
 * settings by every composite on the same settings. The right-click menu
 * copies names, asks to centre on the selection, switches between tree and
 * list, expands and collapses all, and shows the actions the host adds. It
 * works through an EntityTreeWidget on a model the caller supplies and
 * passes its selection, double-click and filter signals on. GUI thread only.
 */
class EntityTreeComposite : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(bool useEntityIcons READ useEntityIcons WRITE setUseEntityIcons)
  Q_PROPERTY(QAbstractItemView::SelectionMode selectionMode READ selectionMode WRITE setSelectionMode)
  Q_PROPERTY(bool useCenterAction READ useCenterAction WRITE setUseCenterAction)
  Q_PROPERTY(bool expandsOnDoubleClick READ expandsOnDoubleClick WRITE setExpandsOnDoubleClick)

public:
  class FilterConfiguration;
  class ButtonActions;
  class Observer;

  explicit EntityTreeComposite(QWidget* parent = nullptr);
  ~EntityTreeComposite() override;

  /// Shows the model (not owned, not null); the name filter matches its names.
  void setModel(AbstractEntityTreeModel* model);
  /// Declares the entity list's settings; call once per settings object.
  static void initializeSettings(std::shared_ptr<Settings> settings);
  /// Binds the tree or list choice and the four filter configurations to the settings; call once.
  void setSettings(std::shared_ptr<Settings> settings);
  /// Adds a filter, which the composite owns from then on; shows the filter button once a filter has a widget.
  void addEntityFilter(EntityFilter* filter);
  /// Lets every filter write its entries into the map.
  void getFilterSettings(QMap<QString, QVariant>& settings) const;

  /// Selects the one entity; 0 when the selection was rewritten, 1 when nothing was done.
  int setSelected(uint64_t id);
  /// Selects the listed ones of the entities; 0 when the selection was rewritten, 1 when nothing was done.
  int setSelected(const QList<uint64_t>& ids);
  /// Empties the selection.
  void clearSelection();
  /// The selected entity ids.
  QList<uint64_t> selectedItems() const;

  /// Selection mode of the view.
  QAbstractItemView::SelectionMode selectionMode() const;
  void setSelectionMode(QAbstractItemView::SelectionMode mode);
  /// The tree view that shows the entities.
  QTreeView* view() const;
  /// The entity listed whatever the filters say; 0 when none.
  uint64_t alwaysShow() const;
  /// Keeps the entity listed although it fails the filters; 0 clears the choice.
  void setAlwaysShow(uint64_t id);

  /// Switches to tree (true) or list presentation, unless the tree view action was made unusable.
  void setTreeView(bool useTreeView);
  /// Whether the right-click menu's centre entry can be used.
  bool useCenterAction() const;
  /// Offers the centre entry, with the note shown in parentheses after its text when not empty.
  void setUseCenterAction(bool useCenterAction, const QString& note = QString());
  /// Whether rows show entity-type icons.
  bool useEntityIcons() const;
  /// Turns the entity-type icons on or off, now or when a model is set.
  void setUseEntityIcons(bool useIcons);
  /// Appends the widget to the row of the name search.
  void addButton(QWidget* button);
  /// Contents margins of the panel.
  void setMargins(int left, int top, int right, int bottom);
  /// Shows the action (not owned) in the right-click menu; null and separators are ignored.
  void addExternalAction(QAction* action);
  /// Forgets the external actions without deleting them.
  void removeExternalActions();
  /// Replaces the dialog that asks for a filter configuration's description.
  void setInputDialogApi(std::shared_ptr<InputDialogApi> dialog);

public slots:
  /// Whether a double click expands or collapses a row.
  void setExpandsOnDoubleClick(bool value);
  bool expandsOnDoubleClick() const;
  /// Scrolls to the entity's row when it is listed.
  void scrollTo(uint64_t id, QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
  /// Makes the tree view toggle usable or not; false disables it at once.
  void setTreeViewActionEnabled(bool value);
  /// Applies filter settings without passing on the filter changes they cause.
  void setFilterSettings(const QMap<QString, QVariant>& settings);
  /// Whether the right-click menu shows the centre entry.
  void setShowCenterInMenu(bool show);
  /// Whether the right-click menu shows the tree view, collapse all and expand all entries.
  void setShowTreeOptionsInMenu(bool show);

signals:
  /// The selection changed; all selected ids, possibly none.
  void itemsSelected(QList<uint64_t> ids);
  /// The entity's row was double-clicked.
  void itemDoubleClicked(uint64_t id);
  /// The user asked to centre on the one selected entity.
  void centerOnEntityRequested(uint64_t id);
  /// The user asked to centre on the selected entities.
  void centerOnSelectionRequested(QList<uint64_t> ids);
  /// The merged settings of all filters after a filter changed.
  void filterSettingsChanged(QMap<QString, QVariant> settings);
  /// The right-click menu is about to be shown; receivers may add entries.
  void rightClickMenuRequested(QMenu* menu = nullptr);
  /// The presentation changed to tree (true) or list.
  void treeViewChanged(bool useTreeView);

protected slots:
  /// Enables the tree view toggle and the expand and collapse entries once rows exist.
  void rowsInserted_(const QModelIndex& parent, int start, int end);
  /// Opens the filter dialog, or raises it when it is open.
  void showFilters_();
  /// Closes the filter dialog and drops its widgets.
  void closeFilters_();

private slots:
  /// Shows "%1 of %2 Filtered Entity Names".
  void setNumFilteredItemsLabel_(int numFilteredItems, int numTotalItems);
  /// Enables the copy and centre entries while something is selected.
  void onItemsChanged_(QList<uint64_t> ids);
  /// Puts the selected entities' names on the clipboard, one per line.
  void copySelection_();
  /// Asks to centre on the selected entity or entities.
  void centerOnSelection_();
  /// Switches the presentation and brings the toggle's check mark in step.
  void setTreeView_(bool useTreeView);
  /// Applies the filter configuration of the button.
  void loadFilterConfig_(int index);
  /// Asks for a description and saves the current filters on the button.
  void saveFilterConfig_(int index);
  /// Empties the button's filter configuration.
  void clearFilterConfig_(int index);
  /// Builds and runs the right-click menu at the viewport position.
  void makeAndDisplayMenu_(const QPoint& pos);

private:
  /// Builds the four filter configuration buttons from the settings and shows their row.
  void initializeFilterButtons_();
  /// Shows the configuration on the button of its record and stores it there.
  void showConfiguration_(ButtonActions& buttonActions, const FilterConfiguration& configuration);
  /// Writes the button's configuration to its key without telling this composite.
  void storeConfiguration_(const ButtonActions& buttonActions);
  /// Enables expand and collapse all exactly in tree presentation with rows.
  void updateExpandCollapseEnables_();

  std::unique_ptr<Ui_EntityTreeComposite> ui_;
  std::unique_ptr<EntityTreeWidget> treeWidget_;
  AbstractEntityTreeModel* model_;
  EntityNameFilter* nameFilter_;
  FilterDialog* filterDialog_;
  QAction* copyAction_;
  QAction* centerAction_;
  QAction* treeViewAction_;
  QAction* collapseAllAction_;
  QAction* expandAllAction_;
  QList<QAction*> externalActions_;
  bool useCenterAction_;
  bool treeViewActionUsable_;
  std::shared_ptr<Settings> settings_;
  std::shared_ptr<Observer> observer_;
  std::vector<std::unique_ptr<ButtonActions>> buttonActions_;
  bool useEntityIcons_;
  bool useEntityIconsSet_;
  bool showCenterInMenu_;
  bool showTreeOptionsInMenu_;
  std::shared_ptr<InputDialogApi> inputDialog_;
};

}
