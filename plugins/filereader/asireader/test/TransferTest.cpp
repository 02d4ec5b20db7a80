/*
 * Checks two transfers the reader can write to. NullTransfer is called directly and must give out
 * ids and fixed answers with no host set up. PluginApiTransfer is called while a RecordingHost is
 * alive, and the requests that host recorded show which server function each method reached and,
 * for overlays, with which arguments.
 */
#include <gtest/gtest.h>
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/asireader/NullTransfer.h"
#include "plugins/filereader/asireader/PluginApiTransfer.h"

namespace
{

// Platform, beam and data table draw on one counter: if the platform gets id n, the beam gets n +
// 1 and the table n + 2.
TEST(NullTransfer, HandsOutConsecutiveIdsAcrossKinds)
{
  FileReaderPlugin::NullTransfer transfer;
  const DOVeri::PIPlatformHeader platform;
  const DOVeri::PIPlatformPoint point;
  const DOVeri::PIBeamHeader beam;
  const DOVeri::PIBeamPoint beamPoint;
  const uint64_t first = transfer.createPlatform(&platform, &point);
  EXPECT_EQ(first + 1, transfer.createBeam(first, &beam, &beamPoint, true));
  DataTableId_t table = 0;
  EXPECT_EQ(1, transfer.addDataTable(first, "t", nullptr, nullptr, &table));
  EXPECT_EQ(static_cast<DataTableId_t>(first + 2), table);
}

TEST(NullTransfer, AnswersAsAHostWithoutData)
{
  FileReaderPlugin::NullTransfer transfer;
  EXPECT_EQ(1970, transfer.getReferenceYear());
  const DOVeri::PIPoint offset = transfer.getObjectOrientationOffset(5);
  EXPECT_EQ(-999999999.0, offset.x);
  EXPECT_EQ(-999999999.0, offset.y);
  EXPECT_EQ(-999999999.0, offset.z);
  EXPECT_EQ("", transfer.getPlatformRCSPatternFileName(5));
  EXPECT_FALSE(transfer.runningInLintra());
  EXPECT_FALSE(transfer.runningInLintra10());
  // The 77 is there to show that a failed lookup returns 0 and leaves the caller's id untouched.
  DataTableId_t table = 77;
  EXPECT_EQ(0, transfer.findDataTable(5, "t", &table));
  EXPECT_EQ(77, table);
}

// The name also becomes the test's name, so it must be unique and hold only characters GoogleTest
// allows there.
struct ForwardCase
{
  const char* name;
  std::function<void(AsiReader::PluginApiTransfer&)> call;
  PIServerFunctions_t code;
};

class PluginApiTransferTest : public ::testing::TestWithParam<ForwardCase>
{
};

TEST_P(PluginApiTransferTest, IsTheOneClientCallOfItsName)
{
  // The host comes before the transfer so that it is in place for the call under test.
  PITest::RecordingHost host;
  AsiReader::PluginApiTransfer transfer;
  GetParam().call(transfer);
  const std::vector<PITest::RecordedRequest> calls = host.calls();
  // Exactly one request is demanded, so an extra query fails too; stopping here also keeps
  // calls[0] from being read on an empty list.
  ASSERT_EQ(1u, calls.size()) << GetParam().name;
  EXPECT_EQ(GetParam().code, calls[0].code) << GetParam().name;
}

// At namespace scope these outlive the table, so the lambdas can take their addresses without
// capturing anything.
const DOVeri::PIPlatformHeader PLATFORM("Alpha");
const DOVeri::PIPlatformPoint POINT(0.0);

INSTANTIATE_TEST_SUITE_P(
  Calls, PluginApiTransferTest,
  ::testing::Values(
    ForwardCase{"getReferenceYear", [](auto& t) { t.getReferenceYear(); }, PI_SERVERFUNC_DATA_GETREFYEAR},
    ForwardCase{"createPlatform", [](auto& t) { t.createPlatform(&PLATFORM, &POINT); },
                PI_SERVERFUNC_DATA_CREATEOBJECT},
    ForwardCase{"setEntityInterpolate", [](auto& t) { t.setEntityInterpolate(7, true); },
                PI_SERVERFUNC_DATA_ENTITYINTERPPOS},
    ForwardCase{"loadGOGFile", [](auto& t) { t.loadGOGFile("a.gog", 7); }, PI_SERVERFUNC_ORVANE_GOG},
    ForwardCase{"setAntennaInfo",
                [](auto& t) {
                  t.setAntennaInfo(7, PIORVANE::PI_ANTNAME_TABLE, PIORVANE::PI_ANTALGO_NONE,
                                   PIORVANE::PI_POLARITY_UNKNOWN, "a.txt", 1, 2, 3);
                },
                PI_SERVERFUNC_ORVANE_ANTENNA}),
  [](const ::testing::TestParamInfo<ForwardCase>& info) { return std::string(info.param.name); });

TEST(PluginApiTransfer, LoadsOverlaysFinalized)
{
  PITest::RecordingHost host;
  AsiReader::PluginApiTransfer transfer;
  transfer.loadGOGFile("a.gog", 7);
  const PITest::RecordedRequest call = host.lastCall();
  // The size is asserted first because the next line indexes the second integer, the flag that
  // must be 1 though the caller never passes it.
  ASSERT_GE(call.ints.size(), 2u);
  EXPECT_EQ(1, call.ints[1]);
  EXPECT_EQ((std::vector<std::string>{"a.gog"}), call.strings);
}

}
