/*
 * Maps the OVLY set to and from its text, with one field table serving both directions. setTime
 * fills only the two time fields, so the other fields must be set separately before packing.
 */
#include "plugins/filereader/oth/OTHOverlay.h"

#include "plugins/filereader/oth/OTHUtils.h"
#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

// The row order is the field order on the line, for reading and writing alike.
const FieldRule<OTHOverlay> OVERLAY_FIELDS[] = {
  {&OTHOverlay::field1, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHOverlay::field2, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHOverlay::field3, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHOverlay::field4, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHOverlay::field5, FieldRead::Always, MAY_END},
  {&OTHOverlay::field6, OPTIONAL, MAY_END},
  {&OTHOverlay::field7, OPTIONAL, MAY_END},
  {&OTHOverlay::field8, OPTIONAL, MAY_END},
  {&OTHOverlay::field9, OPTIONAL, MAY_END},
  {&OTHOverlay::field10, OPTIONAL, MAY_END},
  {&OTHOverlay::field11, OPTIONAL, FieldEnd::Last},
};

}

void OTHOverlay::setTime(double seconds, int referenceYear)
{
  // For 5 March 14:30 field 2 becomes "051430Z3", since the digits add up to 13 and the last digit
  // of the sum is kept; field 3 becomes "MAR".
  setChecksummedDateTimeGroup(seconds, referenceYear, field2, field3);
}

std::string OTHOverlay::packToString() const
{
  return packFields("OVLY", *this, OVERLAY_FIELDS);
}

int OTHOverlay::unpack(const std::string& text)
{
  return unpackOverlaySet(text, "OVLY", 6, *this, OVERLAY_FIELDS);
}

}
