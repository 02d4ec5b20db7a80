#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "extensions/labelcontent/uncertainties/ShapeColumns.h"
#include "extensions/labelcontent/uncertainties/ShapeConventions.h"

namespace {

namespace cu = Orvane::CustomUncertainties;

TEST(ShapeConventionsTest, EveryRendererBindsItsTableAndPrimaryColumn)
{
  struct Case
  {
    std::string renderer;
    std::string table;
    std::string primary;
    std::vector<std::string> read;
    std::vector<std::string> absent;
  };
  const std::vector<Case> cases = {
    {"Custom Ellipse", "Custom Ellipse", "Latitude", {"Altitude", "Heading", "Z Size"}, {"Range", "Name"}},
    {"Custom Rectangle", "Custom Rectangle", "Latitude", {"Longitude", "Roll", "Y Size"}, {"Azimuth"}},
    {"Custom Ellipsoid", "Custom Ellipsoid", "Latitude", {"Pitch", "X Size"}, {"Horizontal Uncertainty"}},
    {"Custom Ellipse Relative", "Custom Ellipse Relative", "Heading", {"X Size"}, {"Latitude", "Altitude"}},
    {"Various Shapes", "Various Shapes", "Latitude", {"Heading", "Z Size"}, {"Shape"}},
    {"Custom Line", "Custom Line", "Azimuth", {"Elevation", "Range", "Vertical Uncertainty"}, {"Latitude"}},
    {"Custom Line Absolute", "Custom Line", "Latitude", {"Azimuth", "Horizontal Uncertainty"}, {"Heading"}},
    {"Custom Line Target", "Custom Line Target", "Name", {"Original ID", "Horizontal Uncertainty"}, {"Range", "Latitude"}},
  };
  for (const Case& c : cases)
  {
    const cu::ShapeConvention* convention = cu::findShapeConvention(c.renderer);
    ASSERT_NE(nullptr, convention) << c.renderer;
    EXPECT_EQ(c.table, convention->tableName);
    cu::ShapeColumns columns;
    convention->declareColumns(columns);
    ASSERT_NE(nullptr, columns.primaryColumn()) << c.renderer;
    EXPECT_EQ(c.primary, columns.primaryColumn()->name()) << c.renderer;
    // A second declaration of a declared column is refused.
    for (const std::string& name : c.read)
      EXPECT_EQ(1, columns.addOptionalColumn(name, 0, 0)) << c.renderer << " declares " << name;
    for (const std::string& name : c.absent)
      EXPECT_EQ(0, columns.addOptionalColumn(name, 0, 0)) << c.renderer << " does not declare " << name;
  }
}

TEST(ShapeConventionsTest, OtherRenderersHaveNone)
{
  for (const char* renderer : {"", "custom ellipse", "Custom Line ", "Laser"})
    EXPECT_EQ(nullptr, cu::findShapeConvention(renderer)) << renderer;
}

}
