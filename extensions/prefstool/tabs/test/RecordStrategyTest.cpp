// Recorded edits: "Record Entity" makes rules whose name expression matches
// exactly the selected names, "Record Filter" takes the filter pane's
// expression, types and categories, and a rename is set directly.

#include <memory>
#include <set>
#include <string>
#include <vector>
#include <QLineEdit>
#include <QRegularExpression>
#include <QUndoStack>
#include <gtest/gtest.h>
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/tabs/PrefsForIdProvider.h"
#include "extensions/prefstool/tabs/ValueChangeStrategy.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/categoryfilter/CategoryFilterWidget.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"
#include "extensions/prefstool/tabs/test/PropertyLookupTab.h"
#include "extensions/prefstool/tabs/test/TabsFixture.h"

namespace
{

using Orvane::PrefsTool::CallbackFilter;
using Orvane::PrefsTool::ClassicRuleValueChangeStrategy;
using Orvane::PrefsTool::NameRuleValueChangeStrategy;

// Each name becomes one group, anchored at both ends, and the groups are joined with "|", so "ab"
// beside "abc" matches just its own name. Regex characters in a name are escaped and a repeated
// name gives one group: "Ship 2", "Alpha", "Ship 2" comes out as Alpha's group followed by one for
// Ship 2. Empty names add no group, so {"", ""} gives the same empty expression as an empty list.
TEST(NameExpressionTest, AlternativesAreEscapedSortedAndUnique)
{
  const struct
  {
    std::vector<std::string> names;
    std::string expression;
  } cases[] = {
    {{"Ship 2", "Alpha", "Ship 2"}, "(^Alpha$)|(^Ship 2$)"},
    {{"F.16"}, "(^F\\.16$)"},
    {{"abc", "ab"}, "(^ab$)|(^abc$)"},
    {{"a.b", "a(1)", "x\\y"}, "(^a\\(1\\)$)|(^a\\.b$)|(^x\\\\y$)"},
    {{"A*B"}, "(^A\\*B$)"},
    {{"[x]{2}+?|^$#"}, "(^\\[x\\]\\{2\\}\\+\\?\\|\\^\\$\\#$)"},
    {{"", ""}, ""},
    {{}, ""},
  };
  for (const auto& row : cases)
    EXPECT_EQ(row.expression, NameRuleValueChangeStrategy::nameExpression(row.names)) << row.expression;
}

class RecordStrategyTest : public TabsFixture
{
protected:
  // The names come in groups where one, read as a bare regex, would match a neighbour: A*B would
  // match AB and AAB, a.b would match axb, a(1) would match a1, and [r] would match r. An
  // expression that fails to escape its names therefore picks up the wrong entities. The tests
  // address entities by their position in this list, so a new name belongs at the end.
  void SetUp() override
  {
    TabsFixture::SetUp();
    for (const char* name : {"A*B", "AB", "AAB", "a.b", "axb", "a(1)", "a1", "x\\y", "[r]", "r", "{s}", "Ship 1"})
      ids.push_back(addEntity(kelData::PLATFORM, name));
    model = std::make_unique<kelQt::EntityTreeModel>(nullptr, &store);
    composite.setModel(model.get());
    nameRule->setPrefRulesManager(rules);
    nameRule->setEntityTree(&composite);
    nameRule->setDataStore(&store);
    nameRule->setUndoStack(&undoStack);
    nameRule->setSelectionsProvider(&selections);
  }

  /// A platform tab recording its edits with the strategy.
  std::unique_ptr<PropertyLookupTab> tabWith(std::shared_ptr<Orvane::PrefsTool::ValueChangeStrategy> strategy,
    kelData::ObjectType type)
  {
    // Provider, strategy and field list are in place before addMessageFields makes the page. A
    // test looks up its properties after that.
    auto tab = std::make_unique<PropertyLookupTab>(&selections, filter);
    tab->setPrefsProvider(Orvane::PrefsTool::prefsProviderFor(type));
    tab->setValueChangeStrategy(std::move(strategy));
    // ALL stands for the common preferences and takes the label fields; the rename test finds
    // "name" on such a tab.
    if (type == kelData::ALL)
      tab->appendLabelPrefs();
    else
      tab->appendObjectTypePrefs(type);
    pages.emplace_back(tab->addMessageFields(&store, type));
    return tab;
  }

  /// The names of the store's entities the rule's expression matches, read as the rules engine reads it.
  std::set<std::string> matchedBy(const std::string& pattern) const
  {
    // Case is ignored here, so two names that differ just in case would match each other's rule.
    // The list in SetUp has no such pair, which lets the tests ask for an exact set.
    const QRegularExpression expression(QString::fromStdString(pattern), QRegularExpression::CaseInsensitiveOption);
    EXPECT_TRUE(expression.isValid()) << pattern;
    std::set<std::string> names;
    for (const ObjectId id : ids)
    {
      kelData::DataStore::Transaction txn;
      const std::string name = store.commonPrefs(id, &txn)->name();
      // hasMatch also accepts a match inside a longer name, so exactness has to come from the
      // anchors in the pattern itself.
      if (expression.match(QString::fromStdString(name)).hasMatch())
        names.insert(name);
    }
    return names;
  }

  // The entity ids in the order of SetUp's names: ids[0] is "A*B", ids[3] is "a.b", ids[9] is "r".
  std::vector<ObjectId> ids;
  // Declared before the composite that is given its raw pointer, so the model is destroyed after
  // it.
  std::unique_ptr<kelQt::EntityTreeModel> model;
  kelQt::EntityTreeComposite composite;
  // Stays empty unless a test fills it. The rule tests leave it so, which shows that the recorded
  // rules take their entities from the tree or the filter pane.
  FixedSelections selections{&store};
  CallbackFilter filter;
  QUndoStack undoStack;
  std::shared_ptr<NameRuleValueChangeStrategy> nameRule = std::make_shared<NameRuleValueChangeStrategy>();
  // Owns the page widgets the tabs make. They last until the fixture is destroyed, longer than the
  // tab, which is a local of the test.
  std::vector<std::unique_ptr<QWidget>> pages;
};

TEST_F(RecordStrategyTest, RecordEntityRulesMatchExactlyTheSelectedNames)
{
  const auto tab = tabWith(nameRule, kelData::PLATFORM);
  QtVariantProperty* width = tab->property("trackPrefs.lineWidth");
  ASSERT_NE(nullptr, width);
  // Indexes into ids: {0} is "A*B" alone, {3, 5, 7} is a.b, a(1) and x\y, {8, 10} is [r] and {s}.
  // {11, 1} chooses "Ship 1" before "AB", out of the list's order.
  const std::vector<std::vector<size_t>> selectionCases = {{0}, {3, 5, 7}, {8, 10}, {11, 1}};
  // Raised before each edit, so the cases write 21, 22, 23 and 24. An entity that an earlier case
  // changed keeps a different width and can't pass for one set by the current rule.
  double value = 20.0;
  for (const std::vector<size_t>& chosen : selectionCases)
  {
    QList<uint64_t> selected;
    std::set<std::string> names;
    for (const size_t index : chosen)
    {
      selected.push_back(ids[index]);
      kelData::DataStore::Transaction txn;
      names.insert(store.commonPrefs(ids[index], &txn)->name());
    }
    composite.clearSelection();
    ASSERT_EQ(0, composite.setSelected(selected));
    const size_t before = rules->numberOfRules();
    width->setValue(++value);
    ASSERT_EQ(before + 1, rules->numberOfRules());
    // A new rule goes to the end of the list, so the count from before the edit is its index.
    const std::string pattern = rules->rule(before)->nameFilter().pattern();
    EXPECT_EQ(names, matchedBy(pattern)) << pattern;
    // The rule applies the value at once to exactly those entities.
    for (const ObjectId id : ids)
    {
      kelData::DataStore::Transaction txn;
      const bool named = names.count(store.commonPrefs(id, &txn)->name()) > 0;
      EXPECT_EQ(named, store.platformPrefs(id, &txn)->trackprefs().linewidth() == value) << id;
    }
  }
  // Each case pushed one command, four in all. One undo takes away the last rule and leaves three,
  // the count that the edit without a selection must not change.
  EXPECT_EQ(int(selectionCases.size()), undoStack.count());
  undoStack.undo();
  EXPECT_EQ(selectionCases.size() - 1, rules->numberOfRules());

  // Nothing selected: no rule.
  composite.clearSelection();
  width->setValue(++value);
  EXPECT_EQ(selectionCases.size() - 1, rules->numberOfRules());
}

TEST_F(RecordStrategyTest, RecordEntityRenamesDirectly)
{
  const auto tab = tabWith(nameRule, kelData::ALL);
  QtVariantProperty* name = tab->property("name");
  ASSERT_NE(nullptr, name);
  // Both the provider and the tree select "AB", so the target is the same entity whichever of them
  // the strategy reads.
  selections.ids = {ids[1]};
  composite.setSelected(QList<uint64_t>{ids[1]});
  name->setValue(QString("Renamed"));
  EXPECT_EQ("Renamed", commonPrefs(ids[1]).name());
  // A rename sets the entity's own preference and leaves the rules alone. It is still one undoable
  // command.
  EXPECT_EQ(0u, rules->numberOfRules());
  ASSERT_EQ(1, undoStack.count());
  EXPECT_EQ("Set Preference", undoStack.text(0));
  undoStack.undo();
  EXPECT_EQ("AB", commonPrefs(ids[1]).name());
}

TEST_F(RecordStrategyTest, RecordFilterTakesTheFilterPane)
{
  // The strategy is given plain pointers to these widgets. They are declared before it and before
  // the tab, and so are destroyed after both.
  QLineEdit nameFilter;
  kelQt::EntityTypeFilterWidget types(nullptr, 127);
  kelQt::CategoryFilterWidget categories;
  categories.setDataStore(&store);
  auto classic = std::make_shared<ClassicRuleValueChangeStrategy>();
  classic->setPrefRulesManager(rules.get());
  classic->setNameFilter(&nameFilter);
  classic->setEntityTypes(&types);
  classic->setCategoryFilter(&categories);
  classic->setUndoStack(&undoStack);
  const auto tab = tabWith(classic, kelData::PLATFORM);

  // Set after the strategy was connected to the pane, so the rule has to pick up the pane's later
  // content. The text is used as typed, neither escaped nor anchored at its end: "^a" takes in
  // "a.b" (ids[3]) and leaves out "r" (ids[9]).
  nameFilter.setText("^a");
  types.setSelections(std::set<kelData::ObjectType>{kelData::PLATFORM});
  tab->property("trackPrefs.lineWidth")->setValue(31.0);
  ASSERT_EQ(1u, rules->numberOfRules());
  const Orvane::PrefRules::PrefRule& rule = *rules->rule(0);
  EXPECT_EQ("^a", rule.nameFilter().pattern());
  EXPECT_EQ((std::set<kelData::ObjectType>{kelData::PLATFORM}), rule.entityTypes());
  EXPECT_EQ(31.0, platformPrefs(ids[3]).trackprefs().linewidth());
  EXPECT_NE(31.0, platformPrefs(ids[9]).trackprefs().linewidth());
  EXPECT_EQ(1, undoStack.count());
}

}
