#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <QAbstractItemView>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include "qttoolkit/settings/Settings.h"

class QItemSelection;
class QModelIndex;
class QTreeView;

namespace kelQt {

class AbstractEntityTreeItem;
class AbstractEntityTreeModel;
class EntityFilter;
class EntityProxyModel;

/**
 * Turns a plain QTreeView into the system's entity list. It puts an
 * EntityProxyModel between the view and an entity tree model, and speaks
 * in entity ids: selection by id or list of ids, reported back as lists of
 * ids; double clicks and scrolling by id; the proxy's filters and their
 * settings; one always-shown entity. It switches between tree and flat list
 * presentation, remembered under "Private/Entity Tree/Show Tree View", and
 * reports the listed and total top-level row counts, at most once per
 * 100 ms burst of row changes. It is a child of the view and dies with it.
 * GUI thread only.
 */
class EntityTreeWidget : public QObject
{
  Q_OBJECT

public:
  /// Attaches to the view (not null), in list presentation, without model or settings.
  explicit EntityTreeWidget(QTreeView* view);
  /// Deletes the proxy and its filters; writes the presentation to the settings one last time.
  ~EntityTreeWidget() override;

  /// Shows the model (not owned) through the proxy, in the stored presentation, and reports the counts.
  void setModel(AbstractEntityTreeModel* model);
  /// Hands the filter to the proxy, which owns it from then on, and reports the counts.
  void addEntityFilter(EntityFilter* filter);
  /// New editing widgets with that parent, one per filter that offers one.
  QList<QWidget*> filterWidgets(QWidget* newWidgetParent) const;

  /// Selection mode of the view.
  void setSelectionMode(QAbstractItemView::SelectionMode mode);
  QAbstractItemView::SelectionMode selectionMode() const;

  /// Selects the one entity; 0 when the selection was rewritten, 1 when nothing was done.
  int setSelected(uint64_t id);
  /// Selects the listed ones of the entities; 0 when the selection was rewritten, 1 when nothing was done.
  int setSelected(const QList<uint64_t>& ids);
  /// Empties the selection.
  void clearSelection();
  /// The selected entity ids.
  QList<uint64_t> selectedItems() const;

  /// Keeps the entity listed although it fails the filters; 0 clears the choice.
  void setAlwaysShow(uint64_t id);
  /// The always-shown entity; 0 when none.
  uint64_t alwaysShow() const;
  /// Lets every filter write its entries into the map.
  void getFilterSettings(QMap<QString, QVariant>& settings) const;

  /// Whether the tree presentation is shown.
  bool isTreeView() const;
  /// Takes the presentation from the settings and follows later changes of it there.
  void setSettings(std::shared_ptr<Settings> settings);
  /// Declares the presentation key with its metadata.
  static void initializeSettings(std::shared_ptr<Settings> settings);

public slots:
  /// Switches to tree presentation, keeping the indentation.
  void setToTreeView();
  /// Switches to list presentation, keeping the indentation.
  void setToListView();
  /// Switches to tree (true) or list presentation and sets the matching indentation.
  void toggleTreeView(bool useTree);
  /// Rebuilds the model's rows.
  void forceRefresh();
  /// Scrolls the view to the entity's row when it is listed.
  void scrollTo(uint64_t id, QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
  /// Applies filter settings and centres the last selected entity that is still listed.
  void setFilterSettings(const QMap<QString, QVariant>& settings);

signals:
  /// The selection changed; all selected ids, possibly none.
  void itemsSelected(QList<uint64_t> ids);
  /// The entity's row was double-clicked.
  void itemDoubleClicked(uint64_t id);
  /// Top-level rows listed by the proxy and top-level rows of the model.
  void numFilteredItemsChanged(int numFilteredItems, int numTotalItems);
  /// The merged settings of all filters after a filter changed.
  void filterSettingsChanged(const QMap<QString, QVariant>& settings);

private slots:
  /// Reads the view's new selection back as ids.
  void selectionChanged_(const QItemSelection& selected, const QItemSelection& deselected);
  /// Reports an empty selection after the proxy was reset.
  void selectionCleared_();
  /// Reports the double-clicked row's entity.
  void doubleClicked_(const QModelIndex& index);
  /// Reports the row counts now.
  void sendNumFilteredItems_();
  /// Schedules one count report 100 ms ahead unless one is pending.
  void delaySend_();
  /// Sends the scheduled count report.
  void emitSend_();

private:
  /// Hears changes of the presentation key made elsewhere.
  class EntitySettingsObserver;

  /// Number of all descendants of the parent in the model; the invalid index counts the whole model.
  int numberOfEntities_(const QModelIndex& parent) const;
  /// The proxy index of the entity's row; invalid when it is unknown or filtered out.
  QModelIndex proxyIndex_(uint64_t id) const;
  /// The entity item behind a view index; null when its source index carries none.
  const AbstractEntityTreeItem* item_(const QModelIndex& proxyIndex) const;
  /// Stores the presentation and, with a model, regroups it, reselects and writes the settings.
  void changePresentation_(bool useTree, const std::function<void()>& regroup);
  /// The selection of the listed requested rows as ranges of adjacent rows; sets the current index.
  QItemSelection selectionOf_(const QList<uint64_t>& ids, std::set<uint64_t>& newIds, QModelIndex& current) const;
  /// Whether the request names, once each, every entity of the model.
  bool requestsEveryEntity_(const QList<uint64_t>& ids) const;

  QTreeView* view_;
  AbstractEntityTreeModel* model_;
  std::unique_ptr<EntityProxyModel> proxyModel_;
  std::shared_ptr<Settings> settings_;
  Settings::ObserverPtr settingsObserver_;
  bool treeView_;
  bool countPending_;
  bool followSelectionModel_;
  QList<uint64_t> selectedIds_;
  std::set<uint64_t> selectedIdSet_;
};

}
