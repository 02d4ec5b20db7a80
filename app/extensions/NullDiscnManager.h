#pragma once

#include "pluginserver/dataapi/DiscnManager.h"

namespace PIServer {

/// Loads nothing and maps no callsign.
class NullDiscnManager : public DiscnManager
{
public:
  int loadDiscnFile(const std::string&) override { return 1; }
  uint64_t getId(const std::string&) override { return 0; }
};

}
