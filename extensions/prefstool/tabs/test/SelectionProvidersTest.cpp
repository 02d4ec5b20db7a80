// The selections that edits apply to: the entity list's, announced on every
// change of list or selection, and every entity the filter pane accepts.

#include <memory>
#include <vector>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "extensions/prefstool/tabs/SelectionProviders.h"
#include "qttoolkit/entitytree/EntityFilter.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "extensions/prefstool/tabs/test/TabsFixture.h"

namespace
{

using Orvane::Dictionary::EntityTreeSelections;
using Orvane::PrefsTool::FilteringSelectionsProvider;

/// Accepts the entities of one type.
class TypeFilter : public kelQt::EntityFilter
{
public:
  TypeFilter(const kelData::DataStore& store, kelData::ObjectType type) : store_(store), type_(type) {}
  // Looks the type up in the store on each call, so the store must outlive the filter.
  bool acceptEntity(uint64_t id) const override { return store_.objectType(id) == type_; }
  QWidget* widget(QWidget*) const override { return nullptr; }
  void getFilterSettings(QMap<QString, QVariant>&) const override {}
  void setFilterSettings(const QMap<QString, QVariant>&) override {}

private:
  const kelData::DataStore& store_;
  kelData::ObjectType type_;
};

class SelectionProvidersTest : public TabsFixture
{
};

TEST_F(SelectionProvidersTest, EntityListSelectionFollowsOneListAtATime)
{
  const ObjectId platform = addEntity(kelData::PLATFORM, "p");
  kelQt::EntityTreeModel model(nullptr, &store);
  kelQt::EntityTreeComposite first;
  kelQt::EntityTreeComposite second;
  first.setModel(&model);
  second.setModel(&model);

  // Declared after both composites, so it is destroyed before the lists it may be following.
  EntityTreeSelections selections(nullptr, &store);
  EXPECT_TRUE(selections.selectedItems().isEmpty());
  QSignalSpy changes(&selections, &Orvane::Dictionary::SelectionsProvider::selectionChanged);
  selections.set(&first, &store);
  // Setting the same list again is no change and is not announced, so the count stays at 1.
  selections.set(&first, &store);
  EXPECT_EQ(1, changes.count());
  first.setSelected(platform);
  EXPECT_EQ(2, changes.count());
  EXPECT_EQ(QList<uint64_t>{platform}, selections.selectedItems());

  // Changing lists is announced once and drops the first list. That list still has the platform
  // selected, so clearing it is a real change there, yet the count stays at 3.
  selections.set(&second, &store);
  EXPECT_EQ(3, changes.count());
  first.clearSelection();
  EXPECT_EQ(3, changes.count());
  EXPECT_TRUE(selections.selectedItems().isEmpty());
}

TEST_F(SelectionProvidersTest, FilteredSelectionReadsTheFiltersOnEveryCall)
{
  const ObjectId platform = addEntity(kelData::PLATFORM, "p");
  const ObjectId beam = addEntity(kelData::BEAM, "b", platform);
  std::vector<std::unique_ptr<kelQt::EntityFilter>> filters;
  // Made while the list of filters is still empty, yet it sees the ones added later. It works on
  // the caller's vector, which therefore has to outlive it.
  const FilteringSelectionsProvider selections(&store, filters);
  // With no filters every entity is accepted, the platform and its beam alike.
  EXPECT_EQ((QList<uint64_t>{platform, beam}), selections.selectedItems());
  filters.push_back(std::make_unique<TypeFilter>(store, kelData::BEAM));
  EXPECT_EQ(QList<uint64_t>{beam}, selections.selectedItems());
  // An entity must pass all the filters. None is both a beam and a platform, so nothing is left.
  filters.push_back(std::make_unique<TypeFilter>(store, kelData::PLATFORM));
  EXPECT_TRUE(selections.selectedItems().isEmpty());

  Orvane::PrefsTool::CallbackFilter block;
  // setBlock returns the state from before the call, so a caller can put it back: false the first
  // time, true the second.
  EXPECT_FALSE(block.setBlock(true));
  EXPECT_TRUE(block.setBlock(true));
  EXPECT_TRUE(block.block());
}

}
