#pragma once

#include <cstdint>
#include "pluginapi/DOVeriTypes.h"
#include "qttoolkit/entitytree/EntityFilter.h"

namespace PluginUtils
{

/**
 * An entity filter that lets through the entities whose type is in a mask of plug-in API type
 * bits; the single value PI_OBJECT_ALL (8) stands for every type. Its editor is the toolkit's type
 * check-box widget, which works with data-store type bits; the filter translates at the widget's
 * edge, so a mask holding 8 together with other bits loses the 8 there. Its settings entry is
 * "TypeFilter", the mask in plug-in API bits.
 */
class TypeFilter : public kelQt::EntityFilter
{
  Q_OBJECT

public:
  TypeFilter(unsigned int doVeriTypes, bool showWidget);
  ~TypeFilter() override;

  /// True for the all-types mask; else whether the host's type of the entity shares a bit with the mask.
  bool acceptEntity(uint64_t id) const override;
  /// A new type widget over the mask; null without widget.
  QWidget* widget(QWidget* newWidgetParent) const override;
  void getFilterSettings(QMap<QString, QVariant>& settings) const override;
  /// Applies a stored "TypeFilter" entry through the widget when there is one, else to the mask.
  void setFilterSettings(const QMap<QString, QVariant>& settings) override;

  void enableEntityType(DOVeri::PIScenarioObjectType_t type);
  void disableEntityType(DOVeri::PIScenarioObjectType_t type);

signals:
  void entityTypesChanged(unsigned int doVeriTypes);
  void kelDataEntityTypesChanged(unsigned int kelDataTypes);

private slots:
  /// The widget's data-store mask becomes the filter's.
  void entityTypesChanged_(unsigned int kelDataTypes);

private:
  unsigned int kelDataObjectTypeToDOVeriObjectType_(unsigned int kelDataTypes) const;
  unsigned int doVeriObjectTypeToKelDataObjectType_(unsigned int doVeriTypes) const;

  unsigned int types_;
  bool showWidget_;
};

}
