#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "core/text/FileUtils.h"
#include "plugins/filereader/engine/FileReader.h"

namespace ReaderTest
{

/// What the fake readers did, shared by a prototype and its clones.
struct ReadLog
{
  std::vector<std::string> reads; ///< "append|import path" per read
  std::vector<const AsiInterface::Resolver*> resolvers; ///< the resolver each read was given
  int clones = 0;
  int failAt = -1;                ///< the read (from 0) that fails, with failWith
  /// A failure of the reader's own, a value of none of the engine's results, unless a test sets one of them.
  FileReaderPlugin::FileReaderEngine::Result failWith = FileReaderPlugin::FileReaderEngine::Result(7);
};

/**
 * A reader of files with one extension: canReadFile answers 0 for readable
 * files with it (1 unreadable, 4 others), or a fixed code; it reads the
 * encodings of files with it where `ownEncodings` is set; the identifier is
 * the file's first line; reads are logged.
 */
class FakeReader : public FileReaderPlugin::FileReader
{
public:
  FakeReader(const std::string& extension, std::shared_ptr<ReadLog> log, int fixedAnswer = -1,
             bool ownEncodings = false)
    : extension_(extension), log_(std::move(log)), fixedAnswer_(fixedAnswer), ownEncodings_(ownEncodings)
  {
  }
  FileReaderPlugin::FileReaderEngine::Result read(const std::string& path) override
  {
    log_->reads.push_back(std::string(append_ ? "append " : "import ") + path);
    log_->resolvers.push_back(resolver_);
    return static_cast<int>(log_->reads.size()) - 1 == log_->failAt ? log_->failWith
                                                                   : FileReaderPlugin::FileReaderEngine::READ;
  }
  int canReadFile(const std::string& path) const override
  {
    if (fixedAnswer_ >= 0)
      return fixedAnswer_;
    if (kelCore::getExtension(path, true) != extension_)
      return OTHER_FORMAT;
    return std::ifstream(path).is_open() ? CAN_READ : CANNOT_OPEN;
  }
  bool readsOwnEncodings(const std::string& path) const override
  {
    return ownEncodings_ && kelCore::getExtension(path, true) == extension_;
  }
  FileReaderPlugin::FileReaderEngine::Result getScenarioIdentifier(const std::string& path,
                                                                   std::string& identifier) const override
  {
    std::ifstream in(path);
    std::getline(in, identifier);
    return FileReaderPlugin::FileReaderEngine::READ;
  }
  void setAppend(bool append, AsiInterface::Resolver* resolver) override
  {
    append_ = append;
    resolver_ = resolver;
  }
  FileReader* clone() const override
  {
    ++log_->clones;
    return new FakeReader(extension_, log_, fixedAnswer_, ownEncodings_);
  }
  void getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const override
  {
    extensions["*" + extension_] = "Fake " + extension_;
  }

private:
  std::string extension_;
  std::shared_ptr<ReadLog> log_;
  int fixedAnswer_;
  bool ownEncodings_;
  bool append_ = false;
  const AsiInterface::Resolver* resolver_ = nullptr;
};

}
