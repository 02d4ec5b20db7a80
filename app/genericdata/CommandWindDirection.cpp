/*
 * Turns wind degrees into radians within one turn, so 450 gives about 1.5708.
 */
#include "app/genericdata/CommandWindDirection.h"
#include "app/genericdata/Angles.h"
#include "core/time/Angle.h"

namespace Orvane::Plugin {

double CommandWindDirection::convert_(double number) const { return angleFix2Pi(number * kelCore::DEG2RAD); }

}
