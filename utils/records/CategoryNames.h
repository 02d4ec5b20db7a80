#pragma once

namespace UTILS
{
/// The category under which an entity records the format it was read from, and its values.
inline constexpr char DATA_FORMAT_CATEGORY_NAME[] = "Data Format";
inline constexpr char DATA_FORMAT_GPX_CATEGORY_VALUE[] = "GPX";
inline constexpr char DATA_FORMAT_OTG_CATEGORY_VALUE[] = "OTG";
inline constexpr char DATA_FORMAT_PET_CATEGORY_VALUE[] = "PET";
inline constexpr char DATA_FORMAT_PMRF_CSV_CATEGORY_VALUE[] = "PMRF CSV";
inline constexpr char DATA_FORMAT_SCORE_CSV_CATEGORY_VALUE[] = "SCORE CSV";
inline constexpr char DATA_FORMAT_TLE_CATEGORY_VALUE[] = "TLE";
inline constexpr char DATA_FORMAT_UNKNOWN_CSV_CATEGORY_VALUE[] = "UNKNOWN CSV";
inline constexpr char DATA_FORMAT_WAM_CATEGORY_VALUE[] = "WAM";
/// The category of an entity's data source.
inline constexpr char DATA_SOURCE_CATEGORY_NAME[] = "Data Source";
}
