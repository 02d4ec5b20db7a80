/*
 * These tests change the pattern through a bound line edit, through settings or directly, and
 * check which entities the filter then accepts. The fixture ties line edit and filter together in
 * both directions: typing updates the filter, and settings given to the filter show up in the line
 * edit without coming back as a change. Its two counters tell these directions apart.
 */
#include <map>
#include <gtest/gtest.h>
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/entitytree/EntityNameFilter.h"
#include "qttoolkit/entitytree/test/EntityTreeTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::EntityFilterLineEdit;
using kelQt::EntityNameFilter;
using kelQtTest::TestEntityTreeModel;

namespace {

// Entity 5, "Ship beam", is hosted by entity 4, "Alpha". Alpha's own name matches none of the ship
// patterns, so it passes there just for the sake of its beam.
class EntityNameFilterTest : public ::testing::Test
{
protected:
  EntityNameFilterTest()
    : model(true),
      filter(&model)
  {
    model.addEntity(1, "Ship 1");
    model.addEntity(2, "Big Ship");
    model.addEntity(3, "ship 2");
    model.addEntity(4, "Alpha");
    model.addEntity(5, "Ship beam", 2, 4);
    model.addEntity(6, "Bravo");
    filter.bindToWidget(&edit);
    // Both counters are connected after the model is filled and the line edit is bound, so the
    // setup does not count.
    QObject::connect(&filter, &EntityNameFilter::filterUpdated, [this]() { ++updates; });
    QObject::connect(&edit, &EntityFilterLineEdit::changed, [this]() { ++lineEditChanges; });
  }

  /// Which of the entities 1 to 6 pass.
  std::map<uint64_t, bool> passing() const
  {
    // Refused ids get an entry too, so a comparison fails for an entity wrongly let through as
    // well as for one wrongly refused.
    std::map<uint64_t, bool> result;
    for (uint64_t id = 1; id <= 6; ++id)
      result[id] = filter.acceptEntity(id);
    return result;
  }

  TestEntityTreeModel model;
  EntityNameFilter filter;
  EntityFilterLineEdit edit;
  int updates = 0;
  int lineEditChanges = 0;
};

// Builds the expected counterpart of passing(). An id outside 1 to 6 would add an entry that
// passing() does not have, and the comparison would fail.
std::map<uint64_t, bool> only(std::initializer_list<uint64_t> ids)
{
  std::map<uint64_t, bool> result;
  for (uint64_t id = 1; id <= 6; ++id)
    result[id] = false;
  for (const uint64_t id : ids)
    result[id] = true;
  return result;
}

}

TEST_F(EntityNameFilterTest, EmptyPatternPassesEveryEntity)
{
  EXPECT_EQ(only({1, 2, 3, 4, 5, 6}), passing());
  // Even the empty pattern refuses an id that the model does not hold.
  EXPECT_FALSE(filter.acceptEntity(99));
}

TEST_F(EntityNameFilterTest, TypedPatternKeepsMatchesAndTheirHosts)
{
  edit.setText("Ship");
  EXPECT_EQ(1, updates);
  // Matching is case sensitive here, so "ship 2" (3) is refused; 4 passes as the host of 5.
  EXPECT_EQ(only({1, 2, 4, 5}), passing());
}

TEST_F(EntityNameFilterTest, WildcardMatchesWholeNamesAndFixedStringsAnywhere)
{
  edit.wildcard();
  // A wildcard has to cover the whole name: "Big Ship" contains an S but does not begin with it.
  edit.setText("S*");
  EXPECT_EQ(only({1, 4, 5}), passing());

  edit.fixedString();
  edit.setText("hip");
  EXPECT_EQ(only({1, 2, 3, 4, 5}), passing());

  // No name contains "SHIP" in capitals. The toggle below makes matching insensitive, and the same
  // text then finds 1, 2, 3 and 5, with 4 as host.
  edit.setText("SHIP");
  EXPECT_EQ(only({}), passing());
  edit.caseSensitive();
  EXPECT_EQ(only({1, 2, 3, 4, 5}), passing());
}

TEST_F(EntityNameFilterTest, InvalidPatternMatchesNothing)
{
  edit.setText("Ship(");
  EXPECT_EQ(only({}), passing());
}

TEST_F(EntityNameFilterTest, WithoutModelEveryEntityIsRefused)
{
  // Without a model the filter refuses even under the empty pattern, which would otherwise accept
  // entity 1.
  filter.setModel(nullptr);
  EXPECT_FALSE(filter.acceptEntity(1));
  filter.setModel(&model);
  EXPECT_TRUE(filter.acceptEntity(1));
}

TEST_F(EntityNameFilterTest, WritesExactlyTheRegExpEntry)
{
  QMap<QString, QVariant> settings;
  filter.getFilterSettings(settings);
  ASSERT_EQ(1, settings.size());
  ASSERT_EQ(QVariant::RegExp, settings.value("RegExp").type());
  // The untouched filter starts case insensitive while the line edit starts case sensitive. The
  // first change made in the line edit therefore brings its own case option along, as the second
  // half of the test shows.
  EXPECT_EQ(QRegExp("", Qt::CaseInsensitive, QRegExp::RegExp), settings.value("RegExp").toRegExp());

  edit.wildcard();
  edit.setText("S*");
  // The map is reused on purpose of the size check below: the entry is replaced, not added again.
  filter.getFilterSettings(settings);
  EXPECT_EQ(1, settings.size());
  EXPECT_EQ(QRegExp("S*", Qt::CaseSensitive, QRegExp::Wildcard), settings.value("RegExp").toRegExp());
  EXPECT_EQ(nullptr, filter.widget(&edit));
}

TEST_F(EntityNameFilterTest, UnchangedOrMissingSettingsChangeNothing)
{
  QMap<QString, QVariant> settings;
  filter.getFilterSettings(settings);
  filter.setFilterSettings(settings);
  // A map without the "RegExp" key leaves the expression as it is instead of resetting it.
  filter.setFilterSettings(QMap<QString, QVariant>{{"Other", 3}});
  EXPECT_EQ(0, updates);
  EXPECT_EQ(0, lineEditChanges);
  EXPECT_EQ(QRegExp("", Qt::CaseInsensitive, QRegExp::RegExp), filter.regExp());
}

TEST_F(EntityNameFilterTest, SettingsShowInTheLineEditWithoutEcho)
{
  const QRegExp fixed("hip", Qt::CaseSensitive, QRegExp::FixedString);
  filter.setFilterSettings(QMap<QString, QVariant>{{"RegExp", fixed}});
  EXPECT_EQ(1, updates);
  EXPECT_EQ(0, lineEditChanges);
  EXPECT_EQ("hip", edit.text());
  EXPECT_EQ(QRegExp("hip", Qt::CaseSensitive, QRegExp::FixedString), filter.regExp());
  EXPECT_EQ(only({1, 2, 3, 4, 5}), passing());

  // The line edit now holds the options too: the next keystroke reports them.
  edit.setText("hi");
  EXPECT_EQ(QRegExp("hi", Qt::CaseSensitive, QRegExp::FixedString), filter.regExp());
}

TEST_F(EntityNameFilterTest, SetRegExpWithoutLineEditStillFilters)
{
  EntityNameFilter unbound(&model);
  int unboundUpdates = 0;
  QObject::connect(&unbound, &EntityNameFilter::filterUpdated, [&]() { ++unboundUpdates; });
  unbound.setRegExp(QRegExp("^B", Qt::CaseSensitive, QRegExp::RegExp));
  // The repeated expression equals the one held, so it causes no second update.
  unbound.setRegExp(QRegExp("^B", Qt::CaseSensitive, QRegExp::RegExp));
  EXPECT_EQ(1, unboundUpdates);
  EXPECT_TRUE(unbound.acceptEntity(2));
  EXPECT_FALSE(unbound.acceptEntity(1));
}
