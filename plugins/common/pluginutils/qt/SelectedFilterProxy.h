#pragma once

#include <cstdint>
#include <set>
#include "qttoolkit/entitytree/EntityFilter.h"

namespace PluginUtils
{

/// An entity filter over a set of picked ids that it does not own: it shows only the picked
/// entities, or only the others. It has no editor and keeps no settings.
class SelectedFilterProxy : public kelQt::EntityFilter
{
  Q_OBJECT

public:
  SelectedFilterProxy(const std::set<uint64_t>& picked, bool showPicked);
  ~SelectedFilterProxy() override;

  bool acceptEntity(uint64_t id) const override;
  QWidget* widget(QWidget* newWidgetParent) const override;
  void getFilterSettings(QMap<QString, QVariant>& settings) const override;
  void setFilterSettings(const QMap<QString, QVariant>& settings) override;

  /// Tells the list that the picked set changed.
  void invalidate();

private:
  const std::set<uint64_t>& picked_;
  bool showPicked_;
};

}
