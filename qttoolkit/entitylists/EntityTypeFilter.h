#pragma once

#include "kelData/DataStore.h"
#include "qttoolkit/entitytree/EntityFilter.h"

namespace kelQt {

class EntityTypeFilterWidget;

/// Accepts entities whose type is in a mask of kelData::ObjectType bits (127: all seven kinds).
/// Its widget is an EntityTypeFilterWidget kept in step with the filter.
class EntityTypeFilter : public EntityFilter
{
  Q_OBJECT

public:
  /// `showWidget` says whether widget() builds the type buttons.
  EntityTypeFilter(const kelData::DataStore& dataStore, unsigned int entityTypes, bool showWidget);
  ~EntityTypeFilter() override;

  bool acceptEntity(uint64_t id) const override;
  /// With `showWidget`, new type buttons on the parent showing the mask, bound with bindToWidget(); null otherwise.
  QWidget* widget(QWidget* newWidgetParent) const override;
  /// Writes "EntityTypeFilter" with the mask as unsigned int.
  void getFilterSettings(QMap<QString, QVariant>& settings) const override;
  /// Applies "EntityTypeFilter" when present, cut to the seven type bits, through a connected widget if any.
  void setFilterSettings(const QMap<QString, QVariant>& settings) override;

  /// Adds the type to the mask and re-filters; a widget is not told.
  void enableEntityType(kelData::ObjectType type);
  /// Takes the type out of the mask and re-filters; a widget is not told.
  void disableEntityType(kelData::ObjectType type);
  /// Binds type buttons both ways: their entityTypesChanged(unsigned int) sets the mask, and masks applied by
  /// setFilterSettings() reach their setSelections(unsigned int).
  void bindToWidget(EntityTypeFilterWidget* buttons) const;

signals:
  /// Moves the connected widgets.
  void entityTypesChanged(unsigned int types);

private slots:
  /// Takes the mask and re-filters, also when it is unchanged.
  void entityTypesChanged_(unsigned int types);

private:
  unsigned int entityTypes_;
  const kelData::DataStore& dataStore_;
  bool showWidget_;
};

}
