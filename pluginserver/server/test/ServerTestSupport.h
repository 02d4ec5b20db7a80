#pragma once

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>
#include "pluginapi/PICommandLine.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginserver/server/MinimalPluginServer.h"
#include "pluginserver/server/PluginLoadErrors.h"
#include "pluginserver/server/PluginClientData.h"
#include "pluginserver/server/PluginHandle.h"
#include "pluginserver/server/PluginHandleFactory.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"
#include "utils/system/AbstractConsole.h"

namespace PIServerTest
{

/// The host identity of this program, as plug-ins are told it.
inline const ZADezuri::PIApplicationHost_t ORVANE10 = ZADezuri::PI_APPLICATIONHOST_ORVANE10;

/// One console entry: its kind ("text", "warning" or "error") and its formatted text.
struct ConsoleEntry
{
  std::string kind;
  std::string text;
  bool operator==(const ConsoleEntry& other) const { return kind == other.kind && text == other.text; }
};

/// A console that keeps its entries in a list that outlives it (the server owns and deletes its console).
class RecordingConsole : public UTILS::AbstractConsole
{
public:
  explicit RecordingConsole(std::shared_ptr<std::vector<ConsoleEntry>> entries, bool* deleted = nullptr)
    : entries_(std::move(entries)), deleted_(deleted)
  {
  }
  ~RecordingConsole() override
  {
    if (deleted_)
      *deleted_ = true;
  }

  void addText(kelNotify::NotifySeverity severity, const std::string& text, const std::string&) override
  {
    entries_->push_back({kindOf(severity), text});
  }
  void addText(const char* format, ...) override
  {
    va_list arguments;
    va_start(arguments, format);
    add_("text", format, arguments);
    va_end(arguments);
  }
  void addWarning(const char* format, ...) override
  {
    va_list arguments;
    va_start(arguments, format);
    add_("warning", format, arguments);
    va_end(arguments);
  }
  void addError(const char* format, ...) override
  {
    va_list arguments;
    va_start(arguments, format);
    add_("error", format, arguments);
    va_end(arguments);
  }

private:
  /// The kind of entry that a severity stands for, as the formatted entry points give them.
  static const char* kindOf(kelNotify::NotifySeverity severity)
  {
    if (severity == kelNotify::NOTIFY_FATAL || severity == kelNotify::NOTIFY_ERROR)
      return "error";
    if (severity == kelNotify::NOTIFY_WARN)
      return "warning";
    return severity >= kelNotify::NOTIFY_DEBUG_INFO ? "debug" : "text";
  }
  void add_(const char* kind, const char* format, va_list arguments)
  {
    char text[4096];
    vsnprintf(text, sizeof(text), format, arguments);
    entries_->push_back({kind, text});
  }

  std::shared_ptr<std::vector<ConsoleEntry>> entries_;
  bool* deleted_;
};

/// A home and an installation directory of their own for one test: ORVANE_HOME and ORVANE_DIR point into a scratch directory.
class ScratchHome
{
public:
  ScratchHome()
  {
    environment.set("ORVANE_HOME", directory.path());
    environment.set("ORVANE_DIR", directory.path());
    mkdir(directory.file("plugins").c_str(), 0755);
  }

  /// The path of the file in the home directory.
  std::string file(const std::string& name) const { return directory.file(name); }

  kelTest::ScratchDirectory directory;
  kelTest::EnvironmentGuard environment;
};

/// The whole content of the file; empty when it cannot be read.
inline std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

/// Whether the path names an existing file.
inline bool fileExists(const std::string& path)
{
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

/// A server whose protected operations and record list the tests use.
class TestServer : public PIServer::MinimalPluginServer
{
public:
  using MinimalPluginServer::MinimalPluginServer;
  using MinimalPluginServer::commandLineArguments_;
  using MinimalPluginServer::configureCommandLine_;
  using MinimalPluginServer::createHandle_;
  using MinimalPluginServer::disable_;
  using MinimalPluginServer::dlClose_;
  using MinimalPluginServer::dlopen_;
  using MinimalPluginServer::getPluginByHandle_;
  using MinimalPluginServer::isRightOptimization_;
  using MinimalPluginServer::makeAppFilenameSegment_;
  using MinimalPluginServer::makeDefaultRegistryFilename_;
  using MinimalPluginServer::normalizeFilename_;
  using MinimalPluginServer::pluginLoadErrors_;
  using MinimalPluginServer::preconfigureCommandLine_;
  using MinimalPluginServer::settings_;

  /// Lists the record as the loading operations do (the record stays the test's).
  void addPlugin(PluginClientData* plugin)
  {
    plugins_.push_back(plugin);
    pluginsByName_[plugin->metaData().name] = plugin;
  }
};

/// A handle whose answers the test scripts; it counts the clean-ups and remembers the calls.
class ScriptedHandle : public PIServer::PluginHandle
{
public:
  bool hasMinimumRequiredSymbols() const override { return requiredSymbols; }
  bool isBadVersion(UTILS::AbstractConsole*) const override { return false; }
  bool editableAtRuntime() const override { return false; }
  void XPI_CleanUpPlugin() override { ++cleanUps; }
  int XPI_GetCompilerVersion() const override { return 831; }
  int XPI_IsDebugMode() const override { return debugMode; }
  void XPI_InitializeFunctionMap(Functor__* map, void* context) override
  {
    functionMap = map;
    functionMapContext = context;
    ++functionMapInstalls;
  }
  int XPI_PluginDispatchFunction(PIClientFunctions_t code, PIFunctionParams_t* params) override
  {
    codes.push_back(code);
    if (dispatch)
      dispatch(code, *params);
    return dispatchResult;
  }
  int XPI_MinimumVersion() const override
  {
    if (minimumVersionThrows)
      throw std::runtime_error("minimum version failed");
    return minimumVersion;
  }
  int actualApiVersion() const override { return minimumVersion; }
  void handleStdException(const PluginClientData*, const std::string& context, const std::exception& exception) override
  {
    reports.push_back(context + ": " + exception.what());
  }

  bool requiredSymbols = true;
  int debugMode = 0;
  int minimumVersion = 12700;
  bool minimumVersionThrows = false;
  int dispatchResult = 0;
  std::function<void(PIClientFunctions_t, PIFunctionParams_t&)> dispatch;

  int cleanUps = 0;
  int functionMapInstalls = 0;
  Functor__* functionMap = nullptr;
  void* functionMapContext = nullptr;
  std::vector<PIClientFunctions_t> codes;
  std::vector<std::string> reports;
};

/// A factory that hands out one scripted handle for every path, or throws when told to.
class ScriptedFactory : public PIServer::PluginHandleFactory
{
public:
  explicit ScriptedFactory(ScriptedHandle* handle) : handle_(handle) {}

  std::string rawFileExtensions() const override { return "*.so"; }
  std::string extensionsWithDescriptions() const override { return "Plug-in Executable (*.so)"; }
  PIServer::PluginHandle* dlOpen(const std::string& path) override
  {
    opened.push_back(path);
    if (openThrows)
      throw std::runtime_error("cannot open");
    return handle_;
  }
  void dlClose(PIServer::PluginHandle*, bool) override { ++closes; }

  bool openThrows = false;
  std::vector<std::string> opened;
  int closes = 0;

private:
  ScriptedHandle* handle_;
};

/// A registration that records every option it is given and refuses names it already holds.
class RecordingRegistration : public PIApp::CommandLineRegistration
{
public:
  int registerFlag(const std::string& name, const std::string&) override { return add_("flag " + name); }
  int registerParameter(const std::string& name, const std::string&) override { return add_("parameter " + name); }
  int registerVector(const std::string& name, const std::string&) override { return add_("vector " + name); }

  std::vector<std::string> options;
  std::vector<int> results;

private:
  int add_(const std::string& option)
  {
    int result = 0;
    for (const std::string& known : options)
      result |= known == option ? 1 : 0;
    options.push_back(option);
    results.push_back(result);
    return result;
  }
};

}
