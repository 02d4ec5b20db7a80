/*
 * Converts distances to text and back, as a number followed by a unit abbreviation. The free
 * functions at the end forward to these methods.
 */
#include <osgEarth/Distance>

#include <osgEarth/StringUtils>

namespace osgEarth {

std::string Distance::asParseableString() const
{
  return formatValue(value_) + units_.getAbbr();
}

// Splits at the first character that cannot belong to a number: "1.5e3 m" gives "1.5e3" and "m". A
// bare number is in meters; an unknown unit fails and leaves the result untouched.
bool Distance::parse(const std::string& text, Distance& out)
{
  const std::string s = Util::trim(text);
  const std::string::size_type end = s.find_first_not_of("+-0123456789.eE");
  double value = 0.0;
  if (!parseValue(s.substr(0, end), value))
    return false;
  const std::string abbr = end == std::string::npos ? std::string() : Util::trim(s.substr(end));
  if (abbr.empty())
  {
    out = Distance(value, Units::METERS);
    return true;
  }
  for (const Units* units : {&Units::METERS, &Units::KILOMETERS, &Units::FEET, &Units::YARDS, &Units::MILES,
                             &Units::NAUTICAL_MILES})
    if (abbr == units->getAbbr())
    {
      out = Distance(value, *units);
      return true;
    }
  return false;
}

}

namespace osgEarth {

bool parseValue(const std::string& text, Distance& out) { return Distance::parse(text, out); }
std::string formatValue(const Distance& value) { return value.asParseableString(); }

}
