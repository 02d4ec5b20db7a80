/*
 * Reads shapes from a text of keyword lines, converting lengths to metres on the way. Each line is
 * split into words, and its first word selects a handler from a table, which changes the shared
 * ReadState or returns an error text. A start line opens a block as a copy of the defaults
 * gathered so far, and an end line moves it to the result. Faulty lines are reported and skipped,
 * so one mistake does not cost the rest of the file. Order matters in the input, because units and
 * attributes act only on what comes after them.
 */
#include "kelUtil/GogReader.h"

#include <cmath>
#include <map>
#include <optional>
#include "core/geodesy/Units.h"
#include "core/geodesy/UnitsRegistry.h"
#include "core/text/LineReader.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace kelUtil
{

namespace
{

typedef std::vector<std::string> Values;

/// Named colours, 0xAABBGGRR.
const std::map<std::string, uint32_t> namedColors = {
  {"color1", 0xFF0000FF}, {"color2", 0xFF00FF00}, {"color3", 0xFFFF0000}, {"color4", 0xFF00FFFF},
  {"color5", 0xFFFFFF00}, {"color6", 0xFFFF00FF}, {"color7", 0xFFFFFFFF},
  {"red", 0xFF0000FF}, {"green", 0xFF00FF00}, {"blue", 0xFFFF0000}, {"yellow", 0xFF00FFFF},
  {"cyan", 0xFFFFFF00}, {"magenta", 0xFFFF00FF}, {"white", 0xFFFFFFFF}, {"black", 0xFF000000},
  {"orange", 0xFF00A5FF}, {"gray", 0xFF808080}};

const std::map<std::string, GogShape::LineStyle> lineStyles = {
  {"solid", GogShape::SOLID}, {"dash", GogShape::DASHED}, {"dashed", GogShape::DASHED},
  {"dot", GogShape::DOTTED}, {"dotted", GogShape::DOTTED}};

/// What one line is read into. Attributes go to the open block, or to the defaults of later
/// blocks when none is open; units work the same way.
struct ReadState
{
  // Metres per unit of the file. Until a units line changes them, altitudes are in feet and ranges
  // in yards, so an altitude of 10 is stored as 3.048.
  struct Units
  {
    double altitude = kelCore::Units::FEET.convertTo(kelCore::Units::METERS, 1.0);
    double range = kelCore::Units::YARDS.convertTo(kelCore::Units::METERS, 1.0);
  };

  explicit ReadState(const std::string& name) : fileName(name) {}

  // A reference, so the name passed in must outlive the state.
  const std::string& fileName;
  GogShape defaults;
  Units defaultUnits;
  // Holds a value only between a start line and the end of its block.
  std::optional<GogShape> open;
  Units openUnits;
  std::vector<GogShape> shapes;

  GogShape& target() { return open ? *open : defaults; }
  Units& units() { return open ? openUnits : defaultUnits; }
};

/// Reads one keyword's values; returns an empty text, or what is wrong with the line.
typedef std::string (*Handler)(ReadState& state, const Values& values, unsigned lineNumber);

// Joins the words with single spaces, so that a unit name of several words can be looked up as one
// text.
std::string joined(const Values& values)
{
  std::string text;
  for (const std::string& value : values)
    text += (text.empty() ? "" : " ") + value;
  return text;
}

bool readNumbers(const Values& values, size_t count, double* out)
{
  // The count is checked before anything is written, so a caller may try one count after another
  // on the same array. A bad number further on can leave the array partly filled.
  if (values.size() != count)
    return false;
  for (size_t i = 0; i < count; ++i)
    if (!kelCore::isValidNumber(values[i], out[i], true))
      return false;
  return true;
}

std::string start(ReadState& state, const Values&, unsigned lineNumber)
{
  if (state.open)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN)
      << state.fileName << ", line " << lineNumber << ": \"start\" inside the block of line "
      << state.open->lineNumber << ", which ends here\n";
    // The unfinished block is kept with what it has so far, rather than dropped.
    state.shapes.push_back(*state.open);
  }
  // The block gets its own copy, so its attributes and units do not leak into the defaults or into
  // later blocks.
  state.open = state.defaults;
  state.open->lineNumber = lineNumber;
  state.openUnits = state.defaultUnits;
  return std::string();
}

std::string end(ReadState& state, const Values&, unsigned)
{
  if (!state.open)
    return "\"end\" without \"start\"";
  state.shapes.push_back(*state.open);
  state.open.reset();
  return std::string();
}

// The type is a template argument so that each instance fits the plain function pointer of the
// handler table. Outside a block it sets the type that later blocks start with.
template <GogShape::Type type>
std::string shapeType(ReadState& state, const Values&, unsigned)
{
  state.target().type = type;
  return std::string();
}

/// Point lines: `count` numbers, relative or not; the third number is an altitude.
template <size_t count, bool relative>
std::string point(ReadState& state, const Values& values, unsigned)
{
  // With two numbers the third stays 0, which puts the point at altitude 0.
  double numbers[3] = {0.0, 0.0, 0.0};
  if (!readNumbers(values, count, numbers))
    return "expected " + std::to_string(count) + " numbers";
  if (!state.open)
    return "a point outside a start/end block";
  GogShape& shape = *state.open;
  // A shape has one flag for all its points, so the first point settles it and later ones must
  // agree.
  if (!shape.points.empty() && shape.relative != relative)
    return relative ? "a relative point in a shape of absolute points"
                    : "an absolute point in a shape of relative points";
  if (!relative && (numbers[0] < -90.0 || numbers[0] > 90.0))
    return "latitude out of range";
  const ReadState::Units& units = state.units();
  // Absolute points hold degrees, which must not be scaled. With the default units, "xyz 10 20 5"
  // becomes 9.144, 18.288 and 1.524 metres, while "lla 10 20 5" keeps 10 and 20 and scales only
  // the 5.
  const double horizontal = relative ? units.range : 1.0;
  const GogShape::Point p{numbers[0] * horizontal, numbers[1] * horizontal, numbers[2] * units.altitude};
  // A number that is valid by itself can overflow in the scaling: 1e308 times a factor of 1000 is
  // infinite.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
    return "a value out of range";
  // The shape is changed only after the checks have passed, so a rejected line leaves it as it
  // was.
  shape.relative = relative;
  shape.points.push_back(p);
  return std::string();
}

// Accepts "hex" with a number, a colour name, or a name with a number. The result goes to out only
// on success, so a faulty line keeps the earlier colour.
std::string color(const Values& values, uint32_t& out)
{
  if (values.empty() || values.size() > 2)
    return "expected a colour";
  uint32_t value = 0;
  if (kelCore::caseCompare(values[0], "hex") == 0)
  {
    if (values.size() != 2 || !kelCore::isValidHexNumber(values[1], value, false))
      return "expected a hexadecimal colour after \"hex\"";
  }
  else
  {
    const auto named = namedColors.find(kelCore::lowerCase(values[0]));
    if (named == namedColors.end())
      return "unknown colour \"" + values[0] + "\"";
    value = named->second;
    // The number replaces the colour of the name, but the name must still be a known one.
    if (values.size() == 2 && !kelCore::isValidHexNumber(values[1], value, false))
      return "expected a hexadecimal colour after \"" + values[0] + "\"";
  }
  out = value;
  return std::string();
}

std::string lineColor(ReadState& state, const Values& values, unsigned)
{
  return color(values, state.target().lineColor);
}

std::string fillColor(ReadState& state, const Values& values, unsigned)
{
  return color(values, state.target().fillColor);
}

// The member pointer lets the line width and the point size share one check: above 0 and at most
// 1000.
template <float GogShape::*size>
std::string pixels(ReadState& state, const Values& values, unsigned)
{
  double value = 0.0;
  if (!readNumbers(values, 1, &value) || value <= 0.0 || value > 1000.0)
    return "expected a size in pixels above 0";
  // A size that the float rounds to 0 would be kept, and written, as no size at all.
  const float kept = static_cast<float>(value);
  // For example, 1e-50 passes the check on the double but is 0 as a float.
  if (!(kept > 0.0f))
    return "a size in pixels too small to keep";
  state.target().*size = kept;
  return std::string();
}

std::string lineStyle(ReadState& state, const Values& values, unsigned)
{
  // The count is tested first because values[0] does not exist on a line without values.
  const auto found = values.size() == 1 ? lineStyles.find(kelCore::lowerCase(values[0])) : lineStyles.end();
  if (found == lineStyles.end())
    return "expected solid, dash or dot";
  state.target().lineStyle = found->second;
  return std::string();
}

std::string depthBuffer(ReadState& state, const Values& values, unsigned)
{
  if (values.size() == 1 && kelCore::caseCompare(values[0], "true") == 0)
    state.target().depthBuffer = true;
  else if (values.size() == 1 && kelCore::caseCompare(values[0], "false") == 0)
    state.target().depthBuffer = false;
  else
    return "expected true or false";
  return std::string();
}

/// Metres per unit of a length unit's name or abbreviation; 0 when it names none.
double metresPer(const std::string& name)
{
  // Filled on the first call and kept, so the units are not registered again for each line.
  static const kelCore::UnitsRegistry registry = [] {
    kelCore::UnitsRegistry r;
    r.registerDefaultUnits();
    return r;
  }();
  kelCore::Units unit = kelCore::Units::METERS;
  // Both lookups return 0 on success. The abbreviation is tried only when no unit has the full
  // name.
  if (registry.unitsByName(name, unit) != 0 && registry.unitsByAbbreviation(name, unit) != 0)
    return 0.0;
  // A known unit of another kind, such as an angle, has no length in metres and counts as unknown
  // here.
  if (unit.family() != kelCore::Units::LENGTH_FAMILY)
    return 0.0;
  return unit.convertTo(kelCore::Units::METERS, 1.0);
}

template <double ReadState::Units::*factor>
std::string units(ReadState& state, const Values& values, unsigned)
{
  const double metres = metresPer(joined(values));
  if (metres <= 0.0)
    return "unknown length unit \"" + joined(values) + "\"";
  // Points already read are stored in metres, so a change of units in mid-block affects only the
  // lines below it.
  state.units().*factor = metres;
  return std::string();
}

std::string referencePoint(ReadState& state, const Values& values, unsigned)
{
  double numbers[3] = {0.0, 0.0, 0.0};
  // The altitude is optional and stays 0 when only two numbers are given.
  if (!readNumbers(values, 2, numbers) && !readNumbers(values, 3, numbers))
    return "expected latitude, longitude and an optional altitude";
  if (numbers[0] < -90.0 || numbers[0] > 90.0)
    return "latitude out of range";
  // Uses the altitude unit in force at this line, so an altitudeunits line further down does not
  // change the reference point.
  const double altitude = numbers[2] * state.units().altitude;
  if (!std::isfinite(altitude))
    return "a value out of range";
  state.target().referencePoint = {numbers[0], numbers[1], altitude};
  return std::string();
}

std::string ignored(ReadState&, const Values&, unsigned)
{
  return std::string();
}

// The keys must be in lower case, because read() lowers the keyword before the lookup.
const std::map<std::string, Handler> handlers = {
  {"version", &ignored},
  {"start", &start},
  {"end", &end},
  {"points", &shapeType<GogShape::POINTS>},
  {"line", &shapeType<GogShape::LINE>},
  {"ll", &point<2, false>},
  {"lla", &point<3, false>},
  {"xy", &point<2, true>},
  {"xyz", &point<3, true>},
  {"linecolor", &lineColor},
  {"fillcolor", &fillColor},
  {"linewidth", &pixels<&GogShape::lineWidth>},
  {"pointsize", &pixels<&GogShape::pointSize>},
  {"linestyle", &lineStyle},
  {"depthbuffer", &depthBuffer},
  {"altitudeunits", &units<&ReadState::Units::altitude>},
  {"rangeunits", &units<&ReadState::Units::range>},
  {"referencepoint", &referencePoint}};

bool isComment(const std::string& word)
{
  // The word must not be empty, which the caller checks first. Only the first word of a line is
  // tested, so a "#" further along is an ordinary value.
  return word[0] == '#' || word.compare(0, 2, "//") == 0;
}

}

std::vector<GogShape> GogReader::read(std::istream& in, const std::string& fileName) const
{
  ReadState state(fileName);
  kelCore::LineReader lines(in);
  std::string line;
  while (lines.nextStripped(line))
  {
    const auto lineNumber = static_cast<unsigned>(lines.lineNumber());
    Values words;
    kelCore::stringTokenizer(words, line, " \t\r\n\v\f", true, true);
    if (words.empty() || isComment(words[0]))
      continue;
    const std::string keyword = kelCore::lowerCase(words[0]);
    const Values values(words.begin() + 1, words.end());
    const auto handler = handlers.find(keyword);
    const std::string error = handler == handlers.end() ? "unknown keyword \"" + words[0] + "\""
                                                        : handler->second(state, values, lineNumber);
    if (!error.empty())
      kelNotify::notify(kelNotify::NOTIFY_WARN)
        << fileName << ", line " << lineNumber << ": " << error << "; the line is ignored\n";
  }
  // Shapes from the lines before the overlong one are still returned.
  if (lines.tooLong())
    kelNotify::notify(kelNotify::NOTIFY_WARN)
      << fileName << ": " << lines.error() << "; the rest of the file is not read\n";
  if (state.open)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << fileName << ", line " << state.open->lineNumber
                                              << ": the block has no \"end\"; it ends with the file\n";
    // As with a repeated start, a block without its end is kept.
    state.shapes.push_back(*state.open);
  }
  return state.shapes;
}

}
