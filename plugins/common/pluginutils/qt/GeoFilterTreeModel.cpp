/*
 * Keeps a flat list of rows in step with the geo-filter service and lets a view check them. The
 * client is bound when the model is built; on connection it registers a listener and adds a row
 * per existing filter, and from then on the listener passes the service's notices to the model's
 * private methods. The enabled check lives in the row, whereas the visible check is read from the
 * filter and written through the service. Rows hold plain pointers to filters that the model does
 * not own, so a row has to go before its filter does.
 */
#include "plugins/common/pluginutils/qt/GeoFilterTreeModel.h"

#include "plugins/common/pluginutils/qt/CheckStates.h"
#include "utils/geofilters/GeoFilter.h"
#include "utils/geofilters/GeoFilterServerListener.h"

namespace PluginUtils
{

namespace
{

// The two check columns come first: setData and flags treat a column up to FILTER_COLUMN_VISIBLE
// as checkable, so a new text column belongs after it.
enum FilterColumn : int
{
  FILTER_COLUMN_ENABLED = 0,
  FILTER_COLUMN_VISIBLE = 1,
  FILTER_COLUMN_NAME = 2,
  FILTER_COLUMN_SHAPE = 3,
  FILTER_COLUMN_COUNT = 4
};

QString shapeText(UTILS::GeoFilter::GeoFilterType_t type)
{
  switch (type)
  {
  case UTILS::GeoFilter::CIRCLE:
    return "Circle";
  case UTILS::GeoFilter::POLYGON_2D:
    return "Polygon";
  case UTILS::GeoFilter::VOLUME_3D:
    return "Volume";
  default:
    return "UNKNOWN";
  }
}

/// The filter as a variant, its type registered under its own name on first use.
QVariant filterVariant(const UTILS::GeoFilter* filter)
{
  static const int type = qRegisterMetaType<const UTILS::GeoFilter*>("const UTILS::GeoFilter*");
  Q_UNUSED(type);
  return QVariant::fromValue(filter);
}

}

/// Hands the service's announcements to the model.
class GeoFilterTreeModel::GeoFilterListener : public UTILS::GeoFilterServerListener
{
public:
  explicit GeoFilterListener(GeoFilterTreeModel& model) : model_(model) {}
  void filterAdded(UTILS::GeoFilter* filter) override { model_.filterAdded_(filter); }
  void filterRemoved(UTILS::GeoFilter* filter) override { model_.filterRemoved_(filter); }
  void clearedAll() override { model_.clearedAll_(); }
  void filterPointerChange(UTILS::GeoFilter* oldFilter, UTILS::GeoFilter* newFilter) override
  {
    model_.filterAdded_(newFilter);
    model_.filterRemoved_(oldFilter);
  }
  void filterUpdated(UTILS::GeoFilter* filter) override { model_.filterUpdated_(filter); }

private:
  GeoFilterTreeModel& model_;
};

/// The model's client of the service: on connection it listens and fills the model, on disconnection it empties it.
class GeoFilterTreeModel::GeoFilterClient : public PluginUtils::GeoFilterClient
{
public:
  explicit GeoFilterClient(GeoFilterTreeModel& model) : model_(model) {}
  ~GeoFilterClient() override
  {
    // The listener goes first, because dropListener_ can take it off the service only while
    // getInterface() still returns one.
    dropListener_();
    unbind();
  }

  void onServiceConnected(ZADezuri::BindableInterface* iface) override
  {
    PluginUtils::GeoFilterClient::onServiceConnected(iface);
    UTILS::GeoFilterInterface* service = getInterface();
    if (!service)
      return;
    // A second connection replaces the first listener.
    dropListener_();
    listener_ = std::make_unique<GeoFilterListener>(model_);
    service->addListener(listener_.get());
    for (const UTILS::GeoFilter* filter : service->getGeoFilters())
      model_.filterAdded_(filter);
  }

  void onServiceDisconnected() override
  {
    // The rows go first, as they point to filters of the service that is leaving. The listener
    // comes off before the base class handles the disconnection, while getInterface() may still
    // give the service.
    model_.clearedAll_();
    dropListener_();
    PluginUtils::GeoFilterClient::onServiceDisconnected();
  }

private:
  /// Takes the listener off the service while it is connected, and deletes it.
  void dropListener_()
  {
    if (listener_ && getInterface())
      getInterface()->removeListener(listener_.get());
    listener_.reset();
  }

  GeoFilterTreeModel& model_;
  std::unique_ptr<GeoFilterListener> listener_;
};

GeoFilterTreeModel::FilterItem::FilterItem(const UTILS::GeoFilter* filterOfRow, const QString& nameText,
                                           const QString& shapeText)
  : filter(filterOfRow), name(nameText), shape(shapeText)
{
}

GeoFilterTreeModel::GeoFilterTreeModel(QObject* parent)
  : QAbstractItemModel(parent), client_(std::make_unique<GeoFilterClient>(*this))
{
  // Binding can fill the model at once, so it waits until client_ is set. As rows_ is declared
  // before client_, it exists before the client and outlives it.
  client_->bind();
}

GeoFilterTreeModel::~GeoFilterTreeModel() = default;

QModelIndex GeoFilterTreeModel::index(int row, int column, const QModelIndex& parent) const
{
  if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= FILTER_COLUMN_COUNT)
    return QModelIndex();
  return createIndex(row, column);
}

QModelIndex GeoFilterTreeModel::parent(const QModelIndex&) const
{
  return QModelIndex();
}

int GeoFilterTreeModel::rowCount(const QModelIndex& parent) const
{
  // A row has no children; a count above zero here would send tree views looking for rows that
  // index() refuses to make.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GeoFilterTreeModel::columnCount(const QModelIndex&) const
{
  return FILTER_COLUMN_COUNT;
}

QVariant GeoFilterTreeModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= FILTER_COLUMN_COUNT)
    return QVariant();
  const FilterItem& row = rows_[static_cast<size_t>(index.row())];
  switch (role)
  {
  case Qt::DisplayRole:
    if (index.column() == FILTER_COLUMN_NAME)
      return row.name;
    if (index.column() == FILTER_COLUMN_SHAPE)
      return row.shape;
    return QVariant();
  case Qt::CheckStateRole:
    if (index.column() == FILTER_COLUMN_ENABLED)
      return checkState(row.enabled);
    // Read from the filter on request rather than kept in the row, so a change made elsewhere in
    // the host shows once the row is repainted.
    if (index.column() == FILTER_COLUMN_VISIBLE)
      return checkState(row.filter->isVisible());
    return QVariant();
  case Qt::UserRole:
    return filterVariant(row.filter);
  default:
    return QVariant();
  }
}

bool GeoFilterTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (role != Qt::CheckStateRole || !index.isValid() || index.column() > FILTER_COLUMN_VISIBLE ||
    index.row() >= rowCount())
    return false;
  // Qt::Checked is 2, so a plain true, which converts to 1, or a partial check, also 1, counts as
  // unchecked.
  const bool checked = value.toInt() == Qt::Checked;
  FilterItem& row = rows_[static_cast<size_t>(index.row())];
  if (index.column() == FILTER_COLUMN_ENABLED)
  {
    if (row.enabled == checked)
      return false;
    row.enabled = checked;
    emit dataChanged(index, index);
    return true;
  }
  // The host's notice of the change repaints the row; the model keeps nothing of it.
  if (UTILS::GeoFilterInterface* service = client_->getInterface())
    service->setVisible(const_cast<UTILS::GeoFilter*>(row.filter), checked);
  return true;
}

QVariant GeoFilterTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
  {
    switch (section)
    {
    case FILTER_COLUMN_ENABLED:
      return tr("E");
    case FILTER_COLUMN_VISIBLE:
      return tr("V");
    case FILTER_COLUMN_NAME:
      return tr("Name");
    case FILTER_COLUMN_SHAPE:
      return tr("Shape");
    default:
      return QVariant();
    }
  }
  if (role == Qt::ToolTipRole)
  {
    switch (section)
    {
    case FILTER_COLUMN_ENABLED:
      return tr("Enable state of filters.");
    case FILTER_COLUMN_VISIBLE:
      return tr("Visible state of filters.");
    case FILTER_COLUMN_NAME:
      return tr("Name of filters.");
    case FILTER_COLUMN_SHAPE:
      return tr("Type of filters.");
    default:
      return QVariant();
    }
  }
  if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
    return static_cast<int>(Qt::AlignHCenter);
  return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags GeoFilterTreeModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  if (index.column() <= FILTER_COLUMN_VISIBLE)
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void GeoFilterTreeModel::getSelectedGeoFilters(std::vector<std::string>& names) const
{
  names.clear();
  for (const FilterItem& row : rows_)
  {
    if (row.enabled)
      names.push_back(row.name.toStdString());
  }
}

void GeoFilterTreeModel::setSelectedGeoFilters(const std::vector<std::string>& names)
{
  // With no rows there is nothing to check, and checksChanged_ would have no last row to name. The
  // names are not kept for filters that arrive later; those start enabled.
  if (rows_.empty())
    return;
  for (FilterItem& row : rows_)
    row.enabled = false;
  for (const std::string& name : names)
  {
    const QString wanted = QString::fromStdString(name);
    for (FilterItem& row : rows_)
    {
      if (row.name == wanted)
      {
        row.enabled = true;
        // Names need not be unique among the rows: for rows A, B, A the list {A, A} enables the
        // first A twice and leaves the last A disabled.
        break;
      }
    }
  }
  checksChanged_();
}

std::set<const UTILS::GeoFilter*> GeoFilterTreeModel::getDisabledFilters() const
{
  std::set<const UTILS::GeoFilter*> filters;
  for (const FilterItem& row : rows_)
  {
    if (!row.enabled)
      filters.insert(row.filter);
  }
  return filters;
}

void GeoFilterTreeModel::disableFilters(const QStringList& names)
{
  for (const QString& name : names)
  {
    // Spaces around a name are dropped here, unlike in setSelectedGeoFilters, so the parts of "a,
    // b" split at the comma still match.
    const QString wanted = name.trimmed();
    for (size_t row = 0; row < rows_.size(); ++row)
    {
      if (rows_[row].name == wanted)
      {
        setData(index(static_cast<int>(row), FILTER_COLUMN_ENABLED), Qt::Unchecked, Qt::CheckStateRole);
        break;
      }
    }
  }
}

void GeoFilterTreeModel::enableAllFilters()
{
  if (rows_.empty())
    return;
  for (FilterItem& row : rows_)
    row.enabled = true;
  checksChanged_();
}

QModelIndex GeoFilterTreeModel::index(const UTILS::GeoFilter* filter) const
{
  const int row = findIndex_(filter);
  return row < 0 ? QModelIndex() : index(row, FILTER_COLUMN_ENABLED);
}

void GeoFilterTreeModel::filterAdded_(const UTILS::GeoFilter* filter)
{
  // The new row goes at the end, number 3 when there are 3 rows, so existing rows keep their
  // numbers. Views must hear of it before rows_ grows.
  const int row = rowCount();
  beginInsertRows(QModelIndex(), row, row);
  rows_.emplace_back(filter, QString::fromStdString(filter->getName()), shapeText(filter->getType()));
  endInsertRows();
}

void GeoFilterTreeModel::filterRemoved_(const UTILS::GeoFilter* filter)
{
  const int row = findIndex_(filter);
  // A filter without a row is ignored; the begin and end calls must not be made for row -1.
  if (row < 0)
    return;
  beginRemoveRows(QModelIndex(), row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void GeoFilterTreeModel::filterUpdated_(const UTILS::GeoFilter* filter)
{
  const int row = findIndex_(filter);
  // The repaint makes data() ask the filter for its visible state again, which is how a check
  // passed to setVisible comes to be seen.
  if (row >= 0)
    emit dataChanged(index(row, FILTER_COLUMN_ENABLED), index(row, FILTER_COLUMN_SHAPE));
}

void GeoFilterTreeModel::clearedAll_()
{
  if (rows_.empty())
    return;
  beginResetModel();
  rows_.clear();
  endResetModel();
}

int GeoFilterTreeModel::findIndex_(const UTILS::GeoFilter* filter) const
{
  // Filters are matched by address and not dereferenced, so the lookup does not depend on the
  // state of the object behind the pointer.
  for (size_t row = 0; row < rows_.size(); ++row)
  {
    if (rows_[row].filter == filter)
      return static_cast<int>(row);
  }
  return -1;
}

void GeoFilterTreeModel::checksChanged_()
{
  // Needs at least one row: with none, rowCount() - 1 is -1 and the second index is invalid. With
  // 3 rows the range runs from row 0, column 0 to row 2, column 1.
  emit dataChanged(index(0, FILTER_COLUMN_ENABLED), index(rowCount() - 1, FILTER_COLUMN_VISIBLE));
}

}
