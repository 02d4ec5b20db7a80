#include <dlfcn.h>
#include <gtest/gtest.h>
#include "pluginapi/XPIOpenFlags.h"

namespace
{

TEST(XPIOpenFlagsTest, FindsTheSanitizerRuntimeExactlyInTheSanitizerBuilds)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  EXPECT_TRUE(XPI::runsUnderSanitizer());
#else
  EXPECT_FALSE(XPI::runsUnderSanitizer());
#endif
}

TEST(XPIOpenFlagsTest, OpensPluginsLazilyAndWithDeepBindingOutsideTheSanitizer)
{
  // Lazy binding with deep binding is the flag value 9.
  EXPECT_EQ(XPI::runsUnderSanitizer() ? RTLD_LAZY : 9, XPI::pluginOpenFlags());
}

}
