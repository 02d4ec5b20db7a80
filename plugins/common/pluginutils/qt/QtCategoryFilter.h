#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <QString>
#include "qttoolkit/entitytree/EntityFilter.h"

namespace PUCategoryFilter
{
class CategoryMatchFilter;
class Manager;
}

namespace PluginUtils
{

/// The settings entry of the category filter: the names of the collapsed category rows.
inline const QString COLLAPSED_CATEGORIES_FILTER_SETTING_KEY = "CollapsedCategories";

/**
 * An entity filter over the host's current category data: the check marks of a category match
 * filter over the category registry of its own manager, which it fills from the scenario. Its
 * editor is a QtCategoryFilterWidget. It also keeps which category rows of that editor are
 * collapsed; that list, and only that, is its entry in the settings map. The check marks have
 * their own text form (saveToString, loadFromString).
 */
class QtCategoryFilter : public kelQt::EntityFilter
{
  Q_OBJECT

public:
  /// `dataClock` goes with every request of an entity's current category values.
  QtCategoryFilter(bool showWidget, bool dataClock);
  ~QtCategoryFilter() override;

  bool acceptEntity(uint64_t id) const override;
  /// A new editor over the marks; null without widget.
  QWidget* widget(QWidget* newWidgetParent) const override;
  /// Sets "CollapsedCategories" to the collapsed names, ascending.
  void getFilterSettings(QMap<QString, QVariant>& settings) const override;
  /// Takes the collapsed names of the entry (none when absent) and tells the editor when they differ.
  void setFilterSettings(const QMap<QString, QVariant>& settings) override;

  /// Replaces the marks with those of the check text, then synchronises; the match filter's result.
  int loadFromString(const std::string& text);
  /// The check text of the marks.
  std::string saveToString() const;

signals:
  void filtersSynchronized();
  void collapsedCategoriesChanged(std::set<QString> categories);

public slots:
  /// Reads the scenario's categories again (emptying the registry first with resetManager) and fits the marks to them.
  void synchronizeToScenario(bool resetManager);
  void synchronizeToScenario();

private slots:
  void invalidate_();
  void cacheCollapsedCategories_(std::set<QString> categories);

private:
  bool showWidget_;
  std::unique_ptr<PUCategoryFilter::Manager> manager_;
  std::unique_ptr<PUCategoryFilter::CategoryMatchFilter> matchFilter_;
  std::set<QString> collapsedCategories_;
};

}
