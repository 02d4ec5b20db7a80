/*
 * Pins down the mapping between variable type codes, their names and their storage sizes. The
 * tables are indexed by the code itself, so the position of an entry matters. Codes 0 to 12 are
 * the known range, and -1 and 13 probe just outside it.
 */
#include <gtest/gtest.h>
#include <cstddef>
#include <string>
#include <vector>
#include "utils/records/VariableType.h"

namespace
{

TEST(VariableType, NamesEveryTypeAndReportsOthersAsUnknown)
{
  const char* const expected[] = {"UNKNOWN", "UINT8",   "INT8",    "UINT16",  "INT16",  "UINT32", "INT32",
                                  "UINT64",  "INT64",   "FLOAT32", "FLOAT64", "STRING", "BLOB"};
  for (int value = 0; value <= 12; ++value)
    EXPECT_EQ(std::string(expected[value]), UTILS::getVariableTypeString(UTILS::VariableType_t(value))) << value;
  EXPECT_EQ(std::string("Unknown Variable Type"), UTILS::getVariableTypeString(UTILS::VariableType_t(13)));
  EXPECT_EQ(std::string("Unknown Variable Type"), UTILS::getVariableTypeString(UTILS::VariableType_t(-1)));
}

TEST(VariableType, NameToTypeIsTheExactInverse)
{
  // Relies on the codes from VT_UINT8 to VT_BLOB being consecutive. VT_UNKNOWN is left out because
  // it is also the answer for a name that matches nothing.
  for (int value = UTILS::VT_UINT8; value <= UTILS::VT_BLOB; ++value)
    EXPECT_EQ(value, UTILS::getVariableType(UTILS::getVariableTypeString(UTILS::VariableType_t(value))));
  EXPECT_EQ(UTILS::VT_FLOAT32, UTILS::getVariableType("FLOAT32"));
  // Names must match exactly: another case, an empty string or a trailing space gives VT_UNKNOWN.
  EXPECT_EQ(UTILS::VT_UNKNOWN, UTILS::getVariableType("float32"));
  EXPECT_EQ(UTILS::VT_UNKNOWN, UTILS::getVariableType("UNKNOWN"));
  EXPECT_EQ(UTILS::VT_UNKNOWN, UTILS::getVariableType(""));
  EXPECT_EQ(UTILS::VT_UNKNOWN, UTILS::getVariableType("FLOAT32 "));
}

TEST(VariableType, FixedTypesHaveTheirSizeAndTheOthersNone)
{
  // A 0 marks a type without a fixed size, here UNKNOWN, STRING and BLOB. The second check derives
  // its answer from the same entry: code 10, FLOAT64, has 8 and so counts as fixed.
  const size_t sizes[] = {0, 1, 1, 2, 2, 4, 4, 8, 8, 4, 8, 0, 0};
  for (int value = 0; value <= 12; ++value)
  {
    const UTILS::VariableType_t type = UTILS::VariableType_t(value);
    EXPECT_EQ(sizes[value], UTILS::getSizeOf(type)) << value;
    EXPECT_EQ(sizes[value] != 0, UTILS::isFixedStorageType(type)) << value;
  }
  for (const int outside : {-1, 13})
  {
    EXPECT_EQ(0u, UTILS::getSizeOf(UTILS::VariableType_t(outside))) << outside;
    EXPECT_FALSE(UTILS::isFixedStorageType(UTILS::VariableType_t(outside))) << outside;
  }
}

TEST(VariableType, ListsOfTypesAreComparedInOrder)
{
  using Types = std::vector<UTILS::VariableType_t>;
  const Types fixed = {UTILS::VT_UINT8, UTILS::VT_FLOAT64, UTILS::VT_INT64};
  EXPECT_TRUE(UTILS::allFixedStorageTypes(fixed));
  // An empty list has no type that breaks the rule, so it passes.
  EXPECT_TRUE(UTILS::allFixedStorageTypes(Types()));
  EXPECT_FALSE(UTILS::allFixedStorageTypes({UTILS::VT_INT32, UTILS::VT_STRING}));
  EXPECT_FALSE(UTILS::allFixedStorageTypes({UTILS::VT_BLOB}));
  EXPECT_FALSE(UTILS::allFixedStorageTypes({UTILS::VT_UNKNOWN}));

  EXPECT_TRUE(UTILS::storageTypesTheSame(fixed, fixed));
  EXPECT_TRUE(UTILS::storageTypesTheSame(Types(), Types()));
  // The same types in another order differ, and so does a shorter list that matches as far as it
  // goes.
  EXPECT_FALSE(UTILS::storageTypesTheSame(fixed, {UTILS::VT_UINT8, UTILS::VT_INT64, UTILS::VT_FLOAT64}));
  EXPECT_FALSE(UTILS::storageTypesTheSame(fixed, {UTILS::VT_UINT8, UTILS::VT_FLOAT64}));
  EXPECT_FALSE(UTILS::storageTypesTheSame(Types(), {UTILS::VT_UINT8}));
}

}
