#include <gtest/gtest.h>
#include <string>
#include "utils/VariableType.h"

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
  for (int value = UTILS::VT_UINT8; value <= UTILS::VT_BLOB; ++value)
    EXPECT_EQ(value, UTILS::getVariableType(UTILS::getVariableTypeString(UTILS::VariableType_t(value))));
  EXPECT_EQ(UTILS::VT_FLOAT32, UTILS::getVariableType("FLOAT32"));
  EXPECT_EQ(UTILS::VT_UNKNOWN, UTILS::getVariableType("float32"));
  EXPECT_EQ(UTILS::VT_UNKNOWN, UTILS::getVariableType("UNKNOWN"));
  EXPECT_EQ(UTILS::VT_UNKNOWN, UTILS::getVariableType(""));
  EXPECT_EQ(UTILS::VT_UNKNOWN, UTILS::getVariableType("FLOAT32 "));
}

}
