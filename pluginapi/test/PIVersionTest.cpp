/*
 * Pins the library's version numbers and the conversion of a version to its legacy decimal form.
 */
#include <gtest/gtest.h>
#include "pluginapi/PIVersion.h"

namespace
{

TEST(PIVersion, IsVersion1_29_0WithBuildNumber12900)
{
  EXPECT_EQ(1, PIBase::majorVersion());
  EXPECT_EQ(29, PIBase::minorVersion());
  EXPECT_EQ(0, PIBase::revisionVersion());
  EXPECT_EQ(12900, PIBase::buildNumber());
  EXPECT_EQ("1.29.0", PIBase::versionString());
  EXPECT_NEAR(1.9029, PIBase::legacyApiVersion(), 1e-12);
}

TEST(PIVersion, LegacyNumberFollowsTheRuleOfEachVersionRange)
{
  struct Case
  {
    int major, minor, revision;
    double expected;
  };
  // 1.9.7 gives 1 + 9/10 + 7/1000 = 1.907, whereas 1.10.2 gives 1.9 + 10/10000 + 2/1000000 =
  // 1.901002.
  const Case cases[] = {
    {1, 29, 0, 1.9029}, {1, 5, 3, 1.503}, {0, 5, 0, 0.05}, {2, 3, 4, 2.0304},
    {1, 9, 7, 1.907},   {1, 10, 2, 1.901002},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.expected, PIBase::legacyApiVersion(c.major, c.minor, c.revision), 1e-12)
      << c.major << '.' << c.minor << '.' << c.revision;
}

}
