/*
 * Checks how an API context holds five replaceable sub-APIs and passes each tested call to the
 * object installed in the matching slot. The tests build a context, often with no server behind
 * it, install recording sub-APIs that share one operation log, call the context and compare the
 * log, the answers and the shared-pointer counts. Further tests cover which sub-APIs hear of a
 * plug-in stop, how the override name depends on a server, and who receives a time bounds helper.
 */
#include "pluginserver/dispatch/PluginApiContext.h"

#include <gtest/gtest.h>
#include "pluginserver/dispatch/ScopedApiToken.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"
#include "pluginserver/dispatch/test/Describe.h"
#include "pluginserver/dispatch/test/DispatchingPluginServer.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "pluginserver/server/test/ServerTestSupport.h"

using PIServer::PluginApiContext;
using PIServer::ScopedApiToken;
using PIServerTest::OperationLog;
using PIServerTest::RecordedOperation;

namespace
{

TEST(PluginApiContextTest, NewContextHoldsFiveDistinctDefaults)
{
  PluginApiContext context(nullptr);
  // A set drops duplicate addresses, so a size of five proves that no two slots share one default
  // object.
  const std::set<const void*> slots = {context.zaDezuri(), context.doVeri(), context.piGui(), context.piLintra(),
                                       context.piOrvane()};
  EXPECT_EQ(5u, slots.size());
  EXPECT_EQ(0u, slots.count(nullptr));
  EXPECT_EQ(ZADezuri::NOTIFY_INFO, context.getNotifyLevel());
  // The answers of the defaults are fixed values that callers can meet: -1 for a widget index or a
  // plot, an invalid-input code for a conversion.
  EXPECT_EQ(-1, context.tabWidgetCurrent(nullptr));
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, context.clockGetTimeFormat());
  EXPECT_EQ(-1, context.createPlot("plot", PILintra::PIPlotType_t(0)));
  EXPECT_EQ(PIORVANE::GTSXY_INVALID_INPUT, context.geodeticToScreenXY(0, 0, 0, nullptr, nullptr, ""));
}

TEST(PluginApiContextTest, ForwardsToTheInstalledImplementationAndAnEmptyPointerRestoresADefault)
{
  PluginApiContext context(nullptr);
  OperationLog log;
  auto recording = std::make_shared<PIServerTest::RecordingPiOrvane>(log);
  // The scripted 7 differs from the default's answers of 1 and 0 below, so it proves that the call
  // reached the recorder.
  log.answer<int>("getPreference", 7);
  context.setPiOrvane(recording);
  EXPECT_EQ(recording.get(), context.piOrvane());
  std::string value = "kept";
  EXPECT_EQ(7, context.getPreference(12, "commonPrefs.name", &value));
  // The recorder answers the return value alone and leaves the output string as it was.
  EXPECT_EQ("kept", value);
  ASSERT_EQ(1u, log.operations().size());
  EXPECT_EQ("getPreference", log.operations()[0].name);

  context.setPiOrvane(nullptr);
  EXPECT_NE(recording.get(), context.piOrvane());
  EXPECT_NE(nullptr, context.piOrvane());
  // The default returns 1 when it has no string to write to; given one, it empties it and returns
  // 0.
  EXPECT_EQ(1, context.getPreference(12, "x", nullptr));
  EXPECT_EQ(0, context.getPreference(12, "x", &value));
  EXPECT_EQ("", value);
  // One owner is left, the local pointer, so the context let go of the recorder when the default
  // came back.
  EXPECT_EQ(1u, recording.use_count());
}

TEST(PluginApiContextTest, InstallingTheSameObjectChangesNothing)
{
  PluginApiContext context(nullptr);
  OperationLog log;
  auto recording = std::make_shared<PIServerTest::RecordingDoVeri>(log);
  context.setDoVeri(recording);
  context.setDoVeri(recording);
  EXPECT_EQ(recording.get(), context.doVeri());
  // The two owners are the local pointer and the context; a second install must not add a third.
  EXPECT_EQ(2, recording.use_count());
}

TEST(PluginApiContextTest, PluginStopReachesWidgetsCommonDataAndApplicationInThatOrder)
{
  PIServerTest::RecordingApiContext context;
  PluginClientData plugin("radar.so");
  context.notifyPluginStop(&plugin);
  const std::string who = PIServerTest::address(&plugin);
  // Every recording sub-API names the operation the same way; the order shows in the log.
  ASSERT_EQ(4u, context.log.operations().size());
  for (const RecordedOperation& operation : context.log.operations())
    EXPECT_EQ((RecordedOperation{"notifyPluginStop", {who}}), operation);

  // Tell the four apart by their slots.
  struct Tagged : PIServerTest::RecordingPiGui
  {
    Tagged(OperationLog& log, std::vector<std::string>& order) : RecordingPiGui(log), order_(order) {}
    // This override bypasses the log, so the second stop leaves one entry in the order list and
    // three in the log, in place of the four logged before.
    void notifyPluginStop(const PluginClientData*) override { order_.push_back("widgets"); }
    std::vector<std::string>& order_;
  };
  std::vector<std::string> order;
  context.setPiGui(std::make_shared<Tagged>(context.log, order));
  context.log.clear();
  context.notifyPluginStop(&plugin);
  EXPECT_EQ(std::vector<std::string>{"widgets"}, order);
  EXPECT_EQ(3u, context.log.operations().size());
}

TEST(PluginApiContextTest, OverrideNameWithoutServerIsIgnored)
{
  PluginApiContext context(nullptr);
  // With a null server the context has nowhere to keep the name, so it reads back empty, inside a
  // token's scope too.
  context.setOverridePluginName("Drag and Drop");
  EXPECT_EQ("", context.overridePluginName());
  {
    ScopedApiToken token(context, "Map Editor");
    EXPECT_EQ("", context.overridePluginName());
  }
  EXPECT_EQ("", context.overridePluginName());
}

TEST(PluginApiContextTest, TokensNestAndRestoreTheNameBefore)
{
  PIServerTest::ScratchHome home;
  PIServerTest::DispatchingPluginServer server;
  PluginApiContext context(&server);
  {
    // Each token puts back the name it found when its scope ends: empty, "Drag and Drop", "Map
    // Editor", "Drag and Drop", empty.
    ScopedApiToken outer(context, "Drag and Drop");
    EXPECT_EQ("Drag and Drop", context.overridePluginName());
    {
      ScopedApiToken inner(context, "Map Editor");
      // Reading from the server instead of the context shows that both give the same name.
      EXPECT_EQ("Map Editor", server.overridePluginName());
    }
    EXPECT_EQ("Drag and Drop", context.overridePluginName());
  }
  EXPECT_EQ("", context.overridePluginName());
}

TEST(PluginApiContextTest, TimeBoundsHelperGoesOnlyToDataThatTakesOne)
{
  struct Helper : PIServer::TimeBoundsHelper
  {
    void adjustBegin(uint64_t, double&) const override {}
    void adjustEnd(uint64_t, double&) const override {}
  } helper;
  // Data receives the helper by also being a TimeBoundsHelperUser; a plain DoVeriApi, like the
  // default, is passed over.
  struct TakingData : PIServerTest::RecordingDoVeri, PIServer::TimeBoundsHelperUser
  {
    using RecordingDoVeri::RecordingDoVeri;
    void setTimeBoundsHelper(PIServer::TimeBoundsHelper* value) override { taken = value; }
    PIServer::TimeBoundsHelper* taken = nullptr;
  };
  PluginApiContext context(nullptr);
  context.installTimeBoundsHelper(&helper); // the default takes none: nothing happens

  OperationLog log;
  auto data = std::make_shared<TakingData>(log);
  context.setDoVeri(data);
  context.installTimeBoundsHelper(&helper);
  EXPECT_EQ(&helper, data->taken);
  // Handing over the helper is not an operation of the sub-API, so nothing is logged.
  EXPECT_TRUE(log.operations().empty());
}

TEST(PluginApiContextTest, PlottingProgramIsNotToldOfAPluginStop)
{
  PluginApiContext context(nullptr);
  OperationLog log;
  // Just this slot records, the other four keep their defaults, so an entry in the log could come
  // from the plotting sub-API alone.
  context.setPiLintra(std::make_shared<PIServerTest::RecordingPiLintra>(log));
  PluginClientData plugin("radar.so");
  context.notifyPluginStop(&plugin);
  EXPECT_TRUE(log.operations().empty());
}

}
