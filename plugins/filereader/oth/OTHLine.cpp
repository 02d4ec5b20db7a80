/*
 * Converts a LINE set between its slash-separated text and the stored fields. Both directions
 * depend on the number read from the point count: unpack demands that many pairs, and packToString
 * writes at most that many. The two point vectors run in parallel, one entry each per point.
 */
#include "plugins/filereader/oth/OTHLine.h"

#include <algorithm>
#include "plugins/filereader/oth/OTHUtils.h"
#include "plugins/filereader/oth/SetFields.h"

namespace OthLib
{

namespace
{

const size_t MINIMUM_TOKENS = 4;

/// Stores a non-empty field.
void takeOptional(SetFields& fields, std::string& member)
{
  std::string field = fields.next();
  // An empty field leaves the member as it was, so a new line keeps its default "0" or "A".
  if (!field.empty())
    member = std::move(field);
}

}

std::string OTHLine::packToString() const
{
  std::string text = "LINE/" + pointCount + "/" + field2 + "/" + field3 + "/";
  const int count = pointCountValue_();
  // A count of 3 with two pairs held writes two; zero or a negative count writes none.
  const size_t points =
    count > 0 ? std::min({static_cast<size_t>(count), pointFirstFields.size(), pointSecondFields.size()}) : 0;
  for (size_t i = 0; i < points; ++i)
    text += pointFirstFields[i] + "/" + pointSecondFields[i] + "/";
  return formatMessageForNetwork(text + field4 + "/" + field5);
}

int OTHLine::unpack(const std::string& text)
{
  if (text.empty() || tokenCount(text) < MINIMUM_TOKENS)
    return 1;
  SetFields fields(text);
  if (!fields.opens("LINE"))
    return 1;

  std::string count = fields.next();
  if (count.empty())
    return 1;
  pointCount = std::move(count);
  if (!fields.atEnd())
    takeOptional(fields, field2);
  if (!fields.atEnd())
    takeOptional(fields, field3);

  const int points = pointCountValue_();
  if (points > 0 && fields.atEnd())
    return 1;
  for (int i = 0; i < points; ++i)
  {
    std::string first = fields.next();
    if (fields.atEnd() || first.empty())
      return 1;
    pointFirstFields.push_back(std::move(first));
    std::string second = fields.next();
    if (second.empty())
      return 1;
    pointSecondFields.push_back(std::move(second));
    // Text may run out only after the last pair: with a count of 2, "a/b" alone is refused, though
    // that pair is already stored.
    if (i + 1 < points && fields.atEnd())
      return 1;
  }

  if (fields.atEnd())
    return 0;
  takeOptional(fields, field4);
  if (fields.atEnd())
    return 0;
  takeOptional(fields, field5);
  return 0;
}

int OTHLine::pointCountValue_() const
{
  return readInteger(pointCount);
}

}
