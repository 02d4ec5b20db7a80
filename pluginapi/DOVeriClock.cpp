#include "pluginapi/DOVeriClock.h"

#include <cstdint>
#include <utility>
#include <vector>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace DOVeri
{

namespace
{

enum ClockSelector : int32_t
{
  CLOCK_SET_MODE = 1,
  CLOCK_GET_MODE = 2,
  CLOCK_GET_TIME = 3,
  CLOCK_SET_TIME = 4,
  CLOCK_GET_TALO = 5,
  CLOCK_SET_TALO = 6,
  CLOCK_IS_PLAYING = 7,
  CLOCK_STOP = 8,
  CLOCK_PLAY = 9,
  CLOCK_AUTO_BEGIN_END = 10,
  CLOCK_SET_BEGIN = 11,
  CLOCK_GET_BEGIN = 12,
  CLOCK_SET_END = 13,
  CLOCK_GET_END = 14,
  CLOCK_SET_STEP = 15,
  CLOCK_GET_STEP = 16,
  CLOCK_DISABLE_USER_CONTROLS = 17,
  CLOCK_GET_USER_CONTROLS_DISABLED = 18,
  CLOCK_SET_TIME_FORMAT = 19,
  CLOCK_GET_TIME_FORMAT = 20,
  CLOCK_CONVERT_TIME = 21,
  CLOCK_CONVERT_TO_SCENARIO_TIME = 22,
  CLOCK_GET_VISUAL_TIME = 23,
  CLOCK_SET_VISUAL_TIME = 24,
  CLOCK_IS_VISUAL_TIME_ACTIVE = 25
};

/// A clock request that carries ints [selector, further ints...] and doubles and answers nothing.
void clockCommand(ClockSelector selector, std::vector<int32_t> furtherInts = {}, std::vector<double> doubles = {})
{
  furtherInts.insert(furtherInts.begin(), selector);
  CatchAllRequest(PI_SERVERFUNC_DATA_CLOCK).ints(std::move(furtherInts)).doubles(std::move(doubles)).send();
}

/// A clock query answered in ints[1], preset 0.
int32_t clockIntQuery(ClockSelector selector)
{
  return CatchAllRequest(PI_SERVERFUNC_DATA_CLOCK).ints({selector, 0}).send().ints[1];
}

/// A clock query answered in doubles[0], which starts at preset and is followed by the arguments.
double clockDoubleQuery(ClockSelector selector, double preset, std::vector<int32_t> furtherInts = {},
                        std::vector<double> arguments = {})
{
  furtherInts.insert(furtherInts.begin(), selector);
  arguments.insert(arguments.begin(), preset);
  return CatchAllRequest(PI_SERVERFUNC_DATA_CLOCK)
    .ints(std::move(furtherInts))
    .doubles(std::move(arguments))
    .send()
    .doubles[0];
}

}

void clockSetMode(PIClockMode_t newMode, double startTime)
{
  clockCommand(CLOCK_SET_MODE, {newMode}, {startTime});
}

PIClockMode_t clockGetMode()
{
  return PIClockMode_t(clockIntQuery(CLOCK_GET_MODE));
}

double clockGetTime()
{
  return clockDoubleQuery(CLOCK_GET_TIME, 0.0);
}

void clockSetTime(double newTime, double freewheelThreshold)
{
  clockCommand(CLOCK_SET_TIME, {}, {newTime, freewheelThreshold});
}

double clockGetTALO()
{
  return clockDoubleQuery(CLOCK_GET_TALO, 0.0);
}

void clockSetTALO(double taloTimeAbsolute)
{
  clockCommand(CLOCK_SET_TALO, {}, {taloTimeAbsolute});
}

bool clockIsPlaying()
{
  return clockIntQuery(CLOCK_IS_PLAYING) != 0;
}

void clockStop()
{
  clockCommand(CLOCK_STOP);
}

void clockPlay()
{
  clockCommand(CLOCK_PLAY);
}

void clockAutoConfigureBeginEnd()
{
  clockCommand(CLOCK_AUTO_BEGIN_END);
}

void clockSetBegin(double secs)
{
  clockCommand(CLOCK_SET_BEGIN, {}, {secs});
}

double clockGetBegin()
{
  return clockDoubleQuery(CLOCK_GET_BEGIN, 0.0);
}

void clockSetEnd(double secs)
{
  clockCommand(CLOCK_SET_END, {}, {secs});
}

double clockGetEnd()
{
  return clockDoubleQuery(CLOCK_GET_END, 0.0);
}

void clockSetStep(double stepValue)
{
  clockCommand(CLOCK_SET_STEP, {}, {stepValue});
}

double clockGetStep()
{
  return clockDoubleQuery(CLOCK_GET_STEP, 0.0);
}

void clockDisableUserControls(bool disable)
{
  clockCommand(CLOCK_DISABLE_USER_CONTROLS, {disable ? 1 : 0});
}

bool clockGetUserControlsDisabled()
{
  return clockIntQuery(CLOCK_GET_USER_CONTROLS_DISABLED) != 0;
}

void clockSetTimeFormat(PITimeFormat_t timeFmt)
{
  clockCommand(CLOCK_SET_TIME_FORMAT, {timeFmt});
}

PITimeFormat_t clockGetTimeFormat()
{
  return PITimeFormat_t(clockIntQuery(CLOCK_GET_TIME_FORMAT));
}

double convertTime(int refYear, double seconds, int toYear)
{
  return clockDoubleQuery(CLOCK_CONVERT_TIME, PI_INVALID_DOUBLE, {refYear, toYear}, {seconds});
}

double convertToScenarioTime(int refYear, double seconds)
{
  return clockDoubleQuery(CLOCK_CONVERT_TO_SCENARIO_TIME, PI_INVALID_DOUBLE, {refYear}, {seconds});
}

double clockGetVisualTime()
{
  return clockDoubleQuery(CLOCK_GET_VISUAL_TIME, 0.0);
}

void clockSetVisualTime(double newTime)
{
  clockCommand(CLOCK_SET_VISUAL_TIME, {}, {newTime});
}

bool clockIsVisualTimeActive()
{
  return clockIntQuery(CLOCK_IS_VISUAL_TIME_ACTIVE) != 0;
}

}
