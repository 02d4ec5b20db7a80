/*
 * Tests the functions that filter by category marks: their text form, matching, setting,
 * comparing, copying and synchronizing. The marks pair a category's own flag with an optional map
 * from value id to flag. GoogleTest builds a new fixture for each test, so names that one test
 * registers while reading text do not reach another.
 */
#include <gtest/gtest.h>

#include "utils/category/CategoryChecks.h"
#include "utils/category/CategoryManager.h"

namespace
{

constexpr char CATEGORY_SEPARATOR[] = "`";
constexpr char VALUE_SEPARATOR[] = "~";

/// A registry holding Color (Red, Green, Blue) and Size (Small, Large) besides its predefined category.
class CategoryChecksTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Registration order sets the ids: "Platform Type" holds 0, so Color is 1 and Size 2. Red,
    // Green and Blue are 0, 1 and 2, Small and Large 0 and 1. Repeating a category name returns
    // its existing id.
    manager_.addAndGetCategoryNameAndValue("Color", "Red", &color_, &red_);
    manager_.addAndGetCategoryNameAndValue("Color", "Green", &color_, &green_);
    manager_.addAndGetCategoryNameAndValue("Color", "Blue", &color_, &blue_);
    manager_.addAndGetCategoryNameAndValue("Size", "Small", &size_, &small_);
    manager_.addAndGetCategoryNameAndValue("Size", "Large", &size_, &large_);
  }

  std::string write(const mCategoryValuesCheck& checks) const
  {
    return GetCategoryChecksString(&checks, &manager_, CATEGORY_SEPARATOR, VALUE_SEPARATOR);
  }

  // Not const, unlike write(), because reading can register new names in manager_.
  bool read(const std::string& text, mCategoryValuesCheck* checks)
  {
    return AddCategoryChecksFromString(text, checks, &manager_, CATEGORY_SEPARATOR, VALUE_SEPARATOR);
  }

  CategoryManager manager_;
  int color_ = -1, red_ = -1, green_ = -1, blue_ = -1, size_ = -1, small_ = -1, large_ = -1;
};

TEST_F(CategoryChecksTest, CheckTextListsWhatFilters)
{
  const int U = CAT_VAL_UNLISTED_VAL;
  const int N = CAT_VAL_NO_VAL;
  // With Unlisted Value off, the text lists the values that are on; with it on, the values that
  // are off, as in "Unlisted Value(1)~Blue(0)". A single space stands for no filtering. A category
  // with everything marked gives that space too, but without a No Value mark it is still written.
  const struct
  {
    const char* what;
    mCategoryValuesCheck checks;
    std::string text;
  } cases[] = {
    {"no marks", {}, " "},
    {"only red", {{color_, {true, CategoryValueChecks{{U, false}, {N, false}, {red_, true}, {green_, false}}}}},
      "Color(1)~Red(1)"},
    {"all but blue", {{color_, {true, CategoryValueChecks{{U, true}, {N, false}, {red_, true}, {blue_, false}}}}},
      "Color(1)~Unlisted Value(1)~Blue(0)"},
    {"everything marked", {{color_, {true, CategoryValueChecks{{U, true}, {N, true}, {red_, true}}}}}, " "},
    {"everything marked without no value", {{color_, {true, CategoryValueChecks{{U, true}, {red_, true}}}}},
      "Color(1)~Unlisted Value(1)"},
    {"nothing marked", {{color_, {true, CategoryValueChecks{{U, false}, {N, false}, {red_, false}}}}}, "Color(1)"},
    {"unmarked category", {{color_, {false, CategoryValueChecks{{U, false}, {red_, true}}}}}, " "},
    {"no value marks", {{color_, {true, std::nullopt}}}, " "},
    {"no value wanted", {{color_, {true, CategoryValueChecks{{U, false}, {N, true}}}}}, "Color(1)~No Value(1)"},
    {"two categories",
      {{color_, {true, CategoryValueChecks{{U, false}, {N, false}, {red_, true}}}},
        {size_, {true, CategoryValueChecks{{U, false}, {N, false}, {large_, true}}}}},
      "Color(1)~Red(1)`Size(1)~Large(1)"},
  };
  for (const auto& test : cases)
  {
    EXPECT_EQ(test.text, write(test.checks)) << test.what;
    // The round trip compares texts, not marks, because different marks can share one text: "no
    // marks" and "everything marked" both give a single space.
    mCategoryValuesCheck back;
    ASSERT_TRUE(read(test.text, &back)) << test.what;
    EXPECT_EQ(test.text, write(back)) << test.what;
  }
}

TEST_F(CategoryChecksTest, ReadingTextGivesTheMarksAndRegistersNewNames)
{
  mCategoryValuesCheck checks;
  // Empty text and bare separators are refused, while a single space is accepted as no marks.
  // "ab)" is accepted too but adds nothing.
  EXPECT_FALSE(read("", &checks));
  EXPECT_FALSE(read("```", &checks));
  EXPECT_TRUE(read(" ", &checks));
  EXPECT_TRUE(read("ab)", &checks));
  EXPECT_TRUE(checks.empty());

  // Extra separators and the spaces before Blue are skipped. An item's last three characters take
  // the place of "(1)", and the middle one decides: "Odda1b" turns Odd on, while "Red(x)" and
  // "Green1x)" are off.
  ASSERT_TRUE(read("`Color(1)~  Blue(0) ~Unlisted Value(1)~Red(x)~Green1x)``Shape(1)~Round(1)~Odda1b`", &checks));
  // No Value does not occur in the text and is filled in as off.
  const CategoryValueChecks color{{CAT_VAL_UNLISTED_VAL, true}, {CAT_VAL_NO_VAL, false}, {red_, false},
    {green_, false}, {blue_, false}};
  EXPECT_EQ(color, checks.at(color_).second);
  int shape = -1, round = -1, odd = -1;
  ASSERT_TRUE(manager_.getCategoryNameAndValue("Shape", "Round", &shape, &round));
  ASSERT_TRUE(manager_.getCategoryNameAndValue("Shape", "Odd", &shape, &odd));
  // Shape's text has neither special value, so both are filled in as off.
  const CategoryValueChecks shapeMarks{{CAT_VAL_UNLISTED_VAL, false}, {CAT_VAL_NO_VAL, false}, {round, true},
    {odd, true}};
  EXPECT_TRUE(checks.at(shape).first);
  EXPECT_EQ(shapeMarks, checks.at(shape).second);

  // Spaces before a category name are kept, unlike those before a value, so "  Size" becomes a
  // category of its own beside Size.
  mCategoryValuesCheck spaced;
  ASSERT_TRUE(read("  Size(0)", &spaced));
  int spacedSize = -1;
  EXPECT_TRUE(manager_.getCategoryName("  Size", &spacedSize));
  EXPECT_FALSE(spaced.at(spacedSize).first);
}

TEST_F(CategoryChecksTest, MatchingFollowsValueNoValueAndUnlistedMarks)
{
  mCategoryValuesCheck checks;
  // Color accepts red alone; Size accepts values other than Small but not a missing one.
  ASSERT_TRUE(read("Color(1)~Red(1)`Size(1)~Unlisted Value(1)~Small(0)", &checks));
  // A category absent from the current values counts as No Value, which is off for Size. Id 17 has
  // no mark of its own and is accepted through Unlisted Value.
  const struct
  {
    const char* what;
    CategoryCurrentMap current;
    bool match;
  } cases[] = {
    {"red and large", {{color_, {red_, 1.0}}, {size_, {large_, 1.0}}}, true},
    {"red and no size", {{color_, {red_, 1.0}}}, false},
    {"blue", {{color_, {blue_, 1.0}}, {size_, {large_, 1.0}}}, false},
    {"red and small", {{color_, {red_, 1.0}}, {size_, {small_, 1.0}}}, false},
    {"red and a newer size", {{color_, {red_, 1.0}}, {size_, {17, 1.0}}}, true},
  };
  for (const auto& test : cases)
    EXPECT_EQ(test.match, CategoryDataMatch(&checks, &test.current)) << test.what;

  // With No Value now on for Size, the same red entity without a size matches.
  SetCheckCategoryValue(&checks, "Size", "No Value", &manager_, true);
  const CategoryCurrentMap redOnly{{color_, {red_, 1.0}}};
  EXPECT_TRUE(CategoryDataMatch(&checks, &redOnly));
  // No marks at all let everything pass, but a category that is on with an empty set of value
  // marks rejects, even for null current values.
  const mCategoryValuesCheck none;
  EXPECT_TRUE(CategoryDataMatch(&none, &redOnly));
  const mCategoryValuesCheck emptyValues{{color_, {true, CategoryValueChecks()}}};
  EXPECT_FALSE(CategoryDataMatch(&emptyValues, &redOnly));
  EXPECT_FALSE(CategoryDataMatch(&emptyValues, nullptr));
}

TEST_F(CategoryChecksTest, SettingComparingCopyingAndCompleting)
{
  // Color starts on with No Value as its single value that is on; Size is off and has no value
  // marks.
  mCategoryValuesCheck checks{{color_, {true, CategoryValueChecks{{CAT_VAL_NO_VAL, true}, {red_, false}}}},
    {size_, {false, std::nullopt}}};
  // The category flag follows its values: it stays on while No Value is on and goes off below,
  // once all of Color's values are off.
  SetCategoryCheckBasedOnValueChecks(&checks, color_);
  EXPECT_TRUE(checks.at(color_).first);
  // Size has no value marks to set, and its own flag must stay off.
  SetCheckAllCategorysValues(&checks, size_, true);
  EXPECT_FALSE(checks.at(size_).first);
  SetCheckAllCategorysValues(&checks, "Color", &manager_, false);
  EXPECT_EQ((CategoryValueChecks{{CAT_VAL_NO_VAL, false}, {red_, false}}), checks.at(color_).second);
  SetCategoryCheckBasedOnValueChecks(&checks, "Color", &manager_);
  EXPECT_FALSE(checks.at(color_).first);
  // Blue has no mark in Color, and setting it must not add one: the count stays 2.
  SetCheckCategoryValue(&checks, color_, blue_, true);
  EXPECT_EQ(2u, checks.at(color_).second->size());

  // Color gains the Unlisted Value mark it lacked, set to off, while Size still gets no value
  // marks.
  InsertUnlistedAndNoValueItems(&checks, true, true, true, false);
  EXPECT_EQ((CategoryValueChecks{{CAT_VAL_UNLISTED_VAL, false}, {CAT_VAL_NO_VAL, false}, {red_, false}}),
    checks.at(color_).second);
  EXPECT_FALSE(checks.at(size_).second);

  // Both categories are off by now, so passing false copies nothing. Passing true copies Color but
  // not Size, which has no value marks, so the two are equal only after Size is erased.
  mCategoryValuesCheck copy;
  CopyCategoryChecks(&checks, &copy, false);
  EXPECT_TRUE(copy.empty());
  CopyCategoryChecks(&checks, &copy, true);
  EXPECT_EQ(1u, copy.size());
  EXPECT_FALSE(CategoryChecksEqual(&checks, &copy));
  checks.erase(size_);
  EXPECT_TRUE(CategoryChecksEqual(&checks, &copy));
  // Null and empty marks are different, while two nulls are equal.
  const mCategoryValuesCheck empty;
  EXPECT_FALSE(CategoryChecksEqual(nullptr, &empty));
  EXPECT_TRUE(CategoryChecksEqual(nullptr, nullptr));
  EXPECT_TRUE(ValuesChecksEqual(nullptr, nullptr));
  EXPECT_FALSE(ValuesChecksEqual(&*checks.at(color_).second, nullptr));
  DeleteCategoryChecks(&copy);
  EXPECT_TRUE(copy.empty());
}

TEST_F(CategoryChecksTest, NamedCategoriesAreRegisteredInAnotherManager)
{
  // Color is off here, yet its names must still be registered.
  mCategoryValuesCheck checks{{color_, {false, CategoryValueChecks{{CAT_VAL_UNLISTED_VAL, true}, {blue_, true}}}}};
  CategoryManager other;
  // Drops the predefined category, so the other registry starts with no names at all.
  other.clear();
  AddCategoriesAndValuesToManager(&checks, &manager_, &other);
  int category = -1, value = -1;
  ASSERT_TRUE(other.getCategoryNameAndValue("Color", "Blue", &category, &value));
  // Blue is 2 in manager_ but 0 here, being the first value registered. Unlisted Value is not
  // counted among the ids.
  EXPECT_EQ(0, value);
  EXPECT_EQ(1u, other.getCategoryLists().at(category).size());
}

TEST_F(CategoryChecksTest, SynchronizingFollowsTheRegistry)
{
  const int U = CAT_VAL_UNLISTED_VAL;
  const int N = CAT_VAL_NO_VAL;
  // Value 77 and category 99 are not in the id map below and must disappear.
  mCategoryValuesCheck checks{{color_, {true, CategoryValueChecks{{U, false}, {red_, true}, {77, true}}}},
    {99, {true, CategoryValueChecks{{U, true}}}}};
  // Built by hand, so Blue and Large are left out although registered. In the kept Color, the
  // added No Value and Green are off, as its Unlisted Value is off; the added Size has every mark
  // on.
  CategoryValueIdMap valueIds{{color_, {red_, green_}}, {size_, {small_}}};
  SynchronizeCategoryLists(&valueIds, &checks, true, true);
  const mCategoryValuesCheck expected{
    {color_, {true, CategoryValueChecks{{U, false}, {N, false}, {red_, true}, {green_, false}}}},
    {size_, {true, CategoryValueChecks{{U, true}, {N, true}, {small_, true}}}}};
  EXPECT_EQ(expected, checks);
  // A null on either side must change nothing.
  SynchronizeCategoryLists(&valueIds, nullptr, true, true);
  SynchronizeCategoryLists(nullptr, &checks, true, true);
  EXPECT_EQ(expected, checks);
}

}
