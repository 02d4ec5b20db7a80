/*
 * Decides whether an entity passes by matching it against one held category filter, and keeps that
 * filter in step with its panels and the saved settings. A filter from code or settings replaces
 * the held one only when it differs, then goes out through categoryFilterChanged to bound panels
 * and through filterUpdated. An edit in a panel takes a shorter path and emits filterUpdated
 * alone, so it is not sent back to the panel it came from.
 */
#include "qttoolkit/entitylists/EntityCategoryFilter.h"

#include <QWidget>
#include "qttoolkit/categoryfilter/CategoryFilterWidget.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"

namespace kelQt {

namespace {

const QString CATEGORY_SETTINGS_KEY = "EntityCategoryFilter";

}

EntityCategoryFilter::EntityCategoryFilter(kelData::DataStore* dataStore, WidgetType widgetType)
  : categoryFilter_(std::make_unique<kelData::CategoryFilter>(dataStore, true)),
    widgetType_(widgetType),
    settings_(nullptr)
{
}

EntityCategoryFilter::~EntityCategoryFilter() = default;

bool EntityCategoryFilter::acceptEntity(uint64_t id) const
{
  return categoryFilter_->match(id);
}

QWidget* EntityCategoryFilter::widget(QWidget* newWidgetParent) const
{
  if (widgetType_ != SHOW_WIDGET)
    return nullptr;
  auto* panel = new CategoryFilterWidget(newWidgetParent);
  panel->setDataStore(categoryFilter_->getDataStore());
  panel->setFilter(*categoryFilter_);
  panel->setSettings(settings_, settingsKey_);
  bindToWidget(panel);
  return panel;
}

void EntityCategoryFilter::bindToWidget(CategoryFilterWidget* panel) const
{
  connect(panel, &CategoryFilterWidget::filterEdited, this, &EntityCategoryFilter::setCategoryFilterFromGui_);
  connect(this, &EntityCategoryFilter::categoryFilterChanged, panel, &CategoryFilterWidget::setFilter);
}

void EntityCategoryFilter::getFilterSettings(QMap<QString, QVariant>& settings) const
{
  settings.insert(CATEGORY_SETTINGS_KEY, QString::fromStdString(categoryFilter_->serialize(false)));
}

void EntityCategoryFilter::setFilterSettings(const QMap<QString, QVariant>& settings)
{
  const auto found = settings.find(CATEGORY_SETTINGS_KEY);
  if (found == settings.end())
    return;
  const std::string text = found.value().toString().toUtf8().toStdString();
  // Compares text forms, so restoring settings that match the held filter sends no signal and
  // causes no re-filtering.
  if (text == categoryFilter_->serialize(false))
    return;
  RegExpFilterFactoryImpl factory;
  categoryFilter_->deserialize(text, &factory);
  emit categoryFilterChanged(*categoryFilter_);
  emit filterUpdated();
}

const kelData::CategoryFilter& EntityCategoryFilter::categoryFilter() const
{
  return *categoryFilter_;
}

// The pointer is not owned and is read only when widget() builds a panel, so call this first; a
// later call does not reach panels already built.
void EntityCategoryFilter::setSettings(Settings* settings, const QString& settingsKey)
{
  settings_ = settings;
  settingsKey_ = settingsKey;
}

void EntityCategoryFilter::setCategoryFilter(const kelData::CategoryFilter& categoryFilter)
{
  if (*categoryFilter_ == categoryFilter)
    return;
  categoryFilter_->assign(categoryFilter, false);
  emit categoryFilterChanged(*categoryFilter_);
  emit filterUpdated();
}

void EntityCategoryFilter::setCategoryFilterFromGui_(const kelData::CategoryFilter& categoryFilter)
{
  categoryFilter_->assign(categoryFilter, false);
  emit filterUpdated();
}

}
