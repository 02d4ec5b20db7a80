#pragma once

#include <string>
#include <vector>
#include "pluginapi/PILintraPlots.h"

/**
 * Track-status events on the plotting program's plots: each belongs to one
 * plot and carries a time and a text. A plug-in creates events, reads and
 * changes their time and text, lists a plot's events and removes one or all
 * of them. Every call is a request of code 513; an event is named by the
 * handle its creation returned, which travels by value.
 */
namespace PILintra
{

/// Handle of one track-status event, issued by the plotting program.
typedef struct TrackStatusEvent__* TrackStatusEvent_t;
/// The handle a failed creation returns.
inline constexpr TrackStatusEvent_t BAD_TRACKSTATUS_EVENT = nullptr;

/// The event's time; 0.0 when unanswered.
double getTSEventTime(TrackStatusEvent_t tsEvent);
/// Sets the event's time.
void setTSEventTime(TrackStatusEvent_t tsEvent, double eventTime);
/// The event's text; empty when unanswered.
std::string getTSEventText(TrackStatusEvent_t tsEvent);
/// Sets the event's text.
void setTSEventText(TrackStatusEvent_t tsEvent, const std::string& eventText);
/// Lets the host fill eventList with the plot's events; the host's answer, 1 when unanswered.
int retrieveTSEvents(PlotID_t plotId, std::vector<TrackStatusEvent_t>* eventList);
/// Creates an event on the plot; its handle, BAD_TRACKSTATUS_EVENT when unanswered.
TrackStatusEvent_t createTSEvent(PlotID_t plotId, double eventTime, const std::string& eventText);
/// Removes the event from the plot; the host's answer, 1 when unanswered.
int removeTSEvent(PlotID_t plotId, TrackStatusEvent_t tsEvent);
/// Removes every event of the plot; the host's answer, 1 when unanswered.
int clearTSEvents(PlotID_t plotId);

}
