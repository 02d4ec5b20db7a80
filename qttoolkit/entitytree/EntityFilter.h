#pragma once

#include <cstdint>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;

namespace kelQt {

/**
 * One filter of an entity list: a yes or no per entity id, an optional
 * widget that edits the filter, and the filter's state as entries of a
 * settings map so that lists can save and restore it. A filter emits
 * filterUpdated whenever its answers may have changed.
 */
class EntityFilter : public QObject
{
  Q_OBJECT

public:
  /// Filters handed to an entity list are owned by it and usually made without a parent.
  explicit EntityFilter(QObject* parent = nullptr);
  ~EntityFilter() override;

  /// Whether the entity passes this filter.
  virtual bool acceptEntity(uint64_t id) const = 0;
  /// A new widget with that parent that edits this filter; null when the filter has none.
  virtual QWidget* widget(QWidget* newWidgetParent) const = 0;
  /// Writes this filter's entries into the map, replacing entries of the same keys and keeping the others.
  virtual void getFilterSettings(QMap<QString, QVariant>& settings) const = 0;
  /// Takes this filter's state from its entries in the map.
  virtual void setFilterSettings(const QMap<QString, QVariant>& settings) = 0;

signals:
  /// The filter's answers may have changed.
  void filterUpdated();
};

}
