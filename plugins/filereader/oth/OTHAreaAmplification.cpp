/*
 * Converts an AREAM set between text and members through one table, whose row order is the field
 * order for reading and writing alike. setTime fills fields 2 and 3 as text, so a later
 * packToString carries the time with no further step.
 */
#include "plugins/filereader/oth/OTHAreaAmplification.h"

#include "plugins/filereader/oth/OTHUtils.h"
#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

const FieldRule<OTHAreaAmplification> AREA_AMPLIFICATION_FIELDS[] = {
  {&OTHAreaAmplification::field1, FieldRead::Required, MAY_END},
  {&OTHAreaAmplification::field2, OPTIONAL, MAY_END},
  {&OTHAreaAmplification::field3, OPTIONAL, MAY_END},
  {&OTHAreaAmplification::field4, OPTIONAL, MAY_END},
  {&OTHAreaAmplification::field5, OPTIONAL, MAY_END},
  {&OTHAreaAmplification::field6, OPTIONAL, MAY_END},
  {&OTHAreaAmplification::field7, OPTIONAL, FieldEnd::Last},
};

}

void OTHAreaAmplification::setTime(double seconds, int referenceYear)
{
  // Both fields are passed together, since the month is kept apart from the group.
  setChecksummedDateTimeGroup(seconds, referenceYear, field2, field3);
}

std::string OTHAreaAmplification::packToString() const
{
  return packFields("AREAM", *this, AREA_AMPLIFICATION_FIELDS);
}

int OTHAreaAmplification::unpack(const std::string& text)
{
  return unpackOverlaySet(text, "AREAM", 2, *this, AREA_AMPLIFICATION_FIELDS);
}

}
