/*
 * Filters an entity tree by a stored set of ids, emitting filterUpdated after changes so that
 * listeners can filter again.
 */
#include "plugins/scenarioeditor/shell/SelectableEntityFilter.h"

namespace QtSep
{

bool SelectableEntityFilter::acceptEntity(uint64_t id) const
{
  return selectable_.count(id) != 0;
}

QWidget* SelectableEntityFilter::widget(QWidget*) const
{
  return nullptr;
}

void SelectableEntityFilter::getFilterSettings(QMap<QString, QVariant>&) const {}

void SelectableEntityFilter::setFilterSettings(const QMap<QString, QVariant>&) {}

bool SelectableEntityFilter::empty() const
{
  return selectable_.empty();
}

void SelectableEntityFilter::clear()
{
  if (selectable_.empty())
    return;
  selectable_.clear();
  emit filterUpdated();
}

void SelectableEntityFilter::setSelectableEntities(const std::set<uint64_t>& ids)
{
  // Setting an equal set again stays silent, which spares listeners a needless pass.
  if (ids == selectable_)
    return;
  selectable_ = ids;
  emit filterUpdated();
}

void SelectableEntityFilter::removeSelectableEntities(const std::vector<uint64_t>& ids)
{
  if (ids.empty())
    return;
  for (uint64_t id : ids)
    selectable_.erase(id);
  // Sent for any non-empty list, even when none of its ids was in the set.
  emit filterUpdated();
}

}
