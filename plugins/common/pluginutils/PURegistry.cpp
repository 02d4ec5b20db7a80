/*
 * Converts typed values to text and back around the host's string registry. Each typed save
 * formats its value and ends in the string overload of saveReg, which alone writes and drops empty
 * keys. Each load gets its text through stored() and parses it with a C conversion that reports no
 * error.
 */
#include "plugins/common/pluginutils/PURegistry.h"

#include <cstdio>
#include <cstdlib>
#include <locale>
#include <locale.h>
#include <sstream>
#include "pluginapi/PIRegistry.h"

namespace PURegistry
{

namespace
{

/// The registry's text under the key; empty for an empty key, which names no entry.
std::string stored(const std::string& key)
{
  return key.empty() ? std::string() : PIGUI::PIRegistry::getValue(key);
}

/// The "C" locale, so that doubles read with the decimal point '.' whatever the process locale.
locale_t cLocale()
{
  // Created on the first call and kept for the life of the process, so later calls share one
  // handle.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}

void saveReg(const std::string& key, const std::string& value)
{
  if (!key.empty())
    PIGUI::PIRegistry::setValue(key, value);
}

void saveReg(const std::string& key, const char* value)
{
  // The explicit std::string selects the string overload; a bare pointer would call this function
  // again without end.
  saveReg(key, std::string(value ? value : ""));
}

void saveReg(const std::string& key, bool value)
{
  saveReg(key, std::string(value ? "1" : "0"));
}

void saveReg(const std::string& key, int value)
{
  saveReg(key, std::to_string(value));
}

void saveReg(const std::string& key, double value)
{
  std::ostringstream text;
  // A new stream takes the global locale, which could write 0.5 as "0,5"; loading would stop at
  // the comma and give 0.
  text.imbue(std::locale::classic());
  text << value;
  saveReg(key, text.str());
}

void saveReg(const std::string& key, unsigned int value, bool hex)
{
  if (!hex)
  {
    saveReg(key, std::to_string(value));
    return;
  }
  // The "0x" form needs 11 characters with its terminator.
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08x", value);
  saveReg(key, std::string(text));
}

std::string loadReg(const std::string& defaultValue, const std::string& key)
{
  const std::string text = stored(key);
  return text.empty() ? defaultValue : text;
}

std::string loadReg(const char* defaultValue, const std::string& key)
{
  return loadReg(std::string(defaultValue ? defaultValue : ""), key);
}

bool loadReg(const bool& defaultValue, const std::string& key)
{
  const std::string text = stored(key);
  return text.empty() ? defaultValue : std::strtol(text.c_str(), nullptr, 10) != 0;
}

int loadReg(const int& defaultValue, const std::string& key)
{
  const std::string text = stored(key);
  return text.empty() ? defaultValue : static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

double loadReg(const double& defaultValue, const std::string& key)
{
  const std::string text = stored(key);
  return text.empty() ? defaultValue : strtod_l(text.c_str(), nullptr, cLocale());
}

int loadReg(const int& defaultValue, const std::string& key, int min, int max)
{
  const int value = loadReg(defaultValue, key);
  if (value < min)
    return min;
  return value > max ? max : value;
}

unsigned int loadReg(const unsigned int& defaultValue, const std::string& key, bool hex)
{
  const std::string text = stored(key);
  // The flag must match the one used to save: "0x000000ff" read in base 10 stops at the x and
  // gives 0, while "255" read in base 16 gives 597.
  return text.empty() ? defaultValue : static_cast<unsigned int>(std::strtoul(text.c_str(), nullptr, hex ? 16 : 10));
}

}
