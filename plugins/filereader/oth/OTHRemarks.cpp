/*
 * Splits an RMKS line into a remark type and free text, joins them again, and picks the MMSI out
 * of an "AIS" remark.
 */
#include "plugins/filereader/oth/OTHRemarks.h"

#include "plugins/filereader/oth/OTHUtils.h"
#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

const size_t MAX_LINE_LENGTH = 64;
const size_t MMSI_LENGTH = 9;

}

int OTHRemarks::unpack(const std::string& text)
{
  if (text.empty() || text.size() > MAX_LINE_LENGTH)
    return 1;
  SetFields fields(text);
  if (!fields.opens("RMKS"))
    return 1;
  std::string type = fields.next();
  // An empty type leaves the earlier `remarkType` in place, whereas the text below is replaced
  // each time.
  if (!type.empty())
    remarkType = std::move(type);
  remarkText = fields.remainder();
  return 0;
}

std::string OTHRemarks::packToString() const
{
  std::string text = "RMKS/" + remarkType;
  if (!remarkText.empty())
    text += "/" + remarkText;
  return formatMessageForNetwork(text);
}

int OTHRemarks::getAisMmsi(std::string& mmsi) const
{
  if (remarkType.empty() || remarkText.empty() || remarkType != "AIS")
    return 1;
  // Only the part up to the first "/" counts: "123456789/CARGO" gives "123456789". Without a "/"
  // the whole trimmed text is taken.
  const std::string first = textBefore(trimmed(remarkText), '/');
  if (characterCount(first) != MMSI_LENGTH)
    return 1;
  mmsi = first;
  return 0;
}

}
