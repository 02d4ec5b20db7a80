// Feeds arbitrary bytes to the time-text readers, with several reference years
// and offsets, and checks that bad text is refused only with a
// kelCore::TimeException of a known code and a message (any other exception,
// a crash, a hang or an out-of-bounds read is a finding), and that what is read
// is consistent:
// - the hours-minutes-seconds reader leaves finite seconds in [0, 60) and
//   minutes in [0, 60) whenever it read three pieces;
// - the fields' number readers give exactly what the lenient conversions give,
//   and a plain number reads exactly as the C library's reader reads it;
// - the one-pass reader of plain-number texts gives exactly the parts, or the
//   refusal, that the reader of every layout gives;
// - a count of seconds reads, with the offset added, to exactly the seconds the
//   reader of every layout finds in it, however the text is read;
// - a view that ends inside a text reads as that much of the text on its own.

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "utils/text/CLocale.h"
#include "utils/text/StringConversion.h"
#include "utils/time/TextFields.h"
#include "utils/time/TimeStringParser.h"
#include "utils/time/test/TimeStringPartsOutcome.h"

namespace
{

/// Swallows notifications: every refused text destroys an exception, which reports itself.
class SilentHandler : public kelNotify::NotifyHandler
{
public:
  void notifyPrefix() override {}
  void notify(const std::string&) override {}
};

constexpr int REFERENCE_YEARS[] = {1900, 1970, 2020, 2100, 1899, INT_MAX, INT_MIN};
constexpr double OFFSETS[] = {0.0, 10.5, -1e300};

[[noreturn]] void fail(const char* what, const std::string& text)
{
  std::fprintf(stderr, "%s: text (%zu bytes) '%s'\n", what, text.size(), text.c_str());
  std::abort();
}

/// Runs a reader; a kelCore::TimeException must carry a known code and a message.
template <typename Read>
void expectReadOrRefusal(Read read, const std::string& text)
{
  // 1 layout, 4 month, 5 day of month, 6 and 14 negative clock, 7 year, 10 reference year, 12 clock or year.
  static const std::set<int> codes = {1, 4, 5, 6, 7, 10, 12, 14};
  try
  {
    read();
  }
  catch (const kelCore::TimeException& error)
  {
    if (codes.count(error.code()) == 0)
      fail("unexpected error code", text);
    if (error.message().empty())
      fail("error without a message", text);
  }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool silenced = [] {
    kelNotify::setNotifyHandlers(std::make_shared<SilentHandler>());
    return true;
  }();
  (void)silenced;

  const std::string text(reinterpret_cast<const char*>(data), size);

  if (!kelTest::sameReal(UTILS::stringConvertToDouble(text), UTILS::fieldToDouble(text)))
    fail("field reader and conversion disagree on a real", text);
  if (UTILS::fieldToInt(text) != UTILS::stringConvertToInt(text))
    fail("field reader and conversion disagree on an integer", text);
  double plainReal = 0.0;
  if (UTILS::readPlainReal(text, plainReal) &&
    !kelTest::sameReal(plainReal, strtod_l(text.c_str(), nullptr, UTILS::cLocale())))
    fail("plain number and the C library disagree on a real", text);
  int32_t plainInteger = 0;
  if (UTILS::readPlainInteger(text, plainInteger) &&
    plainInteger != strtoll_l(text.c_str(), nullptr, 10, UTILS::cLocale()))
    fail("plain number and the C library disagree on an integer", text);

  for (const int referenceYear : {1900, 2020})
    for (const bool lenient : {false, true})
    {
      const kelTest::TimeStringPartsOutcome plain = kelTest::plainPartsOutcome(text, referenceYear, lenient);
      if (plain.taken && !kelTest::sameOutcome(plain, kelTest::generalPartsOutcome(text, referenceYear, lenient)))
        fail("plain-number reader and the reader of every layout disagree", text);
    }

  for (const int referenceYear : {1900, 2020})
    for (const double offset : {0.0, 10.5})
    {
      const kelTest::TimeStringPartsOutcome general =
        kelTest::generalPartsOutcome(text, referenceYear, offset != 0.0);
      const bool count = general.code == 0 &&
        (general.parts.match == UTILS::SECONDS_MATCH || general.parts.match == UTILS::NEGATIVE_SECONDS_MATCH);
      if (count && !kelTest::sameReal(offset + general.parts.seconds,
                     kelTest::parseOutcome(text, referenceYear, offset).parts.seconds))
        fail("a count of seconds and the reader of every layout disagree", text);
    }

  for (const int referenceYear : REFERENCE_YEARS)
    for (const double offset : OFFSETS)
      expectReadOrRefusal([&] { UTILS::parseTimeString(text, referenceYear, offset); }, text);

  // A view that ends before the text's last byte, as a field ends inside a line, reads as that much text alone.
  if (!text.empty())
  {
    const std::string_view head(text.data(), text.size() - 1);
    for (const int referenceYear : {1900, 2020})
      for (const double offset : {0.0, 10.5})
        if (!kelTest::sameOutcome(kelTest::parseOutcome(head, referenceYear, offset),
              kelTest::parseOutcome(std::string(head), referenceYear, offset)))
          fail("a view of a text and the text alone disagree", text);
  }

  for (const bool lenient : {false, true})
  {
    expectReadOrRefusal(
      [&] {
        int hours = 0;
        int minutes = 0;
        double seconds = 0.0;
        const int pieces = UTILS::getHHMMSSFromString(text, hours, minutes, seconds, lenient);
        if (!(seconds >= 0.0 && seconds < 60.0))
          fail("seconds outside [0, 60)", text);
        if (pieces == 3 && (minutes < 0 || minutes >= 60))
          fail("minutes outside [0, 60) with hours", text);
      },
      text);
  }

  for (const bool mustHaveYear : {false, true})
  {
    expectReadOrRefusal([&] { UTILS::getYearFromTimeString(text, mustHaveYear); }, text);
  }

  expectReadOrRefusal([&] { UTILS::getSecondsFromJdayString(text); }, text);
  return 0;
}
