// The snapshot engine's settings over a recording host whose plug-in registry is a map: their
// defaults and stored values, the extension's dot, and the output path of the "out" option.

#include "plugins/snapshot/SnapShot.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "pluginapi/PIDataRecords.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/test/RecordingHost.h"
#include "testing/EnvironmentGuard.h"

namespace {

using SnapShotPlugin::SnapShot;

// An engine writes its settings back when it is destroyed, and the host's answers use this
// fixture's map, so each engine has to be a local of the test body that ends before the fixture
// does.
class SnapShotSettingsTest : public ::testing::Test
{
protected:
  /// The engines' time-out call-backs are filed for the plug-in's clean-up, as in the plug-in.
  void TearDown() override { XPI::cleanUpPlugin(); }

  SnapShotSettingsTest()
  {
    // Set before a test makes its engine: with no stored directory the engine falls back to this
    // one with a slash added, "/h/".
    environment_.set("ORVANE_HOME", "/h");
    host_.answerRecord<PI_DATA_POINTER_AND_STRING>(PI_SERVERFUNC_GUI_GETREGISTRYVALUE,
      [this](PI_DATA_POINTER_AND_STRING& record) -> void* {
        // The record's text is the key on the way in and the value on the way out, so the lookup
        // has to come before the assignment.
        const auto stored = registry_.find(record.text);
        // A key that was never stored reads as an empty string, just like a key stored empty; in
        // both cases the engine uses its default.
        record.text = stored == registry_.end() ? std::string() : stored->second;
        return &record;
      });
    host_.answerRecord<PI_DATA_POINTER_STRING_AND_STRING>(PI_SERVERFUNC_GUI_SETREGISTRYVALUE,
      [this](PI_DATA_POINTER_STRING_AND_STRING& record) -> void* {
        registry_[record.text] = record.text2;
        return &record;
      });
  }

  kelTest::EnvironmentGuard environment_;
  PITest::RecordingHost host_;
  std::map<std::string, std::string> registry_;
};

// A fresh registry gives the defaults of the host; stored values are taken as they are, an empty
// one keeps the default; the engine writes every setting back when it goes.
TEST_F(SnapShotSettingsTest, SettingsComeFromTheRegistryWithTheirDefaults)
{
  // A stored ".png" keeps its dot, whereas setFileExtension takes one off. The stored 9999999
  // comes back as MAXIMUM_INTERVAL.
  const struct
  {
    ZADezuri::PIApplicationHost_t host;
    std::map<std::string, std::string> stored;
    const char* filename;
    const char* extension;
    const char* directory;
    bool scenarioTime;
    int interval;
  } cases[] = {
    {ZADezuri::PI_APPLICATIONHOST_ORVANE10, {}, "orvane10-%TIME%", "jpg", "/h/", true, 15},
    {ZADezuri::PI_APPLICATIONHOST_LINTRA10, {}, "%COMP%-%TIME%", "jpg", "/h/", true, 15},
    {ZADezuri::PI_APPLICATIONHOST_ORVANE10,
      {{"SnapShot/intervalSecs", ""}, {"SnapShot/useScenarioTime", "0"}, {"SnapShot/fileExtension", ".png"},
        {"SnapShot/saveDirectory", "/shots"}, {"SnapShot/filename", "view"}},
      "view", ".png", "/shots", false, 15},
    {ZADezuri::PI_APPLICATIONHOST_ORVANE10, {{"SnapShot/intervalSecs", "9999999"}}, "orvane10-%TIME%", "jpg", "/h/",
      true, SnapShot::MAXIMUM_INTERVAL},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.filename);
    // The default file name depends on the host, so this answer must be in place before the engine
    // is made.
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, PITest::writesPlain<int32_t>(row.host));
    // Replaces the whole map; otherwise the values written back by the previous row's engine, such
    // as "view", would be read by the next.
    registry_ = row.stored;
    {
      // The inner block ends the engine's life, so its write-back is done when the registry is
      // checked below.
      SnapShot engine;
      EXPECT_EQ(row.filename, engine.getFilename());
      EXPECT_EQ(row.extension, engine.getFileExtension());
      EXPECT_EQ(row.directory, engine.getSaveDir());
      EXPECT_EQ(row.scenarioTime, engine.getUseScenarioTime());
      EXPECT_EQ(row.interval, engine.getInterval());
      EXPECT_TRUE(engine.getSaveCurrentPlotTab());
    }
    EXPECT_EQ(row.filename, registry_["SnapShot/filename"]);
    // For the last row this is the limited interval, not the 9999999 that was stored.
    EXPECT_EQ(std::to_string(row.interval), registry_["SnapShot/intervalSecs"]);
    EXPECT_EQ(row.scenarioTime ? "1" : "0", registry_["SnapShot/useScenarioTime"]);
  }
}

TEST_F(SnapShotSettingsTest, ExtensionsLoseOneDotAndOutputPathsSplitIntoDirectoryPatternAndType)
{
  SnapShot engine;
  const std::pair<const char*, const char*> extensions[] = {{".png", "png"}, {"..png", ".png"}, {"jpg", "jpg"},
    {"", ""}};
  for (const auto& [given, stored] : extensions)
  {
    engine.setFileExtension(given);
    EXPECT_EQ(stored, engine.getFileExtension()) << given;
  }
  const struct
  {
    const char* path;
    const char* directory;
    const char* pattern;
    const char* extension;
  } paths[] = {
    {"out/shots/img-%COMP%.JPG", "out/shots/", "img-%COMP%", "jpg"},
    {"img", "", "img", ""},
    {"out\\view.png", "out/", "view", "png"},
  };
  // One engine takes all the paths in turn, so "img" also shows that a path without directory or
  // type empties those left by the row before.
  for (const auto& row : paths)
  {
    engine.setFullPathFileName(row.path);
    EXPECT_EQ(row.directory, engine.getSaveDir()) << row.path;
    EXPECT_EQ(row.pattern, engine.getFilename()) << row.path;
    EXPECT_EQ(row.extension, engine.getFileExtension()) << row.path;
  }
  EXPECT_FALSE(engine.getPlotTabActive("Tab"));
  engine.setPlotTabActive("Tab", true);
  EXPECT_TRUE(engine.getPlotTabActive("Tab"));
  // Tab names are matched with their case, so activating "Tab" leaves "tab" inactive.
  EXPECT_FALSE(engine.getPlotTabActive("tab"));
}

}
