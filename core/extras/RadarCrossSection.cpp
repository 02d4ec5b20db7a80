/*
 * Supplies the base pattern's destructor and its default kind, 0.
 */
#include "core/extras/RadarCrossSection.h"

namespace kelCore
{

RadarCrossSection::~RadarCrossSection() = default;

int RadarCrossSection::type() const
{
  return 0;
}

}
