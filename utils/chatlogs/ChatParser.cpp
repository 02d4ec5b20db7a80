/*
 * Turns one log line into fields, taking quotes off each field only after the split at commas.
 */
#include "core/text/StringUtils.h"
#include "utils/chatlogs/ChatParser.h"
#include "utils/text/RegularExpression.h"

namespace ChatParserLib {

std::vector<std::string> chatFields(const std::string& line)
{
  std::vector<std::string> fields;
  kelCore::stringTokenizer(fields, line, ",", true, true);
  UTILS::remove_quotes(&fields);
  return fields;
}

}
