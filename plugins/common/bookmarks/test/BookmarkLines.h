/*
 * Turns a bookmark list into one string per bookmark, so that tests can compare whole lists at
 * once; a note "x" at second 10 of 1970 gives "1970+10.000000|Note|x".
 */
#pragma once

#include <string>
#include <vector>
#include "plugins/common/bookmarks/MPBookmarks.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace test {

/// Year, seconds, category and text of each bookmark, in list order.
inline std::vector<std::string> describe(const MPBookmarks& list)
{
  std::vector<BMEvent*> events;
  list.getEntries(&events);
  std::vector<std::string> lines;
  for (const BMEvent* event : events)
  {
    const kelCore::TimeStamp time = event->timeStamp();
    lines.push_back(std::to_string(time.referenceYear()) + "+" + std::to_string(time.secondsSinceRefYear().toDouble())
      + "|" + event->serializeCategory() + "|" + event->userTextString());
  }
  return lines;
}

}
}
}
