#pragma once

#include <cstdint>
#include <string>

// The message sources of the range's unified message format, their texts and category texts, the
// mapping from the older message-format numbers, the conversion of a CSV tracking-source word, and
// the packing of a source and a 32-bit number into the 64-bit original id of a scenario-model
// entity (source in bits 63 to 32, number in bits 31 to 0). Free functions without state; none fails.

namespace SCORE
{

/// A message source of the unified format; values 24 to 9992 have no text.
enum UmfMessageSource : int32_t
{
  UMF_LTS = 0,
  UMF_ETR = 1,
  UMF_IFF = 2,
  UMF_AIS = 3,
  UMF_PTA = 4,
  UMF_UWA = 5,
  UMF_UWB = 6,
  UMF_PMS = 7,
  UMF_SON = 8,
  UMF_SGPS = 9,
  UMF_SAT = 10,
  UMF_PCCU = 11,
  UMF_SNTC = 12,
  UMF_UAS = 13,
  UMF_LINK = 14,
  UMF_GTS = 15,
  UMF_CPOI = 16,
  UMF_RBI = 17,
  UMF_TCTS = 18,
  UMF_LATR_THREAT = 19,
  UMF_TCTS_THREAT = 20,
  UMF_TENA = 21,
  UMF_TENA_THREAT = 22,
  UMF_JBUS = 23,
  UMF_136_LDTS_DATA = 9993,
  UMF_136_UCS_MSG = 9994,
  UMF_136_DB_SERVER = 9995,
  UMF_136_XML_CATEGORY_DATA = 9996,
  UMF_136_XML_EVENT = 9997,
  UMF_136_XML_LEGEND = 9998,
  UMF_UNKNOWN = 9999
};

/// A message-format number of the older range message set.
enum LegacyMessageFormat : uint32_t
{
  LEGACY_ETR_8 = 8,
  LEGACY_UWA = 21,
  LEGACY_UWB = 22,
  LEGACY_PTA = 77,
  LEGACY_PMS = 80,
  LEGACY_ETR_90 = 90,
  LEGACY_IFF_119 = 119,
  LEGACY_IFF_129 = 129,
  LEGACY_IFF_139 = 139,
  LEGACY_SON = 149,
  LEGACY_AIS = 177,
  LEGACY_LTS = 401,
  LEGACY_ETR_402 = 402,
  LEGACY_PCCU = 403,
  LEGACY_CPOI = 501,
  LEGACY_RBI = 502,
  LEGACY_LEGEND = 998,
  LEGACY_EVENT = 999,
  LEGACY_SGPS = 100009,
  LEGACY_SAT = 100010,
  LEGACY_SNTC = 100012,
  LEGACY_UAS = 100013,
  LEGACY_LINK = 100014,
  LEGACY_GTS = 100015
};

inline constexpr char UMF_LTS_STR[] = "LTS";
inline constexpr char UMF_ETR_STR[] = "ETR";
inline constexpr char UMF_IFF_STR[] = "IFF";
inline constexpr char UMF_AIS_STR[] = "AIS";
inline constexpr char UMF_PTA_STR[] = "PTA";
inline constexpr char UMF_UWA_STR[] = "UWA";
inline constexpr char UMF_UWB_STR[] = "UWB";
inline constexpr char UMF_PMS_STR[] = "PMS";
inline constexpr char UMF_SON_STR[] = "SON";
inline constexpr char UMF_SGPS_STR[] = "SGPS";
inline constexpr char UMF_SAT_STR[] = "SAT";
inline constexpr char UMF_PCCU_STR[] = "PCCU";
inline constexpr char UMF_SNTC_STR[] = "SNTC";
inline constexpr char UMF_UAS_STR[] = "UAS";
inline constexpr char UMF_LINK_STR[] = "LINK";
inline constexpr char UMF_LINK_STR_CAT[] = "LINK16";
inline constexpr char UMF_GTS_STR[] = "GTS";
inline constexpr char UMF_CPOI_STR[] = "CPOI";
inline constexpr char UMF_RBI_STR[] = "RBI";
inline constexpr char UMF_TCTS_STR[] = "TCTS";
inline constexpr char UMF_LATR_THREAT_STR[] = "LATH";
inline constexpr char UMF_LATR_THREAT_STR_CAT[] = "LTS_THREAT";
inline constexpr char UMF_TCTS_THREAT_STR[] = "TCTH";
inline constexpr char UMF_TCTS_THREAT_STR_CAT[] = "TCTS_THREAT";
inline constexpr char UMF_TENA_STR[] = "TENA";
inline constexpr char UMF_TENA_THREAT_STR[] = "TETH";
inline constexpr char UMF_TENA_THREAT_STR_CAT[] = "TENA_THREAT";
inline constexpr char UMF_JBUS_STR[] = "JBUS";
inline constexpr char UMF_136_LDTS_DATA_STR[] = "LDTS";
inline constexpr char UMF_136_UCS_MSG_STR[] = "UCS/DSLM";
inline constexpr char UMF_136_DB_SERVER_STR[] = "DB";
inline constexpr char UMF_136_XML_CATEGORY_DATA_STR[] = "CAT";
inline constexpr char UMF_136_XML_EVENT_STR[] = "EVT";
inline constexpr char UMF_136_XML_LEGEND_STR[] = "LEG";
inline constexpr char UMF_UNKNOWN_STR[] = "UNK";

/// Element names of a category-data message.
inline constexpr char MSG_136_CATEGORYDATA_XML_MAIN[] = "categoryDataItems";
inline constexpr char MSG_136_CATEGORYDATA_XML_DATA_BLOCK[] = "cd";
inline constexpr char MSG_136_CATEGORYDATA_XML_SRC[] = "src";
inline constexpr char MSG_136_CATEGORYDATA_XML_ID[] = "id";
inline constexpr char MSG_136_CATEGORYDATA_XML_NAME[] = "n";
inline constexpr char MSG_136_CATEGORYDATA_XML_VALUE[] = "v";
/// Category names and values of unified-format data.
inline constexpr char UMF_DATA_CD_FORMAT[] = "Data Format";
inline constexpr char UMF_CD_VALUE[] = "UMF";
inline constexpr char UMF_DATA_CD_CATEGORY[] = "Category";
inline constexpr char UMF_TSPI_CD_VALUE[] = "Unified TSPI";
inline constexpr char UMF_EW_CD_VALUE[] = "Unified EW";

/// The original id of a source and a number: the source in the high, the number in the low 32 bits.
uint64_t toOriginalID(UmfMessageSource source, uint32_t number);
/// Splits an original id; each half is written only when its pointer is not null.
void fromOriginalID(const uint64_t& originalId, UmfMessageSource* source, uint32_t* number);
/// The source of a tracking-source word, compared whole and ignoring case; UMF_UNKNOWN when none matches.
UmfMessageSource convertScoreTrackingSource(const std::string& word);
/// The source of an older message-format number; UMF_UNKNOWN for a number not in the table.
UmfMessageSource toUmf(LegacyMessageFormat format);
/// As toUmf of the format, for a plain number.
UmfMessageSource toUmf(uint32_t format);
/// The source's text, or "SRC" and the value for a value without text.
std::string toString(UmfMessageSource source);
/// The source's category text: its text, except for the link and threat sources.
std::string toCategoryString(UmfMessageSource source);
/// The text of a fixed-width field: the first `length` bytes of the buffer up to the first NUL
/// (empty for a null buffer, a leading NUL or a length of 0). Reads `length` bytes of the buffer.
void convertCharToString(const char* buffer, uint64_t length, std::string& text);

}
