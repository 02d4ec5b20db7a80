#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include "core/text/StringUtils.h"
#include "plugins/filereader/engine/AsiParserAdapter.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/NullParser.h"

namespace FileReaderTest
{

/// What the test commands did, shared by every clone.
struct CommandLog
{
  std::mutex mutex;
  std::vector<std::string> transmitted; ///< "keyword@line" of every transmission, in order
  std::atomic<int> shared{0}; ///< the value Set stores and Get and Point read
  std::atomic<int> namedPoints{0}; ///< first stages of Point lines with an argument
  std::atomic<bool> heldUntilParsed{false}; ///< Hold ended its wait because three of them had run
};

/**
 * A keyword command for the engine's tests. Its first stage reports a
 * message of its severity (none for NOTIFY_ALWAYS) with the first argument as
 * text, or throws when its name starts with "Throw"; transmit logs the keyword
 * and line.
 * Cloning one named "Unclonable" throws, as when memory runs out.
 */
class TestCommand : public FileReaderPlugin::NullParser
{
public:
  TestCommand(const std::string& name, ZADezuri::NotifySeverity severity, CommandLog& log, bool canDelay = true)
    : NullParser(name), severity_(severity), log_(log), canDelay_(canDelay)
  {
  }
  CommandParser* clone() override
  {
    if (name() == "Unclonable")
      throw std::runtime_error("no memory");
    return new TestCommand(*this);
  }
  void setMessageManager(FileReaderPlugin::MessageManager* messages) override { messages_ = messages; }
  void setLineNumber(uint64_t line) override { line_ = line; }
  uint64_t lineNumber() const override { return line_; }
  bool canDelayStage1() const override { return canDelay_; }
  void executeStage1(const std::vector<std::string_view>& tokens) override
  {
    if (name().rfind("Throw", 0) == 0)
      throw std::runtime_error("bad line");
    if (severity_ != ZADezuri::NOTIFY_ALWAYS)
      messages_->addMessage(severity_, tokens.size() > 1 ? std::string(tokens[1]) : name(), line_);
  }
  void transmit() override
  {
    std::lock_guard<std::mutex> lock(log_.mutex);
    log_.transmitted.push_back(name() + "@" + std::to_string(line_));
  }
  bool hasError() override { return severity_ == ZADezuri::NOTIFY_ERROR || severity_ == ZADezuri::NOTIFY_FATAL; }
  bool hasWarning() override { return severity_ == ZADezuri::NOTIFY_WARN; }

private:
  ZADezuri::NotifySeverity severity_;
  CommandLog& log_;
  bool canDelay_;
  FileReaderPlugin::MessageManager* messages_ = nullptr;
  uint64_t line_ = 0;
};

/**
 * A pair of commands that show the order of first stages: Set's first stage
 * (never delayed) stores its argument, Get's (left to the consumer) reads
 * the value, and Get's transmission logs "Get@line=value".
 */
class ValueCommand : public FileReaderPlugin::NullParser
{
public:
  ValueCommand(const std::string& name, CommandLog& log) : NullParser(name), log_(log) {}
  CommandParser* clone() override { return new ValueCommand(*this); }
  void setLineNumber(uint64_t line) override { line_ = line; }
  uint64_t lineNumber() const override { return line_; }
  bool canDelayStage1() const override { return name() == "Get"; }
  void executeStage1(const std::vector<std::string_view>& tokens) override
  {
    if (name() == "Set")
      log_.shared = std::stoi(std::string(tokens.at(1)));
    else
      seen_ = log_.shared;
  }
  void transmit() override
  {
    if (name() != "Get")
      return;
    std::lock_guard<std::mutex> lock(log_.mutex);
    log_.transmitted.push_back("Get@" + std::to_string(line_) + "=" + std::to_string(seen_));
  }

private:
  CommandLog& log_;
  uint64_t line_ = 0;
  int seen_ = -1;
};

/**
 * Two data lines of one kind that may run ahead of it. Point's first stage reads
 * the value Set stored and, with an argument, warns with the argument; its
 * transmission logs "Point@line=value" and, with an argument, reports
 * "sent <argument>" as an info. Hold's transmission waits until three Point
 * lines with an argument had their first stage (at most ten seconds), so
 * the lines after it pile up in the queue.
 */
class PointCommand : public FileReaderPlugin::NullParser
{
public:
  PointCommand(const std::string& name, CommandLog& log) : NullParser(name), log_(log) {}
  CommandParser* clone() override { return new PointCommand(*this); }
  void setMessageManager(FileReaderPlugin::MessageManager* messages) override { messages_ = messages; }
  void setLineNumber(uint64_t line) override { line_ = line; }
  uint64_t lineNumber() const override { return line_; }
  bool canDelayStage1() const override { return true; }
  bool canRunStage1Ahead() const override { return true; }
  void executeStage1(const std::vector<std::string_view>& tokens) override
  {
    seen_ = log_.shared;
    if (tokens.size() < 2)
      return;
    argument_ = tokens[1];
    messages_->addMessage(ZADezuri::NOTIFY_WARN, argument_, line_);
    ++log_.namedPoints;
  }
  void transmit() override
  {
    if (name() == "Hold")
    {
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (log_.namedPoints < 3 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      log_.heldUntilParsed = log_.namedPoints >= 3;
      return;
    }
    if (!argument_.empty())
      messages_->addMessage(ZADezuri::NOTIFY_INFO, "sent " + argument_, line_);
    std::lock_guard<std::mutex> lock(log_.mutex);
    log_.transmitted.push_back("Point@" + std::to_string(line_) + "=" + std::to_string(seen_));
  }

private:
  CommandLog& log_;
  FileReaderPlugin::MessageManager* messages_ = nullptr;
  uint64_t line_ = 0;
  int seen_ = -1;
  std::string argument_;
};

/// A parser over the null keyword table with the test commands PlatformID (no message), Warn, Error, Fatal, Throw,
/// ThrowLater (its first stage left to the consumer), Unclonable, Set, Get, Point and Hold.
class TestParser : public FileReaderPlugin::AsiParserAdapter
{
public:
  CommandLog log;
  int version = -1;
  std::string scenario;
  int completion = 0;
  bool threads = true;
  int completeCalls = 0;

  void populateCommands(int fileVersion) override
  {
    version = fileVersion;
    initializeNullCommands_(fileVersion);
    replaceCommand_(std::make_unique<TestCommand>("PlatformID", ZADezuri::NOTIFY_ALWAYS, log));
    replaceCommand_(std::make_unique<TestCommand>("Warn", ZADezuri::NOTIFY_WARN, log));
    replaceCommand_(std::make_unique<TestCommand>("Error", ZADezuri::NOTIFY_ERROR, log));
    replaceCommand_(std::make_unique<TestCommand>("Fatal", ZADezuri::NOTIFY_FATAL, log, false));
    replaceCommand_(std::make_unique<TestCommand>("Throw", ZADezuri::NOTIFY_ALWAYS, log, false));
    addCommand_(std::make_unique<TestCommand>("ThrowLater", ZADezuri::NOTIFY_ALWAYS, log));
    addCommand_(std::make_unique<TestCommand>("Unclonable", ZADezuri::NOTIFY_ALWAYS, log));
    addCommand_(std::make_unique<ValueCommand>("Set", log));
    addCommand_(std::make_unique<ValueCommand>("Get", log));
    addCommand_(std::make_unique<PointCommand>("Point", log));
    addCommand_(std::make_unique<PointCommand>("Hold", log));
  }
  FileReaderPlugin::CommandParser* getCommand(const std::vector<std::string_view>& tokens) override
  {
    if (tokens.empty())
      return nullptr;
    const auto found = commands_.find(kelCore::lowerCase(std::string(tokens[0])));
    return found == commands_.end() ? nullptr : found->second.get();
  }
  int didComplete(FileReaderPlugin::MessageManager&) override
  {
    ++completeCalls;
    return completion;
  }
  void initializeScenario(const std::string& path) override { scenario = path; }
  bool supportThreads() const override { return threads; }
  size_t tableSize() const { return commands_.size(); }
  FileReaderPlugin::CommandParser* entry(const std::string& key) const
  {
    const auto found = commands_.find(key);
    return found == commands_.end() ? nullptr : found->second.get();
  }
  using AsiParserAdapter::addCommand_;
  using AsiParserAdapter::initializeNullCommands_;
  using AsiParserAdapter::replaceCommand_;
};

}
