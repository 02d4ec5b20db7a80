/*
 * Converts an ARC set between text and members through one table that both directions share: a
 * row's position gives the field's place in the text, so swapping two rows changes what is read
 * and what is written.
 */
#include "plugins/filereader/oth/OTHArc.h"

#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

const FieldRule<OTHArc> ARC_FIELDS[] = {
  {&OTHArc::field1, REQUIRED, MORE}, {&OTHArc::field2, OPTIONAL, MORE}, {&OTHArc::field3, OPTIONAL, MORE},
  {&OTHArc::field4, OPTIONAL, MORE}, {&OTHArc::field5, REQUIRED, MORE}, {&OTHArc::field6, REQUIRED, MORE},
  {&OTHArc::field7, REQUIRED, MAY_END}, {&OTHArc::field8, OPTIONAL, MAY_END}, {&OTHArc::field9, OPTIONAL, MAY_END},
  {&OTHArc::field10, OPTIONAL, MAY_END}, {&OTHArc::field11, OPTIONAL, FieldEnd::Last},
};

}

std::string OTHArc::packToString() const
{
  return packFields("ARC", *this, ARC_FIELDS);
}

int OTHArc::unpack(const std::string& text)
{
  return unpackOverlaySet(text, "ARC", 5, *this, ARC_FIELDS);
}

}
