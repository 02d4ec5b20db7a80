/*
 * Presents the entities of a data store as a Qt item model, backed by a tree of items and a map
 * from id to item. Two routes fill it: forceRefresh() rebuilds everything inside a model reset,
 * while the store's listener feeds in single changes, with additions waiting in a list until
 * commitDelayedEntities_() runs. Every valid index carries a bare item pointer, so the tree, the
 * map and the begin/end notifications have to change together. Names, types and colors are not
 * cached in the items; data() reads them from the store on each request.
 */
#include "qttoolkit/entitylists/EntityTreeModel.h"

#include <algorithm>
#include <QColor>
#include <QTimer>
#include "core/text/FileUtils.h"
#include "kelData/DataStoreHelpers.h"
#include "kelVis/Registry.h"
#include "qttoolkit/console/ResourceInitializer.h"

namespace kelQt {

namespace {

/// Milliseconds between the first new entity of a burst and the insertion of the whole burst.
constexpr int DELAYED_INSERT_MS = 100;

}

EntityTreeItem::EntityTreeItem(uint64_t id, EntityTreeItem* parent)
  : id_(id),
    parent_(parent)
{
}

EntityTreeItem::~EntityTreeItem() = default;

uint64_t EntityTreeItem::id() const
{
  return id_;
}

void EntityTreeItem::appendChild(std::unique_ptr<EntityTreeItem> item)
{
  children_.push_back(std::move(item));
}

void EntityTreeItem::removeChild(const EntityTreeItem* item)
{
  const auto found = std::find_if(children_.begin(), children_.end(),
    [item](const std::unique_ptr<EntityTreeItem>& child) { return child.get() == item; });
  if (found != children_.end())
    children_.erase(found);
}

EntityTreeItem* EntityTreeItem::child(int row) const
{
  if (row < 0 || row >= childCount())
    return nullptr;
  return children_[row].get();
}

int EntityTreeItem::childCount() const
{
  return static_cast<int>(children_.size());
}

void EntityTreeItem::getChildrenIds(std::vector<uint64_t>& ids) const
{
  // Each child is followed at once by its own descendants: an item with children 2 and 4, where 2
  // has child 3, yields 2, 3, 4. The item's own id is left out.
  for (const auto& child : children_)
  {
    ids.push_back(child->id_);
    child->getChildrenIds(ids);
  }
}

EntityTreeItem* EntityTreeItem::parent() const
{
  return parent_;
}

int EntityTreeItem::row() const
{
  if (!parent_)
    return 0;
  const auto& siblings = parent_->children_;
  // The position is searched for on each call instead of being stored, so removing an earlier
  // sibling needs no renumbering; the cost grows with the number of siblings.
  const auto found = std::find_if(siblings.begin(), siblings.end(),
    [this](const std::unique_ptr<EntityTreeItem>& sibling) { return sibling.get() == this; });
  return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

/// Passes the store's notifications on to the model.
class EntityTreeModel::TreeListener : public kelData::DataStore::DefaultListener
{
public:
  explicit TreeListener(EntityTreeModel* model) : model_(model) {}

  void onAddEntity(kelData::DataStore*, kelData::ObjectId newId, kelData::ObjectType) override { model_->addEntity_(newId); }
  void onRemoveEntity(kelData::DataStore*, kelData::ObjectId removedId, kelData::ObjectType) override
  {
    model_->removeEntity_(removedId);
  }
  void onNameChange(kelData::DataStore*, kelData::ObjectId changeId) override { model_->emitEntityDataChanged_(changeId); }
  void onCategoryDataChange(kelData::DataStore*, kelData::ObjectId changedId, kelData::ObjectType) override
  {
    model_->emitEntityDataChanged_(changedId);
  }
  void onScenarioDelete(kelData::DataStore*) override { model_->removeAllEntities_(); }

private:
  EntityTreeModel* model_;
};

EntityTreeModel::EntityTreeModel(QObject* parent, kelData::DataStore* dataStore)
  : AbstractEntityTreeModel(parent),
    rootItem_(std::make_unique<EntityTreeItem>(0, nullptr)),
    treeView_(false),
    dataStore_(nullptr),
    useEntityIcons_(true),
    customRenderingsAsTopLevel_(true)
{
  // Runs before the icons are made, because their ":/" paths are looked up in Qt's resource
  // system.
  ResourceInitializer::initialize();
  platformIcon_ = QIcon(":/kelQt/images/platform.png");
  beamIcon_ = QIcon(":/kelQt/images/beam.png");
  customRenderingIcon_ = QIcon(":/kelQt/images/CustomRender.png");
  gateIcon_ = QIcon(":/kelQt/images/gate.png");
  laserIcon_ = QIcon(":/kelQt/images/laser.png");
  lobIcon_ = QIcon(":/kelQt/images/lob.png");
  projectorIcon_ = QIcon(":/kelQt/images/projector.png");
  // The listener has to exist before setDataStore(), which registers it. That call does not fill
  // any rows, hence the refresh after it; with a null store the model starts empty.
  listener_ = std::make_shared<TreeListener>(this);
  setDataStore(dataStore);
  forceRefresh();
}

EntityTreeModel::~EntityTreeModel()
{
  // Takes the listener off the store, since it holds a bare pointer to this model and may be
  // shared with the store.
  setDataStore(nullptr);
}

kelData::DataStore* EntityTreeModel::dataStore() const
{
  return dataStore_;
}

void EntityTreeModel::setDataStore(kelData::DataStore* dataStore)
{
  if (dataStore == dataStore_)
    return;
  // Leaving the old store before joining the new one keeps the listener on one store at most;
  // passing null only detaches it.
  if (dataStore_)
    dataStore_->removeListener(listener_);
  dataStore_ = dataStore;
  if (dataStore_)
    dataStore_->addListener(listener_);
}

void EntityTreeModel::setCustomRenderingAsTopLevelItem(bool topLevel)
{
  if (topLevel == customRenderingsAsTopLevel_)
    return;
  customRenderingsAsTopLevel_ = topLevel;
  forceRefresh();
}

QModelIndex EntityTreeModel::index(int row, int column, const QModelIndex& parent) const
{
  // hasIndex() checks against rowCount() and columnCount(), so a row or column out of range ends
  // here, as does a parent outside column 0.
  if (!hasIndex(row, column, parent))
    return QModelIndex();
  const EntityTreeItem* parentItem = parent.isValid() ? static_cast<EntityTreeItem*>(parent.internalPointer()) : rootItem_.get();
  EntityTreeItem* child = parentItem->child(row);
  return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex EntityTreeModel::index(uint64_t id) const
{
  EntityTreeItem* item = findItem_(id);
  return item ? indexOf_(item) : QModelIndex();
}

QModelIndex EntityTreeModel::index(uint64_t id)
{
  // A miss inserts the whole waiting batch, not just the entity asked for. The timer already
  // running still fires and commits whatever has been gathered by then, possibly nothing.
  if (!findItem_(id))
    commitDelayedEntities_();
  // The cast selects the const overload; without it this method would call itself endlessly.
  return static_cast<const EntityTreeModel*>(this)->index(id);
}

uint64_t EntityTreeModel::uniqueId(const QModelIndex& index) const
{
  const auto* item = index.isValid() ? static_cast<const EntityTreeItem*>(index.internalPointer()) : nullptr;
  // 0 is returned both for an invalid index and for the "Scenario Data" row, whose id is 0.
  return item ? item->id() : 0;
}

bool EntityTreeModel::useEntityIcons() const
{
  return useEntityIcons_;
}

QModelIndex EntityTreeModel::parent(const QModelIndex& index) const
{
  if (!index.isValid())
    return QModelIndex();
  const auto* item = static_cast<const EntityTreeItem*>(index.internalPointer());
  EntityTreeItem* parentItem = item ? item->parent() : nullptr;
  // The root item has no index of its own. Its children report an invalid parent, which is how Qt
  // marks the top level, and index() and rowCount() turn an invalid parent back into the root.
  if (!parentItem || parentItem == rootItem_.get())
    return QModelIndex();
  return indexOf_(parentItem);
}

int EntityTreeModel::rowCount(const QModelIndex& parent) const
{
  // Only cells in column 0 have children, following Qt's convention for tree models.
  if (parent.column() > 0)
    return 0;
  const EntityTreeItem* item = parent.isValid() ? static_cast<const EntityTreeItem*>(parent.internalPointer()) : rootItem_.get();
  return item ? item->childCount() : 0;
}

int EntityTreeModel::columnCount(const QModelIndex&) const
{
  return 3;
}

QVariant EntityTreeModel::data(const QModelIndex& index, int role) const
{
  const auto* item = index.isValid() ? static_cast<const EntityTreeItem*>(index.internalPointer()) : nullptr;
  if (!item || !dataStore_)
    return QVariant();
  const uint64_t id = item->id();
  switch (role)
  {
  case Qt::DisplayRole:
    if (index.column() == 0)
      return id == 0 ? QString("Scenario Data") : QString::fromStdString(kelData::DataStoreHelpers::nameOrAliasFromId(id, dataStore_, false));
    // Column 1 shows either this text or the icon of the decoration role below, depending on
    // useEntityIcons_.
    if (index.column() == 1 && !useEntityIcons_ && id != 0)
      return QString::fromStdString(kelData::DataStoreHelpers::typeFromId(id, dataStore_));
    if (index.column() == 2 && id != 0)
      return QString::number(kelData::DataStoreHelpers::originalIdFromId(id, dataStore_));
    break;
  case Qt::DecorationRole:
    if (index.column() == 1 && useEntityIcons_)
    {
      const QIcon* icon = typeIcon_(id);
      if (icon)
        return *icon;
    }
    break;
  case Qt::ToolTipRole:
    if (index.column() == 0)
      return nameToolTip_(id);
    if (index.column() == 1)
      return QString::fromStdString(kelData::DataStoreHelpers::fullTypeFromId(id, dataStore_));
    if (index.column() == 2 && id != 0)
      return tr("Original ID");
    break;
  case Qt::ForegroundRole:
    if (index.column() == 0 && usesBlankAlias_(id))
      return QColor(Qt::gray);
    break;
  case Qt::UserRole:
    // Gives callers the type as a number, independent of whether the column shows text or an icon.
    if (index.column() == 1)
      return static_cast<int>(dataStore_->objectType(id));
    break;
  default:
    break;
  }
  return QVariant();
}

QVariant EntityTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
  {
    switch (section)
    {
    case 0:
      return QString("Name");
    case 1:
      return QString("Type");
    case 2:
      return QString("ID");
    default:
      return QVariant();
    }
  }
  if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == 0)
    return tr("Entities which are set to use their alias but have no alias to use are listed in gray.\n\n"
      "Entities which are set to be listed despite not matching the current filter are listed in italics.");
  return AbstractEntityTreeModel::headerData(section, orientation, role);
}

void EntityTreeModel::setToTreeView()
{
  // An unchanged mode returns early because a rebuild resets the model, and a reset makes views
  // drop their selection and expanded rows.
  if (treeView_)
    return;
  treeView_ = true;
  forceRefresh();
}

void EntityTreeModel::setToListView()
{
  if (!treeView_)
    return;
  treeView_ = false;
  forceRefresh();
}

void EntityTreeModel::toggleTreeView(bool useTree)
{
  if (useTree)
    setToTreeView();
  else
    setToListView();
}

void EntityTreeModel::forceRefresh()
{
  if (!dataStore_)
    return;
  // Has to come before the old tree is released, because indexes held by views still point at its
  // items.
  beginResetModel();
  rootItem_ = std::make_unique<EntityTreeItem>(0, nullptr);
  // Waiting ids can be dropped, as the pass below reads the store's whole list. Their timer later
  // finds an empty list and does nothing.
  delayedEntities_.clear();
  itemsById_.clear();
  // One pass over the store finds what every host hosts; asking the store host by host would
  // walk all its entities once per host.
  kelData::DataStore::IdList all;
  dataStore_->idList(&all, kelData::ALL);
  HostedEntities hosted;
  kelData::DataStore::IdList platforms;
  kelData::DataStore::IdList hostlessCustomRenderings;
  for (const uint64_t id : all)
  {
    const kelData::ObjectType type = dataStore_->objectType(id);
    const uint64_t hostId = dataStore_->entityHostId(id);
    // Platform 1 with beam 2, which in turn has gate 3, gives hosted = {1: [2], 2: [3]} and
    // platforms = [1]. Beam and gate are not top-level candidates; buildItems_() reaches them
    // through their hosts.
    if (hostId != 0)
      hosted[hostId].emplace_back(id, type);
    if (type == kelData::PLATFORM)
      platforms.push_back(id);
    else if (type == kelData::CUSTOM_RENDERING && hostId == 0)
      hostlessCustomRenderings.push_back(id);
  }
  buildItems_(platforms, nullptr, hosted);
  if (customRenderingsAsTopLevel_)
    buildItems_(hostlessCustomRenderings, nullptr, hosted);
  endResetModel();
}

void EntityTreeModel::setUseEntityIcons(bool useIcons)
{
  if (useIcons == useEntityIcons_)
    return;
  useEntityIcons_ = useIcons;
  forceRefresh();
}

void EntityTreeModel::setIncludeScenario(bool showScenario)
{
  // The map itself tells whether the scenario row is shown: the root also has id 0 but is never
  // entered in the map.
  if ((itemsById_.count(0) > 0) == showScenario)
    return;
  if (showScenario)
    addTreeItem_(0, 0);
  else
    removeEntity_(0);
}

void EntityTreeModel::commitDelayedEntities_()
{
  // Taken out first: the batch is done even when a notification below adds to the list.
  const std::vector<uint64_t> ids = std::move(delayedEntities_);
  // addEntity_() starts a timer only when this list is empty, so an entity arriving during the
  // loop gets a timer and a batch of its own.
  delayedEntities_.clear();
  for (const uint64_t id : ids)
  {
    // An entity can leave the store, or the store can be detached, while the id waits; such ids
    // yield NONE and are skipped.
    const kelData::ObjectType type = dataStore_ ? dataStore_->objectType(id) : kelData::NONE;
    if (type == kelData::NONE)
      continue;
    if (type == kelData::PLATFORM)
    {
      addTreeItem_(id, 0);
      continue;
    }
    const uint64_t hostId = dataStore_->entityHostId(id);
    // Applies the same choice as forceRefresh(): without a host, only platforms and, if enabled,
    // custom renderings get a row.
    if (hostId != 0 || (type == kelData::CUSTOM_RENDERING && customRenderingsAsTopLevel_))
      addTreeItem_(id, hostId);
  }
}

EntityTreeItem* EntityTreeModel::findItem_(uint64_t id) const
{
  const auto found = itemsById_.find(id);
  return found == itemsById_.end() ? nullptr : found->second;
}

QModelIndex EntityTreeModel::indexOf_(EntityTreeItem* item) const
{
  return createIndex(item->row(), 0, item);
}

void EntityTreeModel::buildItems_(const kelData::DataStore::IdList& ids, EntityTreeItem* parent, const HostedEntities& hosted)
{
  // The lists set both which hosted types are shown and their order: a platform hosting laser 5
  // and then beam 6 gets 6 before 5. As no list names a platform and only beams have a further
  // list, the recursion ends at the third level.
  static const std::vector<kelData::ObjectType> platformKinds{kelData::BEAM, kelData::CUSTOM_RENDERING, kelData::LASER,
    kelData::LOB_GROUP, kelData::PROJECTOR};
  static const std::vector<kelData::ObjectType> beamKinds{kelData::GATE, kelData::PROJECTOR};
  static const std::vector<kelData::ObjectType> noKinds;
  // In list view the parent passed in is ignored and everything hangs on the root, so items there
  // have no children.
  EntityTreeItem* owner = (parent && treeView_) ? parent : rootItem_.get();
  for (const uint64_t id : ids)
  {
    auto made = std::make_unique<EntityTreeItem>(id, owner);
    EntityTreeItem* item = made.get();
    const auto found = hosted.find(id);
    if (found != hosted.end())
    {
      const kelData::ObjectType type = dataStore_->objectType(id);
      const std::vector<kelData::ObjectType>& kinds =
        type == kelData::PLATFORM ? platformKinds : (type == kelData::BEAM ? beamKinds : noKinds);
      for (const kelData::ObjectType kind : kinds)
      {
        kelData::DataStore::IdList ofKind;
        for (const auto& entry : found->second)
        {
          if (entry.second == kind)
            ofKind.push_back(entry.first);
        }
        buildItems_(ofKind, item, hosted);
      }
    }
    // Appending after the recursion puts hosted entities first in list view: platform 1 with beam
    // 2 and its gate 3 gives the rows 3, 2, 1. In tree view each goes under its own host, so the
    // nesting is unaffected. No row signals are sent, as the caller has a model reset open.
    owner->appendChild(std::move(made));
    itemsById_[id] = item;
  }
}

void EntityTreeModel::addEntity_(uint64_t id)
{
  // Only the first entity of a burst starts the timer, and later ones do not push it back:
  // arrivals at 0, 40 and 90 ms are all inserted at about 100 ms.
  if (delayedEntities_.empty())
    QTimer::singleShot(DELAYED_INSERT_MS, this, &EntityTreeModel::commitDelayedEntities_);
  delayedEntities_.push_back(id);
}

void EntityTreeModel::addTreeItem_(uint64_t id, uint64_t hostId)
{
  // The map holds one item per id, so an id gathered twice or already listed does not get a second
  // row.
  if (itemsById_.count(id) > 0)
    return;
  EntityTreeItem* host = hostId != 0 ? findItem_(hostId) : nullptr;
  // A host that has no item is treated like list view: the row goes to the top level.
  EntityTreeItem* parent = (host && treeView_) ? host : rootItem_.get();
  const int row = parent->childCount();
  // Qt wants the row range announced before the children change. The new item is appended, so its
  // row equals the current child count.
  beginInsertRows(parent == rootItem_.get() ? QModelIndex() : indexOf_(parent), row, row);
  auto item = std::make_unique<EntityTreeItem>(id, parent);
  // Entered before the move below, which leaves the local pointer null; the item's address stays
  // the same.
  itemsById_[id] = item.get();
  parent->appendChild(std::move(item));
  endInsertRows();
}

void EntityTreeModel::removeEntity_(uint64_t id)
{
  EntityTreeItem* item = findItem_(id);
  if (!item)
  {
    // Still waiting means no row was ever announced, so dropping the id is enough and views need
    // no signal.
    const auto waiting = std::find(delayedEntities_.begin(), delayedEntities_.end(), id);
    if (waiting != delayedEntities_.end())
      delayedEntities_.erase(waiting);
    return;
  }
  EntityTreeItem* parentItem = item->parent();
  // Parent index and row are worked out while the item is still in the tree; afterwards its
  // position could not be found.
  const QModelIndex parentIndex = parentItem == rootItem_.get() ? QModelIndex() : indexOf_(parentItem);
  const int row = item->row();
  beginRemoveRows(parentIndex, row, row);
  std::vector<uint64_t> removedIds;
  // The descendants' ids are collected before removeChild() deletes the whole subtree; otherwise
  // the map would keep pointers to deleted items. From that call on only the ids are used, not the
  // item. In list view the collection is empty and a single row goes.
  item->getChildrenIds(removedIds);
  parentItem->removeChild(item);
  itemsById_.erase(id);
  for (const uint64_t removedId : removedIds)
    itemsById_.erase(removedId);
  endRemoveRows();
}

void EntityTreeModel::removeAllEntities_()
{
  if (!dataStore_)
    return;
  // Comes before the early return, since ids can be waiting while no row exists yet.
  delayedEntities_.clear();
  if (rootItem_->childCount() == 0)
    return;
  beginResetModel();
  rootItem_ = std::make_unique<EntityTreeItem>(0, nullptr);
  itemsById_.clear();
  endResetModel();
}

void EntityTreeModel::emitEntityDataChanged_(uint64_t id)
{
  // An entity without a row, such as one still waiting, needs no signal: its current name is read
  // from the store once the row appears.
  EntityTreeItem* item = findItem_(id);
  if (!item)
    return;
  const int row = item->row();
  emit dataChanged(createIndex(row, 0, item), createIndex(row, 2, item));
}

QVariant EntityTreeModel::nameToolTip_(uint64_t id) const
{
  if (id == 0)
    return tr("Scenario Data");
  // This form of arg() fills all four places in one pass, so an entity name that itself contains
  // "%2" is shown as it is and not replaced by the alias.
  const QString text = tr("Name: %1\nAlias: %2\nType: %3\nOriginal ID: %4")
    .arg(QString::fromStdString(kelData::DataStoreHelpers::nameFromId(id, dataStore_)),
      QString::fromStdString(kelData::DataStoreHelpers::aliasFromId(id, dataStore_)),
      QString::fromStdString(kelData::DataStoreHelpers::fullTypeFromId(id, dataStore_)),
      QString::number(kelData::DataStoreHelpers::originalIdFromId(id, dataStore_)));
  // Declared ahead of the preferences pointer so that the transaction is still in scope wherever
  // the pointer is read.
  kelData::DataStore::Transaction txn;
  const kelData::PlatformPrefs* prefs = dataStore_->platformPrefs(id, &txn);
  if (!prefs)
    return text;
  // The line shows the file that the registry finds for the icon name; an empty result puts the
  // icon name itself in the "not found" text.
  const std::string modelFile = kelVis::Registry::instance()->findModelFile(prefs->icon());
  const QString modelLine = modelFile.empty()
    ? tr("Model: Model \"%1\" not found").arg(QString::fromStdString(kelCore::toNativeSeparators(prefs->icon())))
    : tr("Model: %1").arg(QString::fromStdString(kelCore::toNativeSeparators(modelFile)));
  return tr("%1\n%2").arg(text, modelLine);
}

bool EntityTreeModel::usesBlankAlias_(uint64_t id) const
{
  kelData::DataStore::Transaction txn;
  const kelData::CommonPrefs* prefs = dataStore_->commonPrefs(id, &txn);
  // Without preferences the answer is false, and the name keeps the view's default color.
  return prefs && prefs->usealias() && prefs->alias().empty();
}

const QIcon* EntityTreeModel::typeIcon_(uint64_t id) const
{
  // The result points to a member of the model, so it stays valid only as long as the model does;
  // data() hands out a copy of the icon.
  switch (dataStore_->objectType(id))
  {
  case kelData::PLATFORM:
    return &platformIcon_;
  case kelData::BEAM:
    return &beamIcon_;
  case kelData::CUSTOM_RENDERING:
    return &customRenderingIcon_;
  case kelData::GATE:
    return &gateIcon_;
  case kelData::LASER:
    return &laserIcon_;
  case kelData::LOB_GROUP:
    return &lobIcon_;
  case kelData::PROJECTOR:
    return &projectorIcon_;
  default:
    return nullptr;
  }
}

}
