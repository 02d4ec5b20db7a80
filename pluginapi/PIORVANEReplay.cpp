#include "pluginapi/PIORVANEReplay.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

/// The host's replay handler reads no selector; the stub sends 0.
constexpr int32_t REPLAY_ENABLE = 0;

}

int enableReplay(bool enable, const std::string& source, const std::string& reason)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_REPLAY)
    .ints({REPLAY_ENABLE, 1, enable ? 1 : 0})
    .strings({source, reason})
    .send()
    .ints[1];
}

}
