/*
 * Splits and reads command values and words the warnings for refused ones.
 */
#include "app/genericdata/GenericDataValues.h"
#include "pluginapi/GenericDataKeys.h"
#include "kelNotify/Notify.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"

namespace Orvane::Plugin {

std::vector<std::string> splitFields(const std::string& text, const char* separators, bool skipEmpty)
{
  std::vector<std::string> fields;
  kelCore::stringTokenizer(fields, text, separators, true, skipEmpty);
  return fields;
}

bool parseFontField(const std::string& field, std::string& font, uint32_t& size)
{
  // "Arial 14" sets both outputs, "Arial x" is refused before either changes, and "DejaVu Sans 14"
  // has three words, so the font becomes "DejaVu" and the size stays.
  const std::vector<std::string> words = splitFields(field, " ", true);
  if (words.size() == 2)
  {
    uint32_t value = 0;
    if (!kelCore::isValidNumber(words[1], value, true))
      return false;
    size = value;
  }
  if (!words.empty())
    font = words[0];
  return true;
}

void warnOfValue(const std::string& command, const std::string& value, const char* suffix)
{
  // Checking the level first avoids putting the message together when warnings are off.
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << GENERIC_DATA_COMMAND_PREFIX << command << " " << value << suffix
                                              << "\n";
}

}
