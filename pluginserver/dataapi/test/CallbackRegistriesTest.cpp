// The plug-ins' call-back registries: order of announcement, refusals,
// exceptions, removal by handle, clearing and a plug-in's stop.

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>
#include "pluginserver/dataapi/CategoryDataCallbackManager.h"
#include "pluginserver/dataapi/PlatformCallbackManager.h"
#include "pluginserver/server/PluginClientData.h"

namespace
{

/// What the call-backs saw, as "<tag>:<id>" texts in call order.
struct Calls
{
  std::vector<std::string> seen;
  // What refuse() returns; a non-zero value ends a platform round.
  int answer = 0;
  // Must be set before a round that calls removesHandle() or replacesItself(), which use it
  // unchecked.
  PIServer::CategoryDataCallbackManager* registry = nullptr;
  // The registration that those two call-backs remove; it is read when they run, so it may be
  // filled in after they are registered.
  void* handle = nullptr;
};

void first(uint64_t id, void* data)
{
  static_cast<Calls*>(data)->seen.push_back("first:" + std::to_string(id));
}

void second(uint64_t id, void* data)
{
  static_cast<Calls*>(data)->seen.push_back("second:" + std::to_string(id));
}

// Removes another registration, the one in the handle, from inside the round that is calling it.
void removesHandle(uint64_t id, void* data)
{
  auto* calls = static_cast<Calls*>(data);
  calls->seen.push_back("remover:" + std::to_string(id));
  calls->registry->removeCBCategoryDataChange(calls->handle);
}

// Writes into the caller's point, so that a test can see whether the change outlives a later
// refusal.
int accept(uint64_t id, DOVeri::PIPlatformPoint* point, void* data)
{
  point->time = 5.0;
  static_cast<Calls*>(data)->seen.push_back("accept:" + std::to_string(id));
  return 0;
}

int refuse(uint64_t, DOVeri::PIPlatformPoint*, void* data)
{
  auto* calls = static_cast<Calls*>(data);
  calls->seen.push_back("refuse");
  return calls->answer;
}

// Leaves no entry in Calls; the test sees it through the text the registry writes to the error
// stream.
int throws(uint64_t, DOVeri::PIPlatformPoint*, void*)
{
  throw std::runtime_error("broken");
}

TEST(CallbackRegistriesTest, CategoryCallbacksAreCalledInRegistrationOrder)
{
  PIServer::CategoryDataCallbackManager registry;
  PluginClientData plugin("/plugins/plugin.so");
  Calls calls;
  // Registered in the reverse of the order the functions are defined in, so the expected texts can
  // come from the registration order alone.
  registry.regCBCategoryDataChange(&plugin, 4, &second, &calls);
  registry.regCBCategoryDataChange(&plugin, 4, &first, &calls);
  // Belongs to entity 5 and must stay silent when entity 4 is announced.
  registry.regCBCategoryDataChange(&plugin, 5, &first, &calls);
  // This registry gives no handle for a null call-back, unlike the platform registry tested below.
  EXPECT_EQ(nullptr, registry.regCBCategoryDataChange(&plugin, 4, nullptr, &calls));
  registry.announceCategoryDataToPlugins(4);
  EXPECT_EQ((std::vector<std::string>{"second:4", "first:4"}), calls.seen);
}

TEST(CallbackRegistriesTest, HandleIsRemovedOnceAndRefusedAfterAClear)
{
  PIServer::CategoryDataCallbackManager registry;
  PluginClientData plugin("/plugins/plugin.so");
  Calls calls;
  void* handle = registry.regCBCategoryDataChange(&plugin, 4, &first, &calls);
  void* kept = registry.regCBCategoryDataChange(&plugin, 4, &second, &calls);
  // 0 says that the handle was found and removed; the second try with the same handle and the null
  // handle both answer 1.
  EXPECT_EQ(0, registry.removeCBCategoryDataChange(handle));
  EXPECT_EQ(1, registry.removeCBCategoryDataChange(handle));
  EXPECT_EQ(1, registry.removeCBCategoryDataChange(nullptr));
  // Clearing also invalidates handles that plug-ins still hold: the one kept here is refused
  // afterwards, and announcing reaches nobody.
  registry.clear();
  EXPECT_EQ(1, registry.removeCBCategoryDataChange(kept));
  registry.announceCategoryDataToPlugins(4);
  EXPECT_TRUE(calls.seen.empty());
}

TEST(CallbackRegistriesTest, CallbackMayRemoveALaterOneWhileAnnouncing)
{
  PIServer::CategoryDataCallbackManager registry;
  PluginClientData plugin("/plugins/plugin.so");
  Calls calls;
  calls.registry = &registry;
  // The remover comes first in the order, so its target has not been called yet when it is
  // removed. The round must then skip the target instead of calling from a list taken at the
  // start.
  registry.regCBCategoryDataChange(&plugin, 4, &removesHandle, &calls);
  calls.handle = registry.regCBCategoryDataChange(&plugin, 4, &first, &calls);
  registry.announceCategoryDataToPlugins(4);
  EXPECT_EQ((std::vector<std::string>{"remover:4"}), calls.seen);
}

// Removes its own registration while it is running and adds second() for the same entity. The new
// handle replaces the old one in Calls, and the new registration names no plug-in.
void replacesItself(uint64_t id, void* data)
{
  auto* calls = static_cast<Calls*>(data);
  calls->seen.push_back("replacer:" + std::to_string(id));
  EXPECT_EQ(0, calls->registry->removeCBCategoryDataChange(calls->handle));
  calls->handle = calls->registry->regCBCategoryDataChange(nullptr, id, &second, calls);
}

TEST(CallbackRegistriesTest, CallbackMayReplaceItselfWhileAnnouncing)
{
  PIServer::CategoryDataCallbackManager registry;
  PluginClientData plugin("/plugins/plugin.so");
  Calls calls;
  calls.registry = &registry;
  calls.handle = registry.regCBCategoryDataChange(&plugin, 4, &replacesItself, &calls);
  registry.regCBCategoryDataChange(&plugin, 4, &first, &calls);
  registry.announceCategoryDataToPlugins(4);
  // The first round still reaches first(), although the entry before it has gone, and does not
  // call second(), which was added during the round.
  EXPECT_EQ((std::vector<std::string>{"replacer:4", "first:4"}), calls.seen);
  calls.seen.clear();
  registry.announceCategoryDataToPlugins(4);
  // In the next round the replacer is gone and its replacement comes last, since it was registered
  // after first().
  EXPECT_EQ((std::vector<std::string>{"first:4", "second:4"}), calls.seen);
}

TEST(CallbackRegistriesTest, FirstRefusalEndsThePlatformRoundAndExceptionsDoNot)
{
  PIServer::PlatformCallbackManager registry;
  PluginClientData plugin("/plugins/plugin.so");
  Calls calls;
  calls.answer = 3;
  DOVeri::PIPlatformPoint point;
  // A null call-back gets a real handle here. The round passes over it, and the handle can be
  // removed like any other, as the end of the test shows.
  void* skipped = registry.regCBPreAuthorizePlatformData(&plugin, 8, nullptr, &calls);
  EXPECT_NE(nullptr, skipped);
  registry.regCBPreAuthorizePlatformData(&plugin, 8, &throws, &calls);
  registry.regCBPreAuthorizePlatformData(&plugin, 8, &accept, &calls);
  registry.regCBPreAuthorizePlatformData(&plugin, 8, &refuse, &calls);
  // Stands after the refusal, so a round that went on would leave a second "accept:8".
  registry.regCBPreAuthorizePlatformData(&plugin, 8, &accept, &calls);
  ::testing::internal::CaptureStderr();
  // The exception is caught and reported and the round goes on to accept(); then refuse() answers
  // 3, which ends the round and becomes the result.
  EXPECT_EQ(3, registry.announcePlatDataToPlugins(8, &point));
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ((std::vector<std::string>{"accept:8", "refuse"}), calls.seen);
  // The time written by accept() stays in the point even though a later call-back refused it.
  EXPECT_EQ(5.0, point.time);
  EXPECT_NE(std::string::npos, reported.find("announcing platform data to plug-in"));
  EXPECT_NE(std::string::npos, reported.find("broken"));
  EXPECT_EQ(0, registry.removeCBPreAuthorize(skipped));
  calls.answer = 0;
  // Nobody is registered for entity 9, so the answer is 0 without a call.
  EXPECT_EQ(0, registry.announcePlatDataToPlugins(9, &point));
}

TEST(CallbackRegistriesTest, StoppingAPluginKeepsTheOthersRegistrations)
{
  PIServer::PlatformCallbackManager registry;
  PluginClientData stopping("/plugins/stopping.so");
  PluginClientData staying("/plugins/staying.so");
  Calls calls;
  void* gone = registry.regCBPreAuthorizePlatformData(&stopping, 8, &accept, &calls);
  registry.regCBPreAuthorizePlatformData(&staying, 8, &accept, &calls);
  registry.regCBPreAuthorizePlatformData(&stopping, 9, &accept, &calls);
  // Drops the registrations of this plug-in for both entities, 8 and 9. Its neighbour on entity 8
  // stays, so the two rounds below make one call between them.
  registry.notifyPluginStop(&stopping);
  DOVeri::PIPlatformPoint point;
  registry.announcePlatDataToPlugins(8, &point);
  registry.announcePlatDataToPlugins(9, &point);
  EXPECT_EQ((std::vector<std::string>{"accept:8"}), calls.seen);
  // The stop has already removed this handle, so removing it again is refused.
  EXPECT_EQ(1, registry.removeCBPreAuthorize(gone));
}

}
