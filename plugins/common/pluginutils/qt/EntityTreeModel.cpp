/*
 * Presents the scenario's entities to Qt views as rows, nested under their hosts or as one flat
 * list. root_ owns the items, while itemsById_ and the internal pointers of the indexes refer to
 * them by raw pointer, so these must change together and inside Qt's begin and end calls. A
 * rebuild reads the DOVeri lists; between rebuilds, events add, remove or refresh rows. Additions
 * wait in pending_ until a timer fires or an index is asked for by id. Id 0 names the optional
 * scenario row.
 */
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"

#include <algorithm>
#include <set>
#include <QTimer>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/common/pluginutils/qt/QtEntityTreeItem.h"
#include "utils/time/TimeString.h"

/// Registers the resource bundle; the resource compiler's registration lives in the global namespace.
static void initEntityIcons()
{
  Q_INIT_RESOURCE(QtEntityTreeModel);
}

namespace PluginUtils
{

namespace
{

/// How long additions are gathered before they are inserted together.
constexpr int COMMIT_DELAY_MS = 100;
// One above the last Column value (5 + 1 = 6); hasIndex refuses columns from this number on.
constexpr int COLUMN_COUNT = 6;
constexpr int TIME_PRECISION = 5;

enum Column : int
{
  COLUMN_NAME = 0,
  COLUMN_TYPE = 1,
  COLUMN_ID = 2,
  COLUMN_POINTS = 3,
  COLUMN_START = 4,
  COLUMN_END = 5
};

}

EntityTreeModel::EntityTreeModel(QObject* parent)
  : kelQt::AbstractEntityTreeModel(parent)
{
  // Comes before the icons are made, because their ":/" paths resolve in that bundle.
  initEntityIcons();
  const std::pair<DOVeri::PIScenarioObjectType_t, const char*> iconFiles[] = {
    {DOVeri::PI_OBJECT_PLATFORM, ":/QtEntityTreeModel/images/platform.png"},
    {DOVeri::PI_OBJECT_BEAM, ":/QtEntityTreeModel/images/beam.png"},
    {DOVeri::PI_OBJECT_GATE, ":/QtEntityTreeModel/images/gate.png"},
    {DOVeri::PI_OBJECT_LASER, ":/QtEntityTreeModel/images/laser.png"},
    {DOVeri::PI_OBJECT_LOB, ":/QtEntityTreeModel/images/lob.png"},
    {DOVeri::PI_OBJECT_PROJECTOR, ":/QtEntityTreeModel/images/projector.png"},
    {DOVeri::PI_OBJECT_CUSTOM_RENDERING, ":/QtEntityTreeModel/images/CustomRender.png"},
  };
  for (const auto& [type, file] : iconFiles)
    icons_[type] = QIcon(file);
  forceRefresh();
}

EntityTreeModel::~EntityTreeModel() = default;

QModelIndex EntityTreeModel::index(int row, int column, const QModelIndex& parent) const
{
  if (!hasIndex(row, column, parent))
    return QModelIndex();
  const QtEntityTreeItem* container = parent.isValid() ? static_cast<QtEntityTreeItem*>(parent.internalPointer())
                                                       : root_.get();
  QtEntityTreeItem* child = container->child(row);
  return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex EntityTreeModel::parent(const QModelIndex& index) const
{
  if (!index.isValid())
    return QModelIndex();
  // A top-level item has root_ as its parent, which indexOf_ turns into the invalid index Qt
  // expects there.
  return indexOf_(static_cast<QtEntityTreeItem*>(index.internalPointer())->parent());
}

int EntityTreeModel::rowCount(const QModelIndex& parent) const
{
  // Children hang under column 0, as Qt's tree views expect; otherwise all six cells of a row
  // would report them.
  if (parent.column() > 0)
    return 0;
  if (!parent.isValid())
    return root_->childCount();
  return static_cast<QtEntityTreeItem*>(parent.internalPointer())->childCount();
}

int EntityTreeModel::columnCount(const QModelIndex&) const
{
  return COLUMN_COUNT;
}

QVariant EntityTreeModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid())
    return QVariant();
  const auto* item = static_cast<const QtEntityTreeItem*>(index.internalPointer());
  const int column = index.column();
  switch (role)
  {
  case Qt::DisplayRole:
  case Qt::UserRole:
    switch (column)
    {
    case COLUMN_NAME:
      return item->displayName();
    case COLUMN_TYPE:
      // With icons on, the kind comes through the decoration role instead. The scenario row, id 0,
      // has no text here in either mode.
      if (!useEntityIcons_ && item->id() != 0)
        return item->typeStringAbv();
      return QVariant();
    case COLUMN_ID:
      return QString::number(static_cast<qint64>(item->originalId()));
    case COLUMN_POINTS:
      if (item->numberOfPoints() >= 0)
        return item->numberOfPoints();
      return QVariant();
    case COLUMN_START:
    case COLUMN_END:
    {
      // Read on each call, so a changed clock format shows at the next query. The cast relies on
      // both enums numbering the formats alike.
      const auto format = static_cast<kelCore::TimeFormat>(DOVeri::clockGetTimeFormat());
      return formatTime_(column == COLUMN_START ? item->startTime() : item->endTime(), format);
    }
    default:
      return QVariant();
    }
  case Qt::DecorationRole:
    if (column == COLUMN_TYPE && useEntityIcons_)
    {
      const QIcon icon = icon_(item->type());
      if (!icon.isNull())
        return icon;
    }
    return QVariant();
  case Qt::ToolTipRole:
    // The four texts go into one arg call, so a name that itself contains "%2" is not substituted
    // again.
    if (column == COLUMN_NAME)
      return tr("Name: %1\nAlias: %2\nType: %3\nOriginal ID: %4")
        .arg(item->name(), item->alias(), item->typeString(), QString::number(static_cast<qint64>(item->originalId())));
    if (column == COLUMN_ID)
      return tr("Original ID");
    return QVariant();
  case Qt::TextAlignmentRole:
    return static_cast<int>(column == COLUMN_NAME ? Qt::AlignLeft : Qt::AlignRight);
  default:
    return QVariant();
  }
}

QVariant EntityTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
  {
    switch (section)
    {
    case COLUMN_NAME:
      return tr("Name");
    case COLUMN_TYPE:
      return tr("Type");
    case COLUMN_ID:
      return tr("ID");
    case COLUMN_POINTS:
      return tr("# Points");
    case COLUMN_START:
      return tr("Start Time");
    case COLUMN_END:
      return tr("End Time");
    default:
      return QVariant();
    }
  }
  if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
    return static_cast<int>(Qt::AlignHCenter);
  return QAbstractItemModel::headerData(section, orientation, role);
}

QModelIndex EntityTreeModel::index(uint64_t id) const
{
  QtEntityTreeItem* item = findItem_(id);
  return item ? indexOf_(item) : QModelIndex();
}

// Commits the waiting additions when the id has no row, so an entity announced a moment ago can be
// found; rows may therefore be inserted during this call. The cast picks the const overload,
// without which the method would call itself endlessly.
QModelIndex EntityTreeModel::index(uint64_t id)
{
  if (!findItem_(id))
    commitDelayedEntities_();
  return static_cast<const EntityTreeModel*>(this)->index(id);
}

// Gives 0 for an invalid index and also for the scenario row; check the index to tell them apart.
uint64_t EntityTreeModel::uniqueId(const QModelIndex& index) const
{
  if (!index.isValid())
    return 0;
  return static_cast<const QtEntityTreeItem*>(index.internalPointer())->id();
}

bool EntityTreeModel::useEntityIcons() const
{
  return useEntityIcons_;
}

// What data points to depends on the event: one uint64_t for an added or removed object, a
// std::set of them for a preference change. The file events do not read it.
void EntityTreeModel::listenToEvents(PIApplicationEvents_t event, void* data)
{
  switch (event)
  {
  case PI_APPEVENT_LOADFILE:
  case PI_APPEVENT_LIVETOFILE:
  {
    // The ids are copied first because refreshEntity emits dataChanged, and a slot that asks for
    // an index by id may commit additions and so change itemsById_ in mid-loop.
    std::vector<uint64_t> ids;
    for (const auto& entry : itemsById_)
      ids.push_back(entry.first);
    for (uint64_t id : ids)
      refreshEntity(id);
    break;
  }
  case PI_APPEVENT_CLOSEFILE:
    forceRefresh();
    break;
  case PI_APPEVENT_REMOVEOBJECT:
    removeEntity_(*static_cast<const uint64_t*>(data));
    break;
  case PI_APPEVENT_ADDPLATFORM:
  case PI_APPEVENT_ADDBEAM:
  case PI_APPEVENT_ADDGATE:
  case PI_APPEVENT_ADDLASER:
  case PI_APPEVENT_ADDLOB:
  case PI_APPEVENT_ADDPROJECTOR:
  case PI_APPEVENT_ADDCUSTOMRENDERING:
    addEntity_(*static_cast<const uint64_t*>(data));
    break;
  case PI_APPEVENT_PREFSCHANGE:
    for (uint64_t id : *static_cast<const std::set<uint64_t>*>(data))
      refreshEntity(id);
    break;
  default:
    break;
  }
}

// The item refreshes before the signal, since views read data again in response. The signal spans
// all columns of this row but not the rows hosted below it. An id without a row is ignored.
void EntityTreeModel::refreshEntity(uint64_t id)
{
  QtEntityTreeItem* item = findItem_(id);
  if (!item)
    return;
  item->refresh();
  const QModelIndex first = indexOf_(item);
  emit dataChanged(first, first.sibling(first.row(), COLUMN_END));
}

void EntityTreeModel::setToTreeView()
{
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

// Replacing root_ destroys the old items, so beginResetModel must come first: indexes held by
// views point at them. treeView_ must already have its new value, as buildTree_ reads it.
void EntityTreeModel::forceRefresh()
{
  beginResetModel();
  // Has id 0 like the scenario row but stays out of itemsById_, so findItem_(0) gives the scenario
  // row or null.
  root_ = std::make_unique<QtEntityTreeItem>(0, DOVeri::PI_OBJECT_NONE, nullptr);
  // The lists read below are current, so waiting ids can be dropped. A timer already running still
  // fires and commits whatever was queued since, possibly nothing.
  pending_.clear();
  itemsById_.clear();

  const HostedEntities hosted = hostedEntities_();
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  buildTree_(DOVeri::PI_OBJECT_PLATFORM, platforms, nullptr, hosted);
  // Custom renderings without host; those of a platform came with it.
  const auto& renderings = hosted.at(DOVeri::PI_OBJECT_CUSTOM_RENDERING);
  // Key 0 collects entities whose host is 0. Among the hosted kinds, custom renderings alone get a
  // row without a host, as in commitDelayedEntities_.
  const auto unhosted = renderings.find(0);
  if (unhosted != renderings.end())
    buildTree_(DOVeri::PI_OBJECT_CUSTOM_RENDERING, unhosted->second, nullptr, hosted);

  if (includeScenario_)
  {
    auto scenario = std::make_unique<QtEntityTreeItem>(0, DOVeri::PI_OBJECT_NONE, root_.get());
    itemsById_[0] = scenario.get();
    root_->appendChild(std::move(scenario));
  }
  endResetModel();
}

void EntityTreeModel::setUseEntityIcons(bool useIcons)
{
  useEntityIcons_ = useIcons;
}

void EntityTreeModel::setIncludeScenario(bool showScenario)
{
  if (showScenario == includeScenario_)
    return;
  includeScenario_ = showScenario;
  if (showScenario)
    addTreeItem_(0, DOVeri::PI_OBJECT_NONE, 0);
  else
    removeEntity_(0);
}

void EntityTreeModel::commitDelayedEntities_()
{
  // Taken first: the calls below may ask for an index, which commits again.
  const std::vector<uint64_t> pending = std::move(pending_);
  pending_.clear();
  for (uint64_t id : pending)
  {
    const DOVeri::PIScenarioObjectType_t type = DOVeri::getObjectType(id);
    if (type == DOVeri::PI_OBJECT_NONE)
      continue;
    if (type == DOVeri::PI_OBJECT_PLATFORM)
    {
      addTreeItem_(id, type, 0);
      continue;
    }
    const uint64_t host = DOVeri::getObjectHost(id);
    if (host != 0 || type == DOVeri::PI_OBJECT_CUSTOM_RENDERING)
      addTreeItem_(id, type, host);
  }
}

// The first id of a batch starts the timer and later ones join it without restarting it: ids
// arriving at 0, 40 and 90 ms are all committed at about 100 ms. The timer is bound to this model,
// so it does not fire after the model is destroyed.
void EntityTreeModel::addEntity_(uint64_t id)
{
  if (pending_.empty())
    QTimer::singleShot(COMMIT_DELAY_MS, this, &EntityTreeModel::commitDelayedEntities_);
  pending_.push_back(id);
}

void EntityTreeModel::removeEntity_(uint64_t id)
{
  QtEntityTreeItem* item = findItem_(id);
  if (!item)
  {
    // An id still waiting has no row, so taking it out of the queue is enough and no row signals
    // are due.
    const auto found = std::find(pending_.begin(), pending_.end(), id);
    if (found != pending_.end())
      pending_.erase(found);
    return;
  }
  QtEntityTreeItem* container = item->parent();
  const int row = item->row();
  beginRemoveRows(indexOf_(container), row, row);
  std::vector<uint64_t> removed{id};
  // Gathered while the item still exists, because itemsById_ must lose its pointers to the whole
  // subtree. In tree form, removing platform 1 with its beam 2 has to erase both 1 and 2.
  item->getChildrenIds(removed);
  // The row goes with its subtree.
  container->removeChild(item).reset();
  for (uint64_t gone : removed)
    itemsById_.erase(gone);
  endRemoveRows();
}

// Ignores an id that already has a row, such as one queued twice. A new row goes to the end of its
// container, so with 3 children present it becomes row 3.
void EntityTreeModel::addTreeItem_(uint64_t id, DOVeri::PIScenarioObjectType_t type, uint64_t hostId)
{
  if (findItem_(id))
    return;
  QtEntityTreeItem* container = root_.get();
  if (treeView_ && hostId != 0)
  {
    // A host without row leaves the entity at the root, where the list form puts it.
    if (QtEntityTreeItem* host = findItem_(hostId))
      container = host;
  }
  const int row = container->childCount();
  beginInsertRows(indexOf_(container), row, row);
  auto item = std::make_unique<QtEntityTreeItem>(id, type, container);
  itemsById_[id] = item.get();
  container->appendChild(std::move(item));
  endInsertRows();
}

EntityTreeModel::HostedEntities EntityTreeModel::hostedEntities_()
{
  // A host's own list holds the scenario's list of the kind filtered by host, in the same order; one
  // scenario list per kind keeps a rebuild linear in the number of entities.
  const std::pair<DOVeri::PIScenarioObjectType_t, int (*)(std::vector<uint64_t>*)> kinds[] = {
    {DOVeri::PI_OBJECT_BEAM, &DOVeri::getBeamList},
    {DOVeri::PI_OBJECT_GATE, &DOVeri::getGateList},
    {DOVeri::PI_OBJECT_LASER, &DOVeri::getLaserList},
    {DOVeri::PI_OBJECT_LOB, &DOVeri::getLobList},
    {DOVeri::PI_OBJECT_PROJECTOR, &DOVeri::getProjectorList},
    {DOVeri::PI_OBJECT_CUSTOM_RENDERING, &DOVeri::getCustomRenderingList},
  };
  HostedEntities hosted;
  std::vector<uint64_t> ids;
  for (const auto& [type, list] : kinds)
  {
    // Creates the kind's entry even if its list is empty; the at() calls in forceRefresh and
    // buildTree_ would throw without it. Beams 7, 9, 8 on hosts 1, 2, 1 become 1: [7, 8] and 2:
    // [9].
    auto& byHost = hosted[type];
    ids.clear();
    list(&ids);
    for (uint64_t id : ids)
      byHost[DOVeri::getObjectHost(id)].push_back(id);
  }
  return hosted;
}

// Sends no row signals, so it must run inside a model reset. The recursion ends at kinds that host
// nothing, at the latest below a beam. An item is appended after what it hosts: platform 1 with
// beam 2 and its gate 3 nests as 1 > 2 > 3 in tree form, but gives the root rows 3, 2, 1 in list
// form.
void EntityTreeModel::buildTree_(DOVeri::PIScenarioObjectType_t type, const std::vector<uint64_t>& ids,
                                 QtEntityTreeItem* parent, const HostedEntities& hosted)
{
  // What each kind hosts, in the order its rows come.
  static const std::vector<DOVeri::PIScenarioObjectType_t> platformHosts = {
    DOVeri::PI_OBJECT_BEAM, DOVeri::PI_OBJECT_CUSTOM_RENDERING, DOVeri::PI_OBJECT_LASER, DOVeri::PI_OBJECT_LOB,
    DOVeri::PI_OBJECT_PROJECTOR};
  static const std::vector<DOVeri::PIScenarioObjectType_t> beamHosts = {DOVeri::PI_OBJECT_GATE,
                                                                        DOVeri::PI_OBJECT_PROJECTOR};
  static const std::vector<DOVeri::PIScenarioObjectType_t> none;
  const auto& hostedKinds = type == DOVeri::PI_OBJECT_PLATFORM ? platformHosts
                            : type == DOVeri::PI_OBJECT_BEAM   ? beamHosts
                                                               : none;
  QtEntityTreeItem* container = parent && treeView_ ? parent : root_.get();
  for (uint64_t id : ids)
  {
    auto item = std::make_unique<QtEntityTreeItem>(id, type, container);
    for (DOVeri::PIScenarioObjectType_t hostedType : hostedKinds)
    {
      const auto& byHost = hosted.at(hostedType);
      const auto found = byHost.find(id);
      if (found != byHost.end())
        buildTree_(hostedType, found->second, item.get(), hosted);
    }
    itemsById_[id] = item.get();
    container->appendChild(std::move(item));
  }
}

QtEntityTreeItem* EntityTreeModel::findItem_(uint64_t id) const
{
  const auto found = itemsById_.find(id);
  return found == itemsById_.end() ? nullptr : found->second;
}

// A negative time stands for no time: -1.0 gives "Static", while 0.0 is printed as a time in the
// reference year.
QString EntityTreeModel::formatTime_(double seconds, kelCore::TimeFormat format) const
{
  if (seconds < 0.0)
    return tr("Static");
  // The reporting form of the printer: a format the clock does not name yet shows as plain seconds.
  return QString::fromStdString(UTILS::getTimeString(DOVeri::getReferenceYear(), seconds, format, TIME_PRECISION,
                                                     true, false, UTILS::NUMERIC_BASE_DECIMAL));
}

QModelIndex EntityTreeModel::indexOf_(QtEntityTreeItem* item) const
{
  if (!item || item == root_.get())
    return QModelIndex();
  // Uses column 0, because rowCount reports children for that column alone.
  return createIndex(item->row(), COLUMN_NAME, item);
}

// A kind missing from the constructor's table gives a null icon, which data turns into no
// decoration.
QIcon EntityTreeModel::icon_(DOVeri::PIScenarioObjectType_t type) const
{
  const auto found = icons_.find(type);
  return found == icons_.end() ? QIcon() : found->second;
}

}
