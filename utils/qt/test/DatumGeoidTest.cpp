#include <string>
#include <gtest/gtest.h>
#include "utils/qt/DatumGeoid.h"

namespace
{

/// The geoid of the plane test library at the latitude and longitude.
double plane(double lat, double lon)
{
  return 100.0 * lat + 10.0 * lon + 7.0;
}

TEST(DatumGeoidTest, LoadsALibraryByTheCallersName)
{
  const struct
  {
    const char* name;
  } names[] = {{"geoidTestPlane"}, {"geoidTestPlane.so"}};
  for (const auto& test : names)
  {
    UTILS::DatumGeoid geoid;
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, geoid.loadGeoidModel(UTILS::GEOID_USER, test.name)) << test.name;
    EXPECT_EQ(std::string("Loaded Geoid Model Library: ") + test.name + "\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(UTILS::GEOID_USER, geoid.model());
    EXPECT_EQ(test.name, geoid.name());
    EXPECT_DOUBLE_EQ(plane(0.25, -1.5), geoid.getGeoidHeight(0.25, -1.5));
    EXPECT_DOUBLE_EQ(50.0 - plane(0.25, -1.5), geoid.convertEllipsoidToGeoidHeight(0.25, -1.5, 50.0));
    EXPECT_DOUBLE_EQ(50.0 + plane(0.25, -1.5), geoid.convertGeoidToEllipsoidHeight(0.25, -1.5, 50.0));

    // The same model and name again: no reload, no message; model 0 changes nothing.
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, geoid.loadGeoidModel(UTILS::GEOID_USER, test.name));
    EXPECT_EQ(0, geoid.loadGeoidModel(UTILS::GEOID_NONE, ""));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ(UTILS::GEOID_USER, geoid.model());
    EXPECT_DOUBLE_EQ(plane(0.25, -1.5), geoid.getGeoidHeight(0.25, -1.5));
  }
}

TEST(DatumGeoidTest, AMissingLibraryWarnsOnce)
{
  UTILS::DatumGeoid geoid;
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, geoid.loadGeoidModel(UTILS::GEOID_USER, "geoidTestAbsent"));
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_EQ(0u, warning.find("WARNING - Could not open Geoid Model Library: geoidTestAbsent\n\n"
                             "System Reported Errors:\n  ")) << warning;
  EXPECT_NE(std::string::npos, warning.find("geoidTestAbsent.so")) << warning;
  EXPECT_EQ('\n', warning.back());
  EXPECT_EQ(UTILS::GEOID_NONE, geoid.model());
  EXPECT_EQ(0.0, geoid.getGeoidHeight(0.5, 0.5));

  testing::internal::CaptureStderr();
  EXPECT_EQ(1, geoid.loadGeoidModel(UTILS::GEOID_USER, "geoidTestAbsent"));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST(DatumGeoidTest, ALibraryWithoutTheFunctionFailsSilently)
{
  UTILS::DatumGeoid geoid;
  ASSERT_EQ(0, geoid.loadGeoidModel(UTILS::GEOID_USER, "geoidTestPlane"));
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, geoid.loadGeoidModel(UTILS::GEOID_USER, "geoidTestNoFunction"));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  // The library loaded before is closed too: nothing is loaded after a failure.
  EXPECT_EQ(UTILS::GEOID_NONE, geoid.model());
  EXPECT_EQ("", geoid.name());
  EXPECT_EQ(0.0, geoid.getGeoidHeight(0.25, -1.5));
}

/// Only the warning itself is given once: failures that wrote none leave the first warning to come, and a load
/// that succeeds lets the next missing library warn again.
TEST(DatumGeoidTest, SilentFailuresDoNotSilenceTheWarning)
{
  UTILS::DatumGeoid geoid;
  const std::string warning = "WARNING - Could not open Geoid Model Library: geoidTestAbsent\n";
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, geoid.loadGeoidModel(UTILS::GEOID_USER, "geoidTestNoFunction"));
  EXPECT_EQ(1, geoid.loadGeoidModel(static_cast<UTILS::GeoidModels_t>(7), ""));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());

  testing::internal::CaptureStderr();
  EXPECT_EQ(1, geoid.loadGeoidModel(UTILS::GEOID_USER, "geoidTestAbsent"));
  EXPECT_EQ(0u, testing::internal::GetCapturedStderr().find(warning));

  testing::internal::CaptureStdout();
  ASSERT_EQ(0, geoid.loadGeoidModel(UTILS::GEOID_USER, "geoidTestPlane"));
  testing::internal::GetCapturedStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, geoid.loadGeoidModel(UTILS::GEOID_USER, "geoidTestAbsent"));
  EXPECT_EQ(0u, testing::internal::GetCapturedStderr().find(warning));
}

TEST(DatumGeoidTest, BuiltInModelsOpenTheirLibraries)
{
  UTILS::DatumGeoid geoid;
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, geoid.loadGeoidModel(UTILS::GEOID_EGM96, ""));
  EXPECT_EQ("Loaded Geoid Model Library: geoidgrid96\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ(UTILS::GEOID_EGM96, geoid.model());
  // The geoid lies about 17 m above the ellipsoid where the equator meets the prime meridian.
  EXPECT_NEAR(17.16, geoid.getGeoidHeight(0.0, 0.0), 0.01);

  // Model numbers without a library fail like a missing library and unload.
  EXPECT_EQ(1, geoid.loadGeoidModel(static_cast<UTILS::GeoidModels_t>(7), ""));
  EXPECT_EQ(UTILS::GEOID_NONE, geoid.model());
}

}
