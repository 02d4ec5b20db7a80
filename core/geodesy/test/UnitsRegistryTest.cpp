/*
 * Checks how units are registered and then found again by family, by name in any case and by exact
 * abbreviation. The fixture fills a fresh registry with the default units before each of its
 * tests, so a unit that one test adds is not seen by the next. Registration and the lookups with
 * an out argument answer 0 for success and 1 for failure, while the lookups that return a unit
 * give an invalid one where nothing is found.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/geodesy/UnitsRegistry.h"

using kelCore::Units;
using kelCore::UnitsRegistry;

namespace
{

class UnitsRegistryTest : public ::testing::Test
{
protected:
  void SetUp() override { registry_.registerDefaultUnits(); }
  UnitsRegistry registry_;
};

}

TEST(UnitsRegistryEmptyTest, FindsNothing)
{
  const UnitsRegistry registry;
  EXPECT_TRUE(registry.families().empty());
  EXPECT_TRUE(registry.units("length").empty());
  EXPECT_FALSE(registry.unitsByName("meters").isValid());
  EXPECT_FALSE(registry.unitsByAbbreviation("m").isValid());
}

TEST_F(UnitsRegistryTest, RegisterDefaultUnitsReturnsTheLastRegistration)
{
  // A registry of its own is needed here: the fixture's already holds the defaults, so its next
  // call would answer 1 at once.
  UnitsRegistry registry;
  EXPECT_EQ(0, registry.registerDefaultUnits());
  EXPECT_EQ(1, registry.registerDefaultUnits());
}

TEST_F(UnitsRegistryTest, ListsFamiliesInByteOrder)
{
  const std::vector<std::string> expected = {"acceleration", "angle", "elapsed time", "frequency", "length",
    "potential", "pressure", "speed", "temperature", "unitless", "volume"};
  EXPECT_EQ(expected, registry_.families());
}

TEST_F(UnitsRegistryTest, ListsSeventyTwoUnitsInRegistrationOrder)
{
  size_t count = 0;
  for (const std::string& family : registry_.families())
    count += registry_.units(family).size();
  EXPECT_EQ(72u, count);
  const std::vector<Units>& length = registry_.units("length");
  ASSERT_EQ(13u, length.size());
  EXPECT_EQ("meters", length.front().name());
  EXPECT_EQ("data miles", length.back().name());
  EXPECT_EQ(6u, registry_.units("elapsed time").size());  // nanoseconds are not registered
  // Family names are matched in their exact case, unlike unit names, and an unknown family gives
  // an empty list.
  EXPECT_TRUE(registry_.units("Length").empty());
}

TEST_F(UnitsRegistryTest, FindsByNameIgnoringCaseAndByAbbreviationExactly)
{
  EXPECT_EQ(Units::KNOTS, registry_.unitsByName("Knots"));
  EXPECT_EQ("knots", registry_.unitsByName("KNOTS").name());
  EXPECT_EQ(Units::METERS, registry_.unitsByName("MeTeRs"));
  EXPECT_EQ("knots", registry_.unitsByAbbreviation("kts").name());
  EXPECT_EQ("meters", registry_.unitsByAbbreviation("m").name());
  EXPECT_FALSE(registry_.unitsByAbbreviation("M").isValid());
  EXPECT_FALSE(registry_.unitsByName("nanoseconds").isValid());
  EXPECT_FALSE(registry_.unitsByAbbreviation("MHz").isValid());
}

TEST_F(UnitsRegistryTest, EmptyNameAndAbbreviationFindUnitless)
{
  EXPECT_EQ(Units::UNITLESS_FAMILY, registry_.unitsByName("").family());
  EXPECT_EQ(Units::UNITLESS_FAMILY, registry_.unitsByAbbreviation("").family());
}

TEST_F(UnitsRegistryTest, OutArgumentLookupsReportWhetherFound)
{
  Units unit;
  EXPECT_EQ(0, registry_.unitsByName("feet", unit));
  EXPECT_EQ("feet", unit.name());
  EXPECT_EQ(1, registry_.unitsByName("furlongs", unit));
  // A failed lookup overwrites its out argument: the feet found just before are gone, so a caller
  // cannot keep a fallback in it.
  EXPECT_FALSE(unit.isValid());
  EXPECT_EQ("Invalid", unit.name());
  EXPECT_EQ(0, registry_.unitsByAbbreviation("ft", unit));
  EXPECT_EQ("feet", unit.name());
  EXPECT_EQ(1, registry_.unitsByAbbreviation("FT", unit));
  EXPECT_EQ("inv", unit.abbreviation());
}

TEST_F(UnitsRegistryTest, RejectsAUnitEqualToOneAlreadyInItsFamily)
{
  EXPECT_EQ(1, registry_.registerUnits(Units::METERS));
  // Scale 1 and the length family make this equal to meters whatever it is called, so it is
  // refused and neither its name nor its abbreviation can be looked up.
  EXPECT_EQ(1, registry_.registerUnits(Units("metres", "mtr", 1.0, Units::LENGTH_FAMILY)));
  EXPECT_FALSE(registry_.unitsByName("metres").isValid());
  EXPECT_FALSE(registry_.unitsByAbbreviation("mtr").isValid());
  EXPECT_EQ(13u, registry_.units("length").size());
}

TEST_F(UnitsRegistryTest, AcceptsAScaleTakenOnlyInAnotherFamily)
{
  // Only units of the same family are compared, so the scale of a speed is still free among the
  // lengths, which grow from 13 to 14.
  const Units unit("leagues per hour", "lph", Units::KILOMETERS_PER_HOUR.toBaseScalar(), Units::LENGTH_FAMILY);
  EXPECT_EQ(0, registry_.registerUnits(unit));
  EXPECT_EQ("lph", registry_.unitsByName("LEAGUES PER HOUR").abbreviation());
  EXPECT_EQ(14u, registry_.units("length").size());
}

TEST_F(UnitsRegistryTest, FirstRegistrationOfANameOrAbbreviationWins)
{
  const Units sameName("meters", "mx", 2.0, Units::LENGTH_FAMILY);
  EXPECT_EQ(0, registry_.registerUnits(sameName));
  // The second "meters" has scale 2, so it is no duplicate and joins its family, but the name
  // still leads to the first, of scale 1. Its new abbreviation is the way to look it up directly.
  EXPECT_EQ(1.0, registry_.unitsByName("meters").toBaseScalar());
  EXPECT_EQ(2.0, registry_.unitsByAbbreviation("mx").toBaseScalar());
  EXPECT_EQ(sameName, registry_.units("length").back());
}

TEST_F(UnitsRegistryTest, UnregisteredPredefinedUnitsCanBeRegistered)
{
  EXPECT_EQ(0, registry_.registerUnits(Units::NANOSECONDS));
  EXPECT_EQ(Units::NANOSECONDS, registry_.unitsByAbbreviation("ns"));
}
