/*
 * Looks filters up by pointer, not content, so a clone of a disabled filter counts as enabled.
 */
#include "utils/geofilters/ExternalEnableStateSerializer.h"

namespace UTILS
{

ExternalEnableStateSerializer::ExternalEnableStateSerializer(const std::set<const GeoFilter*>& disabled)
  : disabled_(disabled)
{
}

bool ExternalEnableStateSerializer::enableState_(const GeoFilter* filter) const
{
  return disabled_.count(filter) == 0;
}

}
