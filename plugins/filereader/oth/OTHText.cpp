/*
 * Maps the TEXT set of an overlay to and from its seven text fields, using one field table for
 * both directions.
 */
#include "plugins/filereader/oth/OTHText.h"

#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

// Fields 1 to 3 have defaults and may be empty, yet more must follow them because fields 4 to 6
// are required.
const FieldRule<OTHText> TEXT_FIELDS[] = {
  {&OTHText::field1, FieldRead::Optional, FieldEnd::MoreMustFollow},
  {&OTHText::field2, FieldRead::Optional, FieldEnd::MoreMustFollow},
  {&OTHText::field3, FieldRead::Optional, FieldEnd::MoreMustFollow},
  {&OTHText::field4, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHText::field5, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHText::field6, FieldRead::Required, FieldEnd::MayEnd},
  {&OTHText::field7, FieldRead::Optional, FieldEnd::Last},
};

}

std::string OTHText::packToString() const
{
  return packFields("TEXT", *this, TEXT_FIELDS);
}

int OTHText::unpack(const std::string& text)
{
  return unpackOverlaySet(text, "TEXT", 4, *this, TEXT_FIELDS);
}

}
