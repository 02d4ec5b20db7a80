/*
 * Turns lines of text into geo-filters and hands those that pass their shape check to a manager or
 * an interface. Each line goes through acceptLine, which creates a filter in the index map or
 * changes the one already there; finishing then walks the map, validates each shape and gives up
 * ownership of the accepted ones. Read the disabled names after finishing, since handing on can
 * still remove some. Reading a stream first drops whatever an earlier one left behind.
 */
#include "utils/geofilters/GeoFilterDeserializer.h"

#include <algorithm>
#include <cstdlib>
#include "utils/geofilters/GeoFilter2DPolygon.h"
#include "utils/geofilters/GeoFilter3DVolume.h"
#include "utils/geofilters/GeoFilterCircle.h"
#include "utils/geofilters/GeoFilterInterface.h"
#include "utils/geofilters/GeoFilterManager.h"
#include "kelNotify/Notify.h"
#include "core/text/LineReader.h"
#include "core/text/LineTokenizer.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"

namespace UTILS
{

namespace
{

/// The tolerance of the polygon check: a vertex may lie up to 1 cm outside an edge line.
constexpr float POLYGON_TOLERANCE = -0.01f;

void report(kelNotify::NotifySeverity severity, const std::string& text)
{
  if (kelNotify::isNotifyEnabled(severity))
    kelNotify::notify(severity) << text << std::endl;
}

void error(const std::string& text)
{
  report(kelNotify::NOTIFY_ERROR, text);
}

/// Reads tokens[first], tokens[first + 1], ... as reals into values; false when one is missing or no finite number.
bool readReals(const std::vector<std::string>& tokens, size_t first, size_t count, double* values)
{
  // The size check keeps the loop inside the tokens: first 2 and count 3 need at least 5 tokens.
  // On failure values may be partly overwritten, so callers use them only when the result is true.
  if (tokens.size() < first + count)
    return false;
  for (size_t i = 0; i < count; ++i)
    if (!kelCore::isValidNumber(tokens[first + i], values[i], true))
      return false;
  return true;
}

}

GeoFilterDeserializer::GeoFilterDeserializer(GeoFilterInterface& factory)
  : factory_(factory)
{
}

GeoFilterDeserializer::~GeoFilterDeserializer() = default;

int GeoFilterDeserializer::readFromStream(std::istream& is, GeoFilterManager& manager)
{
  if (!readStream_(is))
    return -1;
  return finishParsing(manager);
}

int GeoFilterDeserializer::readFromStream(std::istream& is, GeoFilterInterface* iface)
{
  // Tested before the reading starts, so a null interface also leaves the filters and names of an
  // earlier read in place.
  if (!iface)
    return -1;
  if (!readStream_(is))
    return -1;
  return finishParsing_(iface);
}

std::vector<std::string> GeoFilterDeserializer::getDisabledFilters() const
{
  return disabled_;
}

void GeoFilterDeserializer::resetParser()
{
  filters_.clear();
  disabled_.clear();
}

bool GeoFilterDeserializer::readStream_(std::istream& is)
{
  resetParser();
  readError_.clear();
  kelCore::LineReader lines(is);
  std::string line;
  std::vector<std::string> tokens;
  // The result of acceptLine is not needed here: lines that belong to no geo-filter are skipped
  // without a message.
  while (lines.nextStripped(line))
  {
    kelCore::tokenizeLine(line, tokens);
    if (!tokens.empty())
      acceptLine(tokens);
  }
  if (!lines.tooLong())
    return true;
  // The message outlives the reset below, because resetParser clears the filters and names but not
  // readError_.
  readError_ = lines.error();
  resetParser();
  return false;
}

bool GeoFilterDeserializer::acceptLine(const std::vector<std::string>& tokens)
{
  if (tokens.empty())
    return false;
  const std::string& keyword = tokens[0];
  if (keyword == "ShowFilters")
  {
    report(kelNotify::NOTIFY_NOTICE, "Ignoring " + keyword + ", keyword no longer supported.");
    return true;
  }
  // Only the first nine characters are compared, so every longer keyword with this prefix passes
  // too. From here on the answer is true even for a line that is dropped, since it was a
  // geo-filter line.
  if (keyword.compare(0, 9, "GeoFilter") != 0)
    return false;
  if (tokens.size() == 1)
  {
    error("Ignoring " + keyword + " keyword with no index.");
    return true;
  }
  uint32_t index = 0;
  if (!kelCore::isValidNumber(tokens[1], index, true))
  {
    error("Ignoring " + keyword + " keyword with bad index " + tokens[1] + ".");
    return true;
  }
  if (keyword == "GeoFilter")
  {
    addFilter_(index, tokens);
    return true;
  }
  const auto entry = filters_.find(index);
  if (entry == filters_.end())
  {
    error("Ignoring " + keyword + " keyword referencing geo-filter index " + std::to_string(index) + ".");
    error("  Geo-filter " + std::to_string(index) + " has not been created yet.");
    return true;
  }
  GeoFilter* filter = entry->second.get();
  // An entry can exist without a filter, when the factory returned none or when a repeated index
  // came with an unknown type. Its further lines are dropped here quietly, and handOn_ reports the
  // index once at the end.
  if (!filter)
    return true;

  if (keyword == "GeoFilterBounds")
  {
    parseBounds_(tokens, filter);
    return true;
  }
  const bool flagKeyword = keyword == "GeoFilterEnabled" || keyword == "GeoFilterVisible" ||
                           keyword == "GeoFilterColor" || keyword == "GeoFilterInRegion";
  // A keyword with the right prefix but no known meaning is consumed without a message.
  if (!flagKeyword)
    return true;
  if (tokens.size() < 3)
  {
    error("Ignoring " + keyword + " (index " + std::to_string(index) + "). Missing argument.");
    return true;
  }
  // Enabled and visible accept whatever stringIsTrueToken takes as true, while the in-region flag
  // needs exactly "true". The colour is read in base 16, so "ff0000ff" becomes 0xFF0000FF.
  const std::string& value = tokens[2];
  if (keyword == "GeoFilterEnabled")
  {
    if (!kelCore::stringIsTrueToken(value))
      disabled_.push_back(filter->getName());
  }
  else if (keyword == "GeoFilterVisible")
    filter->setVisible(kelCore::stringIsTrueToken(value));
  else if (keyword == "GeoFilterColor")
    filter->setColor(static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 16)));
  else
    filter->setInsideRegion(value == "true");
  return true;
}

void GeoFilterDeserializer::addFilter_(uint32_t index, const std::vector<std::string>& tokens)
{
  const std::string indexText = std::to_string(index);
  if (tokens.size() < 4)
  {
    error("Ignoring " + tokens[0] + " (index " + indexText + "). Missing argument(s).");
    return;
  }
  const auto previous = filters_.find(index);
  if (previous != filters_.end())
  {
    error("Found new geo-filter with the same index (" + indexText + ") as a previous geo-filter.");
    error("  Deleting previous geo-filter.");
    // The old filter is deleted but its map entry stays, empty, until the type word below is
    // recognised and fills it.
    previous->second.reset();
  }
  static const std::pair<const char*, GeoFilter::GeoFilterType_t> TYPES[] = {
    {"Circle", GeoFilter::CIRCLE}, {"Polygon", GeoFilter::POLYGON_2D}, {"Volume", GeoFilter::VOLUME_3D}};
  for (const auto& [word, type] : TYPES)
  {
    if (tokens[3] != word)
      continue;
    std::unique_ptr<GeoFilter> filter(factory_.createFilter(type));
    if (filter)
      filter->setName(tokens[2]);
    // Stored even when the factory returned null, so that the index counts as created and handOn_
    // can report it.
    filters_[index] = std::move(filter);
    return;
  }
  error("Ignoring unknown geo-filter type (" + tokens[3] + ").");
}

void GeoFilterDeserializer::parseBounds_(const std::vector<std::string>& tokens, GeoFilter* filter)
{
  double values[3] = {0.0, 0.0, 0.0};
  bool read = false;
  // Tokens 0 and 1 are the keyword and the index, so the numbers start at token 2. A circle takes
  // latitude, longitude and radius from a single line, and a later bounds line replaces them.
  if (auto* circle = dynamic_cast<GeoFilterCircle*>(filter))
  {
    read = readReals(tokens, 2, 3, values);
    if (read)
    {
      circle->setOrigin(values[0], values[1], 0.0);
      circle->setRadius(values[2]);
    }
  }
  else if (auto* polygon = dynamic_cast<GeoFilter2DPolygon*>(filter))
  {
    read = readReals(tokens, 2, 2, values);
    if (read)
    {
      // The first vertex becomes the reference origin. This has to happen before addVertex, which
      // projects at once and drops a vertex without an origin; later vertices must leave the
      // origin alone, as the earlier ones are already projected around it.
      if (polygon->getVertices().empty())
        polygon->setOrigin(values[0], values[1], 0.0);
      polygon->addVertex(values[0], values[1]);
    }
  }
  else if (auto* volume = dynamic_cast<GeoFilter3DVolume*>(filter))
  {
    read = readReals(tokens, 2, 3, values);
    if (read)
    {
      // The first vertex is the origin here too, altitude included; createVolume refuses to work
      // without one.
      if (volume->getVertices().empty())
        volume->setOrigin(values[0], values[1], values[2]);
      volume->addVertex(values[0], values[1], values[2]);
    }
  }
  if (!read)
    error("Ignoring " + tokens[0] + " with index " + tokens[1] + ".  Invalid number detected.");
}

bool GeoFilterDeserializer::isValid_(GeoFilter* filter) const
{
  if (dynamic_cast<GeoFilterCircle*>(filter))
    return true;
  // This does more than check: validatePolygon and createVolume also prepare the shape for region
  // tests, so a polygon or volume must pass through here before it is handed on.
  if (auto* polygon = dynamic_cast<GeoFilter2DPolygon*>(filter))
    return polygon->validatePolygon(POLYGON_TOLERANCE) == 0;
  if (auto* volume = dynamic_cast<GeoFilter3DVolume*>(filter))
    return volume->createVolume() == 0;
  // A null filter ends up here as well, since dynamic_cast of a null pointer gives null, and so
  // counts as invalid.
  return false;
}

void GeoFilterDeserializer::forgetDisabled_(const std::string& name)
{
  const auto found = std::find(disabled_.begin(), disabled_.end(), name);
  if (found != disabled_.end())
    disabled_.erase(found);
}

int GeoFilterDeserializer::finishParsing(GeoFilterManager& manager)
{
  return handOn_([&manager](GeoFilter* filter) { return manager.addFilter(filter); }, true);
}

int GeoFilterDeserializer::finishParsing_(GeoFilterInterface* iface)
{
  // This check comes before clearFilters, so a stream that created no entries leaves the
  // interface's present filters in place.
  if (filters_.empty())
  {
    error("No valid filters in the file.");
    return -1;
  }
  iface->clearFilters();
  return handOn_([iface](GeoFilter* filter) { return iface->addFilter(filter); }, false);
}

int GeoFilterDeserializer::handOn_(const std::function<int(GeoFilter*)>& add, bool forgetInvalidNames)
{
  int result = 0;
  for (auto& [index, filter] : filters_)
  {
    // The shape check runs first, so the receiver never sees an invalid or null filter.
    if (!isValid_(filter.get()))
    {
      // The name has to be read while the filter still exists, before the reset at the end of the
      // loop body.
      if (filter && forgetInvalidNames)
        forgetDisabled_(filter->getName());
      error("Ignoring invalid geo-filter " + std::to_string(index) + ".");
      result = 1;
    }
    // The receiver takes a filter when it answers 0. One that a manager refuses (a second filter of a name, or a
    // name of nothing but blanks and semicolons) is told, as it is missing from the file written next.
    else if (add(filter.get()) != 0)
    {
      forgetDisabled_(filter->getName());
      error("Failed to add geo-filter " + std::to_string(index) + ".");
      result = 1;
    }
    else
      filter.release();
    // Deletes a filter that was invalid or refused. For an accepted one the pointer was already
    // released, so the receiver keeps the object and nothing is deleted twice. The empty entry
    // remains in the map until resetParser.
    filter.reset();
  }
  return result;
}

}
