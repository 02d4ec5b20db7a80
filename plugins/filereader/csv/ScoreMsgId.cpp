/*
 * Translates between message sources and their other forms: texts, category texts, words of a CSV
 * line, older format numbers and packed 64-bit ids. Two constant tables drive the translations,
 * one for the texts and words, one for the older numbers, and both are searched from the top until
 * the first match. A lookup that finds nothing ends in UMF_UNKNOWN or a text made from the number,
 * so callers need no error path.
 */
#include "plugins/filereader/csv/ScoreMsgId.h"

#include <cstring>
#include <vector>
#include "core/text/StringUtils.h"

namespace SCORE
{

namespace
{

/// One message source with a text: its category text and whether a tracking-source word may
/// name it, by its own text or by one of the further words.
struct SourceEntry
{
  UmfMessageSource source;
  const char* text;
  const char* category;
  // False for the sources numbered from 9993 up: they have a text to print, but a word such as
  // "LEG" does not select them.
  bool accepted;
  std::vector<const char*> furtherWords;
};

const std::vector<SourceEntry>& sourceTable()
{
  // Built on the first call and kept until the program ends, so the entry pointers findEntry
  // returns stay valid.
  static const std::vector<SourceEntry> table = {
    {UMF_LTS, UMF_LTS_STR, UMF_LTS_STR, true, {"LATR"}},
    {UMF_ETR, UMF_ETR_STR, UMF_ETR_STR, true, {"NCT", "NCTS-ETR"}},
    {UMF_IFF, UMF_IFF_STR, UMF_IFF_STR, true, {"RER2", "RER", "PTB"}},
    {UMF_AIS, UMF_AIS_STR, UMF_AIS_STR, true, {}},
    {UMF_PTA, UMF_PTA_STR, UMF_PTA_STR, true, {}},
    {UMF_UWA, UMF_UWA_STR, UMF_UWA_STR, true, {}},
    {UMF_UWB, UMF_UWB_STR, UMF_UWB_STR, true, {}},
    {UMF_PMS, UMF_PMS_STR, UMF_PMS_STR, true, {}},
    {UMF_SON, UMF_SON_STR, UMF_SON_STR, true, {"STS"}},
    {UMF_SGPS, UMF_SGPS_STR, UMF_SGPS_STR, true, {}},
    {UMF_SAT, UMF_SAT_STR, UMF_SAT_STR, true, {}},
    {UMF_PCCU, UMF_PCCU_STR, UMF_PCCU_STR, true, {"PCC"}},
    {UMF_SNTC, UMF_SNTC_STR, UMF_SNTC_STR, true, {}},
    {UMF_UAS, UMF_UAS_STR, UMF_UAS_STR, true, {}},
    {UMF_LINK, UMF_LINK_STR, UMF_LINK_STR_CAT, true, {}},
    {UMF_GTS, UMF_GTS_STR, UMF_GTS_STR, true, {}},
    {UMF_CPOI, UMF_CPOI_STR, UMF_CPOI_STR, true, {}},
    {UMF_RBI, UMF_RBI_STR, UMF_RBI_STR, true, {"EWAB"}},
    {UMF_TCTS, UMF_TCTS_STR, UMF_TCTS_STR, true, {}},
    {UMF_LATR_THREAT, UMF_LATR_THREAT_STR, UMF_LATR_THREAT_STR_CAT, true, {}},
    {UMF_TCTS_THREAT, UMF_TCTS_THREAT_STR, UMF_TCTS_THREAT_STR_CAT, true, {}},
    {UMF_TENA, UMF_TENA_STR, UMF_TENA_STR, true, {}},
    {UMF_TENA_THREAT, UMF_TENA_THREAT_STR, UMF_TENA_THREAT_STR_CAT, true, {}},
    {UMF_JBUS, UMF_JBUS_STR, UMF_JBUS_STR, true, {}},
    {UMF_136_LDTS_DATA, UMF_136_LDTS_DATA_STR, UMF_136_LDTS_DATA_STR, false, {}},
    {UMF_136_UCS_MSG, UMF_136_UCS_MSG_STR, UMF_136_UCS_MSG_STR, false, {}},
    {UMF_136_DB_SERVER, UMF_136_DB_SERVER_STR, UMF_136_DB_SERVER_STR, false, {}},
    {UMF_136_XML_CATEGORY_DATA, UMF_136_XML_CATEGORY_DATA_STR, UMF_136_XML_CATEGORY_DATA_STR, false, {}},
    {UMF_136_XML_EVENT, UMF_136_XML_EVENT_STR, UMF_136_XML_EVENT_STR, false, {}},
    {UMF_136_XML_LEGEND, UMF_136_XML_LEGEND_STR, UMF_136_XML_LEGEND_STR, false, {}},
    {UMF_UNKNOWN, UMF_UNKNOWN_STR, UMF_UNKNOWN_STR, false, {}},
  };
  return table;
}

// Gives null for a value without a row, such as 24; both text functions rely on that to choose
// their fallback.
const SourceEntry* findEntry(UmfMessageSource source)
{
  for (const SourceEntry& entry : sourceTable())
  {
    if (entry.source == source)
      return &entry;
  }
  return nullptr;
}

// One older format number and the source it stands for.
struct LegacyEntry
{
  uint32_t format;
  UmfMessageSource source;
};

// Several numbers may share a source (8, 90 and 402 all give UMF_ETR), so the mapping cannot be
// turned back into a number.
constexpr LegacyEntry LEGACY_TABLE[] = {
  {LEGACY_ETR_8, UMF_ETR}, {LEGACY_UWA, UMF_UWA}, {LEGACY_UWB, UMF_UWB}, {LEGACY_PTA, UMF_PTA},
  {LEGACY_PMS, UMF_PMS}, {LEGACY_ETR_90, UMF_ETR}, {LEGACY_IFF_119, UMF_IFF}, {LEGACY_IFF_129, UMF_IFF},
  {LEGACY_IFF_139, UMF_IFF}, {LEGACY_SON, UMF_SON}, {LEGACY_AIS, UMF_AIS}, {LEGACY_LTS, UMF_LTS},
  {LEGACY_ETR_402, UMF_ETR}, {LEGACY_PCCU, UMF_PCCU}, {LEGACY_CPOI, UMF_CPOI}, {LEGACY_RBI, UMF_RBI},
  {LEGACY_LEGEND, UMF_136_XML_LEGEND}, {LEGACY_EVENT, UMF_136_XML_EVENT}, {LEGACY_SGPS, UMF_SGPS},
  {LEGACY_SAT, UMF_SAT}, {LEGACY_SNTC, UMF_SNTC}, {LEGACY_UAS, UMF_UAS}, {LEGACY_LINK, UMF_LINK},
  {LEGACY_GTS, UMF_GTS},
};

}

uint64_t toOriginalID(UmfMessageSource source, uint32_t number)
{
  // The source passes through 32 unsigned bits before widening, so a negative value could not
  // spread its sign over the upper half. UMF_IFF (2) with number 5 gives 2 * 4294967296 + 5 =
  // 8589934597.
  return (static_cast<uint64_t>(static_cast<uint32_t>(source)) << 32) | number;
}

void fromOriginalID(const uint64_t& originalId, UmfMessageSource* source, uint32_t* number)
{
  if (source)
    *source = static_cast<UmfMessageSource>(static_cast<uint32_t>(originalId >> 32));
  if (number)
    *number = static_cast<uint32_t>(originalId & 0xffffffffu);
}

UmfMessageSource convertScoreTrackingSource(const std::string& word)
{
  // The comparison ends at the first NUL byte, as for a C string.
  const std::string_view name(word.c_str(), std::strlen(word.c_str()));
  for (const SourceEntry& entry : sourceTable())
  {
    if (!entry.accepted)
      continue;
    // Compares with the text, not the category text: "link" finds UMF_LINK, while "LINK16" matches
    // nothing.
    if (kelCore::caseCompare(name, entry.text) == 0)
      return entry.source;
    for (const char* further : entry.furtherWords)
    {
      if (kelCore::caseCompare(name, further) == 0)
        return entry.source;
    }
  }
  return UMF_UNKNOWN;
}

UmfMessageSource toUmf(LegacyMessageFormat format)
{
  // The cast selects the overload for plain numbers; without it this function would call itself
  // endlessly.
  return toUmf(static_cast<uint32_t>(format));
}

UmfMessageSource toUmf(uint32_t format)
{
  for (const LegacyEntry& entry : LEGACY_TABLE)
  {
    if (entry.format == format)
      return entry.source;
  }
  return UMF_UNKNOWN;
}

std::string toString(UmfMessageSource source)
{
  if (const SourceEntry* entry = findEntry(source))
    return entry->text;
  // Value 24, for example, becomes "SRC24".
  return "SRC" + std::to_string(static_cast<int32_t>(source));
}

std::string toCategoryString(UmfMessageSource source)
{
  if (const SourceEntry* entry = findEntry(source))
    return entry->category;
  // Reached only for a value without a row, so toString also finds none and supplies the "SRC"
  // form.
  return toString(source);
}

void convertCharToString(const char* buffer, uint64_t length, std::string& text)
{
  if (!buffer || buffer[0] == '\0' || length == 0)
  {
    text.clear();
    return;
  }
  // The extra zero byte ends the text when the field is filled to its last byte: "SGPS" in a field
  // of length 4 has no NUL of its own.
  std::vector<char> scratch(length + 1, '\0');
  // Copies the whole field, including bytes behind an early NUL, so the buffer must be readable
  // for the full length.
  std::memcpy(scratch.data(), buffer, length);
  // Assigning from a char pointer stops at the first NUL, which drops the padding.
  text = scratch.data();
}

}
