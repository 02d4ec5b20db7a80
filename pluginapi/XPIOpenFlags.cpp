#include "pluginapi/XPIOpenFlags.h"

#include <dlfcn.h>

namespace XPI
{

int pluginOpenFlags()
{
  static const int flags = runsUnderSanitizer() ? RTLD_LAZY : RTLD_LAZY | RTLD_DEEPBIND;
  return flags;
}

bool runsUnderSanitizer()
{
  // Each runtime's start-up function is global in every process that loads it.
  return dlsym(RTLD_DEFAULT, "__asan_init") != nullptr || dlsym(RTLD_DEFAULT, "__tsan_init") != nullptr;
}

}
