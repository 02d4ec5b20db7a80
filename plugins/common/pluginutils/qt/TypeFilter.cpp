/*
 * Accepts entities by comparing their host type with a bit mask held in plug-in API bits. The
 * optional editor widget speaks data-store bits, so masks are translated on their way to it and
 * back. A click arrives in entityTypesChanged_(), which stores the mask and emits filterUpdated();
 * stored settings go out to the widget by kelDataEntityTypesChanged.
 */
#include "plugins/common/pluginutils/qt/TypeFilter.h"

#include <QMetaMethod>
#include "pluginapi/DOVeriEntities.h"
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"

namespace PluginUtils
{

namespace
{

const QString SETTINGS_KEY = "TypeFilter";
/// Every data-store type.
constexpr unsigned int KELDATA_ALL = 127;

/// The entity types on both sides whose bits differ: the plug-in API bit and the data-store bit.
constexpr std::pair<unsigned int, unsigned int> MOVED_BITS[] = {
  {DOVeri::PI_OBJECT_LASER, 8},
  {DOVeri::PI_OBJECT_LOB, 32},
  {DOVeri::PI_OBJECT_PROJECTOR, 16},
  {DOVeri::PI_OBJECT_CUSTOM_RENDERING, 64},
};
/// Platform, beam and gate have the same bits on both sides.
constexpr unsigned int SHARED_BITS = DOVeri::PI_OBJECT_PLATFORM | DOVeri::PI_OBJECT_BEAM | DOVeri::PI_OBJECT_GATE;

}

TypeFilter::TypeFilter(unsigned int doVeriTypes, bool showWidget)
  : types_(doVeriTypes), showWidget_(showWidget)
{
}

TypeFilter::~TypeFilter() = default;

bool TypeFilter::acceptEntity(uint64_t id) const
{
  // PI_OBJECT_ALL is one value and not the union of the type bits, so the bit test below could not
  // stand in for this check.
  if (types_ == DOVeri::PI_OBJECT_ALL)
    return true;
  return (static_cast<unsigned int>(DOVeri::getObjectType(id)) & types_) != 0;
}

QWidget* TypeFilter::widget(QWidget* newWidgetParent) const
{
  if (!showWidget_)
    return nullptr;
  auto* buttons = new kelQt::EntityTypeFilterWidget(newWidgetParent, doVeriObjectTypeToKelDataObjectType_(types_));
  // The two directions use separate signals, and entityTypesChanged_() does not emit the outgoing
  // one, so a click is not echoed back to the widget.
  connect(buttons, &kelQt::EntityTypeFilterWidget::entityTypesChanged, this, &TypeFilter::entityTypesChanged_);
  connect(this, &TypeFilter::kelDataEntityTypesChanged, buttons,
          QOverload<unsigned int>::of(&kelQt::EntityTypeFilterWidget::setSelections));
  return buttons;
}

void TypeFilter::getFilterSettings(QMap<QString, QVariant>& settings) const
{
  settings.insert(SETTINGS_KEY, types_);
}

void TypeFilter::setFilterSettings(const QMap<QString, QVariant>& settings)
{
  const auto found = settings.find(SETTINGS_KEY);
  // Settings without this entry leave the mask alone and emit nothing.
  if (found == settings.end())
    return;
  // A value that does not read as an unsigned number reads as 0.
  const unsigned int types = found.value().toUInt();
  // When something listens, types_ is not set here: the widget is given the mask, and its own
  // change signal brings it back through entityTypesChanged_(). Without a listener the mask is set
  // directly.
  if (isSignalConnected(QMetaMethod::fromSignal(&TypeFilter::kelDataEntityTypesChanged)))
    emit kelDataEntityTypesChanged(doVeriObjectTypeToKelDataObjectType_(types));
  else
  {
    types_ = types;
    emit filterUpdated();
  }
  emit entityTypesChanged(types);
}

void TypeFilter::enableEntityType(DOVeri::PIScenarioObjectType_t type)
{
  types_ |= static_cast<unsigned int>(type);
  emit filterUpdated();
}

void TypeFilter::disableEntityType(DOVeri::PIScenarioObjectType_t type)
{
  // Clearing a bit that is not set leaves the mask as it was, but filterUpdated() is emitted all
  // the same.
  types_ &= ~static_cast<unsigned int>(type);
  emit filterUpdated();
}

void TypeFilter::entityTypesChanged_(unsigned int kelDataTypes)
{
  types_ = kelDataObjectTypeToDOVeriObjectType_(kelDataTypes);
  emit filterUpdated();
}

unsigned int TypeFilter::kelDataObjectTypeToDOVeriObjectType_(unsigned int kelDataTypes) const
{
  // All seven boxes together become the single all-types value, so acceptEntity() need not ask the
  // host.
  if (kelDataTypes == KELDATA_ALL)
    return DOVeri::PI_OBJECT_ALL;
  // For example, 24 is 8 + 16: no shared bit is set, and the table yields the laser and projector
  // bits.
  unsigned int types = kelDataTypes & SHARED_BITS;
  for (const auto& [doVeriBit, kelDataBit] : MOVED_BITS)
    if (kelDataTypes & kelDataBit)
      types |= doVeriBit;
  return types;
}

unsigned int TypeFilter::doVeriObjectTypeToKelDataObjectType_(unsigned int doVeriTypes) const
{
  // Without this case the value 8 would match neither a shared nor a moved bit and come out as 0,
  // an empty mask.
  if (doVeriTypes == DOVeri::PI_OBJECT_ALL)
    return KELDATA_ALL;
  unsigned int types = doVeriTypes & SHARED_BITS;
  for (const auto& [doVeriBit, kelDataBit] : MOVED_BITS)
    if (doVeriTypes & doVeriBit)
      types |= kelDataBit;
  return types;
}

}
