#include "app/genericdata/CommandWindDirection.h"
#include "app/genericdata/Angles.h"

namespace Orvane::Plugin {

double CommandWindDirection::convert_(double number) const { return angleFix2Pi(number * DEG_TO_RAD); }

}
