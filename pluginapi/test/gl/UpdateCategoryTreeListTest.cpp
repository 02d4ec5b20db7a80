// The category filter's marks shown in a check tree list in a FOX window.
#include "pluginapi/PUCategoryFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/FoxTestApplication.h"
#include "utils/checktree/FXCheckTreeList.h"

namespace
{

using FXEX::FXCheckTreeItem;
using FXEX::FXCheckTreeList;

/// The tree below the root as "label[x]" lines ("[ ]" unchecked), values indented by two blanks.
std::vector<std::string> shown(const FXCheckTreeList& list)
{
  std::vector<std::string> lines;
  for (const FXCheckTreeItem* category = list.getFirstItem()->getFirst(); category; category = category->getNext())
  {
    lines.push_back(std::string(category->getText().text()) + (category->isChecked() ? "[x]" : "[ ]"));
    for (const FXCheckTreeItem* value = category->getFirst(); value; value = value->getNext())
      lines.push_back("  " + std::string(value->getText().text()) + (value->isChecked() ? "[x]" : "[ ]"));
  }
  return lines;
}

/// A registry with two categories, a filter over it and a list with its root item.
class UpdateCategoryTreeListTest : public testing::Test
{
protected:
  UpdateCategoryTreeListTest()
  {
    int category = 0;
    int value = 0;
    for (const auto& [name, valueName] : std::vector<std::pair<std::string, std::string>>{
           {"Color", "Red"}, {"Color", "Blue"}, {"Size", "Large"}})
      manager_.addAndGetCategoryNameAndValue(name, valueName, &category, &value);
    window_ = new FX::FXMainWindow(&kelTest::foxApplication(), "Categories", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 240, 240);
    list_ = new FXCheckTreeList(window_, nullptr, 0, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y | FX::TREELIST_SHOWS_BOXES);
    list_->appendItem(nullptr, "All");
    window_->create();
  }

  ~UpdateCategoryTreeListTest() override
  {
    delete window_;
  }

  CategoryManager manager_;
  PUCategoryFilter::CategoryMatchFilter filter_{manager_, false};
  FX::FXMainWindow* window_;
  FXCheckTreeList* list_;
};

TEST_F(UpdateCategoryTreeListTest, ShowsTheMarksAndFollowsTheirChanges)
{
  ASSERT_EQ(0, filter_.loadFromString("Color(1)~Red(0)~Blue(1)`Size(0)~Large(0)"));
  filter_.updateTree(list_);
  const std::vector<std::string> first = shown(*list_);
  // The special entries come first among a category's values; a new category item is checked and expanded.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ("Color[x]", first[0]);
  EXPECT_EQ((std::vector<std::string>{"Color[x]", "  Unlisted Value[ ]", "  No Value[ ]", "  Red[ ]", "  Blue[x]",
              "Size[x]", "  Unlisted Value[ ]", "  No Value[ ]", "  Large[ ]"}),
    first);
  EXPECT_TRUE(list_->isItemExpanded(list_->getFirstItem()->getFirst()));

  // Reused in place: the category marks now follow the filter, a focused item keeps its mark.
  FXCheckTreeItem* blue = list_->getFirstItem()->getFirst()->getLast();
  blue->setFocus(true);
  filter_.checkValue("Color", "Blue", false);
  filter_.checkValue("Color", "Red", true);
  filter_.updateTree(list_);
  EXPECT_EQ((std::vector<std::string>{"Color[x]", "  Unlisted Value[ ]", "  No Value[ ]", "  Red[x]", "  Blue[x]",
              "Size[ ]", "  Unlisted Value[ ]", "  No Value[ ]", "  Large[ ]"}),
    shown(*list_));
  EXPECT_EQ(blue, list_->getFirstItem()->getFirst()->getLast());

  // Marks that lost a category lose its item; the root's children go without marks.
  ASSERT_EQ(0, filter_.loadFromString("Color(1)~Red(1)"));
  filter_.updateTree(list_);
  const std::vector<std::string> reduced = shown(*list_);
  ASSERT_FALSE(reduced.empty());
  EXPECT_EQ("Color[x]", reduced.front());
  EXPECT_EQ(reduced.end(), std::find(reduced.begin(), reduced.end(), "Size[ ]"));
  PUCategoryFilter::UpdateCategoryTreeList(nullptr, &manager_, list_);
  EXPECT_EQ(std::vector<std::string>(), shown(*list_));
  EXPECT_NE(nullptr, list_->getFirstItem());
}

TEST_F(UpdateCategoryTreeListTest, WithoutAListOrRootNothingHappens)
{
  PUCategoryFilter::UpdateCategoryTreeList(&filter_.checks(), &manager_, nullptr);
  list_->clearItems();
  filter_.updateTree(list_);
  EXPECT_EQ(nullptr, list_->getFirstItem());
}

}
