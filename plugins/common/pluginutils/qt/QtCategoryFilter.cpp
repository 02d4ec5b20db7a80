/*
 * Joins a category registry, the check marks over it and the editor widgets into one entity
 * filter. A synchronisation updates the registry, fits the marks to it and signals the editors,
 * which update their trees and announce a change; invalidate_ turns that into filterUpdated.
 * Collapsed rows travel separately, between the settings map, collapsedCategories_ and the
 * editors, and do not cause filterUpdated.
 */
#include "plugins/common/pluginutils/qt/QtCategoryFilter.h"

#include <QStringList>
#include "pluginapi/PUCategoryFilter.h"
#include "plugins/common/pluginutils/qt/QtCategoryFilterWidget.h"

namespace PluginUtils
{

QtCategoryFilter::QtCategoryFilter(bool showWidget, bool dataClock)
  : showWidget_(showWidget),
    manager_(std::make_unique<PUCategoryFilter::Manager>()),
    matchFilter_(std::make_unique<PUCategoryFilter::CategoryMatchFilter>(manager_->categoryManager(), dataClock))
{
  synchronizeToScenario(true);
}

// The marks, declared after the manager, go before the registry they name.
QtCategoryFilter::~QtCategoryFilter() = default;

bool QtCategoryFilter::acceptEntity(uint64_t id) const
{
  return matchFilter_->doesPlatformMatch(id);
}

QWidget* QtCategoryFilter::widget(QWidget* newWidgetParent) const
{
  if (!showWidget_)
    return nullptr;
  // The editor works on the marks by reference, so it must not outlive this filter.
  auto* editor = new QtCategoryFilterWidget(*matchFilter_, newWidgetParent);
  // The collapsed names are set before the signals are connected, so this first setting is not
  // echoed back.
  editor->setCollapsedCategories(collapsedCategories_);
  connect(this, &QtCategoryFilter::filtersSynchronized, editor, &QtCategoryFilterWidget::updateTree);
  // Slots run in connection order, so the tree is up to date before the editor's signal reaches
  // invalidate_.
  connect(this, &QtCategoryFilter::filtersSynchronized, editor, &QtCategoryFilterWidget::categoryFilterChanged);
  connect(editor, &QtCategoryFilterWidget::categoryFilterChanged, this, &QtCategoryFilter::invalidate_);
  connect(editor, &QtCategoryFilterWidget::collapsedCategoriesChanged, this,
          &QtCategoryFilter::cacheCollapsedCategories_);
  connect(this, &QtCategoryFilter::collapsedCategoriesChanged, editor,
          &QtCategoryFilterWidget::setCollapsedCategories);
  return editor;
}

void QtCategoryFilter::getFilterSettings(QMap<QString, QVariant>& settings) const
{
  QStringList names;
  for (const QString& name : collapsedCategories_)
    names.push_back(name);
  settings.insert(COLLAPSED_CATEGORIES_FILTER_SETTING_KEY, names);
}

void QtCategoryFilter::setFilterSettings(const QMap<QString, QVariant>& settings)
{
  std::set<QString> names;
  for (const QString& name : settings.value(COLLAPSED_CATEGORIES_FILTER_SETTING_KEY).toStringList())
    names.insert(name);
  if (names == collapsedCategories_)
    return;
  collapsedCategories_ = names;
  emit collapsedCategoriesChanged(collapsedCategories_);
}

int QtCategoryFilter::loadFromString(const std::string& text)
{
  const int result = matchFilter_->loadFromString(text);
  // Loaded marks may not fit the scenario's categories, so they are fitted again, whatever the
  // load returned.
  synchronizeToScenario(true);
  return result;
}

std::string QtCategoryFilter::saveToString() const
{
  return matchFilter_->saveToString();
}

void QtCategoryFilter::synchronizeToScenario(bool resetManager)
{
  manager_->syncListsToScenario(resetManager);
  matchFilter_->synchronize();
  emit filtersSynchronized();
}

void QtCategoryFilter::synchronizeToScenario()
{
  synchronizeToScenario(true);
}

void QtCategoryFilter::invalidate_()
{
  emit filterUpdated();
}

void QtCategoryFilter::cacheCollapsedCategories_(std::set<QString> categories)
{
  // Stored without a signal, so a change reported by an editor does not travel round again.
  collapsedCategories_ = std::move(categories);
}

}
