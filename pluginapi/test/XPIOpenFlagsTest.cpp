#include <dlfcn.h>
#include <gtest/gtest.h>
#include "pluginapi/XPIOpenFlags.h"

namespace
{

TEST(XPIOpenFlagsTest, FindsTheAddressSanitizerRuntimeExactlyInTheSanitizerBuild)
{
#ifdef __SANITIZE_ADDRESS__
  EXPECT_TRUE(XPI::runsUnderAddressSanitizer());
#else
  EXPECT_FALSE(XPI::runsUnderAddressSanitizer());
#endif
}

TEST(XPIOpenFlagsTest, OpensPluginsLazilyAndWithDeepBindingOutsideTheSanitizer)
{
  // Lazy binding with deep binding is the flag value 9.
  EXPECT_EQ(XPI::runsUnderAddressSanitizer() ? RTLD_LAZY : 9, XPI::pluginOpenFlags());
}

}
