/*
 * Drives a CategoryTreeModel through its item roles and checks three things against each other:
 * the rows it shows, the CategoryFilter it builds and the signals it emits. Edits enter through
 * setData() and whole filters through setFilter(), while new categories and values arrive from the
 * store that the model is bound to. In the filter, a category maps value codes to pass or fail,
 * with NO_VALUE for entities without a value and UNLISTED for values that have no entry; exclude
 * mode turns a check into a fail. The last test puts a CategoryProxyModel on top to search the
 * rows.
 */
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QtTest/QSignalSpy>
#include "kelData/CategoryFilter.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"
#include "qttoolkit/categoryfilter/CategoryFilterCounter.h"
#include "qttoolkit/categoryfilter/CategoryProxyModel.h"
#include "qttoolkit/categoryfilter/CategoryTreeModel.h"
#include "qttoolkit/categoryfilter/test/CategoryTestSupport.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "qttoolkit/categoryfilter/CategoryValueCodes.h"

using kelData::CategoryFilter;
using kelQt::CategoryProxyModel;
using kelQt::CategoryTreeModel;
using kelQtTest::CategoryStore;

namespace {

using kelQt::NO_VALUE;
using kelQt::UNLISTED;

// Offers lookups by text, so that the tests need not know row numbers or value codes, and counts
// the signals of the model. The model starts without a store: a test binds it when it wants rows.
class CategoryTreeModelTest : public ::testing::Test
{
protected:
  // A has the values x and y, B has only z, and the second platform has no value of B. The signals
  // are connected before a test binds the store, so the counters also take in what binding emits.
  CategoryTreeModelTest()
  {
    data.addPlatform({{"A", "x"}, {"B", "z"}});
    data.addPlatform({{"A", "y"}});
    QObject::connect(&model, &CategoryTreeModel::filterChanged, [this]() { ++filterChanged; });
    QObject::connect(&model, &CategoryTreeModel::filterEdited, [this]() { ++filterEdited; });
    QObject::connect(&model, &CategoryTreeModel::excludeEdited,
      [this](int nameInt, bool exclude) { excludeEdits.emplace_back(nameInt, exclude); });
  }

  // Searches by the displayed text. An unknown name gives an invalid index, which the model takes
  // as the root, so childTexts() would then list the categories.
  QModelIndex category(const QString& name) const
  {
    for (int row = 0; row < model.rowCount(); ++row)
    {
      if (model.index(row, 0).data().toString() == name)
        return model.index(row, 0);
    }
    return QModelIndex();
  }

  /// The value row of the category for the value text ("" for the no-value row): the values
  /// follow the no-value row in the order they appeared with the category.
  QModelIndex valueRow(const QString& name, const QString& value) const
  {
    if (value.isEmpty())
      return model.index(0, 0, category(name));
    // Goes through the codes of the name manager and not through the row texts, because those
    // change with the mode and the counts: x can read "Not x" or "x (3)".
    std::vector<int> valueInts;
    data.names().allValueIntsInCategory(data.name(name.toStdString()), valueInts);
    const auto found = std::find(valueInts.begin(), valueInts.end(), data.value(value.toStdString()));
    if (found == valueInts.end())
      return QModelIndex();
    // The added 1 skips the no-value row: y is at position 1 of A's values and so in row 2.
    return model.index(static_cast<int>(found - valueInts.begin()) + 1, 0, category(name));
  }

  QStringList childTexts(const QString& name) const
  {
    QStringList texts;
    const QModelIndex parent = category(name);
    for (int row = 0; row < model.rowCount(parent); ++row)
      texts << model.index(row, 0, parent).data().toString();
    return texts;
  }

  bool isChecked(const QModelIndex& index) const { return index.data(Qt::CheckStateRole).toInt() == Qt::Checked; }
  // Returns the answer of setData(), which is false when the check is already as wanted or the row
  // is disabled.
  bool check(const QModelIndex& index, bool checked) { return model.setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole); }

  // The filter's entries of one category, as a map from value code to whether entities with that
  // value pass.
  kelData::CategoryFilter::ValuesCheck values(const char* name) const
  {
    kelData::CategoryFilter::ValuesCheck result;
    model.categoryFilter().getValues(data.name(name), result);
    return result;
  }

  int a() const { return data.name("A"); }
  int x() const { return data.value("x"); }
  int y() const { return data.value("y"); }

  // Declared before the model so that the store outlives the model bound to it.
  CategoryStore data;
  CategoryTreeModel model;
  int filterChanged = 0;
  int filterEdited = 0;
  std::vector<std::pair<int, bool>> excludeEdits;
};

TEST_F(CategoryTreeModelTest, AFreshModelHasNoRowsAndAValidEmptyFilter)
{
  EXPECT_EQ(0, model.rowCount());
  EXPECT_EQ(1, model.columnCount());
  EXPECT_EQ("Category", model.headerData(0, Qt::Horizontal).toString());
  EXPECT_FALSE(model.headerData(1, Qt::Horizontal).isValid());
  EXPECT_TRUE(model.categoryFilter().isEmpty());
  EXPECT_EQ(nullptr, model.categoryFilter().getDataStore());
  model.setDataStore(&data.store);
  // Unbinding removes the rows and the filter's store. Neither binding nor unbinding counts as a
  // change of the filter, so filterChanged stays 0.
  model.setDataStore(nullptr);
  EXPECT_EQ(0, model.rowCount());
  EXPECT_EQ(nullptr, model.categoryFilter().getDataStore());
  EXPECT_EQ(0, filterChanged);
}

TEST_F(CategoryTreeModelTest, ListsEveryCategoryWithItsNoValueRowFirst)
{
  model.setDataStore(&data.store);
  ASSERT_EQ(2, model.rowCount());
  EXPECT_EQ("A", model.index(0, 0).data().toString());
  EXPECT_EQ("B", model.index(1, 0).data().toString());
  EXPECT_EQ(QStringList({"No Value", "x", "y"}), childTexts("A"));
  EXPECT_EQ(QStringList({"No Value", "z"}), childTexts("B"));
  const QModelIndex noValue = model.index(0, 0, category("A"));
  // An empty sort string comes before any other text, which keeps this row first when the values
  // are sorted by that role.
  EXPECT_EQ("", noValue.data(CategoryTreeModel::ROLE_SORT_STRING).toString());
  EXPECT_EQ("A", noValue.data(CategoryTreeModel::ROLE_CATEGORY_NAME).toString());
  EXPECT_EQ(category("A"), noValue.parent());
  // Value rows can be checked, category rows are just enabled, and neither kind is selectable.
  EXPECT_EQ(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable, model.flags(noValue));
  EXPECT_EQ(Qt::ItemIsEnabled, model.flags(category("A")));
  EXPECT_TRUE(category("A").data(Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(noValue.data(Qt::FontRole).isValid());
  // The background of a category without an entry in the filter; an entry gives it another colour,
  // as the test of the checks shows.
  EXPECT_EQ(QColor(227, 227, 227), category("A").data(Qt::BackgroundRole).value<QColor>());
}

TEST_F(CategoryTreeModelTest, FollowsNewCategoriesAndValuesAndAClear)
{
  model.setDataStore(&data.store);
  // The model is not called here: it learns of the new category C and the new value q from the
  // store. q comes last because values keep their order of appearance.
  data.addPlatform({{"C", "w"}, {"A", "q"}});
  ASSERT_EQ(3, model.rowCount());
  EXPECT_EQ(QStringList({"No Value", "w"}), childTexts("C"));
  EXPECT_EQ(QStringList({"No Value", "x", "y", "q"}), childTexts("A"));
  // Puts an entry into the filter so that the clear has something to remove; the counter is then
  // reset because this check was itself a change.
  check(valueRow("A", "x"), true);
  filterChanged = 0;
  // Clearing the names empties the rows and the filter, but filterChanged is not emitted for it.
  data.names().clear();
  EXPECT_EQ(0, model.rowCount());
  EXPECT_TRUE(model.categoryFilter().isEmpty());
  EXPECT_EQ(0, filterChanged);
}

TEST_F(CategoryTreeModelTest, ValuesOfAFileAppendedUnderTheFirstsFilterShowWhatTheFilterMakesOfThem)
{
  // The first file's filter keeps x of A (match mode) or keeps it out (exclude mode); the appended file brings
  // a value of A new to it and another entity of x.
  const struct
  {
    const char* name;
    bool exclude;
    QStringList texts;
    bool newValuePasses;
  } cases[] = {{"match mode", false, {"No Value", "x", "y", "q"}, false},
               {"exclude mode", true, {"Has Value", "Not x", "Not y", "Not q"}, true}};
  for (const auto& c : cases)
  {
    CategoryStore first;
    first.addPlatform({{"A", "x"}});
    first.addPlatform({{"A", "y"}});
    CategoryTreeModel shown;
    shown.setDataStore(&first.store);
    const QModelIndex a = shown.index(0, 0);
    if (c.exclude)
    {
      // The mode is set before the check, so the check of x is written as an exclusion from the
      // start.
      ASSERT_TRUE(shown.setData(a, true, CategoryTreeModel::ROLE_EXCLUDE));
    }
    // Row 1 is x. Match mode now holds x as passing; exclude mode holds x as failing, with
    // unlisted values and entities without a value passing.
    ASSERT_TRUE(shown.setData(shown.index(1, 0, a), Qt::Checked, Qt::CheckStateRole)) << c.name;
    const CategoryFilter before = shown.categoryFilter();

    // q has no entry in the filter. In match mode that keeps its entity out; in exclude mode the
    // UNLISTED entry lets it pass.
    const kelData::ObjectId newValue = first.addPlatform({{"A", "q"}});
    const kelData::ObjectId oldValue = first.addPlatform({{"A", "x"}});
    QStringList texts;
    for (int row = 0; row < shown.rowCount(a); ++row)
      texts << shown.index(row, 0, a).data().toString();
    EXPECT_EQ(c.texts, texts) << c.name;
    // Row 3 is q, after the no-value row, x and y. It appears unchecked in both modes and takes
    // over the mode of its category.
    EXPECT_EQ(Qt::Unchecked, shown.index(3, 0, a).data(Qt::CheckStateRole).toInt()) << c.name;
    EXPECT_EQ(c.exclude, shown.index(3, 0, a).data(CategoryTreeModel::ROLE_EXCLUDE).toBool()) << c.name;
    // New data changes the rows but not the filter, so what passes follows from the old entries
    // alone.
    EXPECT_EQ(before, shown.categoryFilter()) << c.name;
    EXPECT_EQ(c.newValuePasses, shown.categoryFilter().match(newValue)) << c.name;
    EXPECT_EQ(!c.newValuePasses, shown.categoryFilter().match(oldValue)) << c.name;
  }
}

TEST_F(CategoryTreeModelTest, ChecksEditTheFilterInMatchAndExcludeMode)
{
  model.setDataStore(&data.store);
  ASSERT_TRUE(check(valueRow("A", "x"), true));
  // In match mode the entries are just the checked values; whatever has no entry does not pass.
  EXPECT_EQ((CategoryFilter::ValuesCheck{{x(), true}}), values("A"));
  EXPECT_EQ(1, filterChanged);
  EXPECT_EQ(1, filterEdited);
  EXPECT_EQ(QColor(195, 225, 240), category("A").data(Qt::BackgroundRole).value<QColor>());
  EXPECT_FALSE(check(valueRow("A", "x"), true));  // unchanged
  EXPECT_EQ(1, filterEdited);

  // Switching to exclude mode keeps the checks, which now exclude.
  ASSERT_TRUE(model.setData(category("A"), true, CategoryTreeModel::ROLE_EXCLUDE));
  // The check of x becomes a fail, and the two added entries let the rest pass: other values
  // through UNLISTED, entities without a value through NO_VALUE.
  EXPECT_EQ((CategoryFilter::ValuesCheck{{UNLISTED, true}, {NO_VALUE, true}, {x(), false}}), values("A"));
  EXPECT_TRUE(isChecked(valueRow("A", "x")));
  EXPECT_EQ(QStringList({"Has Value", "Not x", "Not y"}), childTexts("A"));
  // y has no entry of its own and passes through UNLISTED.
  EXPECT_TRUE(model.categoryFilter().matchData({{a(), y()}}));
  EXPECT_FALSE(model.categoryFilter().matchData({{a(), x()}}));
  EXPECT_TRUE(valueRow("A", "x").data(CategoryTreeModel::ROLE_EXCLUDE).toBool());
  EXPECT_EQ(2, filterEdited);
  // The category had an entry, so the switch changed the filter and was announced by filterEdited;
  // excludeEdited is for a switch that leaves the filter as it was.
  EXPECT_TRUE(excludeEdits.empty());

  // Checking "Has Value" keeps out the entities without a value.
  ASSERT_TRUE(check(valueRow("A", ""), true));
  // The check removes the NO_VALUE entry instead of setting it to false: without an entry,
  // entities without a value do not pass.
  EXPECT_EQ((CategoryFilter::ValuesCheck{{UNLISTED, true}, {x(), false}}), values("A"));
  // Back in match mode the same checks match: "Has Value" reads "No Value" again.
  ASSERT_TRUE(model.setData(category("A"), false, CategoryTreeModel::ROLE_EXCLUDE));
  EXPECT_EQ((CategoryFilter::ValuesCheck{{NO_VALUE, true}, {x(), true}}), values("A"));
  ASSERT_TRUE(check(valueRow("A", "x"), false));
  ASSERT_TRUE(check(valueRow("A", ""), false));
  // Unchecking the last value removes the category from the filter altogether, so that it stops
  // restricting anything.
  EXPECT_TRUE(model.categoryFilter().isEmpty());
}

TEST_F(CategoryTreeModelTest, TheFirstExcludedValueAlsoLetsEntitiesWithoutAValuePass)
{
  model.setDataStore(&data.store);
  ASSERT_TRUE(model.setData(category("A"), true, CategoryTreeModel::ROLE_EXCLUDE));
  // Without an entry in the filter only the switch changes.
  EXPECT_EQ((std::vector<std::pair<int, bool>>{{a(), true}}), excludeEdits);
  EXPECT_EQ(0, filterChanged);
  EXPECT_TRUE(model.categoryFilter().isEmpty());
  ASSERT_TRUE(check(valueRow("A", "y"), true));
  // One check writes three entries. With y alone as a fail, the other values and the entities
  // without a value would be kept out too.
  EXPECT_EQ((CategoryFilter::ValuesCheck{{UNLISTED, true}, {NO_VALUE, true}, {y(), false}}), values("A"));
  // Unchecked fits the NO_VALUE entry: in exclude mode this row reads "Has Value", and a check
  // would keep out the entities without a value.
  EXPECT_FALSE(isChecked(valueRow("A", "")));
  EXPECT_EQ(1, filterChanged);
}

TEST_F(CategoryTreeModelTest, ARegularExpressionChecksItsMatchesAndDisablesTheValues)
{
  model.setDataStore(&data.store);
  // Gives the expression a check to take away. The spy is created after it, so it records only
  // what the expression causes.
  check(valueRow("A", "y"), true);
  QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
  // The capital X still finds the value x: case is ignored in the match.
  ASSERT_TRUE(model.setData(valueRow("A", "x"), "^X", CategoryTreeModel::ROLE_REGEXP_STRING));  // forwarded to the category
  // The sibling that lost its check is announced too.
  const QModelIndex sibling = valueRow("A", "y");
  // A dataChanged signal covers a range of rows, so the sibling counts as announced when some
  // range under its category includes its row.
  EXPECT_TRUE(std::any_of(changes.begin(), changes.end(), [&sibling](const QList<QVariant>& change) {
    const QModelIndex first = change[0].toModelIndex();
    const QModelIndex last = change[1].toModelIndex();
    return first.parent() == sibling.parent() && first.row() <= sibling.row() && sibling.row() <= last.row();
  }));
  EXPECT_EQ("^X", model.categoryFilter().getRegExpPattern(a()));
  EXPECT_EQ("^X", category("A").data(CategoryTreeModel::ROLE_REGEXP_STRING).toString());
  EXPECT_TRUE(isChecked(valueRow("A", "x")));
  EXPECT_FALSE(isChecked(valueRow("A", "y")));
  EXPECT_EQ(Qt::NoItemFlags, model.flags(valueRow("A", "x")));
  // While the expression is set, the values are disabled and a check is refused, so the checks
  // show the matches and nothing else.
  EXPECT_FALSE(check(valueRow("A", "y"), true));
  EXPECT_TRUE(model.categoryFilter().matchData({{a(), x()}}));
  EXPECT_FALSE(model.categoryFilter().matchData({{a(), y()}}));

  // A value that appears later is checked when the expression matches it.
  data.addPlatform({{"A", "xylophone"}, {"A", "yak"}});
  EXPECT_TRUE(isChecked(valueRow("A", "xylophone")));
  EXPECT_FALSE(isChecked(valueRow("A", "yak")));

  // Clearing the expression leaves nothing checked and nothing in the filter, as shown.
  ASSERT_TRUE(model.setData(category("A"), "", CategoryTreeModel::ROLE_REGEXP_STRING));
  EXPECT_TRUE(model.categoryFilter().isEmpty());
  for (int row = 0; row < model.rowCount(category("A")); ++row)
    EXPECT_FALSE(isChecked(model.index(row, 0, category("A")))) << row;
  EXPECT_EQ(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable, model.flags(valueRow("A", "x")));
}

TEST_F(CategoryTreeModelTest, AnInvalidRegularExpressionKeepsItsTextButFiltersNothing)
{
  model.setDataStore(&data.store);
  // The open parenthesis makes the expression invalid. The model still accepts the text, so
  // setData() answers true and the user can go on editing it.
  ASSERT_TRUE(model.setData(category("A"), "x(", CategoryTreeModel::ROLE_REGEXP_STRING));
  EXPECT_EQ(nullptr, model.categoryFilter().getRegExp(a()));
  EXPECT_TRUE(model.categoryFilter().isEmpty());
  EXPECT_EQ("x(", category("A").data(CategoryTreeModel::ROLE_REGEXP_STRING).toString());
  EXPECT_FALSE(isChecked(valueRow("A", "x")));
  // The values are disabled by the text being there, not by a working expression.
  EXPECT_EQ(Qt::NoItemFlags, model.flags(valueRow("A", "x")));
}

TEST_F(CategoryTreeModelTest, SetFilterShowsAnOutsideFilterAndSignalsOnlyChanges)
{
  CategoryFilter outside(&data.store);
  // Without a NO_VALUE entry, entities that have no value of A fail, although the other values
  // pass through UNLISTED.
  outside.setValue(a(), UNLISTED, true);
  outside.setValue(a(), y(), false);
  model.setFilter(outside);  // binds to the filter's store first
  ASSERT_EQ(2, model.rowCount());
  EXPECT_EQ(1, filterChanged);
  // A filter set from outside emits filterChanged but not filterEdited, which is kept for edits
  // made through the model's roles.
  EXPECT_EQ(0, filterEdited);
  EXPECT_TRUE(category("A").data(CategoryTreeModel::ROLE_EXCLUDE).toBool());
  EXPECT_TRUE(isChecked(valueRow("A", "y")));
  EXPECT_FALSE(isChecked(valueRow("A", "x")));
  EXPECT_TRUE(isChecked(valueRow("A", "")));  // "Has Value": entities without a value do not pass
  EXPECT_EQ(outside, model.categoryFilter());

  CategoryFilter same(outside);
  same.setValue(a(), x(), true);  // redundant with the unlisted flag; gone after simplification
  model.setFilter(same);
  EXPECT_EQ(1, filterChanged);

  CategoryFilter withRegExp(&data.store);
  // The new filter has nothing on A, so setting it must also take away the check of y that the
  // previous filter left.
  withRegExp.setCategoryRegExp(data.name("B"), kelQt::RegExpFilterFactoryImpl().createRegExpFilter("z"));
  model.setFilter(withRegExp);
  EXPECT_EQ(2, filterChanged);
  EXPECT_EQ(0, filterEdited);
  EXPECT_EQ("z", category("B").data(CategoryTreeModel::ROLE_REGEXP_STRING).toString());
  EXPECT_TRUE(isChecked(valueRow("B", "z")));
  EXPECT_FALSE(isChecked(valueRow("A", "y")));

  CategoryStore noCategories;
  CategoryTreeModel empty;
  int emptyChanged = 0;
  QObject::connect(&empty, &CategoryTreeModel::filterChanged, [&]() { ++emptyChanged; });
  CategoryFilter onNothing(&noCategories.store);
  // This store names no categories, so the code 7 belongs to no row and setting the filter emits
  // nothing.
  onNothing.setValue(7, 1, false);
  empty.setFilter(onNothing);
  EXPECT_EQ(0, emptyChanged);
}

TEST_F(CategoryTreeModelTest, LocksAreKeptInTheSettings)
{
  kelQt::SettingsModel settings;
  // The list is out of order and holds A twice on purpose; the edits below must keep the order and
  // cope with the duplicate.
  settings.setValue("Panel/LockedCategories", QStringList({"B", "A", "A"}));
  model.setDataStore(&data.store);
  // The locks are read for categories that already have rows, since the store was bound first. A
  // value row reports the lock of its category.
  model.setSettings(&settings, "Panel");
  EXPECT_TRUE(category("A").data(CategoryTreeModel::ROLE_LOCKED_STATE).toBool());
  EXPECT_TRUE(valueRow("A", "x").data(CategoryTreeModel::ROLE_LOCKED_STATE).toBool());

  ASSERT_TRUE(model.setData(category("A"), false, CategoryTreeModel::ROLE_LOCKED_STATE));
  EXPECT_FALSE(category("A").data(CategoryTreeModel::ROLE_LOCKED_STATE).toBool());
  EXPECT_EQ(1, filterChanged);  // a lock change is announced with the unchanged filter
  EXPECT_EQ(1, filterEdited);
  EXPECT_EQ(QStringList({"B", "A"}), settings.value("Panel/LockedCategories").toStringList());  // one occurrence goes
  ASSERT_TRUE(model.setData(category("B"), false, CategoryTreeModel::ROLE_LOCKED_STATE));
  // Unlocking B leaves the remaining A in place; locking B again appends it, which gives A, B.
  EXPECT_EQ(QStringList({"A"}), settings.value("Panel/LockedCategories").toStringList());
  ASSERT_TRUE(model.setData(category("B"), true, CategoryTreeModel::ROLE_LOCKED_STATE));
  EXPECT_EQ(QStringList({"A", "B"}), settings.value("Panel/LockedCategories").toStringList());
  // Locking a locked category answers false and emits nothing, so filterEdited ends at 3: unlock
  // A, unlock B, lock B.
  EXPECT_FALSE(model.setData(category("B"), true, CategoryTreeModel::ROLE_LOCKED_STATE));
  EXPECT_EQ(3, filterEdited);

  // A category that appears later takes its lock from the settings.
  settings.setValue("Panel/LockedCategories", QStringList({"C"}));
  data.addPlatform({{"C", "w"}});
  EXPECT_TRUE(category("C").data(CategoryTreeModel::ROLE_LOCKED_STATE).toBool());
}

TEST_F(CategoryTreeModelTest, CountsShowBesideValuesOutsideExcludeMode)
{
  model.setDataStore(&data.store);
  kelQt::CategoryCountResults results;
  // A count of 0 is shown as "(0)", while y, which is missing from the results, gets no count at
  // all; the same goes for the whole of B.
  results.allCategories[a()] = {{NO_VALUE, 0}, {x(), 3}};
  model.processCategoryCounts(results);
  EXPECT_EQ(QStringList({"No Value (0)", "x (3)", "y"}), childTexts("A"));
  EXPECT_EQ(QStringList({"No Value", "z"}), childTexts("B"));
  // The sort text of a value carries its count too, unlike that of the no-value row, which is
  // empty in the test of the rows.
  EXPECT_EQ("x (3)", valueRow("A", "x").data(CategoryTreeModel::ROLE_SORT_STRING).toString());
  model.setData(category("A"), true, CategoryTreeModel::ROLE_EXCLUDE);
  // In exclude mode the texts leave the counts out, though the results have not been taken back.
  EXPECT_EQ(QStringList({"Has Value", "Not x", "Not y"}), childTexts("A"));
  model.setData(category("A"), false, CategoryTreeModel::ROLE_EXCLUDE);
  // Empty results remove the counts that were shown.
  model.processCategoryCounts(kelQt::CategoryCountResults());
  EXPECT_EQ(QStringList({"No Value", "x", "y"}), childTexts("A"));
}

TEST_F(CategoryTreeModelTest, TheSearchProxyKeepsMatchingRowsWithTheirCategoriesAndValues)
{
  model.setDataStore(&data.store);
  kelQt::CategoryCountResults results;
  results.allCategories[a()] = {{x(), 12}};
  model.processCategoryCounts(results);
  CategoryProxyModel proxy;
  proxy.setSourceModel(&model);
  // Flattens both levels into one list, with two spaces before a value, so that one comparison
  // covers rows, order and parents.
  const auto shown = [&proxy]() {
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
    {
      const QModelIndex parent = proxy.index(row, 0);
      rows << parent.data().toString();
      for (int child = 0; child < proxy.rowCount(parent); ++child)
        rows << "  " + proxy.index(child, 0, parent).data().toString();
    }
    return rows;
  };
  const QStringList all = {"A", "  No Value", "  x (12)", "  y", "B", "  No Value", "  z"};
  struct Case
  {
    QString search;
    QStringList rows;
  };
  // "(12" is taken as plain text, as it would be no valid regular expression. A value that matches
  // brings its category along without its siblings, as "VALUE" shows by dropping x, y and z,
  // whereas a category that matches keeps them.
  const Case cases[] = {
    {"", all},
    {"(12", {"A", "  x (12)"}},           // the count is part of the text
    {"b", {"B", "  No Value", "  z"}},    // a category keeps all its values; case is ignored
    {"VALUE", {"A", "  No Value", "B", "  No Value"}},
  };
  for (const Case& c : cases)
  {
    // The same proxy goes through the searches in turn, so a later search must bring back rows
    // that an earlier one hid.
    proxy.setFilterText(c.search);
    EXPECT_EQ(c.rows, shown()) << c.search.toStdString();
  }
}

}
