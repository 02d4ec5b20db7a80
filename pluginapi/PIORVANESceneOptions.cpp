/*
 * Sends overlay switches and numbered simulation options to the host, one request per call.
 * Overlay answers come back through a pointer to a local, option values through doubles[0]. The
 * int and bool option calls only convert around getSimOption and setSimOption, so the request
 * layout is set in one place.
 */
#include "pluginapi/PIORVANESceneOptions.h"

#include <cmath>
#include <limits>

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

enum OverlaySelector : int32_t
{
  SET_OVERLAY_FORMAT = 0,
  SET_OVERLAY_TIME_FORMAT = 1,
  SHOW_HEADING_COMPASS = 2,
  SHOW_WIND_COMPASS = 3,
  GET_OVERLAY_FORMAT = 4,
  GET_OVERLAY_TIME_FORMAT = 5
};

enum SimOptionSelector : int32_t
{
  GET_SIM_OPTION = 0,
  SET_SIM_OPTION = 1
};

/// Sends an overlay selector with one int argument.
void sendOverlay(OverlaySelector selector, int32_t value)
{
  CatchAllRequest(PI_SERVERFUNC_ORVANE_OVERLAYS).ints({selector, value}).send();
}

/// An overlay query: the value the host writes into the local whose address travels; 0 when unanswered.
int32_t queryOverlay(OverlaySelector selector)
{
  // Starting at 0 gives the unanswered result, and the local must stay alive until send() returns
  // because the host writes through its address.
  int32_t value = 0;
  CatchAllRequest(PI_SERVERFUNC_ORVANE_OVERLAYS).ints({selector}).pointers({&value}).send();
  return value;
}

}

void setSimOverlayFormat(PISimOverlayInfo_t overlayType)
{
  sendOverlay(SET_OVERLAY_FORMAT, overlayType);
}

void setSimOverlayTimeFormat(PISimOverlayTimeFormat_t timeFormat)
{
  sendOverlay(SET_OVERLAY_TIME_FORMAT, timeFormat);
}

void showHeadingCompass(bool showIt)
{
  sendOverlay(SHOW_HEADING_COMPASS, showIt);
}

void showWindCompass(bool showIt)
{
  sendOverlay(SHOW_WIND_COMPASS, showIt);
}

PISimOverlayInfo_t getSimOverlayFormat()
{
  // The cast checks nothing: a host number without an enumerator passes through unchanged.
  return PISimOverlayInfo_t(queryOverlay(GET_OVERLAY_FORMAT));
}

PISimOverlayTimeFormat_t getSimOverlayTimeFormat()
{
  return PISimOverlayTimeFormat_t(queryOverlay(GET_OVERLAY_TIME_FORMAT));
}

double getSimOption(SimOptionName_t opt)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_SIMOPTION).ints({GET_SIM_OPTION, opt}).doubles({0.0}).send().doubles[0];
}

void setSimOption(SimOptionName_t opt, double val)
{
  CatchAllRequest(PI_SERVERFUNC_ORVANE_SIMOPTION).ints({SET_SIM_OPTION, opt}).doubles({val}).send();
}

int getSimOptionInt(SimOptionName_t opt)
{
  // A host value outside the int range (or NaN) would make the plain conversion undefined.
  const double value = std::trunc(getSimOption(opt));
  // NaN must be caught first, since it fails both range comparisons and would reach the cast.
  if (std::isnan(value))
    return 0;
  // Both int limits are exact as doubles, so 3e9 gives 2147483647 while -2.7, already truncated,
  // gives -2.
  if (value <= double(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  if (value >= double(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return int(value);
}

bool getSimOptionBool(SimOptionName_t opt)
{
  // No truncation here: 0.4 is true, though getSimOptionInt gives 0 for it.
  return getSimOption(opt) != 0.0;
}

void setSimOptionInt(SimOptionName_t opt, int val)
{
  setSimOption(opt, double(val));
}

void setSimOptionBool(SimOptionName_t opt, bool val)
{
  setSimOption(opt, val ? 1.0 : 0.0);
}

}
