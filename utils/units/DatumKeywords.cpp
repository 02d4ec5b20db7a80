/*
 * Translates vertical datum and magnetic variance keywords to the core codes and back. Both
 * readers share one table search, which reports through its result whether the word was known.
 */
#include "utils/units/DatumKeywords.h"

#include "core/text/StringUtils.h"

namespace UTILS
{

namespace
{

/// The value of the first word the text names (any letter case), or `fallback` with false.
template <typename Value, size_t N>
bool lookUp(const std::pair<const char*, Value> (&words)[N], const std::string& text, Value fallback, Value* value)
{
  // A null target gives false even for a known word, and nothing is written.
  if (!value)
    return false;
  for (const auto& word : words)
    if (kelCore::caseCompare(text, word.first) == 0)
    {
      *value = word.second;
      return true;
    }
  *value = fallback;
  // The target now holds the fallback, so only the result tells an unknown word from a real
  // "WGS84" or "TRUE".
  return false;
}

}

bool getVerticalDatum(kelCore::VerticalDatum* datum, const std::string& text)
{
  // Three words share one code, so "egm96" is written back as "MSL".
  static const std::pair<const char*, kelCore::VerticalDatum> WORDS[] = {{"WGS84", kelCore::VERTDATUM_WGS84},
    {"EGM", kelCore::VERTDATUM_MSL}, {"EGM96", kelCore::VERTDATUM_MSL}, {"MSL", kelCore::VERTDATUM_MSL},
    {"USER", kelCore::VERTDATUM_USER}};
  return lookUp(WORDS, text, kelCore::VERTDATUM_WGS84, datum);
}

std::string getVertDatumString(kelCore::VerticalDatum datum)
{
  return datum == kelCore::VERTDATUM_MSL ? "MSL" : datum == kelCore::VERTDATUM_USER ? "USER" : "WGS84";
}

bool getMagVar(kelCore::MagneticVariance* variance, const std::string& text)
{
  static const std::pair<const char*, kelCore::MagneticVariance> WORDS[] = {{"TRUE", kelCore::MAGVAR_TRUE},
    {"WMM", kelCore::MAGVAR_WMM}, {"USER", kelCore::MAGVAR_USER}};
  return lookUp(WORDS, text, kelCore::MAGVAR_TRUE, variance);
}

std::string getMagVarString(kelCore::MagneticVariance variance)
{
  // Any code other than WMM and USER is written as "TRUE", matching the reader's fallback.
  return variance == kelCore::MAGVAR_WMM ? "WMM" : variance == kelCore::MAGVAR_USER ? "USER" : "TRUE";
}

}
