// Feeds arbitrary bytes as a media file name to the reader of times in file
// names, and checks that it never crashes or reads past a token, and that a
// name either reads as a year and finite seconds with no diagnostic, or fails
// as year 0 and 0 seconds with exactly one diagnostic.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "kelNotify/Notify.h"
#include "utils/time/QuorraDating.h"

namespace
{

/// Swallows notifications: every impossible date destroys an exception, which reports itself.
class SilentHandler : public kelNotify::NotifyHandler
{
public:
  void notifyPrefix() override {}
  void notify(const std::string&) override {}
};

[[noreturn]] void fail(const char* what, const std::string& text)
{
  std::fprintf(stderr, "%s: name (%zu bytes) '%s'\n", what, text.size(), text.c_str());
  std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool silenced = [] {
    kelNotify::setNotifyHandlers(std::make_shared<SilentHandler>());
    return true;
  }();
  (void)silenced;

  const std::string name(reinterpret_cast<const char*>(data), size);
  UTILS::QuorraDating dating;
  std::ostringstream errors;
  dating.setErrorStream(&errors);
  int year = -1;
  const double seconds = dating.extractTime(name, year);
  const std::string diagnostic = errors.str();
  if (year == 0)
  {
    if (seconds != 0.0)
      fail("a failed read gave seconds", name);
    if (diagnostic.rfind("Invalid filename:  ", 0) != 0)
      fail("a failed read without its diagnostic", name);
  }
  else
  {
    if (!diagnostic.empty())
      fail("a read with a diagnostic", name);
    if (!std::isfinite(seconds))
      fail("a read with seconds that are not finite", name);
  }
  // A failed read is the infinite stamp in the time-stamp form.
  if (year == 0 && dating.extractTime(name) != kelCore::INFINITE_TIME_STAMP)
    fail("the time-stamp form of a failed read is not infinite", name);
  return 0;
}
