// File names as bookmark files hold them, expanded and compressed against a base folder:
// unterminated "$(", unknown variables, runs of ".." and backslashes give a name, never a
// crash, and a reference to an unset variable comes back as written.
#include <cstdint>
#include <cstdlib>
#include <QString>
#include "utils/qt/FilenameFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool environment = [] {
    setenv("ORVANE_DIR", "/opt/orvane", 1);
    setenv("ORVANE_HOME", "C:\\Users\\orvane", 1);
    unsetenv("FUZZ_UNSET_VARIABLE");
    return true;
  }();
  (void)environment;
  const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
  UTILS::FilenameFormatter formatter;
  formatter.setBasePath("/a/b/doc.bml");
  const QString expanded = formatter.expand(name);
  formatter.compress(expanded);
  formatter.compress(name);

  const QString unknown = "$(FUZZ_UNSET_VARIABLE)";
  if (!formatter.expand("/" + unknown + name).contains(unknown))
    std::abort();
  return 0;
}
