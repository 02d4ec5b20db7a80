/*
 * Makes sure that the adapter holds a datum converter from construction on, replacing a null one
 * with a new MagneticDatumConvert.
 */
#include "core/time/UnitContextAdapter.h"

#include "core/extras/MagneticDatumConvert.h"

namespace kelCore
{

UnitContextAdapter::UnitContextAdapter()
  : datumConvert_(std::make_shared<MagneticDatumConvert>())
{
}

UnitContextAdapter::~UnitContextAdapter() = default;

void UnitContextAdapter::setDatumConvert(std::shared_ptr<DatumConvert> convert)
{
  datumConvert_ = convert ? std::move(convert) : std::make_shared<MagneticDatumConvert>();
}

}
