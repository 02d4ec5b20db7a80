// The breadcrumbs over category filters of a memory store: the crumbs of each kind of category
// term, their tool tips, closing crumbs, the empty bar, the store's codes cleared or replaced
// behind its proxy, and the two-way binding to an entity category filter.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QListWidget>
#include <QTest>
#include "kelData/CategoryNameManager.h"
#include "kelData/DataStoreProxy.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/entitylists/EntityCategoryFilter.h"
#include "qttoolkit/helpers/CategoryDataBreadcrumbs.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/categoryfilter/CategoryValueCodes.h"

namespace
{

using kelData::CategoryFilter;
using kelData::CategoryNameManager;
using kelQt::CategoryDataBreadcrumbs;

using kelQt::NO_VALUE;
using kelQt::UNLISTED;
/// The reserved text that stands for every value not listed.
const std::string UNLISTED_TEXT = CategoryNameManager::UNLISTED_CATEGORY_VALUE_STR;

/// A regular expression that only keeps its pattern.
class PatternOnly : public kelData::RegExpFilter
{
public:
  explicit PatternOnly(std::string pattern) : pattern_(std::move(pattern)) {}
  bool match(const std::string&) const override { return false; }
  std::string pattern() const override { return pattern_; }

private:
  std::string pattern_;
};

class CategoryDataBreadcrumbsTest : public testing::Test
{
protected:
  CategoryNameManager& names() { return store_.categoryNameManager(); }
  int name(const std::string& text) { return names().addCategoryName(text); }
  int value(const std::string& nameText, const std::string& valueText)
  {
    return names().addCategoryValue(name(nameText), valueText);
  }

  /// A filter of the store setting the flags of the values of the category.
  CategoryFilter filter(const std::string& nameText, const std::vector<std::pair<std::string, bool>>& flags)
  {
    CategoryFilter result(&store_);
    for (const auto& flag : flags)
      result.setValue(name(nameText), value(nameText, flag.first), flag.second);
    return result;
  }

  QListWidget* list() { return bar_.findChild<QListWidget*>(); }

  std::vector<std::string> shown()
  {
    std::vector<std::string> texts;
    for (int row = 0; row < list()->count(); ++row)
      texts.push_back(list()->item(row)->text().toStdString());
    return texts;
  }

  QString toolTip(int row) { return list()->item(row)->toolTip(); }

  /// Closes the crumb of the row as its close button does.
  void close(int row)
  {
    emit bar_.findChild<kelQt::CloseableItemDelegate*>()->closeClicked(list()->model()->index(row, 0));
  }

  kelData::MemoryDataStore store_;
  CategoryDataBreadcrumbs bar_;
};

TEST_F(CategoryDataBreadcrumbsTest, ShowsOneCrumbPerTermAndGroupsLargeCategories)
{
  struct Case
  {
    const char* what;
    std::function<CategoryFilter()> filter;
    std::vector<std::string> crumbs;
  };
  const std::vector<Case> cases = {
    {"inclusion, by sort key", [&] { return filter("Color", {{"Red", true}, {"Blue", true}}); }, {"Blue", "Red"}},
    {"inclusion of entities without a value", [&] {
       CategoryFilter f = filter("Color", {{"Red", true}});
       f.setValue(name("Color"), NO_VALUE, true);
       return f;
     }, {"No Color", "Red"}},
    {"inclusion group", [&] { return filter("Color", {{"Red", true}, {"Blue", true}, {"Green", true}, {"Gray", true}}); },
      {"[Color]"}},
    {"exclusion, has-value first", [&] { return filter("Color", {{UNLISTED_TEXT, true}, {"Red", false}}); },
      {"Has Color", "Not Red"}},
    {"exclusion passing entities without a value", [&] {
       CategoryFilter f = filter("Color", {{UNLISTED_TEXT, true}, {"Red", false}});
       f.setValue(name("Color"), NO_VALUE, true);
       return f;
     }, {"Not Red"}},
    {"exclusion group", [&] { return filter("Color", {{UNLISTED_TEXT, true}, {"Red", false}, {"Blue", false}, {"Gray", false}}); },
      {"[Color]"}},
    {"regular expression", [&] {
       CategoryFilter f(&store_);
       f.setCategoryRegExp(name("Color"), std::make_shared<PatternOnly>("R.*"));
       return f;
     }, {"<Color>"}},
    {"categories by name text", [&] {
       CategoryFilter f = filter("Type", {{"Ship", true}});
       f.setValue(name("Color"), value("Color", "Red"), true);
       return f;
     }, {"Red", "Ship"}},
    {"no store", [] { return CategoryFilter(nullptr); }, {"No active category filter"}},
  };
  for (const Case& c : cases)
  {
    bar_.setFilter(c.filter());
    EXPECT_EQ(c.crumbs, shown()) << c.what;
  }
}

TEST_F(CategoryDataBreadcrumbsTest, CrumbsCarryTheirTermAndAlternateByCategory)
{
  // Shape's code comes first; the crumbs still go by name text.
  CategoryFilter both = filter("Shape", {{"Round", true}});
  both.setValue(name("Color"), value("Color", "Red"), true);
  both.setValue(name("Color"), value("Color", "Blue"), true);
  bar_.setFilter(both);
  ASSERT_EQ((std::vector<std::string>{"Blue", "Red", "Round"}), shown());
  const std::vector<bool> alternate = {false, false, true};
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(alternate[row], list()->item(row)->data(kelQt::CloseableItemDelegate::ALT_FILL_ROLE).toBool()) << row;
  const QListWidgetItem* blue = list()->item(0);
  EXPECT_EQ("Color", blue->data(Qt::UserRole).toString());
  EXPECT_EQ(name("Color"), blue->data(Qt::UserRole + 1).toInt());
  EXPECT_EQ(value("Color", "Blue"), blue->data(Qt::UserRole + 2).toInt());
  EXPECT_TRUE(blue->data(Qt::UserRole + 3).toBool());
  EXPECT_EQ("Color  Blue", blue->data(Qt::UserRole + 5).toString());
  // Plain texts go into the tool tips as they are.
  EXPECT_EQ(kelQt::formatTooltip("Color: Blue", "Match value 'Blue' in category 'Color'."), toolTip(0));

  bar_.setFilter(filter("Color", {{UNLISTED_TEXT, true}, {"Red", false}}));
  EXPECT_EQ("Color    Has Color", list()->item(0)->data(Qt::UserRole + 5).toString());
  EXPECT_EQ(NO_VALUE, list()->item(0)->data(Qt::UserRole + 2).toInt());
  EXPECT_EQ(kelQt::formatTooltip("Exclude Color: Red", "Match without value 'Red' in category 'Color'."), toolTip(1));
}

TEST_F(CategoryDataBreadcrumbsTest, GroupToolTipsListTheFirstValues)
{
  std::vector<std::pair<std::string, bool>> many;
  for (int i = 10; i < 40; ++i)
    many.emplace_back("v" + std::to_string(i), true);
  bar_.setFilter(filter("Color", many));
  ASSERT_EQ(std::vector<std::string>{"[Color]"}, shown());
  const QString tip = toolTip(0);
  EXPECT_TRUE(tip.contains("including values:<ul><li>v10<br/><li>v11<br/>")) << tip.toStdString();
  EXPECT_TRUE(tip.contains("<li>v33<br/><li>... and 6 more values.<br/></ul>")) << tip.toStdString();
  EXPECT_FALSE(tip.contains("v34"));

  bar_.setFilter(filter("Color", {{UNLISTED_TEXT, true}, {"Red", false}, {"Blue", false}, {"Gray", false}}));
  EXPECT_TRUE(toolTip(0).contains("excluding values:<ul><li>No Value<br/><li>Red<br/><li>Blue<br/><li>Gray<br/></ul>"))
    << toolTip(0).toStdString();
}

TEST_F(CategoryDataBreadcrumbsTest, ToolTipsEscapeNamesValuesAndExpressions)
{
  const std::string odd = "A<b>&\"q\"";
  CategoryFilter f = filter(odd, {{"x<y", true}});
  f.setCategoryRegExp(name("Pattern"), std::make_shared<PatternOnly>("</code><i>&"));
  bar_.setFilter(f);
  ASSERT_EQ((std::vector<std::string>{"x<y", "<Pattern>"}), shown());
  EXPECT_EQ(kelQt::formatTooltip("Pattern Regular Expression",
              "Regular Expression filter on a variety of values in the 'Pattern' Category, matching values with the "
              "following expression:<p><code>&lt;/code&gt;&lt;i&gt;&amp;</code>"),
    toolTip(1));
  EXPECT_EQ(kelQt::formatTooltip("A&lt;b&gt;&amp;&quot;q&quot;: x&lt;y",
              "Match value 'x&lt;y' in category 'A&lt;b&gt;&amp;&quot;q&quot;'."),
    toolTip(0));

  bar_.setFilter(filter(odd, {{"x<y", true}, {"a&b", true}, {"c", true}, {"d", true}}));
  EXPECT_TRUE(toolTip(0).contains("<li>x&lt;y<br/><li>a&amp;b<br/>")) << toolTip(0).toStdString();
  EXPECT_TRUE(toolTip(0).startsWith("<strong>A&lt;b&gt;&amp;&quot;q&quot; Category")) << toolTip(0).toStdString();
}

TEST_F(CategoryDataBreadcrumbsTest, ClosingACrumbEditsTheFilter)
{
  std::vector<CategoryFilter> edits;
  QObject::connect(&bar_, &CategoryDataBreadcrumbs::filterEdited,
    [&edits](const CategoryFilter& edited) { edits.push_back(edited); });
  bar_.setFilter(filter("Color", {{UNLISTED_TEXT, true}, {"Red", false}}));
  close(1);  // Not Red
  ASSERT_EQ(1u, edits.size());
  CategoryFilter::ValuesCheck values;
  edits.at(0).getValues(name("Color"), values);
  EXPECT_EQ((CategoryFilter::ValuesCheck{{UNLISTED, true}}), values);
  EXPECT_EQ(std::vector<std::string>{"Has Color"}, shown());
  close(0);  // Has Color: entities without a value pass as well, so the category goes
  ASSERT_EQ(2u, edits.size());
  EXPECT_TRUE(edits.at(1).isEmpty());
  EXPECT_EQ(std::vector<std::string>{"No active category filter"}, shown());

  // A group or pattern crumb takes its whole category.
  CategoryFilter group = filter("Color", {{"Red", true}, {"Blue", true}, {"Green", true}, {"Gray", true}});
  group.setCategoryRegExp(name("Pattern"), std::make_shared<PatternOnly>("R.*"));
  group.setValue(name("Type"), value("Type", "Ship"), true);
  bar_.setFilter(group);
  ASSERT_EQ((std::vector<std::string>{"[Color]", "<Pattern>", "Ship"}), shown());
  close(0);
  close(0);
  ASSERT_EQ(4u, edits.size());
  const CategoryFilter last = edits.at(3);
  std::vector<int> left;
  for (const auto& entry : last.getCategoryFilter())
    left.push_back(entry.first);
  EXPECT_EQ(std::vector<int>{name("Type")}, left);

  // Indexes of another model, or negative ones, are ignored.
  emit bar_.findChild<kelQt::CloseableItemDelegate*>()->closeClicked(QModelIndex());
  EXPECT_EQ(4u, edits.size());
}

TEST_F(CategoryDataBreadcrumbsTest, TheEmptyBarCollapsesUnlessAskedToShowItsText)
{
  EXPECT_EQ(std::vector<std::string>{"No active category filter"}, shown());
  EXPECT_EQ(0, bar_.sizeHint().height());
  EXPECT_EQ(0, bar_.minimumSizeHint().height());
  EXPECT_EQ(Qt::ItemIsEnabled, list()->item(0)->flags());
  bar_.setHideWhenEmpty(false);
  EXPECT_LT(0, bar_.sizeHint().height());
  bar_.setEmptyText("Nothing filtered");
  EXPECT_EQ(std::vector<std::string>{"Nothing filtered"}, shown());

  bar_.setFilter(filter("Color", {{"Red", true}}));
  bar_.clearFilter();
  EXPECT_EQ(0, list()->count());
}

TEST_F(CategoryDataBreadcrumbsTest, TheGroupSizeRegroupsTheShownFilter)
{
  bar_.setFilter(filter("Color", {{"Red", true}, {"Blue", true}}));
  bar_.setMinimumGroupSize(1);
  EXPECT_EQ(std::vector<std::string>{"[Color]"}, shown());
  bar_.setMinimumGroupSize(0);
  EXPECT_EQ(std::vector<std::string>{"[Color]"}, shown());
  bar_.setMinimumGroupSize(2);
  EXPECT_EQ((std::vector<std::string>{"Blue", "Red"}), shown());
}

TEST_F(CategoryDataBreadcrumbsTest, RebuildsWhenTheStoreClearsItsCategoryCodes)
{
  constexpr int MARK_ROLE = Qt::UserRole + 10;
  bar_.setFilter(filter("Color", {{"Red", true}, {"Blue", true}}));
  list()->item(0)->setData(MARK_ROLE, true);
  {
    CategoryDataBreadcrumbs gone;
    gone.setFilter(filter("Color", {{"Red", true}}));
  }
  // The codes the filter held name nothing once the store dropped them: the list is made again,
  // with no crumb; the bar that went is not told.
  names().clear();
  EXPECT_EQ(std::vector<std::string>{"No active category filter"}, shown());
  EXPECT_FALSE(list()->item(0)->data(MARK_ROLE).isValid());
  // Codes given again name other categories and values: the bar still shows none of them.
  value("Type", "Ship");
  value("Color", "Blue");
  bar_.setMinimumGroupSize(1);
  EXPECT_EQ(std::vector<std::string>{"No active category filter"}, shown());
  bar_.setFilter(filter("Color", {{"Red", true}}));
  EXPECT_EQ(std::vector<std::string>{"Red"}, shown());
  bar_.clearFilter();
  names().clear();
  EXPECT_EQ(0, list()->count());
}

TEST_F(CategoryDataBreadcrumbsTest, AStoreReplacedBehindItsProxyLeavesNoCrumbOfTheOldCodes)
{
  // The second scenario's store gives the first one's codes of Mission, Patrol and Return to Phase,
  // Descent and Cruise.
  const auto storeWith = [](const std::vector<std::pair<std::string, std::vector<std::string>>>& categories) {
    auto* store = new kelData::MemoryDataStore;
    CategoryNameManager& codes = store->categoryNameManager();
    for (const auto& category : categories)
      for (const std::string& text : category.second)
        codes.addCategoryValue(codes.addCategoryName(category.first), text);
    return store;
  };
  kelData::DataStoreProxy proxy(storeWith({{"Mission", {"Patrol", "Return"}}}));
  kelQt::EntityCategoryFilter entities(&proxy, kelQt::EntityCategoryFilter::NO_WIDGET);
  bar_.bindTo(&entities);
  const auto missionFilter = [&proxy](const std::vector<std::string>& values) {
    CategoryFilter chosen(&proxy);
    CategoryNameManager& codes = proxy.categoryNameManager();
    for (const std::string& text : values)
      chosen.setValue(codes.nameToInt("Mission"), codes.valueToInt(text), true);
    return chosen;
  };
  entities.setCategoryFilter(missionFilter({"Patrol", "Return"}));
  ASSERT_EQ((std::vector<std::string>{"Patrol", "Return"}), shown());
  std::vector<CategoryFilter> edits;
  QObject::connect(&bar_, &CategoryDataBreadcrumbs::filterEdited,
    [&edits](const CategoryFilter& edited) { edits.push_back(edited); });

  proxy.reset(storeWith({{"Phase", {"Descent", "Cruise"}}, {"Mission", {"Patrol", "Return"}}}));
  // The entity filter dropped its filter; the bar shows so, also when it lays its crumbs out anew.
  EXPECT_TRUE(entities.categoryFilter().isEmpty());
  EXPECT_EQ(std::vector<std::string>{"No active category filter"}, shown());
  bar_.setMinimumGroupSize(1);
  EXPECT_EQ(std::vector<std::string>{"No active category filter"}, shown());

  // A filter chosen in the second scenario shows its own names, and closing one of its crumbs
  // filters by the other.
  bar_.setMinimumGroupSize(3);
  entities.setCategoryFilter(missionFilter({"Patrol", "Return"}));
  ASSERT_EQ((std::vector<std::string>{"Patrol", "Return"}), shown());
  close(0);
  ASSERT_EQ(1u, edits.size());
  EXPECT_EQ(missionFilter({"Return"}), entities.categoryFilter());
  EXPECT_EQ(std::vector<std::string>{"Return"}, shown());
  // The fixture's bar outlives the proxy: it leaves the proxy's codes first.
  bar_.clearFilter();
}

TEST_F(CategoryDataBreadcrumbsTest, BoundBothWaysToAnEntityCategoryFilter)
{
  kelQt::EntityCategoryFilter entities(&store_, kelQt::EntityCategoryFilter::NO_WIDGET);
  entities.setCategoryFilter(filter("Color", {{"Red", true}, {"Blue", true}}));
  bar_.bindTo(nullptr);
  bar_.bindTo(&entities);
  EXPECT_EQ((std::vector<std::string>{"Blue", "Red"}), shown());
  // The bound filter's answer replaces the bar's filter while the edit is still being told; a
  // later receiver still gets the edited filter.
  std::vector<int> laterNames;
  QObject::connect(&bar_, &CategoryDataBreadcrumbs::filterEdited, [&laterNames](const CategoryFilter& edited) {
    for (const auto& entry : edited.getCategoryFilter())
      laterNames.push_back(entry.first);
  });

  // A click on the close button of the crumb Blue.
  bar_.resize(400, 60);
  bar_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
  const QRect cell = list()->visualItemRect(list()->item(0));
  const QPoint button = bar_.findChild<kelQt::CloseableItemDelegate*>()->closeButtonRect(cell).center().toPoint();
  QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, button);
  CategoryFilter::ValuesCheck values;
  entities.categoryFilter().getValues(name("Color"), values);
  EXPECT_EQ((CategoryFilter::ValuesCheck{{value("Color", "Red"), true}}), values);
  EXPECT_EQ(std::vector<std::string>{"Red"}, shown());
  EXPECT_EQ(std::vector<int>{name("Color")}, laterNames);

  entities.setCategoryFilter(filter("Type", {{"Ship", true}}));
  EXPECT_EQ(std::vector<std::string>{"Ship"}, shown());
}

}
