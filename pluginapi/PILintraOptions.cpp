/*
 * Reads and writes display options through four basic calls for plots and four for pairs. The
 * typed accessors go through the numeric ones, so integers, colours and flags share one conversion
 * path over double. Reading needs care, since a double may hold a NaN or a number too large for
 * the target type; two helpers deal with that before any cast.
 */
#include "pluginapi/PILintraOptions.h"

#include <cmath>
#include <limits>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PILintra
{

namespace
{

/// The selectors of both codes.
enum OptionSelector : int32_t
{
  // Plots and pairs share these numbers; the request code decides which kind of option is meant.
  GET_OPTION = 0,
  GET_OPTION_STRING = 1,
  SET_OPTION = 2,
  SET_OPTION_STRING = 3
};

/// A request of code 505.
CatchAllRequest plotOptions()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_PLOTOPTION);
}

/// A request of code 506.
CatchAllRequest pairOptions()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_PAIROPTION);
}

/// The value truncated toward zero; a value beyond the range of Int gives its nearest end, a NaN 0.
template <typename Int>
Int truncated(double value)
{
  // Tested first because comparisons with a NaN are false, so it would pass both range checks and
  // reach the cast, where the behaviour is undefined.
  if (std::isnan(value))
    return 0;
  if (value <= double(std::numeric_limits<Int>::min()))
    return std::numeric_limits<Int>::min();
  // The test must be >=, not >: the largest int64_t rounds up to 2^63 as a double, which no longer
  // fits. For int32_t, 3e9 gives 2147483647.
  if (value >= double(std::numeric_limits<Int>::max()))
    return std::numeric_limits<Int>::max();
  // The value now lies strictly inside the range; -2.7 gives -2.
  return static_cast<Int>(value);
}

/// The colour in the low 32 bits of the value truncated toward zero to 64 bits.
PIColor_t colorOf(double value)
{
  // Going through 64 bits keeps colours above 2147483647, which a 32-bit signed step would clamp.
  // 4294967295.0 gives 0xFFFFFFFF, and so does -1.0, by wrapping.
  return PIColor_t(uint64_t(truncated<int64_t>(value)));
}

}

double getPlotOption(PlotID_t plotId, PIPlotSetting_t opt)
{
  return plotOptions().ints({GET_OPTION, plotId, opt}).doubles({0.0}).send().doubles[0];
}

std::string getPlotOptionString(PlotID_t plotId, PIPlotSetting_t opt)
{
  return plotOptions().ints({GET_OPTION_STRING, plotId, opt}).strings({""}).send().strings[0];
}

void setPlotOption(PlotID_t plotId, PIPlotSetting_t opt, double val)
{
  plotOptions().ints({SET_OPTION, plotId, opt}).doubles({val}).send();
}

void setPlotOptionString(PlotID_t plotId, PIPlotSetting_t opt, const std::string& val)
{
  plotOptions().ints({SET_OPTION_STRING, plotId, opt}).strings({val}).send();
}

double getPairOption(PIPlotPair_t pairId, PIPlotPairSetting_t opt)
{
  // The pair is named by its handle among the pointers, so opt moves up to ints[1]; for plots it
  // is ints[2].
  return pairOptions().ints({GET_OPTION, opt}).doubles({0.0}).pointers({pairId}).send().doubles[0];
}

std::string getPairOptionString(PIPlotPair_t pairId, PIPlotPairSetting_t opt)
{
  return pairOptions().ints({GET_OPTION_STRING, opt}).strings({""}).pointers({pairId}).send().strings[0];
}

void setPairOption(PIPlotPair_t pairId, PIPlotPairSetting_t opt, double val)
{
  pairOptions().ints({SET_OPTION, opt}).doubles({val}).pointers({pairId}).send();
}

void setPairOptionString(PIPlotPair_t pairId, PIPlotPairSetting_t opt, const std::string& val)
{
  pairOptions().ints({SET_OPTION_STRING, opt}).strings({val}).pointers({pairId}).send();
}

void setPlotOptionInt(PlotID_t plotId, PIPlotSetting_t opt, int val)
{
  setPlotOption(plotId, opt, double(val));
}

void setPlotOptionColor(PlotID_t plotId, PIPlotSetting_t opt, PIColor_t val)
{
  // PIColor_t is unsigned, so 0xFF0000FF is sent as 4278190335.0 and not as a negative number.
  setPlotOption(plotId, opt, double(val));
}

void setPlotOptionBool(PlotID_t plotId, PIPlotSetting_t opt, bool val)
{
  setPlotOption(plotId, opt, val ? 1.0 : 0.0);
}

int getPlotOptionInt(PlotID_t plotId, PIPlotSetting_t opt)
{
  return truncated<int32_t>(getPlotOption(plotId, opt));
}

PIColor_t getPlotOptionColor(PlotID_t plotId, PIPlotSetting_t opt)
{
  return colorOf(getPlotOption(plotId, opt));
}

bool getPlotOptionBool(PlotID_t plotId, PIPlotSetting_t opt)
{
  // Nothing is truncated here: 0.5 reads as true, although getPlotOptionInt gives 0 for it.
  return getPlotOption(plotId, opt) != 0.0;
}

void setPairOptionInt(PIPlotPair_t pairId, PIPlotPairSetting_t opt, int val)
{
  setPairOption(pairId, opt, double(val));
}

void setPairOptionColor(PIPlotPair_t pairId, PIPlotPairSetting_t opt, PIColor_t val)
{
  setPairOption(pairId, opt, double(val));
}

void setPairOptionBool(PIPlotPair_t pairId, PIPlotPairSetting_t opt, bool val)
{
  setPairOption(pairId, opt, val ? 1.0 : 0.0);
}

int getPairOptionInt(PIPlotPair_t pairId, PIPlotPairSetting_t opt)
{
  return truncated<int32_t>(getPairOption(pairId, opt));
}

PIColor_t getPairOptionColor(PIPlotPair_t pairId, PIPlotPairSetting_t opt)
{
  // Uses colorOf rather than truncated<int32_t>, so a colour written by setPairOptionColor comes
  // back unchanged if the host returns the same number.
  return colorOf(getPairOption(pairId, opt));
}

bool getPairOptionBool(PIPlotPair_t pairId, PIPlotPairSetting_t opt)
{
  return getPairOption(pairId, opt) != 0.0;
}

}
