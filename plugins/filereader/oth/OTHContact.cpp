/*
 * Converts a CTC set between text and its twenty text members, with one table giving the field
 * order and rules to both directions. Reading checks for empty text, then the identifier, then
 * goes row by row.
 */
#include "plugins/filereader/oth/OTHContact.h"

#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

const FieldRule<OTHContact> CONTACT_FIELDS[] = {
  {&OTHContact::contactId, REQUIRED, MORE}, {&OTHContact::callSign, REQUIRED, MORE},
  {&OTHContact::field3, OPTIONAL, MORE}, {&OTHContact::contactType, OPTIONAL, MORE},
  {&OTHContact::field5, OPTIONAL, MORE}, {&OTHContact::field6, OPTIONAL, MORE},
  {&OTHContact::field7, OPTIONAL, MORE}, {&OTHContact::sconum, OPTIONAL, MORE},
  {&OTHContact::field9, OPTIONAL, MORE}, {&OTHContact::field10, OPTIONAL, MORE},
  {&OTHContact::forceCode, REQUIRED, MAY_END}, {&OTHContact::field12, OPTIONAL, MAY_END},
  {&OTHContact::trackType, OPTIONAL, MAY_END}, {&OTHContact::field14, OPTIONAL, MAY_END},
  {&OTHContact::field15, OPTIONAL, MAY_END}, {&OTHContact::field16, OPTIONAL, MAY_END},
  {&OTHContact::field17, OPTIONAL, MAY_END}, {&OTHContact::field18, OPTIONAL, MAY_END},
  {&OTHContact::field19, OPTIONAL, MAY_END}, {&OTHContact::field20, OPTIONAL, FieldEnd::Last},
};

}

int OTHContact::unpack(const std::string& text)
{
  if (text.empty())
    return 1;
  SetFields fields(text);
  if (!fields.opens("CTC"))
    return 1;
  // Rows are stored as they are read, so a refusal at field 11 leaves what fields 1 to 10 gave in
  // place; rely on the members only after a 0.
  return readFields(fields, *this, CONTACT_FIELDS, EndCheck::BeforeStoring) ? 0 : 1;
}

std::string OTHContact::packToString() const
{
  return packFields("CTC", *this, CONTACT_FIELDS);
}

}
