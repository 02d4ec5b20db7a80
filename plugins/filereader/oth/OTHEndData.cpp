/*
 * Converts the closing ENDAT set between text and its three members; a text with the right
 * identifier is accepted whatever its fields hold.
 */
#include "plugins/filereader/oth/OTHEndData.h"

#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

const FieldRule<OTHEndData> END_DATA_FIELDS[] = {
  {&OTHEndData::classification, FieldRead::Optional, FieldEnd::MayEnd},
  {&OTHEndData::endData2, FieldRead::Optional, FieldEnd::MayEnd},
  {&OTHEndData::endData3, FieldRead::Optional, FieldEnd::Last},
};

}

int OTHEndData::unpack(const std::string& text)
{
  if (text.empty())
    return 1;
  SetFields fields(text);
  if (fields.identifier() != "ENDAT")
    return 2;
  if (fields.atEnd())
    return 0;
  // No row is required, so the outcome of readFields does not change the return value.
  readFields(fields, *this, END_DATA_FIELDS, EndCheck::BeforeStoring);
  return 0;
}

std::string OTHEndData::packToString() const
{
  return packFields("ENDAT", *this, END_DATA_FIELDS);
}

}
