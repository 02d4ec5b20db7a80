/*
 * Wraps the bookmark operations as requests under one code, with the selector in ints[0] and the
 * status in ints[1]. Results other than the status are written through the caller's pointers, so
 * those must stay valid for the whole call.
 */
#include "pluginapi/PIORVANEBookmark.h"

#include <utility>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;
using PIBase::UNANSWERED_STATUS;

namespace PIORVANE
{

namespace
{

enum BookmarkSelector : int32_t
{
  BOOKMARK_ADD = 0,
  BOOKMARK_REMOVE = 1,
  BOOKMARK_GET_ALL = 2,
  BOOKMARK_GET_DATA = 3,
  BOOKMARK_GET = 4
};

/// A bookmark request: ints [selector, preset 1], the pointers as given, answered in ints[1].
int32_t bookmarkRequest(BookmarkSelector selector, std::vector<void*> pointers)
{
  // The pointer order is part of the request, as nothing else labels the entries.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_BOOKMARK)
    .ints({selector, UNANSWERED_STATUS})
    .pointers(std::move(pointers))
    .send()
    .ints[1];
}

}

int addBookmarkEvent(double time, const std::string& category, const std::string& text, void** bookmarkId)
{
  // Built separately because it also carries a double and two strings, which bookmarkRequest has
  // no room for.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_BOOKMARK)
    .ints({BOOKMARK_ADD, UNANSWERED_STATUS})
    .doubles({time})
    .strings({category, text})
    .pointers({bookmarkId})
    .send()
    .ints[1];
}

int removeBookmarkEvent(PIBookmarkID_t id)
{
  // The handle itself is the pointer, not the address of a variable holding it.
  return bookmarkRequest(BOOKMARK_REMOVE, {id});
}

int getAllBookmarkEvents(std::vector<void*>* bookmarkIds)
{
  return bookmarkRequest(BOOKMARK_GET_ALL, {bookmarkIds});
}

int getBookmarkEventData(PIBookmarkID_t id, double* time, std::string* category, std::string* text)
{
  return bookmarkRequest(BOOKMARK_GET_DATA, {id, time, category, text});
}

int getBookmarkEvent(PIBookmarkID_t id, double* time, std::string* category, std::string* text)
{
  // Same layout as getBookmarkEventData; just the selector differs, 4 instead of 3.
  return bookmarkRequest(BOOKMARK_GET, {id, time, category, text});
}

}
