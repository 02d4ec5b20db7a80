#pragma once

#include <string>
#include <vector>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * Adding, listing, reading and removing the host's bookmark events (code
 * 444). A bookmark is named by the handle the host gives out, valid until the
 * event is removed. Unanswered, the calls return 1 and leave their
 * out-parameters untouched.
 */
namespace PIORVANE
{

/// Adds an event at the time; the host writes the new event's handle through bookmarkId.
int addBookmarkEvent(double time, const std::string& category, const std::string& text, void** bookmarkId);
/// Removes the event.
int removeBookmarkEvent(PIBookmarkID_t id);
/// Fills bookmarkIds with the handles of every event.
int getAllBookmarkEvents(std::vector<void*>* bookmarkIds);
/// Fills the event's time, category and text.
int getBookmarkEventData(PIBookmarkID_t id, double* time, std::string* category, std::string* text);
/// Fills the event's time, category and text through the host's bookmark index.
int getBookmarkEvent(PIBookmarkID_t id, double* time, std::string* category, std::string* text);

}
