/*
 * Tests the entity counts per category value, from the synchronous counter and from the
 * asynchronous one. Expected numbers come from a brute-force count over the same store or from
 * small stores written out by hand. Where timing matters, a test blocks the counter's worker,
 * makes its requests or changes the store on the GUI thread, then opens the gate and runs the
 * event loop until a recorder has the results. Category and value texts are turned into the
 * store's codes before they go into a filter.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QtTest/QTest>
#include "kelData/CategoryFilter.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"
#include "qttoolkit/categoryfilter/CategoryFilterCounter.h"
#include "qttoolkit/threads/WorkerThreads.h"
#include "qttoolkit/categoryfilter/test/CategoryTestSupport.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/categoryfilter/CategoryValueCodes.h"
#include "testing/WorkerThreadsWait.h"

using kelData::CategoryFilter;
using kelQt::AsyncCategoryCounter;
using kelQt::CategoryCountResults;
using kelQt::CategoryFilterCounter;
using kelQtTest::bruteForceCounts;
using kelQtTest::CategoryStore;

namespace {

using kelQt::NO_VALUE;
using kelQt::UNLISTED;

/// Keeps the counter's worker thread busy until opened, so that a count started meanwhile waits
/// in the queue while the test acts on the GUI thread.
class ClosedWorker
{
public:
  // Needs a counter with a WorkerThreads child, since the search result is dereferenced directly.
  // The job started here blocks at once, because the semaphore begins without permits.
  explicit ClosedWorker(AsyncCategoryCounter& counter)
    : worker_(*counter.findChild<kelQt::WorkerThreads*>())
  {
    worker_.start([this]() { gate_.acquire(); });
  }
  // Opens the gate before waiting, or the wait would never end when a failed assertion leaves the
  // block early. The wait also keeps the semaphore alive until the job that uses it has finished.
  ~ClosedWorker()
  {
    open();
    kelTest::waitForDone(worker_);
  }
  void open()
  {
    // The test opens the gate and the destructor opens it again; the flag keeps that to one
    // release.
    if (!opened_)
      gate_.release();
    opened_ = true;
  }

private:
  // Only a reference, so this object has to go before the counter does; the tests put it in an
  // inner block for that.
  kelQt::WorkerThreads& worker_;
  QSemaphore gate_;
  bool opened_ = false;
};

/// Records the results an asynchronous counter delivers and the thread it delivers them on.
class ResultsRecorder
{
public:
  explicit ResultsRecorder(AsyncCategoryCounter& counter)
  {
    // Connected without a receiver object, the lambda runs in whichever thread emits, so the
    // comparison shows where the counter really delivers. A single delivery elsewhere leaves
    // onGuiThread false for good.
    QObject::connect(&counter, &AsyncCategoryCounter::resultsReady, [this](const CategoryCountResults& results) {
      delivered.push_back(results.allCategories);
      onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    });
  }

  /// Waits until that many results arrived.
  bool waitFor(size_t count)
  {
    // The wait runs the event loop, which queued deliveries need, and ends early once the
    // predicate holds. It accepts more results than asked for, so tests check the exact number
    // afterwards.
    return QTest::qWaitFor([&]() { return delivered.size() >= count; }, 60000);
  }

  // One entry per delivery, in order of arrival: category code, then value code, then count.
  std::vector<std::map<int, std::map<int, uint64_t>>> delivered;
  bool onGuiThread = true;
};

class CategoryFilterCounterTest : public ::testing::Test
{
protected:
  // Runs anew for each test. The tests rely on the generated categories C0 to C2 and the values v0
  // to v3.
  CategoryFilterCounterTest() { data.generate(300, 3, 4, 7); }

  /// A filter on the generated store: each entry is (category, value or reserved code, pass).
  CategoryFilter filterOf(const std::vector<std::tuple<std::string, int, bool>>& entries)
  {
    CategoryFilter filter(&data.store);
    // Only the category is looked up by name; the value is a code already, which lets reserved
    // codes such as NO_VALUE pass through the same list.
    for (const auto& entry : entries)
      filter.setValue(data.name(std::get<0>(entry)), std::get<1>(entry), std::get<2>(entry));
    return filter;
  }

  int v(const char* text) const { return data.value(text); }

  CategoryStore data;
};

TEST_F(CategoryFilterCounterTest, CountsEqualTheBruteForceCountForEveryKindOfFilter)
{
  struct Case
  {
    const char* what;
    CategoryFilter filter;
  };
  CategoryFilter withRegExp = filterOf({{"C1", v("v2"), true}});
  // The pattern finds v1 and v3 among the values v0 to v3.
  withRegExp.setCategoryRegExp(data.name("C0"), kelQt::RegExpFilterFactoryImpl().createRegExpFilter("[13]"));
  CategoryFilter regExpOnEmptyText = filterOf({});
  // The first alternative matches only an empty text, so this case makes both counts agree on
  // entities without a value of C2, not just on v0.
  regExpOnEmptyText.setCategoryRegExp(data.name("C2"), kelQt::RegExpFilterFactoryImpl().createRegExpFilter("^$|v0"));
  // Exclude mode is written as UNLISTED passing and the excluded value failing. The two exclude
  // cases differ only in whether entities without a value pass.
  const Case cases[] = {
    {"empty filter", filterOf({})},
    {"one value matched", filterOf({{"C0", v("v1"), true}})},
    {"two values and no value matched", filterOf({{"C1", v("v0"), true}, {"C1", v("v3"), true}, {"C1", NO_VALUE, true}})},
    {"exclude mode", filterOf({{"C2", UNLISTED, true}, {"C2", NO_VALUE, true}, {"C2", v("v1"), false}})},
    {"exclude mode without no value", filterOf({{"C2", UNLISTED, true}, {"C2", v("v1"), false}})},
    {"two categories", filterOf({{"C0", v("v0"), true}, {"C2", v("v2"), true}, {"C2", v("v3"), true}})},
    {"regular expression and a value", withRegExp},
    {"regular expression matching no value", regExpOnEmptyText},
  };
  for (const Case& c : cases)
  {
    CategoryFilterCounter counter;
    counter.setFilter(c.filter);
    counter.testAllCategories();
    EXPECT_EQ(bruteForceCounts(data.store, c.filter), counter.results().allCategories) << c.what;
  }
}

TEST_F(CategoryFilterCounterTest, EveryValueAndTheNoValueEntryHaveACount)
{
  CategoryStore colours;
  colours.addPlatform({{"Colour", "Red"}});
  colours.addPlatform({{"Colour", "Blue"}});
  colours.addPlatform({});
  colours.addPlatform({{"Colour", "Red"}, {"Size", "Large"}});
  CategoryFilter filter(&colours.store);
  filter.setValue(colours.name("Size"), colours.value("Large"), true);
  CategoryFilterCounter counter;
  counter.setFilter(filter);
  counter.testAllCategories();
  // Values that no entity reaches are expected with a count of 0 rather than left out.
  const std::map<int, std::map<int, uint64_t>> expected = {
    // Only the large one passes the size check; the size counts ignore the size check itself.
    {colours.name("Colour"), {{colours.value("Red"), 1}, {colours.value("Blue"), 0}, {NO_VALUE, 0}}},
    {colours.name("Size"), {{colours.value("Large"), 1}, {NO_VALUE, 3}}},
  };
  EXPECT_EQ(expected, counter.results().allCategories);
}

// Entities of every kind are counted, each kind alone deciding the count of its value.
TEST_F(CategoryFilterCounterTest, EntitiesOfEveryKindAreCounted)
{
  using kelData::DataStore;
  CategoryStore kinds;
  // The store's add method is passed as a member pointer, so one helper creates each kind of
  // entity.
  kinds.addEntity(&DataStore::addPlatform, {{"Kind", "platform"}});
  kinds.addEntity(&DataStore::addBeam, {{"Kind", "beam"}});
  kinds.addEntity(&DataStore::addGate, {{"Kind", "gate"}});
  kinds.addEntity(&DataStore::addLaser, {{"Kind", "laser"}});
  kinds.addEntity(&DataStore::addProjector, {{"Kind", "projector"}});
  kinds.addEntity(&DataStore::addLobGroup, {{"Kind", "lines of bearing"}});
  kinds.addEntity(&DataStore::addCustomRendering, {{"Kind", "custom rendering"}});
  CategoryFilterCounter counter;
  counter.setFilter(CategoryFilter(&kinds.store));
  counter.testAllCategories();
  std::map<int, uint64_t> expected{{NO_VALUE, 0}};
  for (const char* kind : {"platform", "beam", "gate", "laser", "projector", "lines of bearing", "custom rendering"})
    expected[kinds.value(kind)] = 1;
  // A kind that was skipped would show 0 here, and one visited twice would show 2.
  EXPECT_EQ((std::map<int, std::map<int, uint64_t>>{{kinds.name("Kind"), expected}}), counter.results().allCategories);
}

// Giving the filter fixes which entities are counted; counting again must replace the earlier
// numbers, not add to them.
TEST(CategoryFilterCounterRoundsTest, ACountAgainCountsItsSnapshotOnceAndAFilterGivenAgainTakesTheAppendedEntitiesIn)
{
  const struct
  {
    const char* name;
    bool appended;
    bool filterAgain;
  } cases[] = {{"the same store counted again", false, false},
               {"an appended file, the filter given again", true, true},
               {"an appended file, the snapshot counted again", true, false}};
  for (const auto& c : cases)
  {
    CategoryStore data;
    data.generate(300, 3, 4, 7);
    CategoryFilter filter(&data.store);
    filter.setValue(data.name("C1"), data.value("v0"), true);
    filter.setValue(data.name("C1"), NO_VALUE, true);
    // Taken before anything is appended, because the brute-force count reads the live store.
    const auto before = bruteForceCounts(data.store, filter);
    CategoryFilterCounter counter;
    counter.setFilter(filter);
    counter.testAllCategories();
    if (c.appended)
    {
      // The appended file's entities: a value new to C0, one C1 already has, and a category of their own.
      data.addPlatform({{"C0", "v9"}, {"C1", "v0"}, {"C3", "w"}});
      data.addPlatform({{"C0", "v1"}});
    }
    if (c.filterAgain)
      counter.setFilter(filter);
    counter.testAllCategories();
    EXPECT_EQ(c.filterAgain ? bruteForceCounts(data.store, filter) : before, counter.results().allCategories) << c.name;
  }
}

// Both ways of having nothing to count end in an empty map: no filter given, and a filter without
// a store.
TEST_F(CategoryFilterCounterTest, NoFilterOrNoStoreGivesEmptyResults)
{
  CategoryFilterCounter withoutFilter;
  withoutFilter.testAllCategories();
  EXPECT_TRUE(withoutFilter.results().allCategories.empty());
  CategoryFilterCounter withoutStore;
  withoutStore.setFilter(CategoryFilter(nullptr));
  withoutStore.testAllCategories();
  EXPECT_TRUE(withoutStore.results().allCategories.empty());
}

TEST_F(CategoryFilterCounterTest, AsynchronousCountsArriveOnTheGuiThread)
{
  const CategoryFilter filter = filterOf({{"C0", v("v1"), true}, {"C1", NO_VALUE, true}, {"C1", v("v0"), true}});
  AsyncCategoryCounter counter;
  ResultsRecorder recorder(counter);
  counter.setFilter(filter);
  ASSERT_TRUE(recorder.waitFor(1));
  // An exact check, since the wait above would also accept a surplus delivery.
  ASSERT_EQ(1u, recorder.delivered.size());
  EXPECT_TRUE(recorder.onGuiThread);
  EXPECT_EQ(bruteForceCounts(data.store, filter), recorder.delivered[0]);
  EXPECT_EQ(recorder.delivered[0], counter.lastResults().allCategories);
}

TEST_F(CategoryFilterCounterTest, RequestsDuringACountAreMergedIntoOneLaterCount)
{
  const CategoryFilter first = filterOf({{"C0", v("v0"), true}});
  const CategoryFilter last = filterOf({{"C2", v("v3"), true}});
  AsyncCategoryCounter counter;
  ResultsRecorder recorder(counter);
  {
    // The first filter's count is held in the queue while three more requests arrive. They become
    // one count with the last filter, so four requests give two deliveries.
    ClosedWorker worker(counter);
    counter.setFilter(first);
    counter.setFilter(filterOf({{"C1", v("v1"), true}}));
    counter.asyncCountEntities();
    counter.setFilter(last);
    worker.open();
    ASSERT_TRUE(recorder.waitFor(2));
  }
  ASSERT_EQ(2u, recorder.delivered.size());
  EXPECT_EQ(bruteForceCounts(data.store, first), recorder.delivered[0]);
  EXPECT_EQ(bruteForceCounts(data.store, last), recorder.delivered[1]);
  EXPECT_TRUE(recorder.onGuiThread);
}

TEST_F(CategoryFilterCounterTest, ACountReadsOnlyItsSnapshotWhileTheStoreChangesOrGoes)
{
  // Held by pointer so that the store can be destroyed in the middle of the test.
  auto changing = std::make_unique<CategoryStore>();
  changing->generate(200, 3, 4, 11);
  CategoryFilter filter(&changing->store);
  filter.setValue(changing->name("C1"), changing->value("v2"), true);
  filter.setCategoryRegExp(changing->name("C0"), kelQt::RegExpFilterFactoryImpl().createRegExpFilter("v[02]"));
  // Has to be worked out while the store still has its entities and names.
  const auto expected = bruteForceCounts(changing->store, filter);

  AsyncCategoryCounter counter;
  ResultsRecorder recorder(counter);
  {
    ClosedWorker worker(counter);
    counter.setFilter(filter);
    // The test's own filter lets go of the store before the store is destroyed, which leaves the
    // count with its snapshot alone.
    filter = CategoryFilter(nullptr);
    // The codes the snapshot knows get other texts, then the store goes, before the count runs.
    changing->names().clear();
    // The expression v[02] does not match v9, so a count that looked up texts in the live names
    // would give other numbers.
    changing->names().addCategoryValue(changing->names().addCategoryName("C0"), "v9");
    changing.reset();
    worker.open();
    ASSERT_TRUE(recorder.waitFor(1));
  }
  ASSERT_EQ(1u, recorder.delivered.size());
  EXPECT_EQ(expected, recorder.delivered[0]);
}

TEST_F(CategoryFilterCounterTest, DestroyingTheCounterDuringACountDeliversNothing)
{
  std::vector<int> delivered;
  auto counter = std::make_unique<AsyncCategoryCounter>();
  QObject::connect(counter.get(), &AsyncCategoryCounter::resultsReady, [&]() { delivered.push_back(1); });
  counter->setFilter(filterOf({{"C0", v("v0"), true}}));
  counter.reset();
  // Gives a result that was already queued the chance to arrive, without which the check below
  // would prove little.
  QCoreApplication::processEvents();
  EXPECT_TRUE(delivered.empty());
}

}
