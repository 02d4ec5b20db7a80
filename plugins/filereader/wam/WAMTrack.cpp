/*
 * Copies the fields of a TRACK line into a track in line order and joins its source and number
 * into an id.
 */
#include "plugins/filereader/wam/WAMTrack.h"

#include <iostream>
#include "plugins/filereader/wam/WAMFields.h"

namespace WAMLib
{

int WAMTrack::getDataType() const
{
  return TRACK;
}

int WAMTrack::parseLine(const std::vector<std::string>& fields)
{
  if (fields.size() < 3)
  {
    std::cerr << "\nError parsing TRACK, expected at least 3 tokens, received " << fields.size() << std::endl;
    return 1;
  }
  // Line order matters: a moved entry would receive another field's text.
  std::string* const members[] = {&trackSource, &trackNumber, &trackName, &unitNumber, &unitType, &field6, &mission,
    &field8, &field9, &exercise, &field11, &field12, &country, &field14, &field15, &field16, &truthData, &taxonomy,
    &field19};
  auto field = fields.cbegin();
  for (std::string* member : members)
  {
    if (parseField(field, fields, *member))
      break;
    // The source is read first, so it is known here: an empty field 17 becomes "Y" for TRU and "N"
    // for LTS.
    if (member == &truthData && truthData.empty())
      truthData = trackSource == "TRU" ? "Y" : "N";
  }
  return 0;
}

std::string WAMTrack::unitTrackID() const
{
  return trackSource + "_" + trackNumber;
}

}
