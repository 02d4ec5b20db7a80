/*
 * Converts values between units of one family through a shared base: the source's offset and scale
 * lead to it, the target's scale and offset lead back out.
 */
#include "core/geodesy/Units.h"

namespace kelCore
{

Units::Units()
  : name_("Invalid"),
    abbreviation_("inv"),
    family_(INVALID_FAMILY)
{
}

Units::Units(const std::string& name, const std::string& abbreviation, double toBaseScalar, const std::string& family)
  : name_(name),
    abbreviation_(abbreviation),
    toBaseScalar_(toBaseScalar),
    family_(family)
{
}

Units::~Units() = default;

Units Units::offsetThenScaleUnit(const std::string& name, const std::string& abbreviation,
  double offset, double scale, const std::string& family)
{
  Units unit(name, abbreviation, scale, family);
  unit.toBaseOffset_ = offset;
  return unit;
}

bool Units::isValid() const
{
  return family_ != INVALID_FAMILY;
}

bool Units::canConvert(const Units& target) const
{
  // A NaN scale compares unequal to 0 and so counts as convertible.
  return family_ == target.family_ && target.toBaseScalar_ != 0.0;
}

double Units::convertTo(const Units& target, double value) const
{
  double result = value;
  // The status is dropped here, so a refused conversion hands the caller its input unchanged.
  convertTo(target, value, result);
  return result;
}

int Units::convertTo(const Units& target, double value, double& result) const
{
  if (!canConvert(target))
  {
    result = value;
    return 1;
  }
  // Offsets apply before scaling: from offset 273.15, scale 1 to offset 459.67, scale 5/9, 100
  // becomes 373.15 / (5/9) - 459.67 = 212.
  result = (value + toBaseOffset_) * toBaseScalar_ / target.toBaseScalar_ - target.toBaseOffset_;
  return 0;
}

bool Units::operator==(const Units& other) const
{
  // Name and abbreviation do not count, and a NaN scale makes a unit unequal even to itself.
  return toBaseScalar_ == other.toBaseScalar_ && toBaseOffset_ == other.toBaseOffset_ && family_ == other.family_;
}

bool Units::operator!=(const Units& other) const
{
  return !(*this == other);
}

}
