/*
 * Checks how plotting calls behave towards their host: how they recognise it by its application
 * id, how they forward handler registrations, and what they return when no function map is bound.
 * The first tests use a recording host that answers or stays silent. The last one runs without a
 * binding and compares what is written to standard error.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include "pluginapi/PIBase.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PILintraDataObjects.h"
#include "pluginapi/PILintraPlots.h"
#include "pluginapi/PILintraTabs.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/RecordingHost.h"
#include "pluginapi/test/UnboundClientTest.h"

using namespace PITest;

namespace
{

TEST(PILintraCallFrameTest, HostChecksFollowTheApplicationId)
{
  struct Row
  {
    int32_t id;
    bool lintra;
    bool lintra10;
  };
  // Only 2 and 6 are accepted, each by its own check. The neighbours 1 and 5 would expose a range
  // comparison.
  const Row rows[] = {{0, false, false}, {1, false, false}, {2, true, false}, {5, false, false}, {6, false, true}};
  for (const Row& row : rows)
  {
    RecordingHost host;
    // The id is answered as a bare 32-bit integer, not inside a record.
    host.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, writesPlain<int32_t>(row.id));
    EXPECT_EQ(row.lintra, PILintra::runningInLintra()) << row.id;
    EXPECT_EQ(row.lintra10, PILintra::runningInLintra10()) << row.id;
    // Two checks must cause two queries. A remembered id would make one of them disappear here.
    EXPECT_EQ(2u, host.calls().size()) << "one query per test";
  }
}

TEST(PILintraCallFrameTest, HostChecksAreFalseWhenNobodyAnswers)
{
  RecordingHost host;
  EXPECT_FALSE(PILintra::runningInLintra());
  EXPECT_FALSE(PILintra::runningInLintra10());
}

TEST(PILintraCallFrameTest, HandlerRegistrationsAreForwardedUnchanged)
{
  RecordingHost host;
  PILintra::registerFileHandler("*.pml", "Plot Scripts");
  // Only this call gives a priority; the first relies on the default, which arrives as 0.
  PILintra::registerFileHandler("*.csv,*.txt", "Tables", 7);
  PILintra::registerNetworkHandler("UDP Multicast");
  const std::vector<RecordedRequest> calls = host.calls();
  ASSERT_EQ(3u, calls.size());
  EXPECT_EQ(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, calls[0].code);
  EXPECT_EQ("*.pml", calls[0].filePatterns);
  EXPECT_EQ("Plot Scripts", calls[0].description);
  EXPECT_EQ(0u, calls[0].priority);
  EXPECT_EQ("*.csv,*.txt", calls[1].filePatterns);
  EXPECT_EQ(7u, calls[1].priority);
  EXPECT_EQ(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, calls[2].code);
  // A network handler has no file patterns, so that member keeps its empty default.
  EXPECT_EQ("", calls[2].filePatterns);
  EXPECT_EQ("UDP Multicast", calls[2].description);
}

/// Plug-in code running outside a loaded plug-in.
class UnboundPlottingCalls : public UnboundClientTest
{
};

TEST_F(UnboundPlottingCalls, ReportTheMissingMapAndReturnTheirPlaceholders)
{
  testing::internal::CaptureStderr();
  // Without a function map the call cannot reach a host and falls back to -1, the same value
  // createArray gives when nobody answers.
  EXPECT_EQ(-1, PILintra::createPlot("north", PILintra::PI_PLOTTYPE_SCATTER));
  const std::string firstCall = testing::internal::GetCapturedStderr();
  // Each request first asks for an overridden context, which reports the missing map as well.
  EXPECT_EQ(NO_FUNCTION_MAP + NO_FUNCTION_MAP, firstCall);

  // Reading the captured text ended the first capture, so a new one is needed. These calls are
  // checked for their placeholders, and the output only for not being empty.
  testing::internal::CaptureStderr();
  EXPECT_EQ(-999999999.0, PILintra::getDataFromColumn(5, 1, 0.0, DOVeri::PI_RETRIEVE_INTERPOLATE,
                                                      UTILS::CU_UNKNOWN, nullptr));
  EXPECT_EQ("", PILintra::getCurrentTab());
  EXPECT_FALSE(PILintra::runningInLintra());
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

}
