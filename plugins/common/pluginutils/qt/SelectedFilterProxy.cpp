/*
 * Filters entities by membership in a set owned elsewhere; whoever changes that set must call
 * invalidate(), as nothing here watches it.
 */
#include "plugins/common/pluginutils/qt/SelectedFilterProxy.h"

namespace PluginUtils
{

SelectedFilterProxy::SelectedFilterProxy(const std::set<uint64_t>& picked, bool showPicked)
  : picked_(picked), showPicked_(showPicked)
{
}

SelectedFilterProxy::~SelectedFilterProxy() = default;

bool SelectedFilterProxy::acceptEntity(uint64_t id) const
{
  // With id 5 picked and showPicked_ false, 5 is rejected and 6 accepted.
  return (picked_.count(id) != 0) == showPicked_;
}

QWidget* SelectedFilterProxy::widget(QWidget*) const
{
  return nullptr;
}

void SelectedFilterProxy::getFilterSettings(QMap<QString, QVariant>&) const
{
}

void SelectedFilterProxy::setFilterSettings(const QMap<QString, QVariant>&)
{
}

void SelectedFilterProxy::invalidate()
{
  emit filterUpdated();
}

}
