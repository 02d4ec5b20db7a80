#include "pluginapi/PILintraTrackStatus.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PILintra
{

namespace
{

enum TrackStatusSelector : int32_t
{
  GET_TS_EVENT_TIME = 0,
  SET_TS_EVENT_TIME = 1,
  GET_TS_EVENT_TEXT = 2,
  SET_TS_EVENT_TEXT = 3,
  RETRIEVE_TS_EVENTS = 4,
  CREATE_TS_EVENT = 5,
  REMOVE_TS_EVENT = 6,
  CLEAR_TS_EVENTS = 7
};

/// A request of code 513.
CatchAllRequest trackStatus()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_TRACKSTATUSEVENTS);
}

}

double getTSEventTime(TrackStatusEvent_t tsEvent)
{
  return trackStatus().ints({GET_TS_EVENT_TIME}).doubles({0.0}).pointers({tsEvent}).send().doubles[0];
}

void setTSEventTime(TrackStatusEvent_t tsEvent, double eventTime)
{
  trackStatus().ints({SET_TS_EVENT_TIME}).doubles({eventTime}).pointers({tsEvent}).send();
}

std::string getTSEventText(TrackStatusEvent_t tsEvent)
{
  return trackStatus().ints({GET_TS_EVENT_TEXT}).strings({""}).pointers({tsEvent}).send().strings[0];
}

void setTSEventText(TrackStatusEvent_t tsEvent, const std::string& eventText)
{
  trackStatus().ints({SET_TS_EVENT_TEXT}).strings({eventText}).pointers({tsEvent}).send();
}

int retrieveTSEvents(PlotID_t plotId, std::vector<TrackStatusEvent_t>* eventList)
{
  return trackStatus().ints({RETRIEVE_TS_EVENTS, 1, plotId}).pointers({eventList}).send().ints[1];
}

TrackStatusEvent_t createTSEvent(PlotID_t plotId, double eventTime, const std::string& eventText)
{
  return static_cast<TrackStatusEvent_t>(trackStatus()
                                           .ints({CREATE_TS_EVENT, plotId})
                                           .doubles({eventTime})
                                           .strings({eventText})
                                           .pointers({nullptr})
                                           .send()
                                           .pointers[0]);
}

int removeTSEvent(PlotID_t plotId, TrackStatusEvent_t tsEvent)
{
  return trackStatus().ints({REMOVE_TS_EVENT, 1, plotId}).pointers({tsEvent}).send().ints[1];
}

int clearTSEvents(PlotID_t plotId)
{
  return trackStatus().ints({CLEAR_TS_EVENTS, 1, plotId}).send().ints[1];
}

}
