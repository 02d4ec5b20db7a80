/*
 * Checks what GeoFilterManagerLocal answers, holds and announces as filters are added, replaced,
 * hidden and removed, and that FileReaderHelper makes filters but holds none. The fixture
 * registers a RecordingListener with a fresh manager for each test, so a test acts on the manager
 * and compares the recorded event strings, in order. In the manager's answers 0 means done and 1
 * means refused. Ownership shapes the tests: an accepted filter is passed as a raw pointer because
 * the manager takes it over, while a new one that will be refused sits in a unique_ptr because it
 * stays with the caller.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include "utils/geofilters/FileReaderHelper.h"
#include "utils/geofilters/GeoFilterCircleImpl.h"
#include "utils/geofilters/GeoFilterManagerLocal.h"
#include "utils/geofilters/test/RecordingListener.h"

namespace
{

using namespace UTILS;
using GeoFilterTest::RecordingListener;
using testing::ElementsAre;
using testing::IsEmpty;

GeoFilter* circle(const std::string& name)
{
  return new GeoFilterCircleImpl(name);
}

class GeoFilterManagerLocalTest : public testing::Test
{
protected:
  GeoFilterManagerLocalTest() { manager.addListener(&listener); }

  // Declared before the manager, so it is destroyed after it. The manager still announces from its
  // destructor, and in the opposite order those calls would reach a dead listener.
  RecordingListener listener;
  GeoFilterManagerLocal manager;
};

TEST_F(GeoFilterManagerLocalTest, AddCleansTheNameAndKeepsNamesUnique)
{
  // The outer blanks and the semicolon go, so "  a;b " is stored as "ab".
  GeoFilter* first = circle("  a;b ");
  EXPECT_EQ(0, manager.addFilter(first));
  EXPECT_EQ("ab", first->getName());
  std::unique_ptr<GeoFilter> second(circle("ab;"));
  // Uniqueness is tested on the cleaned name: "ab;" differs from the first string given but also
  // becomes "ab". The refused filter keeps the cleaned name.
  EXPECT_EQ(1, manager.addFilter(second.get()));
  EXPECT_EQ("ab", second->getName());
  EXPECT_THAT(listener.events, ElementsAre("added(ab)"));
  EXPECT_THAT(manager.getGeoFilters(), ElementsAre(first));
}

TEST_F(GeoFilterManagerLocalTest, AddRefusesNullAndEmptyNames)
{
  EXPECT_EQ(1, manager.addFilter(nullptr));
  // Nothing is left of " ; " after cleaning, so it counts as empty. Unlike a refused duplicate,
  // this filter keeps its name as given.
  std::unique_ptr<GeoFilter> blank(circle(" ; "));
  EXPECT_EQ(1, manager.addFilter(blank.get()));
  EXPECT_EQ(" ; ", blank->getName());
  EXPECT_THAT(listener.events, IsEmpty());
}

TEST_F(GeoFilterManagerLocalTest, NamesAreCleanedSoThatTheFileCanHoldThem)
{
  struct Case
  {
    const char* given;
    const char* stored;
  };
  // Quotes and line breaks go wherever they stand. Blanks and backslashes at the end go together,
  // so "tail" followed by a blank, two backslashes and a blank is cut back to "tail", while a
  // backslash inside a name stays.
  const Case cases[] = {{"say \"hi\"", "say hi"}, {"two\r\nlines", "twolines"}, {"tail\\", "tail"},
                        {"tail \\\\ ", "tail"}, {"in\\side", "in\\side"}, {"#hash // slash", "#hash // slash"}};
  for (const Case& c : cases)
    EXPECT_EQ(c.stored, GeoFilterManagerLocal::cleanName(c.given)) << c.given;
}

TEST_F(GeoFilterManagerLocalTest, NamesDifferingInCaseAreDifferent)
{
  EXPECT_EQ(0, manager.addFilter(circle("Harbour")));
  EXPECT_EQ(0, manager.addFilter(circle("harbour")));
  EXPECT_EQ("harbour", manager.geoFilter("harbour")->getName());
  EXPECT_EQ(nullptr, manager.geoFilter("HARBOUR"));
}

TEST_F(GeoFilterManagerLocalTest, RemoveAnnouncesHeldFiltersAndDeletesAnyFilter)
{
  GeoFilter* a = circle("a");
  manager.addFilter(a);
  manager.removeFilter(a);
  EXPECT_THAT(listener.events, ElementsAre("added(a)", "removed(a)"));
  EXPECT_THAT(manager.getGeoFilters(), IsEmpty());
  EXPECT_EQ(0, manager.addFilter(circle("a"))) << "the name is free again";
  manager.removeFilter(nullptr);
}

TEST_F(GeoFilterManagerLocalTest, RemovingAFilterThatIsNotHeldKeepsAHeldFiltersName)
{
  manager.addFilter(circle("a"));
  // A second object with the same name, which the manager does not hold. Removal has to match the
  // pointer: matching the name would drop the held filter and announce it.
  manager.removeFilter(circle("a"));
  EXPECT_THAT(listener.events, ElementsAre("added(a)"));
  // The temporary unique_ptr lives until the end of the whole expression, so the filter outlasts
  // the call and is then deleted here, the refusal having left it with the test.
  EXPECT_EQ(1, manager.addFilter(std::make_unique<GeoFilterCircleImpl>("a").get())) << "still taken";
}

TEST_F(GeoFilterManagerLocalTest, ReplaceAnnouncesThePointerChangeThenTheUpdate)
{
  GeoFilter* a = circle("a");
  manager.addFilter(circle("first"));
  manager.addFilter(a);
  manager.addFilter(circle("last"));
  GeoFilter* b = circle("b");
  EXPECT_EQ(0, manager.replaceFilter(a, b));
  // Listeners first learn that b stands in for a, and only then that b has new content. The new
  // filter also takes over the old one's position, index 1 of 3.
  EXPECT_THAT(listener.events, ElementsAre("added(first)", "added(a)", "added(last)", "pointerChange(a,b)", "updated(b)"));
  ASSERT_EQ(3u, manager.getGeoFilters().size());
  EXPECT_EQ(b, manager.getGeoFilters()[1]);
  // The replacement frees the name "a" and takes the name "b".
  EXPECT_EQ(0, manager.addFilter(circle("a")));
  std::unique_ptr<GeoFilter> another(circle("b"));
  EXPECT_EQ(1, manager.addFilter(another.get()));
}

TEST_F(GeoFilterManagerLocalTest, ReplaceRefusesATakenNameOrNulls)
{
  GeoFilter* a = circle("a");
  manager.addFilter(a);
  manager.addFilter(circle("b"));
  std::unique_ptr<GeoFilter> b(circle("b"));
  EXPECT_EQ(1, manager.replaceFilter(a, b.get()));
  // The refusals must leave a held and alive, since it is looked up and replaced again below.
  EXPECT_EQ(1, manager.replaceFilter(nullptr, b.get()));
  EXPECT_EQ(1, manager.replaceFilter(a, nullptr));
  EXPECT_EQ(a, manager.geoFilter("a"));
  // The same name as the old filter is no conflict.
  GeoFilter* sameName = circle("a");
  EXPECT_EQ(0, manager.replaceFilter(a, sameName));
  EXPECT_EQ(sameName, manager.geoFilter("a"));
}

TEST_F(GeoFilterManagerLocalTest, ReplaceCleansTheNewName)
{
  GeoFilter* a = circle("a");
  manager.addFilter(a);
  GeoFilter* b = circle(" \"b\"\n");
  EXPECT_EQ(0, manager.replaceFilter(a, b));
  EXPECT_EQ("b", b->getName());
  // Only quotes, so the cleaned name is empty and the replacement is refused, with the given name
  // left as it was.
  std::unique_ptr<GeoFilter> blank(circle("\"\""));
  EXPECT_EQ(1, manager.replaceFilter(b, blank.get()));
  EXPECT_EQ("\"\"", blank->getName());
}

TEST_F(GeoFilterManagerLocalTest, ReplacingAFilterByItselfOnlyAnnouncesAnUpdate)
{
  GeoFilter* a = circle("a");
  manager.addFilter(a);
  // Old and new are one object, so there is no pointer change to announce, and the filter must
  // survive the call.
  EXPECT_EQ(0, manager.replaceFilter(a, a));
  EXPECT_THAT(listener.events, ElementsAre("added(a)", "updated(a)"));
  EXPECT_EQ(a, manager.geoFilter("a"));
  std::unique_ptr<GeoFilter> loose(circle("loose"));
  EXPECT_EQ(1, manager.replaceFilter(loose.get(), loose.get()));
}

TEST_F(GeoFilterManagerLocalTest, ReplacingAFilterThatIsNotHeldLeavesTheNewOneToTheCaller)
{
  std::unique_ptr<GeoFilter> b(circle("b"));
  EXPECT_EQ(1, manager.replaceFilter(circle("a"), b.get()));
  EXPECT_THAT(listener.events, IsEmpty());
  EXPECT_THAT(manager.getGeoFilters(), IsEmpty());
}

TEST_F(GeoFilterManagerLocalTest, SetVisibleAnnouncesOnlyChanges)
{
  GeoFilter* a = circle("a");
  manager.addFilter(a);
  // A new filter is already visible, so this succeeds without an event; the single update comes
  // from the next call.
  EXPECT_EQ(0, manager.setVisible(a, true));
  EXPECT_EQ(0, manager.setVisible(a, false));
  EXPECT_FALSE(a->isVisible());
  EXPECT_THAT(listener.events, ElementsAre("added(a)", "updated(a)"));
  std::unique_ptr<GeoFilter> loose(circle("loose"));
  EXPECT_EQ(1, manager.setVisible(loose.get(), false));
  EXPECT_EQ(1, manager.setVisible(nullptr, false));
}

TEST_F(GeoFilterManagerLocalTest, ClearAnnouncesOnlyWhenFiltersAreHeld)
{
  manager.clearFilters();
  EXPECT_THAT(listener.events, IsEmpty());
  manager.addFilter(circle("first"));
  manager.addFilter(circle("second"));
  // Drops the two added events, so that the expectation below shows only what the clearing
  // announces.
  listener.events.clear();
  manager.clearFilters();
  // The general event comes first, then one removal for each filter in the order they were added.
  EXPECT_THAT(listener.events, ElementsAre("clearedAll()", "removed(first)", "removed(second)"));
  EXPECT_EQ(0, manager.addFilter(circle("first")));
}

TEST_F(GeoFilterManagerLocalTest, ListenersHearOncePerEntry)
{
  RecordingListener twice;
  manager.addListener(&twice);
  manager.addListener(&twice);
  manager.addFilter(circle("a"));
  // Takes away one of the two entries, so "b" is heard once where "a" was heard twice.
  manager.removeListener(&twice);
  manager.addFilter(circle("b"));
  EXPECT_THAT(twice.events, ElementsAre("added(a)", "added(a)", "added(b)"));
  // The last entry must go before the test body ends: this listener is a local, and the fixture's
  // manager announces again when it is destroyed later. The second call finds no entry left and
  // must do nothing.
  manager.removeListener(&twice);
  manager.removeListener(&twice);
}

TEST(GeoFilterManagerLocal, DestructionClearsTheFiltersAloud)
{
  RecordingListener listener;
  {
    // The inner scope destroys the manager while the listener can still record.
    GeoFilterManagerLocal manager;
    manager.addListener(&listener);
    manager.addFilter(circle("a"));
    manager.addFilter(circle("b"));
  }
  EXPECT_THAT(listener.events, ElementsAre("added(a)", "added(b)", "clearedAll()", "removed(a)", "removed(b)"));
}

TEST(FileReaderHelper, CreatesFiltersButHoldsNone)
{
  FileReaderHelper helper;
  std::unique_ptr<GeoFilter> made(helper.createFilter(GeoFilter::VOLUME_3D));
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(GeoFilter::VOLUME_3D, made->getType());
  EXPECT_EQ(nullptr, helper.createFilter(static_cast<GeoFilter::GeoFilterType_t>(7)));
  EXPECT_EQ(1, helper.addFilter(made.get()));
  EXPECT_EQ(1, helper.replaceFilter(made.get(), made.get()));
  EXPECT_EQ(1, helper.setVisible(made.get(), false));
  // The unique_ptr still owns the filter, so the helper must not delete it, whereas the manager's
  // removeFilter takes even a filter it does not hold.
  helper.removeFilter(made.get());
  helper.clearFilters();
  EXPECT_THAT(helper.getGeoFilters(), IsEmpty());
  EXPECT_EQ(nullptr, helper.geoFilter(""));
}

}
