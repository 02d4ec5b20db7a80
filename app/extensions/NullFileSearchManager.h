/*
 * Stands in for a file search when none is installed: look-ups return an empty string, and the
 * directory and cache calls store nothing.
 */
#pragma once

#include "pluginapi/FileSearchManager.h"

namespace Lintra { namespace Extensions {

/// Finds no file: callers treat every file as not found.
class NullFileSearchManager : public FileSearchManager
{
public:
  std::string findFile(const std::string&, SearchFileType) override { return {}; }
  void setScenarioDirectory(const std::string&) override {}
  std::string scenarioDirectory() const override { return {}; }
  void clearFileCache() override {}
  void loadFileCache(const std::string&) override {}
  void saveFileCache(const std::string&) override {}
};

} }
