#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>
#include <QAbstractItemModel>
#include <QMetaType>
#include <QStringList>
#include "pluginapi/GeoFilterClient.h"

namespace UTILS
{
class GeoFilter;
}

namespace PluginUtils
{

/**
 * A flat item model that mirrors the host's geo-filters live, through its own client of the
 * geo-filter service, in the order they became known. Each row carries the plug-in's own "enabled"
 * check (column 0, set for a new row) and the host's "visible" check (column 1), which switches
 * the host's display of that filter at once; then the filter's name and shape as read when the row
 * was made. Under the user role every column holds the filter as a "const UTILS::GeoFilter*".
 */
class GeoFilterTreeModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  /// Binds to the service and fills the model when it is there.
  explicit GeoFilterTreeModel(QObject* parent = nullptr);
  ~GeoFilterTreeModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  /// The names of the enabled rows, in row order.
  void getSelectedGeoFilters(std::vector<std::string>& names) const;
  /// Enables exactly the first row of each name; names without a row are ignored.
  void setSelectedGeoFilters(const std::vector<std::string>& names);
  /// The filters of the rows that are not enabled.
  std::set<const UTILS::GeoFilter*> getDisabledFilters() const;
  /// Disables the first row of each name, trimmed; names without a row are skipped.
  void disableFilters(const QStringList& names);
  void enableAllFilters();
  /// The column-0 index of the filter's row; invalid when it has none.
  QModelIndex index(const UTILS::GeoFilter* filter) const;

private:
  class GeoFilterClient;
  class GeoFilterListener;

  /// One row: the host's filter, the enabled check, and the name and shape texts read at its making.
  struct FilterItem
  {
    FilterItem(const UTILS::GeoFilter* filter, const QString& name, const QString& shape);
    const UTILS::GeoFilter* filter;
    bool enabled = true;
    QString name;
    QString shape;
  };

  void filterAdded_(const UTILS::GeoFilter* filter);
  void filterRemoved_(const UTILS::GeoFilter* filter);
  void filterUpdated_(const UTILS::GeoFilter* filter);
  void clearedAll_();
  /// The row of the filter; -1 when none.
  int findIndex_(const UTILS::GeoFilter* filter) const;
  /// Tells the views that every row's checks may have changed.
  void checksChanged_();

  std::vector<FilterItem> rows_;
  std::unique_ptr<GeoFilterClient> client_;
};

}

/// The filter of a row under the user role.
Q_DECLARE_METATYPE(const UTILS::GeoFilter*)
