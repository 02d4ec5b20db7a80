#include "data/geoid/test/SyntheticGrid.h"

#include <GeographicLib/Geoid.hpp>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{

constexpr double PI = 3.14159265358979323846;
constexpr double DEG2RAD = PI / 180.0;
constexpr double TENTH_MM = 1e-4;

using HeightFunction = double (*)(double, double);

/// A geoid grid library opened as the vertical-datum conversion opens it.
class GeoidLibrary
{
public:
  explicit GeoidLibrary(const std::string& path)
    : handle_(dlopen(path.c_str(), RTLD_NOW))
  {
    if (!handle_)
      throw std::runtime_error(dlerror());
    height_ = reinterpret_cast<HeightFunction>(dlsym(handle_, "getGeoidHeight"));
    if (!height_)
      throw std::runtime_error(path + " has no getGeoidHeight");
  }
  ~GeoidLibrary()
  {
    dlclose(handle_);
  }
  GeoidLibrary(const GeoidLibrary&) = delete;
  GeoidLibrary& operator=(const GeoidLibrary&) = delete;

  double operator()(double lat, double lon) const
  {
    return height_(lat, lon);
  }

private:
  void* handle_;
  HeightFunction height_ = nullptr;
};

/// The two forms of the lookup over the tests' grid: degrees kept in single or in double precision.
struct Form
{
  const char* library;
  bool single;
};
const Form FORMS[] = {{"geoidTestFloat.so", true}, {"geoidTestDouble.so", false}};

void PrintTo(const Form& form, std::ostream* out)
{
  *out << form.library;
}

class GeoidGridTest : public testing::TestWithParam<Form>
{
protected:
  GeoidGridTest()
    : lookup_(std::string(ORVANE_GEOID_TEST_LIB_DIR) + "/" + GetParam().library)
  {
  }

  /// The reference: the same grid file read by the independent library and interpolated
  /// bilinearly, at the position (degrees) as the form keeps it.
  double reference(double latitude, double longitude) const
  {
    static const GeographicLib::Geoid geoid = openReference();
    if (GetParam().single)
    {
      latitude = 90.0 - static_cast<float>(90.0 - latitude);
      longitude = static_cast<float>(longitude);
    }
    return geoid(latitude, longitude);
  }

  GeoidLibrary lookup_;

private:
  static GeographicLib::Geoid openReference()
  {
    const std::string file = ORVANE_GEOID_TEST_GRID;
    const size_t slash = file.rfind('/');
    return GeographicLib::Geoid(file.substr(slash + 1, file.size() - slash - 5), file.substr(0, slash), false);
  }
};

TEST_P(GeoidGridTest, PostsGiveTheirHeights)
{
  const struct
  {
    int latitude;
    int longitude;
  } posts[] = {{0, 0}, {0, 1}, {1, 0}, {45, 90}, {-33, 151}, {89, 359}, {-89, 180}, {12, 300}, {-60, 45}};
  for (const auto& post : posts)
  {
    SCOPED_TRACE(std::to_string(post.latitude) + ", " + std::to_string(post.longitude));
    EXPECT_NEAR(geoidgrid::syntheticHeight(post.latitude, post.longitude) * 0.01,
      lookup_(post.latitude * DEG2RAD, post.longitude * DEG2RAD), 1e-5);
  }
  EXPECT_DOUBLE_EQ(17.22, lookup_(0.0, 0.0));
}

TEST_P(GeoidGridTest, InsideCellsMatchesTheReference)
{
  // Positions spread over the globe at no particular fraction of a cell, the last cell rows next
  // to both poles and the last cell column west of the seam included.
  for (double latitude = -89.93; latitude < 90.0; latitude += 7.37)
    for (double longitude = 0.41; longitude < 360.0; longitude += 11.13)
    {
      SCOPED_TRACE(std::to_string(latitude) + ", " + std::to_string(longitude));
      EXPECT_NEAR(reference(latitude, longitude), lookup_(latitude * DEG2RAD, longitude * DEG2RAD), TENTH_MM);
    }
  for (const double latitude : {-89.7, -12.25, 0.5, 33.3, 89.6})
  {
    SCOPED_TRACE(latitude);
    EXPECT_NEAR(reference(latitude, 359.6), lookup_(latitude * DEG2RAD, 359.6 * DEG2RAD), TENTH_MM);
  }
}

TEST_P(GeoidGridTest, InterpolatesBilinearlyWithinACell)
{
  // A quarter of the way east and three quarters of the way south across the cell north-west at
  // 20 N 40 E: the weights of the four posts written out.
  const double nw = geoidgrid::syntheticHeight(20, 40);
  const double ne = geoidgrid::syntheticHeight(20, 41);
  const double sw = geoidgrid::syntheticHeight(19, 40);
  const double se = geoidgrid::syntheticHeight(19, 41);
  const double expected = (0.25 * (0.75 * nw + 0.25 * ne) + 0.75 * (0.75 * sw + 0.25 * se)) * 0.01;
  EXPECT_NEAR(expected, lookup_(19.25 * DEG2RAD, 40.25 * DEG2RAD), 1e-5);
}

TEST_P(GeoidGridTest, PolesTakeTheirRowAlone)
{
  const double lats[] = {PI / 2.0, 100.0 * DEG2RAD, 2.0, -PI / 2.0, -100.0 * DEG2RAD, -2.0};
  for (const double lat : lats)
    for (const double longitude : {0.0, 90.5, 200.25, 359.75})
    {
      SCOPED_TRACE(std::to_string(lat) + ", " + std::to_string(longitude));
      EXPECT_NEAR(lat > 0.0 ? 14.89 : -30.15, lookup_(lat, longitude * DEG2RAD), 1e-9);
    }
}

TEST_P(GeoidGridTest, AnglesWrapAroundTheCircle)
{
  const struct
  {
    double lat;
    double lon;
    double sameLat;
    double sameLon;
  } cases[] = {
    {2.0 * PI, 0.3, 0.0, 0.3},
    {3.0 * PI / 2.0, 0.3, -PI / 2.0, 0.3},
    {0.4, -PI / 2.0, 0.4, 3.0 * PI / 2.0},
    {0.4, 2.0 * PI, 0.4, 0.0},
    {-0.7, 2.0 * PI + 0.25, -0.7, 0.25},
    {-0.7, -4.0 * PI - 0.25, -0.7, 2.0 * PI - 0.25},
    {5.0 * PI / 4.0, 1.0, -3.0 * PI / 4.0, 1.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.lat) + ", " + std::to_string(c.lon));
    EXPECT_NEAR(lookup_(c.sameLat, c.sameLon), lookup_(c.lat, c.lon), 1e-9);
  }
}

TEST_P(GeoidGridTest, HeightsJoinAcrossTheSeam)
{
  // The last column repeats the first: just west of 360 degrees is nearly the height at 0.
  for (const double latitude : {-45.5, 0.0, 10.25, 60.0})
  {
    SCOPED_TRACE(latitude);
    const double lat = latitude * DEG2RAD;
    EXPECT_NEAR(lookup_(lat, 0.0), lookup_(lat, 2.0 * PI - 1e-9), 1e-3);
    EXPECT_NEAR(lookup_(lat, 0.0), lookup_(lat, -1e-9), 1e-3);
  }
}

TEST_P(GeoidGridTest, NonFiniteArgumentsGiveNotANumber)
{
  const double values[] = {NAN, INFINITY, -INFINITY};
  for (const double value : values)
  {
    EXPECT_TRUE(std::isnan(lookup_(value, 0.3)));
    EXPECT_TRUE(std::isnan(lookup_(0.3, value)));
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, GeoidGridTest, testing::ValuesIn(FORMS),
  [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.single ? "Single" : "Double"); });

TEST(GeoidGridForms, SinglePrecisionDegreesChangeTheHeight)
{
  // Degrees rounded to single precision move a position by up to some micro-degrees, which the
  // cell fractions see: over the steep made-up grid the two forms differ somewhere.
  const GeoidLibrary single(std::string(ORVANE_GEOID_TEST_LIB_DIR) + "/geoidTestFloat.so");
  const GeoidLibrary full(std::string(ORVANE_GEOID_TEST_LIB_DIR) + "/geoidTestDouble.so");
  double largest = 0.0;
  for (double longitude = 300.1234567; longitude < 359.0; longitude += 1.01)
    largest = std::max(largest, std::fabs(single(0.3, longitude * DEG2RAD) - full(0.3, longitude * DEG2RAD)));
  EXPECT_GT(largest, 0.0);
  EXPECT_LT(largest, 1e-3);
}

/// The published grids' anchor heights, when their files were given to the build.
TEST(GeoidGridLibraries, AnchorHeights)
{
  const struct
  {
    const char* library;
    const char* gridFile;
    const char* variable;
    double equator;
    double north;
    double south;
  } models[] = {
    {"geoidgrid84.so", ORVANE_EGM84_GRID, "ORVANE_EGM84_GRID", 18.32, 13.09, -29.71},
    {"geoidgrid08.so", ORVANE_EGM2008_GRID, "ORVANE_EGM2008_GRID", 17.22, 14.89, -30.15},
  };
  std::string missing;
  for (const auto& model : models)
  {
    if (std::string(model.gridFile).empty())
    {
      missing += std::string(" ") + model.library + " (no grid file in " + model.variable + ")";
      continue;
    }
    SCOPED_TRACE(model.library);
    const GeoidLibrary lookup(std::string(ORVANE_GEOID_LIB_DIR) + "/" + model.library);
    EXPECT_NEAR(model.equator, lookup(0.0, 0.0), 1e-9);
    EXPECT_NEAR(model.north, lookup(PI / 2.0, 1.0), 1e-9);
    EXPECT_NEAR(model.south, lookup(-PI / 2.0, 1.0), 1e-9);
  }
  if (!missing.empty())
    GTEST_SKIP() << "left out:" << missing;
}

}
