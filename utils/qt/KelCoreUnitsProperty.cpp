/*
 * Stores one unit for each property of the manager and keeps the combo boxes that edit a property
 * in step with it. A choice in a combo box enters at setValue_, goes to the manager's setValue and
 * comes back through valueChanged to setGuiValue_, which writes it to every open editor of that
 * property. The round trip ends at setValue, which drops a unit equal to the stored one. Two maps
 * link editors and properties, and both lose an editor when it is destroyed.
 */
#include "utils/qt/KelCoreUnitsProperty.h"

#include "qttoolkit/helpers/UnitsSelectorComboBox.h"

namespace UTILS
{

KelCoreUnitsPropertyManager::KelCoreUnitsPropertyManager(QObject* parent)
  : QtAbstractPropertyManager(parent)
{
  kelQt::registerUnitMetaTypes();
}

KelCoreUnitsPropertyManager::~KelCoreUnitsPropertyManager()
{
  // Clearing here, not in the base class destructor, lets the virtual call still reach this
  // class's uninitializeProperty.
  clear();
}

const kelCore::Units& KelCoreUnitsPropertyManager::value(const QtProperty* property) const
{
  const auto it = values_.find(property);
  return it == values_.end() ? kelCore::Units::UNITLESS : *it;
}

void KelCoreUnitsPropertyManager::setValue(QtProperty* property, const kelCore::Units& units)
{
  const auto it = values_.find(property);
  if (it == values_.end() || *it == units)
    return;
  *it = units;
  emit propertyChanged(property);
  emit valueChanged(property, units);
}

QString KelCoreUnitsPropertyManager::valueText(const QtProperty* property) const
{
  return QString::fromStdString(value(property).name());
}

void KelCoreUnitsPropertyManager::initializeProperty(QtProperty* property)
{
  values_[property] = kelCore::Units::UNITLESS;
}

void KelCoreUnitsPropertyManager::uninitializeProperty(QtProperty* property)
{
  values_.remove(property);
}

KelCoreUnitsSelectorFactory::KelCoreUnitsSelectorFactory(const kelCore::UnitsRegistry* registry, QObject* parent)
  : QtAbstractEditorFactory<KelCoreUnitsPropertyManager>(parent),
    registry_(registry)
{
}

KelCoreUnitsSelectorFactory::~KelCoreUnitsSelectorFactory() = default;

void KelCoreUnitsSelectorFactory::connectPropertyManager(KelCoreUnitsPropertyManager* manager)
{
  connect(manager, &KelCoreUnitsPropertyManager::valueChanged, this, &KelCoreUnitsSelectorFactory::setGuiValue_);
}

void KelCoreUnitsSelectorFactory::disconnectPropertyManager(KelCoreUnitsPropertyManager* manager)
{
  disconnect(manager, &KelCoreUnitsPropertyManager::valueChanged, this, &KelCoreUnitsSelectorFactory::setGuiValue_);
}

QWidget* KelCoreUnitsSelectorFactory::createEditor(KelCoreUnitsPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  auto* selector = new kelQt::UnitsSelectorComboBox(parent);
  if (registry_)
    selector->setUnitsRegistry(registry_);
  // The unit is set before unitsChanged is connected, so filling a new editor does not come back
  // as an edit.
  selector->setUnits(manager->value(property));
  editors_[property].append(selector);
  properties_.insert(selector, property);
  connect(selector, &kelQt::UnitsSelectorComboBox::unitsChanged, this, &KelCoreUnitsSelectorFactory::setValue_);
  connect(selector, &QObject::destroyed, this, &KelCoreUnitsSelectorFactory::removeEditor_);
  return selector;
}

void KelCoreUnitsSelectorFactory::setGuiValue_(QtProperty* property, const kelCore::Units& units)
{
  // Works on a copy of the list, so an editor added or removed meanwhile does not disturb the
  // loop.
  const QList<kelQt::UnitsSelectorComboBox*> editors = editors_.value(property);
  for (kelQt::UnitsSelectorComboBox* editor : editors)
    editor->setUnits(units);
}

void KelCoreUnitsSelectorFactory::setValue_(const kelCore::Units& units)
{
  auto* selector = qobject_cast<kelQt::UnitsSelectorComboBox*>(sender());
  // Only a call made through the signal of a registered combo box has a property to write to.
  if (!selector || !properties_.contains(selector))
    return;
  QtProperty* property = properties_.value(selector);
  if (KelCoreUnitsPropertyManager* manager = propertyManager(property))
    manager->setValue(property, units);
}

void KelCoreUnitsSelectorFactory::removeEditor_(QObject* editor)
{
  if (!editor)
    return;
  // The object is being destroyed: it is matched by address only.
  for (auto it = properties_.begin(); it != properties_.end(); ++it)
    if (static_cast<QObject*>(it.key()) == editor)
    {
      QList<kelQt::UnitsSelectorComboBox*>& list = editors_[it.value()];
      list.removeAll(it.key());
      if (list.isEmpty())
        editors_.remove(it.value());
      // The list is dealt with first because it is found through the entry erased here; returning
      // at once avoids the invalid iterator.
      properties_.erase(it);
      return;
    }
}

}
