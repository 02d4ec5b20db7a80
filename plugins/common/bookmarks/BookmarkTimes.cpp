#include <cstdlib>
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "utils/TimeString.h"
#include "utils/TimeStringParser.h"
#include "plugins/common/bookmarks/BookmarkTimes.h"

namespace Ternelo2 {
namespace BookmarkEvents {

std::string bookmarkTimeText(const kelCore::TimeStamp& time, int referenceYear)
{
  return UTILS::printTimeString(time.secondsSinceRefYear(referenceYear).toDouble(), referenceYear,
    kelCore::TIMEFORMAT_ORDINAL, 5, false, false, UTILS::NumericBase_t(0));
}

double bookmarkTimeSeconds(const std::string& text, int referenceYear)
{
  try
  {
    return UTILS::parseTimeString(text, referenceYear, 0);
  }
  catch (const kelCore::TimeException& e)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "EXC caught parsing Bookmark time string: " << e.message() << "\n";
    return std::strtod(text.c_str(), nullptr);
  }
}

}
}
