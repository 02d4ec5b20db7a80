#include "pluginapi/PIORVANEEntityCalculation.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;
using PIBase::UNANSWERED_STATUS;

namespace PIORVANE
{

namespace
{

// The handler of entity calculations reads no selector; the stub sends 0.
constexpr int32_t ENTITY_CALCULATION_COMPUTE = 0;
constexpr int32_t TRACK_STYLE_SET = 0;

}

int calculateEntityValue(PIEntityCalculation calculation, DOVeri::UniqueID_t id, double seconds,
  std::vector<double>& values)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_ENTITYCALCULATION)
    .ints({ENTITY_CALCULATION_COMPUTE, UNANSWERED_STATUS, calculation})
    .doubles({seconds})
    .pointers({&id, &values})
    .send()
    .ints[1];
}

int setPlatformTrackDrawMode(DOVeri::UniqueID_t platformId, DOVeri::PITrackStyle_t style)
{
  // The style comes before the result slot: ints [selector, style, preset], answered in ints[2].
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_TRACKSTYLE)
    .ints({TRACK_STYLE_SET, style, UNANSWERED_STATUS})
    .pointers({&platformId})
    .send()
    .ints[2];
}

}
