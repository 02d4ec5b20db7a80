#pragma once

#include <string>
#include "utils/category/CategoryData.h"

class CategoryManager;

namespace UTILS
{
/// The category under which an entity's friend, hostile or neutral standing is kept, and its values.
inline constexpr char AFFINITY_CATEGORY_NAME[] = "Affinity";
inline constexpr char AFFINITY_FRIENDLY_VALUE[] = "Friendly";
inline constexpr char AFFINITY_HOSTILE_VALUE[] = "Hostile";
inline constexpr char AFFINITY_NEUTRAL_VALUE[] = "Neutral";
}

// A platform's kind and its friend/hostile/neutral standing (FHN) as small codes, and their
// conversions to the words of the ASI "PlatformType" keyword and to the category values under
// "Platform Type" and "Affinity".
//
// Platform types: 0 unknown, 1 ship, 2 submarine, 3 aircraft, 4 satellite, 5 helicopter,
// 6 missile, 7 decoy, 8 buoy, 9 reference, 10 vehicle, 11 landsite, 12 torpedo, 13 contact,
// 14 none (no type in the category data). FHN: 0 friendly, 1 hostile, 2 neutral, 4 none.

/// The category under which a platform's type is kept.
inline constexpr char PLATFORM_TYPE_CATEGORY_NAME[] = "Platform Type";
/// The platform type code that stands for no type found in the category data.
inline constexpr int PLATFORM_TYPE_NONE = 14;
/// The FHN code that stands for no standing found in the category data.
inline constexpr int FHN_NONE = 4;

/// The code of a keyword word in any letter case; 0 for an empty or unknown word.
int checkPlatType(const std::string& word);
/// The keyword word of a code; "unknown" for 0 and every code outside 1 to 13.
std::string getPlatType(int code);
/// The category value of a code; empty for 14, and, with a message on the standard error
/// stream, for every code outside 0 to 14.
std::string GetPlatTypeCatValueUD(int code);
/// The code of a category value, compared exactly; 14 for an empty or unknown text.
int GetPlatTypeFromCatValueUD(const std::string& value);
/// The category value of an FHN code; empty for 4, and, with a message on the standard error
/// stream, for every code other than 0, 1, 2 and 4.
std::string GetFHNCategoryDataUD(int code);
/// The FHN code of a category value, compared exactly; 4 for an empty or unknown text.
int GetFHNFromCatValueUD(const std::string& value);
/// The platform type in force at the time in an entity's category data; 14 without manager,
/// "Platform Type" category or value at that time.
int GetPlatTypeUD(const CategoryDataMap* data, double time, const CategoryManager* manager);
/// The FHN standing in force at the time in an entity's category data; 4 when none is found.
int GetFHNUD(const CategoryDataMap* data, double time, const CategoryManager* manager);
