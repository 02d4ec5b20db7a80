/*
 * Checks the life of client proxies and functors, from registration for clean-up to deletion, and
 * the small registry and mouse calls. A new proxy offers itself to the host; if the host does not
 * take it, it goes into a local collector, which XPI::cleanUpPlugin destroys before the functors.
 * Tests observe this through a log written by destructors and through the requests the host
 * recorded. The collector and the functor list are globals, so the fixture cleans up after every
 * test.
 */
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIGarbageCollector.h"
#include "pluginapi/PIMainViewMouse.h"
#include "pluginapi/PIObject.h"
#include "pluginapi/PIRegistry.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/RecordingHost.h"

namespace
{

// Supplies distinct addresses to stand for host objects; the tests compare them and read nothing
// behind them.
char g_handles[8];

/// A proxy that writes its name into a log when it is destroyed, with " with handle" while it still has one.
class LoggedProxy : public PIObject
{
public:
  // Keeps a reference, so the log must outlive the proxy.
  LoggedProxy(std::vector<std::string>& log, std::string name, void* object = nullptr)
    : log_(log), name_(std::move(name))
  {
    setObject(object);
  }
  // Runs before the base destructor, so it sees the handle as it was when deletion began. That is
  // how the log tells whether someone nulled it beforehand.
  ~LoggedProxy() override { log_.push_back(name_ + (getObject() ? " with handle" : "")); }

private:
  std::vector<std::string>& log_;
  std::string name_;
};

/// Every test starts and ends with no collector and no functors.
class ProxyTest : public ::testing::Test
{
protected:
  // Runs while the members below still exist, so proxies deleted here can still write to the log
  // and reach the host.
  void TearDown() override { XPI::cleanUpPlugin(); }

  PITest::RecordingHost host_;
  std::vector<std::string> log_;
};

/// A host that keeps the plug-in's clean-up list the way the plug-in server does.
class CleanUpListHostTest : public ProxyTest
{
protected:
  void SetUp() override
  {
    // Selector 0 offers a new proxy. Status 0 tells it that the host has taken it, so no local
    // collector is needed.
    host_.answer(PI_SERVERFUNC_GUI_OBJECTGARBAGE, 0, [this](PI_DATA_CATCHALL& r) {
      if (!emptying_)
        list_.push_back(static_cast<PIObject*>(r.pointers[0]));
      r.ints[1] = 0;
      return &r;
    });
    // Selector 1 comes from a proxy's destructor and takes it off the list.
    host_.answer(PI_SERVERFUNC_GUI_OBJECTGARBAGE, 1, [this](PI_DATA_CATCHALL& r) {
      // While the list is being emptied each delete leads back here, and erasing would invalidate
      // the iterator that emptyList is walking with.
      if (!emptying_)
        list_.erase(std::remove(list_.begin(), list_.end(), r.pointers[0]), list_.end());
      r.ints[1] = 0;
      return &r;
    });
  }

  /// Empties the list as the host does at unload: last first, each handle nulled before the proxy is deleted.
  void emptyList()
  {
    emptying_ = true;
    for (auto it = list_.rbegin(); it != list_.rend(); ++it)
    {
      (*it)->setObject(nullptr);
      delete *it;
    }
    // The entries now point to deleted proxies, so they go before the guard is lifted.
    list_.clear();
    emptying_ = false;
  }

  std::vector<PIObject*> list_;
  bool emptying_ = false;
};

// The two proxies are local, so their destructors take them off the host's list before the fixture
// is torn down.
TEST_F(CleanUpListHostTest, AHostThatTakesEveryProxyLeavesNoLocalCollector)
{
  PIObject first;
  PIObject second;
  EXPECT_EQ(nullptr, g_PI_GarbageCollector);
  EXPECT_EQ((std::vector<PIObject*>{&first, &second}), list_);

  const std::vector<PITest::RecordedRequest> requests = host_.callsOf(PI_SERVERFUNC_GUI_OBJECTGARBAGE);
  ASSERT_EQ(2u, requests.size());
  // Selector 0, then the initial status 1 as it was before the host answered.
  EXPECT_EQ((std::vector<int32_t>{0, 1}), requests[0].ints);
  EXPECT_EQ((std::vector<void*>{&first}), requests[0].pointers);
  EXPECT_EQ(host_.context(), requests[0].context);
}

TEST_F(CleanUpListHostTest, EmptyingTheHostsListDeletesTheLastProxyFirstWithoutDeletionRequests)
{
  // No pointer is kept: the host's list is the only owner, and emptyList deletes all three.
  new LoggedProxy(log_, "a", &g_handles[0]);
  new LoggedProxy(log_, "b", &g_handles[1]);
  new LoggedProxy(log_, "c", &g_handles[2]);
  emptyList();
  EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), log_);
  // The handles were nulled before the deletes, so no destructor had a host object to delete.
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_OBJECT_DELETE).empty());
  // Each destructor still tells the host that its proxy leaves the list.
  const std::vector<PITest::RecordedRequest> garbage = host_.callsOf(PI_SERVERFUNC_GUI_OBJECTGARBAGE);
  EXPECT_EQ(3, std::count_if(garbage.begin(), garbage.end(), [](const auto& r) { return r.selector() == 1; }));
}

TEST_F(ProxyTest, WithoutAHostThatTakesThemProxiesGoIntoTheLocalCollectorInConstructionOrder)
{
  std::vector<PIObject*> made;
  // Ten proxies share eight handles, so numbers 8 and 9 reuse the first two; the names still tell
  // them apart.
  for (int i = 0; i < 10; ++i)
    made.push_back(new LoggedProxy(log_, std::to_string(i), &g_handles[i % 8]));
  ASSERT_NE(nullptr, g_PI_GarbageCollector);
  EXPECT_EQ(made, g_PI_GarbageCollector->objects());

  // Drops the construction requests, so that what is recorded below comes from the clean-up alone.
  host_.clearRequests();
  XPI::cleanUpPlugin();
  EXPECT_EQ(nullptr, g_PI_GarbageCollector);
  ASSERT_EQ(10u, log_.size());
  // Deletion runs backwards: log_[0] is "9 with handle" and log_[9] is "0 with handle". Unlike the
  // host's list, the collector leaves the handles in place, and still no deletion request follows.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(std::to_string(9 - i) + " with handle", log_[i]);
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_OBJECT_DELETE).empty());
}

TEST_F(ProxyTest, WithoutAnyFunctionMapTheFirstProxyMakesTheLocalCollector)
{
  // Takes away the fixture's host, so the constructor has nobody to ask.
  PIBase::bindFunctionMap(nullptr, nullptr);
  // Output written during construction is swallowed and not checked.
  testing::internal::CaptureStderr();
  auto* proxy = new PIObject;
  testing::internal::GetCapturedStderr();
  // Bound again before the assertions, so that the tear-down finds the host even if one of them
  // ends the test.
  PIBase::bindFunctionMap(&host_, host_.context());
  ASSERT_NE(nullptr, g_PI_GarbageCollector);
  EXPECT_EQ((std::vector<PIObject*>{proxy}), g_PI_GarbageCollector->objects());
}

TEST_F(ProxyTest, AProxyDeletedByThePluginDeletesItsHostObjectOnceAndLeavesTheCollector)
{
  auto* kept = new LoggedProxy(log_, "kept", &g_handles[0]);
  auto* deleted = new LoggedProxy(log_, "deleted", &g_handles[1]);
  // Kept as a number because the pointer itself may not be used once the proxy is deleted.
  const auto deletedAddress = reinterpret_cast<uintptr_t>(deleted);
  host_.clearRequests();
  delete deleted;

  const std::vector<PITest::RecordedRequest> deletions = host_.callsOf(PI_SERVERFUNC_OBJECT_DELETE);
  ASSERT_EQ(1u, deletions.size());
  // The handle itself is sent as the record, with no catch-all around it.
  EXPECT_EQ(&g_handles[1], deletions[0].record);
  const std::vector<PITest::RecordedRequest> garbage = host_.callsOf(PI_SERVERFUNC_GUI_OBJECTGARBAGE);
  ASSERT_EQ(1u, garbage.size());
  // Selector 1 and the initial status 1; no host answer is registered in this fixture.
  EXPECT_EQ((std::vector<int32_t>{1, 1}), garbage[0].ints);
  ASSERT_EQ(1u, garbage[0].pointers.size());
  EXPECT_EQ(deletedAddress, reinterpret_cast<uintptr_t>(garbage[0].pointers[0]));
  EXPECT_EQ((std::vector<PIObject*>{kept}), g_PI_GarbageCollector->objects());

  XPI::cleanUpPlugin();
  // The plug-in's own delete logged first, and only the kept proxy was left for the collector.
  EXPECT_EQ((std::vector<std::string>{"deleted with handle", "kept with handle"}), log_);
}

TEST_F(ProxyTest, AProxyWithoutHandleOrNotOwningSendsNoDeletionRequest)
{
  // Has no handle, so there is nothing on the host to delete.
  delete new PIObject;
  auto* borrowed = new PIObject;
  borrowed->setObject(&g_handles[0]);
  // This one does have a handle, but without ownership its destructor must leave the host object
  // alone.
  borrowed->setOwnsObject(false);
  delete borrowed;
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_OBJECT_DELETE).empty());
  // The collector made for the first proxy is still there, only empty, which is why it can be
  // dereferenced.
  EXPECT_TRUE(g_PI_GarbageCollector->objects().empty());
}

/// A proxy whose destructor builds another proxy, as a careless plug-in might.
class ProxyBuildingProxy : public PIObject
{
public:
  explicit ProxyBuildingProxy(PIObject*& built)
    : built_(built)
  {
  }
  // Reports the new proxy through the caller's pointer, since the object holding the reference is
  // about to vanish.
  ~ProxyBuildingProxy() override { built_ = new PIObject; }

private:
  PIObject*& built_;
};

// The collector is already being destroyed when the second proxy is built, so that proxy must
// neither join it nor cause a new one to be made.
TEST_F(ProxyTest, AProxyBuiltWhileTheCollectorIsDestroyedIsNotAdded)
{
  PIObject* built = nullptr;
  new ProxyBuildingProxy(built);
  XPI::cleanUpPlugin();
  ASSERT_NE(nullptr, built);
  EXPECT_EQ(nullptr, g_PI_GarbageCollector);
  // Nobody collected this proxy, so the test has to delete it.
  delete built;
  EXPECT_EQ(nullptr, g_PI_GarbageCollector);
}

// One removal turns {a, b, a} into {b, a}; the later duplicate needs a second one.
TEST_F(ProxyTest, CollectorRemovesOnlyTheFirstEntryOfAProxy)
{
  PIGarbageCollector collector;
  // These are not real proxies, so they must never be deleted. The test removes every entry before
  // the collector goes out of scope.
  PIObject* a = reinterpret_cast<PIObject*>(&g_handles[0]);
  PIObject* b = reinterpret_cast<PIObject*>(&g_handles[1]);
  collector.add(a);
  collector.add(b);
  collector.add(a);
  collector.remove(a);
  EXPECT_EQ((std::vector<PIObject*>{b, a}), collector.objects());
  collector.remove(a);
  collector.remove(b);
  EXPECT_TRUE(collector.objects().empty());
}

TEST_F(ProxyTest, KeepsTheHostHandleAsItsFirstField)
{
  PIObject proxy;
  proxy.setObject(&g_handles[3]);
  // Steps over one pointer, the one to the virtual table that precedes the fields, and reads what
  // follows. A field declared before the handle, or another base class, would shift it and fail
  // the test.
  void* firstField = *reinterpret_cast<void**>(reinterpret_cast<char*>(&proxy) + sizeof(void*));
  EXPECT_EQ(&g_handles[3], firstField);
  EXPECT_TRUE(proxy.ownsObject());
}

class Receiver
{
public:
  // Returns a fixed 42, so the test can see that the member's result passes through the functor.
  long onEvent(PIObject* sender, void* data)
  {
    senders.push_back(sender);
    datas.push_back(data);
    return 42;
  }
  std::vector<PIObject*> senders;
  std::vector<void*> datas;
};

TEST_F(ProxyTest, CallbackFunctorRunsTheMemberAndIsFiledForCleanUp)
{
  Receiver receiver;
  PIObject sender;
  // The functor puts itself on g_FunctorList, which deletes it at clean-up, so the test must not.
  FunctorTwoParams__* functor = CustomCallbackFunctor<Receiver>::create(&receiver, &Receiver::onEvent);
  EXPECT_EQ((std::vector<FunctorTwoParams__*>{functor}), g_FunctorList);
  // Call and the call operator both lead to the same member, and null arguments are passed on as
  // they are.
  EXPECT_EQ(42, functor->Call(&sender, &g_handles[0]));
  EXPECT_EQ(42, (*functor)(nullptr, nullptr));
  EXPECT_EQ((std::vector<PIObject*>{&sender, nullptr}), receiver.senders);
  EXPECT_EQ((std::vector<void*>{&g_handles[0], nullptr}), receiver.datas);
}

/// A functor that logs its deletion.
class LoggedFunctor : public FunctorTwoParams__
{
public:
  LoggedFunctor(std::vector<std::string>& log, std::string name)
    : log_(log), name_(std::move(name))
  {
  }
  ~LoggedFunctor() override { log_.push_back(name_); }
  long operator()(PIObject*, void*) override { return 0; }
  long Call(PIObject*, void*) override { return 0; }

private:
  std::vector<std::string>& log_;
  std::string name_;
};

// Functors go in list order, front to back, while collected proxies go in reverse. The null entry
// in the middle checks that clean-up passes over it and goes on to the next.
TEST_F(ProxyTest, CleanUpDeletesTheCollectedProxiesFirstThenEveryFunctorInListOrder)
{
  new LoggedProxy(log_, "proxy");
  g_FunctorList.push_back(new LoggedFunctor(log_, "first functor"));
  g_FunctorList.push_back(nullptr);
  g_FunctorList.push_back(new LoggedFunctor(log_, "never handed out"));
  XPI::cleanUpPlugin();
  EXPECT_EQ((std::vector<std::string>{"proxy", "first functor", "never handed out"}), log_);
  EXPECT_TRUE(g_FunctorList.empty());
  EXPECT_EQ(nullptr, g_PI_GarbageCollector);
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_OBJECT_DELETE).empty());
}

TEST_F(ProxyTest, RegistryProxyOwnsNothing)
{
  PIGUI::PIRegistry registry;
  EXPECT_FALSE(registry.ownsObject());
  EXPECT_EQ(nullptr, registry.getObject());
}

TEST_F(ProxyTest, RegistryGetValueSendsTheKeyAndReadsTheAnswerOnlyWhenTheHostAnswered)
{
  // No answer is registered yet, so the result is empty; the key must not come back as the value.
  EXPECT_EQ("", PIGUI::PIRegistry::getValue("a"));
  const PITest::RecordedRequest request = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_GUI_GETREGISTRYVALUE, request.code);
  EXPECT_EQ(PITest::RecordForm::PointerRecord, request.form);
  EXPECT_EQ(nullptr, request.pointer);
  EXPECT_EQ("a", request.text);

  host_.answerRecord<PI_DATA_POINTER_AND_STRING>(PI_SERVERFUNC_GUI_GETREGISTRYVALUE,
                                                 [](PI_DATA_POINTER_AND_STRING& r) {
                                                   // The text slot carries the key to the host and the
                                                   // value back, so it can count as an answer only when
                                                   // the returned pointer is not null.
                                                   r.text = "1";
                                                   return &r;
                                                 });
  EXPECT_EQ("1", PIGUI::PIRegistry::getValue("a"));

  // A host that rejected the record answers null, whatever the record holds.
  host_.answerRecord<PI_DATA_POINTER_AND_STRING>(PI_SERVERFUNC_GUI_GETREGISTRYVALUE,
                                                 [](PI_DATA_POINTER_AND_STRING& r) -> void* {
                                                   r.text = "1";
                                                   return nullptr;
                                                 });
  EXPECT_EQ("", PIGUI::PIRegistry::getValue("a"));
}

TEST_F(ProxyTest, RegistrySetValueSendsKeyAndValue)
{
  PIGUI::PIRegistry::setValue("/x/y", "value");
  const PITest::RecordedRequest request = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_GUI_SETREGISTRYVALUE, request.code);
  EXPECT_EQ(nullptr, request.pointer);
  EXPECT_EQ("/x/y", request.text);
  EXPECT_EQ("value", request.text2);
}

TEST_F(ProxyTest, MouseGrabAndUngrabSendTheirSelectors)
{
  PIGUI::grabMouse();
  EXPECT_EQ(PI_SERVERFUNC_GUI_MOUSE, host_.lastCall().code);
  EXPECT_EQ((std::vector<int32_t>{0}), host_.lastCall().ints);
  PIGUI::ungrabMouse();
  EXPECT_EQ(PI_SERVERFUNC_GUI_MOUSE, host_.lastCall().code);
  EXPECT_EQ((std::vector<int32_t>{1}), host_.lastCall().ints);
}

TEST_F(ProxyTest, TranslateCoordsWritesWhatTheHostAnswersAndLeavesTheOutputsOtherwise)
{
  // A view of height 500 whose top-left pixel is main-window point (0, 30).
  host_.answer(PI_SERVERFUNC_GUI_TRANSLATEWINCOORDS, 0, [](PI_DATA_CATCHALL& r) -> void* {
    // The caller may leave out either output, so the stub passes null on and the host has to
    // check.
    if (auto* x = static_cast<int*>(r.pointers[0]))
      *x = r.ints[1];
    // Flips the vertical axis: y 30 gives 500 - 1 - 0 = 499, and y 31 gives 498.
    if (auto* y = static_cast<int*>(r.pointers[1]))
      *y = 500 - 1 - (r.ints[2] - 30);
    return nullptr;
  });
  // A marker the handler does not produce for these inputs, so an untouched output is easy to
  // recognise.
  int x = -5;
  int y = -5;
  PIGUI::translateCoordsFromMainWindow(&x, &y, 10, 30);
  EXPECT_EQ(10, x);
  EXPECT_EQ(499, y);
  const PITest::RecordedRequest request = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_GUI_TRANSLATEWINCOORDS, request.code);
  EXPECT_EQ((std::vector<int32_t>{0, 10, 30}), request.ints);
  EXPECT_EQ((std::vector<void*>{&x, &y}), request.pointers);

  y = -5;
  PIGUI::translateCoordsFromMainWindow(nullptr, &y, 10, 31);
  EXPECT_EQ(498, y);

  // Without an answer both outputs must keep their markers, as the function has no status to
  // return.
  host_.clearAnswers();
  x = -5;
  y = -5;
  PIGUI::translateCoordsFromMainWindow(&x, &y, 10, 30);
  EXPECT_EQ(-5, x);
  EXPECT_EQ(-5, y);
}

}
