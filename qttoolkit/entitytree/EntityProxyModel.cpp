#include "qttoolkit/entitytree/EntityProxyModel.h"

#include <QFont>
#include "qttoolkit/entitytree/AbstractEntityTreeItem.h"
#include "qttoolkit/entitytree/AbstractEntityTreeModel.h"
#include "qttoolkit/entitytree/EntityFilter.h"

namespace kelQt {

namespace {

/// Model columns with a sort rule of their own.
const int TYPE_COLUMN = 1;
const int ID_COLUMN = 2;

}

EntityProxyModel::EntityProxyModel(QObject* parent)
  : QSortFilterProxyModel(parent),
    alwaysShow_(0),
    entityModel_(nullptr)
{
  // A row is listed while one of its descendants passes; this makes a change of a child filter its
  // ancestors again too.
  setRecursiveFilteringEnabled(true);
}

EntityProxyModel::~EntityProxyModel()
{
  qDeleteAll(entityFilters_);
}

void EntityProxyModel::addEntityFilter(EntityFilter* filter)
{
  connect(filter, &EntityFilter::filterUpdated, this, &EntityProxyModel::filterUpdated_);
  connect(filter, &EntityFilter::filterUpdated, this, &EntityProxyModel::filterChanged);
  entityFilters_.append(filter);
  alwaysShow_ = 0;
  invalidateFilter();
}

QList<QWidget*> EntityProxyModel::filterWidgets(QWidget* newWidgetParent) const
{
  QList<QWidget*> widgets;
  for (const EntityFilter* filter : entityFilters_)
  {
    QWidget* widget = filter->widget(newWidgetParent);
    if (widget)
      widgets.append(widget);
  }
  return widgets;
}

void EntityProxyModel::getFilterSettings(QMap<QString, QVariant>& settings) const
{
  for (const EntityFilter* filter : entityFilters_)
    filter->getFilterSettings(settings);
}

void EntityProxyModel::setFilterSettings(const QMap<QString, QVariant>& settings)
{
  for (EntityFilter* filter : entityFilters_)
    filter->setFilterSettings(settings);
}

void EntityProxyModel::setAlwaysShow(uint64_t id)
{
  if (id == alwaysShow_ || !entityModel_)
    return;
  alwaysShow_ = checkFilters_(id) ? 0 : id;
  invalidate();
}

uint64_t EntityProxyModel::alwaysShow() const
{
  return alwaysShow_;
}

void EntityProxyModel::setSourceModel(QAbstractItemModel* sourceModel)
{
  watchEntityModel_(false);
  alwaysShow_ = 0;
  entityModel_ = dynamic_cast<AbstractEntityTreeModel*>(sourceModel);
  QSortFilterProxyModel::setSourceModel(sourceModel);
  watchEntityModel_(true);
}

QVariant EntityProxyModel::data(const QModelIndex& index, int role) const
{
  const QVariant value = QSortFilterProxyModel::data(index, role);
  if (alwaysShow_ == 0 || !entityModel_ || mapToSource(index) != entityModel_->index(alwaysShow_))
    return value;
  if (role == Qt::FontRole)
  {
    QFont italic;
    italic.setItalic(true);
    return italic;
  }
  if (role == Qt::ToolTipRole)
    return value.toString() + tr("\n\nThis entity was manually selected but does not pass current filter settings.");
  return value;
}

bool EntityProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
  // Only an entity model's internal pointers are entity items; rows of other models name no entity.
  if (!entityModel_)
    return false;
  const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
  const auto* item = static_cast<const AbstractEntityTreeItem*>(index.internalPointer());
  if (!item)
    return false;
  const uint64_t id = item->id();
  if ((alwaysShow_ != 0 && id == alwaysShow_) || checkFilters_(id))
    return true;
  const int children = sourceModel()->rowCount(index);
  for (int row = 0; row < children; ++row)
  {
    if (filterAcceptsRow(row, index))
      return true;
  }
  return false;
}

bool EntityProxyModel::lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const
{
  switch (sourceLeft.column())
  {
  case ID_COLUMN:
    return sourceLeft.data(Qt::DisplayRole).toULongLong() < sourceRight.data(Qt::DisplayRole).toULongLong();
  case TYPE_COLUMN:
    return sourceLeft.data(Qt::UserRole).toInt() < sourceRight.data(Qt::UserRole).toInt();
  default:
    return QSortFilterProxyModel::lessThan(sourceLeft, sourceRight);
  }
}

void EntityProxyModel::filterUpdated_()
{
  alwaysShow_ = 0;
  invalidateFilter();
  QMap<QString, QVariant> settings;
  getFilterSettings(settings);
  emit filterSettingsChanged(settings);
}

void EntityProxyModel::entitiesRemoved_(const QModelIndex& parent, int start, int end)
{
  if (alwaysShow_ == 0)
    return;
  for (int row = start; row <= end; ++row)
  {
    if (entityModel_->uniqueId(entityModel_->index(row, 0, parent)) == alwaysShow_)
    {
      alwaysShow_ = 0;
      return;
    }
  }
}

void EntityProxyModel::entitiesUpdated_()
{
  if (alwaysShow_ != 0 && !entityModel_->index(alwaysShow_).isValid())
    alwaysShow_ = 0;
}

bool EntityProxyModel::checkFilters_(uint64_t id) const
{
  for (const EntityFilter* filter : entityFilters_)
  {
    if (!filter->acceptEntity(id))
      return false;
  }
  return true;
}

void EntityProxyModel::watchEntityModel_(bool watch)
{
  if (!entityModel_)
    return;
  if (watch)
  {
    connect(entityModel_, &QAbstractItemModel::rowsAboutToBeRemoved, this, &EntityProxyModel::entitiesRemoved_);
    connect(entityModel_, &QAbstractItemModel::dataChanged, this, &EntityProxyModel::entitiesUpdated_);
    connect(entityModel_, &QAbstractItemModel::modelReset, this, &EntityProxyModel::entitiesUpdated_);
    return;
  }
  disconnect(entityModel_, &QAbstractItemModel::rowsAboutToBeRemoved, this, &EntityProxyModel::entitiesRemoved_);
  disconnect(entityModel_, &QAbstractItemModel::dataChanged, this, &EntityProxyModel::entitiesUpdated_);
  disconnect(entityModel_, &QAbstractItemModel::modelReset, this, &EntityProxyModel::entitiesUpdated_);
}

}
