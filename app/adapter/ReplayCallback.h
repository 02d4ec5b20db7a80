#pragma once

#include <string>

namespace Orvane::Plugin {

/// Hears whether plug-ins let the user enter replay: told when the first plug-in turns replay off and
/// when the last one turns it back on, with who changed it and why.
class ReplayCallback
{
public:
  virtual ~ReplayCallback() = default;
  virtual void stateChange(bool enabled, const std::string& who, const std::string& why) = 0;
};

}
