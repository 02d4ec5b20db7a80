/*
 * Defines common linear and angular units and converts values between units that canConvert()
 * accepts, going through metres or radians.
 */
#include <osgEarth/Units>

#include <osg/Math>

namespace osgEarth {

// Factors to metres and to radians.
const Units Units::METERS("meters", "m", Units::TYPE_LINEAR, 1.0);
const Units Units::KILOMETERS("kilometers", "km", Units::TYPE_LINEAR, 1000.0);
const Units Units::FEET("feet", "ft", Units::TYPE_LINEAR, 0.3048);
const Units Units::YARDS("yards", "yd", Units::TYPE_LINEAR, 0.9144);
const Units Units::MILES("miles", "mi", Units::TYPE_LINEAR, 1609.344);
const Units Units::NAUTICAL_MILES("nautical miles", "nm", Units::TYPE_LINEAR, 1852.0);
const Units Units::DEGREES("degrees", "deg", Units::TYPE_ANGULAR, osg::DegreesToRadians(1.0));
const Units Units::RADIANS("radians", "rad", Units::TYPE_ANGULAR, 1.0);

double Units::convert(const Units& from, const Units& to, double value)
{
  double output = value;
  // With incompatible units this call leaves output alone, so the value comes back unconverted.
  convert(from, to, value, output);
  return output;
}

bool Units::convert(const Units& from, const Units& to, double value, double& output)
{
  if (!from.canConvert(to))
    return false;
  // Five kilometres to metres is 5 * 1000 / 1 = 5000. Equal factors return the value untouched,
  // free of rounding.
  output = from.toBase_ == to.toBase_ ? value : value * from.toBase_ / to.toBase_;
  return true;
}

}
