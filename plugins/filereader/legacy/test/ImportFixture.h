#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include "core/time/TimeStamp.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/legacy/test/ImportHost.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

/// Runs the import's checks and passes over a model the test built, as after a load.
class AsiScenarioFileTestAccess
{
public:
  static int transmitLoaded(AsiScenarioFile& file, std::unique_ptr<ScenarioUD> model, const kelCore::TimeStamp* lower,
    const kelCore::TimeStamp* upper, bool append, std::vector<std::string>& messages,
    ASIPlugin::ProgressPrinter* printer = nullptr)
  {
    file.flush();
    file.append_ = append;
    file.printer_ = printer;
    file.scenario_ = std::move(model);
    return file.transmitModel_("/data/run.asi", lower, upper, messages);
  }
  static bool hasModel(const AsiScenarioFile& file) { return file.scenario_ != nullptr; }
  static void activeMap(const AsiScenarioFile& file, const ObjectUD* record, const kelCore::TimeStamp* lower,
    const kelCore::TimeStamp* upper)
  {
    file.transmitActiveMap_(record, lower, upper);
  }
  static void colorMap(const AsiScenarioFile& file, const ObjectUD* record, const kelCore::TimeStamp* lower,
    const kelCore::TimeStamp* upper)
  {
    file.transmitColorMap_(record, lower, upper);
  }
  static void enterHostId(AsiScenarioFile& file, const ObjectUD& record, uint64_t hostId)
  {
    file.rememberHostId_(record, hostId);
  }
};

namespace LegacyImportTest
{

inline const double LLA[] = {0.1, 0.2, 30.0};

/// A scenario time stamp of 1970 (the reference year of the test models).
inline kelCore::TimeStamp at(double seconds)
{
  return kelCore::TimeStamp(1970, kelCore::Seconds(seconds));
}

/// A platform of the model with states at the times, switched on at the first of them.
inline PlatformUD* addPlatform(ScenarioUD& model, uint64_t id, const std::string& callSign, uint64_t originalId,
  const std::vector<double>& times)
{
  auto header = std::make_unique<PlatformHeaderUD>(id, &model.dataFormat);
  header->SetCallSign(callSign);
  header->SetIconName("jet.png", 0);
  header->LatLonAlt(0.5, 0.6, 7.0, true);
  auto created = std::make_unique<PlatformUD>(&model, std::move(header));
  PlatformUD* platform = created.get();
  model.addPlatform(std::move(created));
  platform->SetOriginalID(originalId);
  for (double time : times)
    platform->AddState(time, LLA, nullptr, nullptr, nullptr);
  if (!times.empty())
    platform->AddOnOffCmd(times.front(), true);
  return platform;
}

/// A fresh model of reference year 1970 spanning 10 to 30 s.
inline std::unique_ptr<ScenarioUD> newModel()
{
  auto model = std::make_unique<ScenarioUD>();
  model->setReferenceYear(1970);
  model->startTime = 10.0;
  model->endTime = 30.0;
  return model;
}

/// The frame every test platform's points carry.
inline const std::string FRAME = " frame 3(0.5,0.6,7) 1/0 1/0 tp(0,0,0) eci 0";
inline const std::string INVALID = "(-999999999,-999999999,-999999999)";

inline std::string pointAt(double time)
{
  return "t=" + LegacyImportTest::num(time) + " pos(0.1,0.2,30) ori" + INVALID + " vel" + INVALID + " acc" +
         INVALID + FRAME;
}

/// A file appended to the host's scenario: what it is, its name and text, and the result and messages expected.
struct AppendCase
{
  const char* what;
  const char* name;
  std::string content;
  int result;
  std::vector<std::string> messages;
};

/// A host, an import and its message list, and files of the test's own, removed afterwards.
class ImportTest : public ::testing::Test
{
protected:
  /// Appends each case's file to the host's scenario, and checks its result, its messages and that a platform
  /// reached the host just when it was appended.
  void expectAppends(const std::vector<AppendCase>& cases)
  {
    for (const AppendCase& c : cases)
    {
      SCOPED_TRACE(c.what);
      messages_.clear();
      host_.host.clearRequests();
      EXPECT_EQ(c.result, file_.transmitScenario(write(c.name, c.content), nullptr, nullptr, nullptr, true,
                                                 &messages_));
      EXPECT_EQ(c.messages, messages_);
      const std::vector<std::string> calls = host_.take();
      EXPECT_EQ(c.result == 0, std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.rfind("createPlatform ", 0) == 0;
      }));
    }
  }
  void TearDown() override
  {
    for (const std::string& path : paths_)
      std::filesystem::remove(path);
  }
  std::string write(const std::string& name, const std::string& content)
  {
    const std::string path =
      (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
    std::ofstream(path, std::ios::binary) << content;
    paths_.push_back(path);
    return path;
  }
  /// Hands the model to the import as if its loader had filled it; the import owns it from then on.
  int transmit(std::unique_ptr<ScenarioUD> model, const kelCore::TimeStamp* lower = nullptr,
    const kelCore::TimeStamp* upper = nullptr, bool append = false)
  {
    return AsiScenarioFileTestAccess::transmitLoaded(file_, std::move(model), lower, upper, append, messages_);
  }
  std::vector<std::string> infoNotices() const { return host_.host.notices(ZADezuri::NOTIFY_INFO); }
  std::vector<std::string> errorNotices() const { return host_.host.notices(ZADezuri::NOTIFY_ERROR); }

  ImportHost host_;
  AsiScenarioFile file_;
  std::vector<std::string> messages_;
  std::vector<std::string> paths_;
};

}
