#pragma once

#include "pluginapi/DOVeriTypes.h"

/**
 * The host's two clocks: the data clock, whose time is the scenario time,
 * and the visual clock of the display; and the conversion of times between
 * reference years. Times are seconds since the start of the scenario's
 * reference year. Getters answer their preset when the host does not process
 * the request: 0 for times, steps, modes and formats, false for flags, the
 * unset marker for the conversions.
 */
namespace DOVeri
{

/// Changes the clock's mode, starting from startTime, or from its current time when startTime is negative.
void clockSetMode(PIClockMode_t newMode, double startTime = -1);
/// The clock's mode.
PIClockMode_t clockGetMode();
/// The clock's current time.
double clockGetTime();
/// Moves the clock; a negative time refreshes the data at the current time. In freewheel mode a move
/// smaller than freewheelThreshold is ignored.
void clockSetTime(double newTime, double freewheelThreshold = 0);
/// The absolute time the host keeps for plug-ins.
double clockGetTALO();
/// Stores that absolute time.
void clockSetTALO(double taloTimeAbsolute);
/// Whether the clock plays.
bool clockIsPlaying();
/// Stops the clock.
void clockStop();
/// Plays the clock forward.
void clockPlay();
/// Sets the clock's begin and end from the scenario's data.
void clockAutoConfigureBeginEnd();
/// Sets the clock's begin.
void clockSetBegin(double secs);
/// The clock's begin; 0 while it is the earliest representable time.
double clockGetBegin();
/// Sets the clock's end; the first end after a file-mode scenario opened announces the loaded file.
void clockSetEnd(double secs);
/// The clock's end; 0 while it is infinite.
double clockGetEnd();
/// Sets speed and direction: the time scale is |stepValue|, a negative value plays in reverse, 0 stops.
void clockSetStep(double stepValue);
/// The time scale, negated while the clock plays in reverse.
double clockGetStep();
/// Disables (or enables again) the user's clock controls.
void clockDisableUserControls(bool disable = true);
/// Whether the user's clock controls are disabled.
bool clockGetUserControlsDisabled();
/// Sets the time format of the display overlay.
void clockSetTimeFormat(PITimeFormat_t timeFmt);
/// The time format of the display overlay; 0, which names no format, when not processed.
PITimeFormat_t clockGetTimeFormat();
/// The instant seconds after the start of refYear as seconds after the start of toYear; -1 stays -1,
/// and a time without answer is the unset marker.
double convertTime(int refYear, double seconds, int toYear);
/// The same conversion into the scenario's reference year; the unset marker while no scenario is open.
double convertToScenarioTime(int refYear, double seconds);
/// The visual clock's time.
double clockGetVisualTime();
/// Sets the visual clock's time.
void clockSetVisualTime(double newTime);
/// Whether the visual clock runs apart from the data clock.
bool clockIsVisualTimeActive();

}
