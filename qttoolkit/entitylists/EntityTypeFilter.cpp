/*
 * Decides by one bit test whether an entity's type is in the mask, and keeps that mask in line
 * with optional type buttons. Clicks on the buttons come in through entityTypesChanged_(), which
 * stores the mask and emits filterUpdated. Restored settings take a longer way when something is
 * connected: out to the buttons first, then back through that same slot.
 */
#include "qttoolkit/entitylists/EntityTypeFilter.h"

#include <QMetaMethod>
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"

namespace kelQt {

namespace {

const QString TYPE_SETTINGS_KEY = "EntityTypeFilter";

}

EntityTypeFilter::EntityTypeFilter(const kelData::DataStore& dataStore, unsigned int entityTypes, bool showWidget)
  : entityTypes_(entityTypes),
    dataStore_(dataStore),
    showWidget_(showWidget)
{
}

EntityTypeFilter::~EntityTypeFilter() = default;

bool EntityTypeFilter::acceptEntity(uint64_t id) const
{
  // An id without a type, such as an unknown one, shares no bit with the mask and is turned down
  // even by 127.
  return (static_cast<unsigned int>(dataStore_.objectType(id)) & entityTypes_) != 0;
}

QWidget* EntityTypeFilter::widget(QWidget* newWidgetParent) const
{
  if (!showWidget_)
    return nullptr;
  auto* buttons = new EntityTypeFilterWidget(newWidgetParent, entityTypes_);
  bindToWidget(buttons);
  return buttons;
}

void EntityTypeFilter::bindToWidget(EntityTypeFilterWidget* buttons) const
{
  // The two connections form no loop, because entityTypesChanged_() does not emit
  // entityTypesChanged.
  connect(buttons, &EntityTypeFilterWidget::entityTypesChanged, this, &EntityTypeFilter::entityTypesChanged_);
  connect(this, &EntityTypeFilter::entityTypesChanged, buttons, QOverload<unsigned int>::of(&EntityTypeFilterWidget::setSelections));
}

void EntityTypeFilter::getFilterSettings(QMap<QString, QVariant>& settings) const
{
  settings.insert(TYPE_SETTINGS_KEY, entityTypes_);
}

void EntityTypeFilter::setFilterSettings(const QMap<QString, QVariant>& settings)
{
  const auto found = settings.find(TYPE_SETTINGS_KEY);
  if (found == settings.end())
    return;
  // toUInt() gives 0 for text that is no number, which leaves a mask that accepts nothing; 0x10040
  // is cut to 64.
  const unsigned int types = found.value().toUInt() & kelData::ALL;
  // With a connection the mask is not stored here; it arrives when the buttons report it back.
  if (isSignalConnected(QMetaMethod::fromSignal(&EntityTypeFilter::entityTypesChanged)))
    emit entityTypesChanged(types);
  else
    entityTypesChanged_(types);
}

void EntityTypeFilter::enableEntityType(kelData::ObjectType type)
{
  entityTypes_ |= static_cast<unsigned int>(type);
  emit filterUpdated();
}

void EntityTypeFilter::disableEntityType(kelData::ObjectType type)
{
  entityTypes_ &= ~static_cast<unsigned int>(type);
  emit filterUpdated();
}

void EntityTypeFilter::entityTypesChanged_(unsigned int types)
{
  entityTypes_ = types;
  emit filterUpdated();
}

}
