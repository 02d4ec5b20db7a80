/*
 * Checks what plug-in request records contain right after construction, how two plain int structs
 * lie in memory, and how the parameter maps are counted. One typed body runs over the list of
 * record types and hands each record's options block to a shared helper, which the test of the
 * global default block uses too. The layout checks are compile-time assertions, so a reordered or
 * added member stops the build instead of failing a run.
 */
#include <cstddef>
#include <gtest/gtest.h>
#include <type_traits>
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/PIFunctionParams.h"
#include "pluginapi/PIGUIFunctionWrapper.h"
#include "pluginapi/PIMouseEvent.h"
#include "pluginapi/PIVisualOptions.h"

namespace
{

// Both arrays list the members in the same order, and that order gives the number in the failure
// text: "member 2" is padLeft, expected to be 2. The comparisons are non-fatal, so one run reports
// each member that differs.
void expectDefaultOptions(const PI_VISUAL_OPTIONS& options)
{
  const int values[] = {options.width,     options.height,    options.padLeft,
                        options.padRight,  options.padTop,    options.padBottom,
                        options.horzSpacing, options.vertSpacing, options.flags};
  const int expected[] = {0, 0, 2, 2, 2, 2, 2, 2, 0};
  for (size_t i = 0; i < 9; ++i)
    EXPECT_EQ(expected[i], values[i]) << "member " << i;
}

template <typename Record>
class FreshRecord : public ::testing::Test
{
};

using RecordTypes =
  ::testing::Types<PI_DATA_CATCHALL, PI_DATA_POINTER_AND_OPTS, PI_DATA_POINTER_AND_BOOL, PI_DATA_POINTER_AND_INT,
                   PI_DATA_POINTER_AND_DOUBLE, PI_DATA_POINTER_AND_FUNCTION, PI_DATA_POINTER_AND_POINTER,
                   PI_DATA_POINTER_AND_STRING, PI_DATA_POINTER_INT_AND_BOOL, PI_DATA_POINTER_INT_AND_FUNCTION,
                   PI_DATA_POINTER_INT_AND_STRING, PI_DATA_POINTER_POINTER_AND_INT,
                   PI_DATA_POINTER_STRING_AND_FUNCTION, PI_DATA_POINTER_STRING_AND_STRING, PI_REGISTER_HANDLER_DATA,
                   DOVeri::PI_DATA_STRUCT>;
TYPED_TEST_SUITE(FreshRecord, RecordTypes);

TYPED_TEST(FreshRecord, OwnsAnOptionsBlockWithTheDefaultsAndCannotBeCopied)
{
  TypeParam record;
  // Fatal on purpose: the next line dereferences the pointer.
  ASSERT_NE(nullptr, record.options);
  expectDefaultOptions(*record.options);
  // The second record exists while the first is still alive, so different addresses show that the
  // two do not share one options block.
  TypeParam other;
  EXPECT_NE(record.options, other.options);
  EXPECT_FALSE(std::is_copy_constructible_v<TypeParam>);
  EXPECT_FALSE(std::is_copy_assignable_v<TypeParam>);
}

TEST(PIVisualOptions, IsNineIntsInTheirOrderAndTheDefaultBlockHoldsTheDefaults)
{
  // offsetof is guaranteed only for standard-layout types, so this comes before the offset checks.
  // With a 4-byte int, padLeft is at byte 8, flags at byte 32 and the size is 36, which leaves no
  // room for padding or a tenth member.
  static_assert(std::is_standard_layout_v<PI_VISUAL_OPTIONS>);
  static_assert(sizeof(PI_VISUAL_OPTIONS) == 9 * sizeof(int));
  static_assert(offsetof(PI_VISUAL_OPTIONS, padLeft) == 2 * sizeof(int));
  static_assert(offsetof(PI_VISUAL_OPTIONS, padRight) == 3 * sizeof(int));
  static_assert(offsetof(PI_VISUAL_OPTIONS, padTop) == 4 * sizeof(int));
  static_assert(offsetof(PI_VISUAL_OPTIONS, flags) == 8 * sizeof(int));
  expectDefaultOptions(g_DefaultOpts);
}

TEST(PIMouseEvent, IsEightIntsInTheirOrder)
{
  // With three offsets and the total size fixed, mainWindow_x starts at byte 8, code at 20 and
  // click_count at 28 of 32 bytes.
  static_assert(sizeof(PIGUI::PIMouseEvent) == 8 * sizeof(int32_t));
  static_assert(offsetof(PIGUI::PIMouseEvent, mainWindow_x) == 2 * sizeof(int32_t));
  static_assert(offsetof(PIGUI::PIMouseEvent, code) == 5 * sizeof(int32_t));
  static_assert(offsetof(PIGUI::PIMouseEvent, click_count) == 7 * sizeof(int32_t));
}

TEST(PIDataStruct, StartsWithNoIdsUnsetCoordinatesAndZeros)
{
  const DOVeri::PI_DATA_STRUCT record;
  EXPECT_EQ(0u, record.id);
  EXPECT_EQ(0u, record.id2);
  EXPECT_EQ("", record.text);
  // The unset marker is a whole number that a double holds exactly, so plain equality is enough.
  // The time member below starts at 0.0 instead of the marker.
  EXPECT_EQ(-999999999.0, record.value1);
  EXPECT_EQ(-999999999.0, record.value2);
  EXPECT_EQ(-999999999.0, record.value3);
  EXPECT_EQ(nullptr, record.pointer1);
  EXPECT_EQ(nullptr, record.pointer2);
  EXPECT_EQ(0, record.int1);
  EXPECT_EQ(0, record.int2);
  EXPECT_EQ(0.0, record.time);
  EXPECT_EQ(0, record.objectType);
}

TEST(PIDataRecords, StartEmptyWithNullPointersAndZeros)
{
  const PI_DATA_CATCHALL catchAll;
  EXPECT_TRUE(catchAll.doubles.empty() && catchAll.ints.empty() && catchAll.strings.empty() &&
              catchAll.pointers.empty());
  const PI_DATA_POINTER_INT_AND_STRING pointerRecord;
  EXPECT_EQ(nullptr, pointerRecord.pointer);
  EXPECT_EQ(0, pointerRecord.intValue);
  EXPECT_EQ("", pointerRecord.text);
  const PI_REGISTER_HANDLER_DATA handler;
  EXPECT_EQ("", handler.filePatterns);
  EXPECT_EQ("", handler.description);
  EXPECT_EQ(0u, handler.priority);
}

TEST(PIFunctionParams, CountsTheEntriesOfAllFourMapsIndependently)
{
  PIFunctionParams_t params;
  EXPECT_EQ(0u, params.size());
  // The same key goes into the string map and the int map and counts twice. A null pointer value
  // still counts as an entry, so the sum is 1 + 1 + 1 + 2 = 5.
  params.strMap[PI_PARAMNAME_RETURNVALUE] = "name";
  params.intMap[PI_PARAMNAME_RETURNVALUE] = 1;
  params.dblMap[PI_PARAMNAME_TIME] = 2.5;
  params.ptrMap[PI_PARAMNAME_EVENTDATA] = &params;
  params.ptrMap[PI_PARAMNAME_ARGS] = nullptr;
  EXPECT_EQ(5u, params.size());
  EXPECT_EQ("name", params.strMap[PI_PARAMNAME_RETURNVALUE]);
  EXPECT_EQ(1u, params.intMap[PI_PARAMNAME_RETURNVALUE]);
  params.clear();
  EXPECT_EQ(0u, params.size());
}

}
