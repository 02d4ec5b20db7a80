#pragma once

#include <memory>
#include "kelData/CategoryFilter.h"
#include "qttoolkit/entitytree/EntityFilter.h"

namespace kelQt {

class CategoryFilterWidget;
class Settings;

/// Accepts entities whose current category data match a category filter over the data store. The
/// held filter empties itself when the store's category codes are cleared, so the store must
/// outlive this filter.
class EntityCategoryFilter : public EntityFilter
{
  Q_OBJECT

public:
  /// Whether widget() offers the category filter panel.
  enum WidgetType
  {
    NO_WIDGET = 0,
    SHOW_WIDGET = 1
  };

  EntityCategoryFilter(kelData::DataStore* dataStore, WidgetType widgetType);
  ~EntityCategoryFilter() override;

  bool acceptEntity(uint64_t id) const override;
  /// With SHOW_WIDGET, a new category filter panel on the parent over the filter's data store,
  /// showing the held filter, keeping its locks under the settings key, bound with bindToWidget();
  /// null otherwise.
  QWidget* widget(QWidget* newWidgetParent) const override;
  /// Writes "EntityCategoryFilter" with the held filter's text form.
  void getFilterSettings(QMap<QString, QVariant>& settings) const override;
  /// Reads "EntityCategoryFilter" when present and different from the held filter's text form.
  void setFilterSettings(const QMap<QString, QVariant>& settings) override;

  /// Binds a category filter panel both ways: its filterEdited(kelData::CategoryFilter) sets the held
  /// filter, and replacements of the held filter reach its setFilter(kelData::CategoryFilter).
  void bindToWidget(CategoryFilterWidget* panel) const;
  /// The held filter.
  const kelData::CategoryFilter& categoryFilter() const;
  /// The settings and key that the filter's panel keeps its locked categories under.
  void setSettings(Settings* settings, const QString& settingsKey);

public slots:
  /// Takes the filter when it differs, then tells categoryFilterChanged and filterUpdated.
  void setCategoryFilter(const kelData::CategoryFilter& categoryFilter);

signals:
  /// The held filter was replaced from outside the panel.
  void categoryFilterChanged(const kelData::CategoryFilter& categoryFilter);

private slots:
  /// Takes the filter edited in the panel, which already shows it, and re-filters.
  void setCategoryFilterFromGui_(const kelData::CategoryFilter& categoryFilter);

private:
  std::unique_ptr<kelData::CategoryFilter> categoryFilter_;
  WidgetType widgetType_;
  Settings* settings_;
  QString settingsKey_;
};

}
