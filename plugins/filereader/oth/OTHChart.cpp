/*
 * Converts a CHART set between text and members by walking one shared table; fields 1 to 3 are
 * required there, so a set can end after field 3 at the earliest.
 */
#include "plugins/filereader/oth/OTHChart.h"

#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

const FieldRule<OTHChart> CHART_FIELDS[] = {
  {&OTHChart::field1, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHChart::field2, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHChart::field3, FieldRead::Required, FieldEnd::MayEnd},
  {&OTHChart::field4, FieldRead::Optional, FieldEnd::MayEnd},
  {&OTHChart::field5, FieldRead::Optional, FieldEnd::Last},
};

}

std::string OTHChart::packToString() const
{
  return packFields("CHART", *this, CHART_FIELDS);
}

int OTHChart::unpack(const std::string& text)
{
  return unpackOverlaySet(text, "CHART", 4, *this, CHART_FIELDS);
}

}
