/*
 * Keeps a combo box's entries and one current unit in step. A unit set by code refills the box if
 * its family differs and then selects the matching entry; a choice in the box travels the other
 * way, through the slot, into units_. Both paths end in unitsChanged.
 */
#include "qttoolkit/helpers/UnitsSelectorComboBox.h"

#include "core/geodesy/UnitsRegistry.h"
#include "qttoolkit/helpers/UnitsComboBox.h"

namespace kelQt
{

UnitsSelectorComboBox::UnitsSelectorComboBox(QWidget* parent)
  : QComboBox(parent)
{
  registerUnitMetaTypes();
  setUnitsRegistry(nullptr);
  connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &UnitsSelectorComboBox::emitUnitsOnCurrentChange_);
}

UnitsSelectorComboBox::~UnitsSelectorComboBox() = default;

void UnitsSelectorComboBox::setUnitsRegistry(const kelCore::UnitsRegistry* registry)
{
  if (registry && registry == registry_)
    return;
  if (registry)
  {
    // The entries already in the box stay until a unit of another family is set.
    ownRegistry_.reset();
    registry_ = registry;
    return;
  }
  auto own = std::make_unique<kelCore::UnitsRegistry>();
  own->registerDefaultUnits();
  registry_ = own.get();
  ownRegistry_ = std::move(own);
}

kelCore::Units UnitsSelectorComboBox::units() const
{
  return units_;
}

void UnitsSelectorComboBox::setUnits(const kelCore::Units& units)
{
  if (units == units_)
    return;
  // Clearing, filling and selecting each change the current index, and the slot would then
  // overwrite units_ and announce passing entries. The block silences unitsChanged as well, so it
  // is lifted before the emit below.
  const bool blocked = blockSignals(true);
  if (units.family() != units_.family())
  {
    clear();
    UnitsComboBox::addUnits(*this, units.family(), *registry_);
  }
  units_ = units;
  const QVariant current = currentData(Qt::UserRole);
  if (current.canConvert<kelCore::Units>() && current.value<kelCore::Units>() != units_)
  {
    for (int index = 0; index < count(); ++index)
    {
      const QVariant entry = itemData(index, Qt::UserRole);
      if (entry.canConvert<kelCore::Units>() && entry.value<kelCore::Units>() == units_)
      {
        setCurrentIndex(index);
        break;
      }
    }
  }
  blockSignals(blocked);
  emit unitsChanged(units_);
}

void UnitsSelectorComboBox::emitUnitsOnCurrentChange_(int)
{
  const QVariant current = currentData(Qt::UserRole);
  // With no current entry the data does not convert, and the last unit is kept.
  if (current.canConvert<kelCore::Units>())
    units_ = current.value<kelCore::Units>();
  emit unitsChanged(units_);
}

}
