// Feeds arbitrary bytes to the time-layout recognizer and checks that it never
// fails, crashes or reads out of bounds, and that its answer is consistent:
// - the layout is one of 0 to 18, and its pattern text is "NO MATCH" exactly
//   for 0;
// - an extra layer of double quotes around the text changes nothing, since
//   outer quotes are removed before the text is cut (unless the text opens with
//   a single quote, which the double quotes would then protect).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "utils/time/TimeFormatMatch.h"

namespace
{

[[noreturn]] void fail(const char* what, const std::string& text)
{
  std::fprintf(stderr, "%s: text (%zu bytes) '%s'\n", what, text.size(), text.c_str());
  std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  const UTILS::TimeFormatMatch_t match = UTILS::getTimeMatch(text);
  if (match < UTILS::NO_MATCH || match > UTILS::ISO_DATE_MATCH)
    fail("layout outside 0 to 18", text);
  if ((UTILS::getTimeMatchString(match) == "NO MATCH") != (match == UTILS::NO_MATCH))
    fail("pattern text disagrees with the layout", text);
  if ((text.empty() || text[0] != '\'') && UTILS::getTimeMatch("\"" + text + "\"") != match)
    fail("outer double quotes changed the layout", text);
  return 0;
}
