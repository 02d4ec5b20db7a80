#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIORVANEContextMenuData.h"
#include "pluginapi/PIORVANEEntityDisplay.h"
#include "pluginapi/PIORVANEValueTypes.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/RecordingHost.h"

namespace
{

using PITest::RecordingHost;

TEST(PIORVANECallFrameTest, HostCheckFollowsTheApplicationId)
{
  struct Row
  {
    int32_t id;
    bool orvane;
    bool orvane10;
  };
  const Row rows[] = {{0, false, false}, {1, true, false}, {2, false, false}, {5, false, true}, {6, false, false}};
  for (const Row& row : rows)
  {
    RecordingHost host;
    answerApplicationId(host, row.id);
    EXPECT_EQ(row.orvane, PIORVANE::runningInORVANE()) << row.id;
    EXPECT_EQ(row.orvane10, PIORVANE::runningInORVANE10()) << row.id;
  }
}

TEST(PIORVANECallFrameTest, HostCheckIsFalseWhenNobodyAnswers)
{
  RecordingHost host;
  EXPECT_FALSE(PIORVANE::runningInORVANE());
  EXPECT_FALSE(PIORVANE::runningInORVANE10());
}

TEST(PIORVANECallFrameTest, UnsignedValuesKeepTheirBitsAsInts)
{
  EXPECT_EQ(int32_t(-9240321), PIORVANE::toInt(0xFF7300FFu));
  EXPECT_EQ(0xFF7300FFu, PIORVANE::fromInt(PIORVANE::toInt(0xFF7300FFu)));
  EXPECT_EQ(PIRGBA(0xFF, 0x73, 0x00, 0xFF), 0xFF7300FFu);
}

TEST(PIORVANECallFrameTest, TextSettingsHaveTheirDefaults)
{
  const PIORVANE::PISimTextSettings settings;
  EXPECT_FALSE(settings.use3DFont);
  EXPECT_EQ("times.ttf 15", settings.fontName);
  EXPECT_EQ(0xFFFFFFFFu, settings.color);
  EXPECT_EQ(0.0, settings.xOffset);
  EXPECT_EQ(0.0, settings.yOffset);
  EXPECT_EQ(1.0, settings.scale);
  EXPECT_NE(nullptr, settings.options);
}

TEST(PIORVANECallFrameTest, LabelSettingsHaveTheirDefaults)
{
  const PIORVANE::PISimLabelSettings settings;
  EXPECT_EQ(7u, settings.valuesToDisplay);
  EXPECT_EQ(3, settings.coordSystem);
  EXPECT_EQ(20, settings.distanceUnits);
  EXPECT_EQ(11, settings.angleUnits);
  EXPECT_EQ(40, settings.speedUnits);
  EXPECT_EQ(2u, settings.precision);
  EXPECT_EQ(-1, settings.characterLimit);
}

TEST(PIORVANECallFrameTest, LabelFlagsShareTheAngleBitsAndAllSetsEveryBit)
{
  EXPECT_EQ(PIORVANE::PI_LABELSETTINGS_YAW, PIORVANE::PI_LABELSETTINGS_AZIMUTH);
  EXPECT_EQ(PIORVANE::PI_LABELSETTINGS_PITCH, PIORVANE::PI_LABELSETTINGS_ELEVATION);
  EXPECT_EQ(16777216, PIORVANE::PI_LABELSETTINGS_MACH);
  PIORVANE::PISimLabelSettings settings;
  settings.valuesToDisplay = PIORVANE::PI_LABELSETTINGS_ALL;
  EXPECT_EQ(UINT64_MAX, settings.valuesToDisplay);
}

TEST(PIORVANECallFrameTest, ListNamesAreTheHostsNames)
{
  EXPECT_EQ("orvaneid/PIORVANE/ClickedGuiGogList/1.0", PIORVANE::CLICKED_GUI_GOG_LIST_NAME);
  EXPECT_EQ("orvaneid/PIORVANE/ClickedGuiBookmarkList/1.0", PIORVANE::CLICKED_GUI_BOOKMARK_LIST_NAME);
}

TEST(PIORVANECallFrameTest, ContextMenuDataIsReachedThroughItsBase)
{
  auto gogData = std::make_unique<PIORVANE::GogContextMenuData>();
  gogData->gogs.push_back(reinterpret_cast<PIORVANE::PIGOGObject_t>(std::uintptr_t(0x10)));
  const std::unique_ptr<PIORVANE::ContextMenuData> data = std::move(gogData);
  auto* asGog = dynamic_cast<PIORVANE::GogContextMenuData*>(data.get());
  ASSERT_NE(nullptr, asGog);
  EXPECT_EQ(1u, asGog->gogs.size());
  EXPECT_EQ(nullptr, dynamic_cast<PIORVANE::BookmarkContextMenuData*>(data.get()));
}

TEST(PIORVANECallFrameTest, ConcurrentCallsBuildTheirOwnRecords)
{
  // The host answers each request with the entity identifier it carries, so a
  // shared record would show up as a wrong answer.
  RecordingHost host;
  host.answer(PI_SERVERFUNC_ORVANE_TRACKHISTORY, [](void* record) -> void* {
    auto& request = *static_cast<PI_DATA_CATCHALL*>(record);
    request.ints[1] = int32_t(*static_cast<DOVeri::UniqueID_t*>(request.pointers[0]));
    return nullptr;
  });
  std::vector<int> wrongAnswers(2, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([t, &wrongAnswers] {
      for (int i = 0; i < 500; ++i)
      {
        const DOVeri::UniqueID_t id = DOVeri::UniqueID_t(t * 1000 + i);
        if (PIORVANE::getTrackHistory(id) != int(id))
          ++wrongAnswers[t];
      }
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ((std::vector<int>{0, 0}), wrongAnswers);
}

}
