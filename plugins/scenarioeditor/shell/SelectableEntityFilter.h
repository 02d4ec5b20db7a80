#pragma once

#include <cstdint>
#include <set>
#include <vector>
#include "qttoolkit/entitytree/EntityFilter.h"

namespace QtSep
{

/// An entity-tree filter that lets through only the entities of its set; an empty set lets none through.
/// It has no widget and no settings. GUI thread only.
class SelectableEntityFilter : public kelQt::EntityFilter
{
  Q_OBJECT

public:
  bool acceptEntity(uint64_t id) const override;
  QWidget* widget(QWidget* newWidgetParent) const override;
  void getFilterSettings(QMap<QString, QVariant>& settings) const override;
  void setFilterSettings(const QMap<QString, QVariant>& settings) override;

  bool empty() const;
  /// Empties the set; announces the change only when it held ids.
  void clear();
  /// Replaces the set; announces the change only when the ids differ from the set's.
  void setSelectableEntities(const std::set<uint64_t>& ids);
  /// Takes the ids out of the set and announces the change once; nothing for no ids.
  void removeSelectableEntities(const std::vector<uint64_t>& ids);

private:
  std::set<uint64_t> selectable_;
};

}
