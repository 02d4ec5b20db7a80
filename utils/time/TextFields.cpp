/*
 * Copies text views into strings for the converters and quote removal that need them.
 */
#include "utils/time/TextFields.h"

#include <string>

#include "utils/text/RegularExpression.h"
#include "utils/text/StringConversion.h"

namespace UTILS
{

std::string_view withoutOpeningQuotes(std::string_view text)
{
  const size_t length = remove_quotes(std::string(text)).size();
  // Half the removed characters stood in front: 'abc' shrinks from 5 to 3, so the view starts at
  // 1.
  return text.substr((text.size() - length) / 2, length);
}

int32_t convertFieldToInt(std::string_view field)
{
  return stringConvertToInt(std::string(field));
}

double convertFieldToDouble(std::string_view field)
{
  return stringConvertToDouble(std::string(field));
}

}
