/*
 * Exercises the scenario's entity classes directly, without parsing any lines: ids and names, the
 * cast to a kind of entity, a platform's reference frame, a beam's antenna and a table's columns.
 * Several setters answer true when the thing was already there or already chosen, so a first call
 * is expected to return false. The last two tests cover replacing a platform's frame while another
 * thread reads it or a caller still holds a reference to the old one.
 */
#include <atomic>
#include <initializer_list>
#include <thread>
#include <gtest/gtest.h>
#include "plugins/filereader/asi/test/TestScenario.h"

namespace
{

using AsiTest::TestBeam;

TEST(Entity, ScenarioEntityExistsWithIdZero)
{
  AsiInterface::ScenarioEntity scenario;
  EXPECT_EQ(scenario.name(), "Scenario");
  EXPECT_EQ(scenario.typeName(), "Scenario");
  // Zero is a valid id, so an entity exists once an id has been set, whatever its value. Comparing
  // uniqueId with 0 cannot tell whether that has happened.
  EXPECT_FALSE(scenario.doesExist());
  scenario.setUniqueId(0);
  EXPECT_TRUE(scenario.doesExist());
  EXPECT_EQ(scenario.uniqueId(), 0u);
}

TEST(Entity, AdapterFieldsAndTables)
{
  AsiTest::TestLob lob(3);
  EXPECT_EQ(lob.typeName(), "LOB");
  EXPECT_EQ(lob.hostId(), 3u);
  EXPECT_EQ(lob.type(), 0);
  // The result says whether the name was there before: false for the first "speeds", true for the
  // second.
  EXPECT_FALSE(lob.addTable("speeds"));
  EXPECT_TRUE(lob.addTable("speeds"));
  EXPECT_FALSE(lob.ignore());
  lob.setIgnore(true);
  EXPECT_TRUE(lob.ignore());
  lob.setMerging(true);
  EXPECT_TRUE(lob.isMerging());
  lob.setOriginalId(44);
  EXPECT_EQ(lob.originalId(), 44u);
}

TEST(Entity, KindsNameThemselves)
{
  EXPECT_EQ(AsiTest::TestGate(1).typeName(), "Gate");
  EXPECT_EQ(AsiTest::TestGate(1).type(), DOVeri::PI_GATETYPE_UNKNOWN);
  AsiInterface::LaserEntity laser(2, "beam me");
  EXPECT_EQ(laser.typeName(), "Laser");
  EXPECT_EQ(laser.name(), "beam me");
  EXPECT_FALSE(laser.bodyFlag());
  DOVeri::PICoordReferenceFrame frame;
  // No frame was given to this laser, and it reports ECEF.
  laser.referenceFrame(frame);
  EXPECT_EQ(frame.coordSystem, DOVeri::PI_COORDSYS_ECEF);
  EXPECT_EQ(frame.originLLA.x, -999999999.0);
  AsiTest::TestCustomRendering rendering(0, "ring");
  EXPECT_EQ(rendering.typeName(), "CustomRendering");
  EXPECT_EQ(rendering.name(), "ring");
  AsiInterface::Projector projector("lamp", 9, 4);
  EXPECT_EQ(projector.typeName(), "Projector");
  EXPECT_EQ(projector.name(), "lamp");
  // The host id is the constructor's last argument.
  EXPECT_EQ(projector.hostAsiId(), 4u);
  EXPECT_FALSE(projector.hasRasterFile());
  projector.setHasRasterFile();
  EXPECT_TRUE(projector.hasRasterFile());
  projector.setOriginalId(12);
  EXPECT_EQ(projector.originalId(), 12u);
}

TEST(Entity, OnlyAPlatformIsAPlatform)
{
  AsiTest::TestPlatform platform{DOVeri::PICoordReferenceFrame()};
  AsiInterface::Entity& asEntity = platform;
  // The cast is tested from the base class, as callers hold it. It gives the same object for the
  // right kind and null for another kind.
  EXPECT_EQ(AsiInterface::entityAs<AsiInterface::PlatformEntity>(&asEntity), &platform);
  AsiTest::TestGate gate(1);
  AsiInterface::LaserEntity laser(2, "beam me");
  AsiInterface::Projector projector("lamp", 9, 4);
  // Null is among the inputs, so the result of a lookup that found nothing can be cast without a
  // check first. The list's type is spelled out because pointers to different classes and nullptr
  // have no common type to deduce.
  for (AsiInterface::Entity* other : std::initializer_list<AsiInterface::Entity*>{&gate, &laser, &projector, nullptr})
    EXPECT_EQ(AsiInterface::entityAs<AsiInterface::PlatformEntity>(other), nullptr);
  EXPECT_EQ(AsiInterface::entityAs<AsiInterface::LaserEntity>(&laser), &laser);
  EXPECT_EQ(AsiInterface::entityAs<AsiInterface::LaserEntity>(&asEntity), nullptr);
}

TEST(Entity, PlatformFrameSetsTheConverter)
{
  DOVeri::PICoordReferenceFrame frame;
  frame.coordSystem = DOVeri::PI_COORDSYS_NED;
  frame.setOriginLLA(0.5, 0.25, 100.0);
  AsiTest::TestPlatform platform(frame);
  EXPECT_EQ(platform.typeName(), "Platform");
  DOVeri::PICoordReferenceFrame copy;
  platform.referenceFrame(copy);
  EXPECT_EQ(copy.coordSystem, DOVeri::PI_COORDSYS_NED);
  // Euler angles are in use until a quaternion is set.
  EXPECT_TRUE(platform.usingEuler());
  platform.setQuaternion(2);
  EXPECT_TRUE(platform.usingQuaternion());
  EXPECT_EQ(platform.quaternion(), 2);
  // The origin of the local frame converts to the origin's own latitude, longitude and altitude.
  kelCore::Coordinate local(kelCore::COORD_SYS_NED, kelCore::Vec3(0.0, 0.0, 0.0));
  kelCore::Coordinate lla;
  // The converter has to work from the frame passed to the constructor, as nothing else gives it
  // an origin. The results are compared within a tolerance because the conversion is done in
  // floating point.
  EXPECT_EQ(platform.convert(local, lla, kelCore::COORD_SYS_LLA), 0);
  EXPECT_NEAR(lla.position().x(), 0.5, 1e-9);
  EXPECT_NEAR(lla.position().y(), 0.25, 1e-9);
  EXPECT_NEAR(lla.position().z(), 100.0, 1e-6);
}

TEST(Entity, BeamWithGainOnlyGetsTheAlgorithmAntenna)
{
  TestBeam beam(1);
  EXPECT_EQ(beam.patternName(), PIORVANE::PI_ANTNAME_NONE);
  // A gain alone is enough to move the beam from no antenna to the algorithm one with the SINXX
  // pattern. Frequency, peak power and polarity were not set here, so the checks below pin their
  // defaults.
  beam.setGain(33.0);
  EXPECT_EQ(beam.patternName(), PIORVANE::PI_ANTNAME_ALGORITHM);
  EXPECT_EQ(beam.algorithm(), PIORVANE::PI_ANTALGO_SINXX);
  EXPECT_EQ(beam.gain(), 33.0);
  EXPECT_EQ(beam.frequency(), 7000.0);
  EXPECT_EQ(beam.peakPower(), 2000.0);
  EXPECT_EQ(beam.polarity(), PIORVANE::PI_POLARITY_UNKNOWN);
}

TEST(Entity, BeamAntennaIsChosenOnce)
{
  TestBeam beam(1);
  beam.setGain(10.0);
  // The antenna that setGain brought in does not count as a choice, so the table pattern may still
  // replace it. After that both setPattern and setAlgorithm answer true and change nothing.
  EXPECT_FALSE(beam.setPattern(PIORVANE::PI_ANTNAME_TABLE, "pattern.txt"));
  EXPECT_EQ(beam.patternName(), PIORVANE::PI_ANTNAME_TABLE);
  EXPECT_EQ(beam.patternFile(), "pattern.txt");
  EXPECT_TRUE(beam.setPattern(PIORVANE::PI_ANTNAME_NSMA, "other.txt"));
  EXPECT_TRUE(beam.setAlgorithm(PIORVANE::PI_ANTALGO_GAUSS));
  EXPECT_EQ(beam.patternName(), PIORVANE::PI_ANTNAME_TABLE);
  // Setting a number later must not bring the algorithm antenna back over the chosen table.
  beam.setFrequency(9000.0);
  EXPECT_EQ(beam.patternName(), PIORVANE::PI_ANTNAME_TABLE);
  EXPECT_EQ(beam.frequency(), 9000.0);

  // A new beam is needed because the first has used up its choice. An algorithm that is set
  // explicitly does block a later pattern, unlike the one implied by a gain.
  TestBeam algorithmBeam(1);
  EXPECT_FALSE(algorithmBeam.setAlgorithm(PIORVANE::PI_ANTALGO_GAUSS));
  EXPECT_EQ(algorithmBeam.patternName(), PIORVANE::PI_ANTNAME_ALGORITHM);
  EXPECT_TRUE(algorithmBeam.setPattern(PIORVANE::PI_ANTNAME_TABLE, "x"));
}

TEST(Entity, BeamHeaderFollowsTheName)
{
  TestBeam beam(6);
  DOVeri::PIBeamHeader header;
  // A header asked for before setName describes the beam as UNKNOWN; the one asked for afterwards
  // carries the name.
  beam.header(header);
  EXPECT_EQ(header.description, "UNKNOWN");
  EXPECT_EQ(header.azimuthOffset, -999999999.0);
  beam.setName("search");
  beam.header(header);
  EXPECT_EQ(header.description, "search");
  EXPECT_EQ(beam.name(), "search");
  beam.addArepsFilename("a.txt");
  beam.addArepsFilename("b.txt");
  EXPECT_EQ(beam.arepsFilenames(), (std::vector<std::string>{"a.txt", "b.txt"}));
}

TEST(Entity, TableHoldsItsColumns)
{
  // Declared before the table, which holds a pointer to it, so the host is destroyed last.
  AsiTest::TestLob host(1);
  AsiInterface::Table table("speeds", &host);
  EXPECT_EQ(table.name(), "speeds");
  EXPECT_EQ(table.hostEntity(), &host);
  EXPECT_EQ(table.uniqueId(), 0u);
  EXPECT_EQ(table.columnCount(), 0u);
  table.setNames({"a", "b"});
  table.setTypes({UTILS::VT_UINT8, UTILS::VT_STRING});
  EXPECT_EQ(table.columnCount(), 2u);
  // The old entry shows that names replaces the vector's contents and does not append to them.
  std::vector<std::string> names{"old"};
  table.names(names);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  // No units were set, so the vector must come back empty, not with its old entry.
  std::vector<UTILS::UnitType_t> units{UTILS::CU_UNKNOWN};
  table.units(units);
  EXPECT_TRUE(units.empty());
}


TEST(Entity, APlatformFrameReadWhileItIsReplacedIsAlwaysOneOfTheFramesSet)
{
  // Frame k has every number equal to k.
  const auto frameOf = [](double k) {
    // With the same number in each field, a read that mixed two frames shows up as two numbers
    // that differ.
    return DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA, DOVeri::PIPoint(k, k, k), DOVeri::PI_VERTDATA_USER,
                                         k, DOVeri::PI_MAGVAR_USER, k, k, k, k, k);
  };
  AsiTest::TestPlatform platform(frameOf(0.0));
  constexpr int FRAMES = 20000;
  // Both flags are shared by the two threads without a lock, so they have to be atomic.
  std::atomic<bool> done{false};
  std::atomic<bool> mixed{false};
  std::thread reader([&] {
    while (!done)
    {
      // A new frame in each round keeps numbers from an earlier read out of the comparison.
      DOVeri::PICoordReferenceFrame frame;
      platform.referenceFrame(frame);
      const double k = frame.originLLA.x;
      if (frame.originLLA.y != k || frame.originLLA.z != k || frame.userVertOffsetValue != k ||
          frame.userMagVarValue != k || frame.tpXOffset != k || frame.tpYOffset != k || frame.tpAngle != k ||
          frame.referenceTimeECI != k || frame.coordSystem != DOVeri::PI_COORDSYS_LLA)
        mixed = true;
    }
  });
  // Starts at 1 because the constructor already set frame 0; the last frame set has every number
  // equal to FRAMES, which is checked at the end.
  for (int k = 1; k <= FRAMES; ++k)
    platform.setReferenceFrame(frameOf(k));
  // The flag has to be set before the join, or the reader would never leave its loop. The join has
  // to come before the locals it uses by reference go away, and before the final verdict is read.
  done = true;
  reader.join();
  EXPECT_FALSE(mixed);
  DOVeri::PICoordReferenceFrame last;
  platform.referenceFrame(last);
  EXPECT_EQ(FRAMES, last.tpAngle);
  EXPECT_EQ(DOVeri::PI_MAGVAR_USER, last.magneticVariance);
}

TEST(Entity, APlatformFrameStaysAsItWasOnceAnotherReplacesIt)
{
  AsiTest::TestPlatform platform(DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  // The reference outlives the replacement: the old frame must keep its address and its values,
  // and the new one must be a separate object. Writing the new values into the old frame would
  // fail the first and last checks.
  const DOVeri::PICoordReferenceFrame& first = platform.frame();
  platform.setReferenceFrame(DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, first.coordSystem);
  EXPECT_EQ(DOVeri::PI_COORDSYS_ECEF, platform.frame().coordSystem);
  EXPECT_NE(&first, &platform.frame());
}

}
