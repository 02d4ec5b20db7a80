#pragma once

#include <cstdint>
#include <string>

namespace PIServer {

/// Maps the callsigns of platforms about to be created to existing platforms, from a discn file.
class DiscnManager
{
public:
  virtual ~DiscnManager() = default;
  /// Loads a discn file: 0 loaded, any other value not.
  virtual int loadDiscnFile(const std::string& fileName) = 0;
  /// The id of the existing platform that stands for the callsign; 0 when none.
  virtual uint64_t getId(const std::string& name) = 0;
};

}
