/*
 * Translates platform type and FHN codes to and from text, using tables whose row position is the
 * code. Queries by time first fetch the category text in force, then search the matching table for
 * its code. Text that matches no category value yields the NONE code, which is distinct from the
 * platform type "Unknown" at code 0.
 */
#include "plugins/filereader/scenario/CategoryDataUD.h"

#include <iostream>
#include "utils/category/CategoryManager.h"
#include "core/text/StringUtils.h"

namespace
{

// Pairs two spellings of one type: the short word used by checkPlatType and getPlatType, and the
// category value used by the other lookups. Code 1 is "ship" in one and "Surface Ship" in the
// other.
struct PlatformTypeNames
{
  const char* word;
  const char* categoryValue;
};

/// Indexed by platform type code 0 to 13.
constexpr PlatformTypeNames PLATFORM_TYPES[] = {
  {"unknown", "Unknown"},
  {"ship", "Surface Ship"},
  {"submarine", "Submarine"},
  {"aircraft", "Aircraft"},
  {"satellite", "Satellite"},
  {"helicopter", "Helicopter"},
  {"missile", "Missile"},
  {"decoy", "Decoy"},
  {"buoy", "Buoy"},
  {"reference", "Reference Site"},
  {"vehicle", "Land Vehicle"},
  {"landsite", "Land Site"},
  {"torpedo", "Torpedo"},
  {"contact", "Contact"},
};
// Follows the table's length, here 14, so loops and range checks adapt to a row added at the end.
// Inserting a row elsewhere would shift the codes after it.
constexpr int TYPE_COUNT = sizeof(PLATFORM_TYPES) / sizeof(PLATFORM_TYPES[0]);

/// Indexed by FHN code 0 to 2.
constexpr const char* FHN_VALUES[] = {
  UTILS::AFFINITY_FRIENDLY_VALUE, UTILS::AFFINITY_HOSTILE_VALUE, UTILS::AFFINITY_NEUTRAL_VALUE};
constexpr int FHN_COUNT = sizeof(FHN_VALUES) / sizeof(FHN_VALUES[0]);

/// The text of the category's value in force at the time, or "" when there is none.
std::string valueInForce(const CategoryDataMap* data, double time, const CategoryManager* manager, const char* name)
{
  // The name must resolve to an id before the lookup by time can use it; the short-circuit keeps
  // that order and stops at a null manager.
  int categoryId = -1;
  int valueId = -1;
  if (!manager || !manager->getCategoryName(name, &categoryId) ||
    !GetCategoryValueAtGivenTime(time, data, categoryId, &valueId, nullptr))
    return "";
  return manager->getCategoryValueString(categoryId, valueId);
}

}

// An empty or unlisted word falls back to 0, the same code as "unknown": "ship" gives 1, "boat"
// gives 0.
int checkPlatType(const std::string& word)
{
  if (word.empty())
    return 0;
  for (int code = 0; code < TYPE_COUNT; ++code)
    if (kelCore::caseCompare(word, PLATFORM_TYPES[code].word) == 0)
      return code;
  return 0;
}

// Codes outside the table give "unknown" without a message, so 14 and -1 both read like code 0.
std::string getPlatType(int code)
{
  return code >= 1 && code < TYPE_COUNT ? PLATFORM_TYPES[code].word : PLATFORM_TYPES[0].word;
}

// PLATFORM_TYPE_NONE quietly gives an empty string; another code outside the table gives the same
// result but also reports an error.
std::string GetPlatTypeCatValueUD(int code)
{
  if (code >= 0 && code < TYPE_COUNT)
    return PLATFORM_TYPES[code].categoryValue;
  if (code != PLATFORM_TYPE_NONE)
    std::cerr << "ERROR:  Unrecognized platform type (" << code << ").\n";
  return "";
}

// The match is exact, including case: "Surface Ship" gives 1, "surface ship" gives
// PLATFORM_TYPE_NONE. An empty value skips the loop altogether.
int GetPlatTypeFromCatValueUD(const std::string& value)
{
  for (int code = 0; !value.empty() && code < TYPE_COUNT; ++code)
    if (value == PLATFORM_TYPES[code].categoryValue)
      return code;
  return PLATFORM_TYPE_NONE;
}

std::string GetFHNCategoryDataUD(int code)
{
  if (code >= 0 && code < FHN_COUNT)
    return FHN_VALUES[code];
  if (code != FHN_NONE)
    std::cerr << "ERROR:  Unrecognized FHN (" << code << ").\n";
  return "";
}

// A missing manager, an unknown category name and no value at that time all arrive here as empty
// text, and so end as PLATFORM_TYPE_NONE.
int GetPlatTypeUD(const CategoryDataMap* data, double time, const CategoryManager* manager)
{
  return GetPlatTypeFromCatValueUD(valueInForce(data, time, manager, PLATFORM_TYPE_CATEGORY_NAME));
}

int GetFHNUD(const CategoryDataMap* data, double time, const CategoryManager* manager)
{
  return GetFHNFromCatValueUD(valueInForce(data, time, manager, UTILS::AFFINITY_CATEGORY_NAME));
}

// Inverse of GetFHNCategoryDataUD for codes 0 to 2, again by exact match; empty or unlisted text
// gives FHN_NONE.
int GetFHNFromCatValueUD(const std::string& value)
{
  for (int code = 0; !value.empty() && code < FHN_COUNT; ++code)
    if (value == FHN_VALUES[code])
      return code;
  return FHN_NONE;
}
