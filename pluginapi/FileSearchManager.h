#pragma once

#include <string>
#include "core/text/FileSearch.h"

namespace Lintra { namespace Extensions {

/// Finds the files a scenario names, relative to the scenario's folder, with a cache of what it found.
class FileSearchManager : public kelCore::FileSearch
{
public:
  /// The folder searched first.
  virtual void setScenarioDirectory(const std::string& directory) = 0;
  /// The folder searched first.
  virtual std::string scenarioDirectory() const = 0;
  /// Forgets the cached results.
  virtual void clearFileCache() = 0;
  /// Reads cached results from the file.
  virtual void loadFileCache(const std::string& fileName) = 0;
  /// Writes the cached results to the file.
  virtual void saveFileCache(const std::string& fileName) = 0;
};

} }
