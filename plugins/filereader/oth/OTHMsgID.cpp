/*
 * Maps the MSGID set to and from its text through one field table, so reading and writing share
 * the same field order. The counter is kept apart from that text: setMonth may restart it but
 * leaves `msn` as it was, and `msn` follows the counter only when incrementMSN runs.
 */
#include "plugins/filereader/oth/OTHMsgID.h"

#include <ctime>
#include "core/time/Calendar.h"
#include "plugins/filereader/oth/OTHUtils.h"
#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

const FieldRule<OTHMsgID> MSGID_FIELDS[] = {
  {&OTHMsgID::command, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHMsgID::messageType, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHMsgID::msn, FieldRead::Required, FieldEnd::MoreMustFollow},
  {&OTHMsgID::month, FieldRead::Required, FieldEnd::MayEnd},
  {&OTHMsgID::optional1, FieldRead::Optional, FieldEnd::MayEnd},
  {&OTHMsgID::optional2, FieldRead::Optional, FieldEnd::MayEnd},
  {&OTHMsgID::optional3, FieldRead::Optional, FieldEnd::Last},
};

const int MAX_MSN = 9999;

}

int OTHMsgID::unpack(const std::string& text)
{
  if (text.empty())
    return 1;
  SetFields fields(text);
  if (!fields.opens("MSGID"))
    return 1;
  return readFields(fields, *this, MSGID_FIELDS, EndCheck::BeforeStoring) ? 0 : 1;
}

std::string OTHMsgID::packToString() const
{
  return packFields("MSGID", *this, MSGID_FIELDS);
}

void OTHMsgID::incrementMSN()
{
  // A counter of 41 becomes 42 and is written "0042". The wrap after 9999 keeps the number within
  // four digits.
  msnCounter = msnCounter >= 0 && msnCounter < MAX_MSN ? msnCounter + 1 : 1;
  msn = formatField(16, "%04d", msnCounter);
}

void OTHMsgID::setMonth(double seconds, int year)
{
  try
  {
    // A year before 1900 cannot be broken down.
    if (year < 1900)
    {
      month = "JAN";
      return;
    }
    // The breakdown counts years from 1900, so 2024 goes in as 124; an earlier year would wrap to
    // a huge unsigned value.
    const tm broken = kelCore::getTimeStruct(seconds, static_cast<unsigned int>(year - 1900));
    const std::string name = getMonth(broken.tm_mon);
    // On a new object `month` is empty and differs from every name, so the first successful call
    // also sets the counter to 1.
    if (name != month)
      msnCounter = 1;
    month = name;
  }
  catch (...)
  {
    month = "JAN";
  }
}

}
