#include <cmath>
#include <cstdint>
#include <cstring>
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "utils/time/TimeString.h"
#include "utils/time/TimeStringParser.h"
#include "plugins/common/bookmarks/BookmarkTimes.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

/// The decimals of the seconds, as a count and as the scale they round to.
constexpr uint16_t DECIMALS = 5;
constexpr int64_t UNITS_PER_SECOND = 100000;
/// The years of time stamps; dates outside them are left to the printer.
constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = 2200;
/// Below 2^31 seconds the printer's doubles stay within 2.5e-7 s of the
/// rounded time, far under half its last decimal, so its digits are those
/// of the whole count of hundred-thousandths.
constexpr double USUAL_SPAN_SECONDS = 2147483647.0;
constexpr uint32_t SECONDS_PER_DAY = 86400;

/// The decimal digit pairs "00" to "99".
constexpr char DIGIT_PAIRS[] =
  "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
  "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
  "8081828384858687888990919293949596979899";

/// Writes `value` in exactly `width` decimal digits, leading zeros included,
/// two at a time.
char* writeDigits(char* begin, int width, uint32_t value)
{
  char* const end = begin + width;
  char* digit = end;
  for (; digit - begin >= 2; value /= 100)
  {
    digit -= 2;
    std::memcpy(digit, DIGIT_PAIRS + 2 * (value % 100), 2);
  }
  if (digit != begin)
    *begin = static_cast<char>('0' + value % 10);
  return end;
}

}

std::string bookmarkTimeText(const kelCore::TimeStamp& time, int referenceYear)
{
  return std::string(BookmarkTimeText(time, referenceYear).text());
}

BookmarkTimeText::BookmarkTimeText(const kelCore::TimeStamp& time, int referenceYear)
{
  const double seconds = time.secondsSinceRefYear(referenceYear).toDouble();
  // An empty printed_ means the text is in local_.
  if (!compose_(seconds, referenceYear))
    printed_ = UTILS::printTimeString(seconds, referenceYear, kelCore::TIMEFORMAT_ORDINAL, DECIMALS, false, false,
      UTILS::NumericBase_t(0));
}

bool BookmarkTimeText::compose_(double seconds, int referenceYear)
{
  if (referenceYear < FIRST_YEAR || referenceYear > LAST_YEAR || !(seconds >= 0.0 && seconds < USUAL_SPAN_SECONDS))
    return false;
  // Rounded half upward in the very operations of the printer, so that a
  // time on a rounding edge goes the same way.
  const int64_t units = static_cast<int64_t>(std::floor(seconds * static_cast<double>(UNITS_PER_SECOND) + 0.5));
  int64_t rest = units / UNITS_PER_SECOND;
  int year = referenceYear;
  for (int64_t yearLength = int64_t{kelCore::daysPerYear(year)} * SECONDS_PER_DAY; rest >= yearLength;
       yearLength = int64_t{kelCore::daysPerYear(year)} * SECONDS_PER_DAY)
  {
    rest -= yearLength;
    ++year;
  }
  if (year > LAST_YEAR)
    return false;
  // Under a year's seconds, every field fits 32 bits.
  const auto secondOfYear = static_cast<uint32_t>(rest);
  const uint32_t secondOfDay = secondOfYear % SECONDS_PER_DAY;
  char* out = writeDigits(local_, 3, secondOfYear / SECONDS_PER_DAY + 1);
  *out++ = ' ';
  out = writeDigits(out, 4, static_cast<uint32_t>(year));
  *out++ = ' ';
  out = writeDigits(out, 2, secondOfDay / 3600);
  *out++ = ':';
  out = writeDigits(out, 2, secondOfDay % 3600 / 60);
  *out++ = ':';
  out = writeDigits(out, 2, secondOfDay % 60);
  *out++ = '.';
  writeDigits(out, DECIMALS, static_cast<uint32_t>(units % UNITS_PER_SECOND));
  return true;
}

std::optional<double> bookmarkTimeSeconds(const std::string& text, int referenceYear, std::string& refusal)
{
  try
  {
    return UTILS::parseTimeString(text, referenceYear, 0);
  }
  catch (const kelCore::TimeException& e)
  {
    e.markTold();
    refusal = e.message();
    return std::nullopt;
  }
}

}
}
