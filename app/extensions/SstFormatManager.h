#pragma once

#include <string>
#include <vector>

namespace Orvane { namespace Extensions {

/// Display formats of SST files, each known by an id. Status results are 0 done and any other value not done.
class SstFormatManager
{
public:
  virtual ~SstFormatManager() = default;
  /// Reads a format file and appends the ids of its formats.
  virtual int loadSstFormatFile(const std::string& fileName, std::vector<unsigned>* ids, const std::string& options) = 0;
  /// Removes a format.
  virtual int removeSstFormat(unsigned id) = 0;
  /// Adds a format from its text and gives its id.
  virtual int addSstFormat(const std::string& format, unsigned* id, const std::string& options) = 0;
  /// Removes every format.
  virtual void clear() = 0;
  /// How many formats are known.
  virtual int count() const = 0;
};

} }
