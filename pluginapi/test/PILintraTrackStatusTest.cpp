#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PILintraTrackStatus.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LintraFixtures.h"

using namespace PITest;
using namespace PILintra;

namespace
{

constexpr PIServerFunctions_t EVENTS = PI_SERVERFUNC_LINTRA_TRACKSTATUSEVENTS;

char g_eventTag;
const TrackStatusEvent_t EVENT = reinterpret_cast<TrackStatusEvent_t>(&g_eventTag);

std::vector<TrackStatusEvent_t> g_events;

const CatchAllCase EVENT_CALLS[] = {
  {"getTSEventTime", resultOf([] { return getTSEventTime(EVENT); }), EVENTS, {0}, {0.0}, {}, {EVENT},
   writesDouble(0, 12.5), "0", "12.5"},
  {"setTSEventTime", effectOf([] { setTSEventTime(EVENT, 12.5); }), EVENTS, {1}, {12.5}, {}, {EVENT},
   writesNothing(), "", ""},
  {"getTSEventText", resultOf([] { return getTSEventText(EVENT); }), EVENTS, {2}, {}, {""}, {EVENT},
   writesString(0, "lost track"), "", "lost track"},
  {"setTSEventText", effectOf([] { setTSEventText(EVENT, "lost track"); }), EVENTS, {3}, {}, {"lost track"},
   {EVENT}, writesNothing(), "", ""},
  {"retrieveTSEventsAnswersTheHostsIntegerNotTheSize", resultOf([] {
     g_events = {EVENT};
     const int answer = retrieveTSEvents(PLOT, &g_events);
     return shown(answer) + " " + shown(g_events.size());
   }),
   EVENTS, {4, 1, PLOT}, {}, {}, {&g_events},
   both(writesInt(1, 0),
        [](PI_DATA_CATCHALL& r) { static_cast<std::vector<TrackStatusEvent_t>*>(r.pointers[0])->push_back(EVENT); }),
   "1 1", "0 2"},
  {"createTSEventWithEmptyText", resultOf([] { return static_cast<void*>(createTSEvent(PLOT, 12.5, "")); }), EVENTS,
   {5, PLOT}, {12.5}, {""}, {nullptr}, writesPointer(0, EVENT), shown<void*>(BAD_TRACKSTATUS_EVENT), shown(EVENT)},
  {"removeTSEvent", resultOf([] { return removeTSEvent(PLOT, EVENT); }), EVENTS, {6, 1, PLOT}, {}, {}, {EVENT},
   writesInt(1, 0), "1", "0"},
  {"clearTSEventsSendsNoPointer", resultOf([] { return clearTSEvents(PLOT); }), EVENTS, {7, 1, PLOT}, {}, {}, {},
   writesInt(1, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PILintraTrackStatus, CatchAllCall, testing::ValuesIn(EVENT_CALLS), rowName<CatchAllCase>);

}
