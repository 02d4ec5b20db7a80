#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <stdexcept>
#include "pluginserver/server/DllPluginHandle.h"
#include "pluginserver/server/PluginClientData.h"
#include "pluginserver/server/test/ServerTestSupport.h"

namespace
{

/// The answers of the entry points of the library under test; the entry points below read them.
struct EntryPointAnswers
{
  double versionInfo = 0.0;
  int parts[3] = {0, 0, 0};
  int minimumVersion = 0;
  int bitWidth = 64;
};
EntryPointAnswers answers;

double versionInfo() { return answers.versionInfo; }
int versionInfoEx(int part) { return answers.parts[part]; }
int minimumVersion() { return answers.minimumVersion; }
int bitWidth() { return answers.bitWidth; }
void* dispatchFunction(PIClientFunctions_t, PIFunctionParams_t*) { return nullptr; }
void initializeFunctionMap(Functor__*, void*) {}

/// Which entry points a library of a case exports.
enum Exports : unsigned
{
  DISPATCH = 1,
  FUNCTION_MAP = 2,
  VERSION_INFO = 4,
  VERSION_INFO_EX = 8,
  MINIMUM_VERSION = 16,
  BIT_WIDTH = 32,
  REQUIRED = DISPATCH | FUNCTION_MAP
};

/// A handle over entry points of this test program.
std::unique_ptr<PIServer::DllPluginHandle> handleWith(unsigned exports)
{
  auto access = std::make_unique<PIServer::PluginDllAccess>();
  access->dispatchFunction = exports & DISPATCH ? &dispatchFunction : nullptr;
  access->initializeFunctionMap = exports & FUNCTION_MAP ? &initializeFunctionMap : nullptr;
  access->versionInfo = exports & VERSION_INFO ? &versionInfo : nullptr;
  access->versionInfoEx = exports & VERSION_INFO_EX ? &versionInfoEx : nullptr;
  access->minimumVersion = exports & MINIMUM_VERSION ? &minimumVersion : nullptr;
  access->getBitWidth = exports & BIT_WIDTH ? &bitWidth : nullptr;
  return std::make_unique<PIServer::DllPluginHandle>(std::move(access));
}

const char RECOMPILE_5600[] =
  "Plug-in builds against API version 5600.\n       Changes between version 5600 and version 12900 require the "
  "plug-in to be recompiled.  Plug-in cannot be loaded.\n";

TEST(DllPluginHandleTest, VersionChecksFollowTheVersionTheLibraryReports)
{
  const struct
  {
    const char* what;
    unsigned exports;
    EntryPointAnswers answers;
    int apiVersion;
    int effectiveMinimum;
    const char* problem; ///< empty when the plug-in passes
  } cases[] = {
    {"three-number version 1.29.0, minimum 12700", REQUIRED | VERSION_INFO_EX | MINIMUM_VERSION | BIT_WIDTH,
     {0.0, {1, 29, 0}, 12700, 64}, 12900, 12700, ""},
    {"built for 1.30.0, no minimum", REQUIRED | VERSION_INFO_EX | BIT_WIDTH, {0.0, {1, 30, 0}, 0, 64}, 13000, 13000,
     "Plug-in requires minimum API version 13000; Application only supports up to version 12900\n"},
    {"minimum above its own version", REQUIRED | VERSION_INFO_EX | MINIMUM_VERSION | BIT_WIDTH,
     {0.0, {1, 20, 3}, 13500, 64}, 12003, 12003, ""},
    {"single number 0.56", REQUIRED | VERSION_INFO | BIT_WIDTH, {0.56, {0, 0, 0}, 0, 64}, 5600, 5600, RECOMPILE_5600},
    {"single number 0.57", REQUIRED | VERSION_INFO | BIT_WIDTH, {0.57, {0, 0, 0}, 0, 64}, 5699, 5699, ""},
    {"single number 0.58", REQUIRED | VERSION_INFO | BIT_WIDTH, {0.58, {0, 0, 0}, 0, 64}, 5800, 5800, ""},
    {"single number 1.2", REQUIRED | VERSION_INFO | BIT_WIDTH, {1.2, {0, 0, 0}, 0, 64}, 10200, 10200, ""},
    {"single number above the host", REQUIRED | VERSION_INFO | BIT_WIDTH, {4.0, {0, 0, 0}, 0, 64}, 13000, 13000,
     "Plug-in requires minimum API version 13000; Application only supports up to version 12900\n"},
    {"no version at all", REQUIRED | BIT_WIDTH, {}, 0, 0, "Plug-in does not have an API version\n"},
    {"no bit width", REQUIRED | VERSION_INFO_EX, {0.0, {1, 29, 0}, 0, 64}, 12900, 12900,
     "Plug-in compiled for 32 bit architecture; Application only supports 64 bit plug-ins.\n"},
    {"32 bits", REQUIRED | VERSION_INFO_EX | BIT_WIDTH, {0.0, {1, 29, 0}, 0, 32}, 12900, 12900,
     "Plug-in compiled for 32 bit architecture; Application only supports 64 bit plug-ins.\n"},
    {"no dispatch", FUNCTION_MAP | VERSION_INFO_EX | BIT_WIDTH, {0.0, {1, 29, 0}, 0, 64}, 12900, 12900,
     "Plug-in is missing critical exported methods.  Likely cause is not using PI_DECLARE_APPLICATION_V2 macro.\n"},
    {"no function map", DISPATCH | VERSION_INFO_EX | BIT_WIDTH, {0.0, {1, 29, 0}, 0, 64}, 12900, 12900,
     "Plug-in is missing critical exported methods.  Likely cause is not using PI_DECLARE_APPLICATION_V2 macro.\n"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    answers = c.answers;
    const auto handle = handleWith(c.exports);
    EXPECT_EQ(c.apiVersion, handle->actualApiVersion());
    EXPECT_EQ(c.effectiveMinimum, handle->XPI_MinimumVersion());
    auto entries = std::make_shared<std::vector<PIServerTest::ConsoleEntry>>();
    PIServerTest::RecordingConsole console(entries);
    const bool bad = std::string(c.problem) != "";
    EXPECT_EQ(bad, handle->isBadVersion(&console));
    EXPECT_EQ(bad, handle->isBadVersion(nullptr));
    if (bad)
      EXPECT_EQ((std::vector<PIServerTest::ConsoleEntry>{{"error", c.problem}}), *entries);
    else
      EXPECT_TRUE(entries->empty());
  }
}

TEST(DllPluginHandleTest, MissingOptionalEntryPointsAnswerTheirDefaults)
{
  const auto handle = handleWith(0);
  EXPECT_FALSE(handle->hasMinimumRequiredSymbols());
  EXPECT_FALSE(handle->editableAtRuntime());
  EXPECT_EQ(831, handle->XPI_GetCompilerVersion());
  EXPECT_EQ(0, handle->XPI_IsDebugMode());
  PIFunctionParams_t params;
  EXPECT_EQ(0, handle->XPI_PluginDispatchFunction(PI_CLIENTFUNC_NAME, &params));
  handle->XPI_CleanUpPlugin();
  handle->XPI_InitializeFunctionMap(nullptr, nullptr);
  EXPECT_EQ(nullptr, handle->rawHandle());
}

TEST(DllPluginHandleTest, StandardExceptionReportHasTwoDecimalsAndThePluginName)
{
  const auto handle = handleWith(REQUIRED);
  PluginClientData record("a.so");
  record.metaData().name = "Tracker";
  testing::internal::CaptureStderr();
  handle->handleStdException(&record, "during a test", std::runtime_error("it broke"));
  handle->handleStdException(nullptr, "without a plug-in", std::runtime_error("again"));
  const std::string text = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::regex_match(text, std::regex("\n< PISERVER STD EXC > The following exception was raised @ "
                                                "\\d{3} \\d{4} \\d{2}:\\d{2}:\\d{2}\\.\\d{2} during a test:\n\t it broke\n"
                                                "Tracker\n"
                                                "\n< PISERVER STD EXC > The following exception was raised @ "
                                                "\\d{3} \\d{4} \\d{2}:\\d{2}:\\d{2}\\.\\d{2} without a plug-in:\n\t again\n")))
    << text;
}

}
