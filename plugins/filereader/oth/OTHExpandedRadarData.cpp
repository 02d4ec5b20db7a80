#include "plugins/filereader/oth/OTHExpandedRadarData.h"

#include <iterator>

#include "plugins/filereader/oth/OTHUtils.h"
#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

/// A field and the range of its width in characters.
struct WidthRule
{
  std::string OTHExpandedRadarData::*member;
  size_t minimum;
  size_t maximum;
};

const WidthRule EXPANDED_RADAR_FIELDS[] = {
  {&OTHExpandedRadarData::time, 8, 8}, {&OTHExpandedRadarData::month, 3, 3},
  {&OTHExpandedRadarData::field3, 5, 5}, {&OTHExpandedRadarData::field4, 1, 15},
  {&OTHExpandedRadarData::field5, 1, 10}, {&OTHExpandedRadarData::field6, 1, 11},
  {&OTHExpandedRadarData::field7, 1, 11}, {&OTHExpandedRadarData::field8, 1, 7},
  {&OTHExpandedRadarData::field9, 1, 9}, {&OTHExpandedRadarData::field10, 1, 4},
};

bool fits(const std::string& field, const WidthRule& rule)
{
  const size_t width = characterCount(field);
  return !field.empty() && width >= rule.minimum && width <= rule.maximum;
}

}

int OTHExpandedRadarData::unpack(const std::string& text)
{
  if (text.empty())
    return 1;
  SetFields fields(text);
  if (!fields.opens("RADB"))
    return 1;
  // The date-time group and the month are required and must be followed by more text.
  for (size_t i = 0; i < 2; ++i)
  {
    std::string field = fields.next();
    if (fields.atEnd() || !fits(field, EXPANDED_RADAR_FIELDS[i]))
      return 1;
    this->*EXPANDED_RADAR_FIELDS[i].member = std::move(field);
  }
  // The rest may run out: an exhausted line gives empty fields, which are not stored.
  for (size_t i = 2; i < std::size(EXPANDED_RADAR_FIELDS); ++i)
  {
    std::string field = fields.next();
    if (fits(field, EXPANDED_RADAR_FIELDS[i]))
      this->*EXPANDED_RADAR_FIELDS[i].member = std::move(field);
    // Once field 4 is read, fields 3 and 4 may not both be empty.
    if (i == 3 && field3.empty() && field4.empty())
      return 1;
  }
  return 0;
}

std::string OTHExpandedRadarData::packToString() const
{
  return packFields("RADB", *this, EXPANDED_RADAR_FIELDS);
}

int OTHExpandedRadarData::getTime(DateTime& output) const
{
  return OthLib::getTime(time, month, output);
}

}
