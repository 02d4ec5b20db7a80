/*
 * Loads scenarios from short texts, saves them again, and checks the written lines or what a
 * second ScenarioUD reads from them. The usual path is a text constant, a file in the scratch
 * directory, load(), save() into a string stream, and a second load() into a fresh object that is
 * compared with the first. Tests that add their own lines load a separate source scenario, while
 * the others use the one the fixture has loaded. The last tests use the form of save() that takes
 * a path and check its error codes, its messages and the state left behind after a failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/Projector.h"
#include "plugins/filereader/scenario/ProjectorManager.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "testing/FullFileSystem.h"
#include "testing/ScratchDirectory.h"
#include "testing/LineDiff.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"

namespace
{

/// A version 21 file with one platform "Alpha" (id 1) and the scenario's own generic data.
const char FILE_TEXT[] = "Version 21\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 10 20 30\nDegreeAngles 1\n"
                         "ScenarioInfo \"A coastal run\"\nWindSpeed 4\n"
                         "PlatformID 1\nPlatformName 1 Alpha\nPlatformIcon 1 alpha.png\n"
                         "PlatformData 1 0 10 20 100 0 0 0\nPlatformData 1 10 10.1 20 100 0 0 0\n"
                         "GenericData 0 Weather Fair 0\n";

class ScenarioUDSaveTest : public ::testing::Test
{
protected:
  // Loads FILE_TEXT before each test body runs. EXPECT is used because the fatal ASSERT macros
  // cannot be used in a constructor, so a failed load is reported but the test body still runs.
  ScenarioUDSaveTest() { EXPECT_EQ(UD_NO_ERROR, scenario.load(scratch.write("in.asi", FILE_TEXT), nullptr, true, nullptr)); }

  // Returns the text that save() writes. This is not a pure read of the scenario: a successful
  // save also sets its version to 24 and stores the frame flag, so tests that check the loaded
  // values must not call it first.
  std::string saved(UTILS::ECoordSystemType system = UTILS::CS_LLA, bool frame = false, bool skip = false)
  {
    std::ostringstream out;
    EXPECT_EQ(UD_NO_ERROR, scenario.save(out, system, frame, skip));
    return out.str();
  }

  /// A scenario data table with one row at 5 s and a projector on Alpha.
  void addTableAndProjector()
  {
    // Owner 0 is the scenario itself, not a platform. A failed ASSERT in this helper returns from
    // the helper alone, and the calling test carries on.
    DataTable* table = nullptr;
    ASSERT_TRUE(scenario.AddDataTable(0, "Weather", {"wind"}, {UTILS::VT_FLOAT64}, &table));
    DataTableRowT row;
    row.time = 5.0;
    row.addCell(0, new DataTableCellTyped<double>(3.5));
    table->addRow(&row);
    Projector* projector = nullptr;
    ASSERT_TRUE(scenario.AddProjector("cam", &projector));
    // The projector is tied to its platform by name, so this has to match the platform name in
    // FILE_TEXT.
    projector->setSelectableName("Alpha");
    projector->setRasterFileName("/img/map.png");
    projector->addOnOffDataPoint(1.0, true);
  }

  // Declared ahead of the scenario, so capturing starts before the scenario is constructed and
  // ends after it is destroyed.
  ErrorStreamCapture errors;
  kelTest::ScratchDirectory scratch;
  ScenarioUD scenario;
};

TEST_F(ScenarioUDSaveTest, WritesVersion24InThePartsOrderAndKeepsTheModelsSettings)
{
  // The model is set to NED and then saved as ECEF. The system passed to save() decides what the
  // file says and must not overwrite the model's own setting, whereas the frame flag and the
  // version are taken over into the model.
  scenario.setCoordSystem(UTILS::CS_NED);
  const std::string text = saved(UTILS::CS_ECEF, true);
  EXPECT_EQ(24.0, scenario.version);
  EXPECT_TRUE(scenario.dataFormat.useScenarioFrame);
  EXPECT_EQ(UTILS::CS_NED, scenario.dataFormat.coordSystem);
  EXPECT_EQ(std::vector<std::string>{"Version 24"}, kelTest::keywordLines(text, "Version"));
  EXPECT_EQ(std::vector<std::string>{"CoordSystem \"ECEF\""}, kelTest::keywordLines(text, "CoordSystem"));
  // The offset of each keyword is collected in the expected order, so sorted offsets mean the
  // parts are written in that order. The leading newline ties a match to the start of a line,
  // which also means that the version line cannot be the very first characters of the text.
  std::vector<size_t> positions;
  for (const char* keyword : {"Version ", "Classification ", "WindAngle ", "ScenarioInfo ", "MagneticVariance ",
         "VerticalDatum ", "DegreeAngles ", "GenericData ", "PlatformID "})
  {
    positions.push_back(text.find(std::string("\n") + keyword));
    // Checked apart from the sorting, because npos is the largest size_t: if the last keyword were
    // absent, the list would still count as sorted.
    EXPECT_NE(std::string::npos, positions.back()) << keyword;
  }
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << text;
  EXPECT_EQ("", errors.text());
}

TEST_F(ScenarioUDSaveTest, TheSoundFileGoesBackWithTheOtherExternalFiles)
{
  // Baseline: FILE_TEXT names no sound file, so the line found after setSoundFile() can come from
  // that call alone.
  EXPECT_TRUE(kelTest::keywordLines(saved(), "SoundFile").empty()) << "none read, none written";
  ASSERT_EQ(UD_NO_ERROR, scenario.setSoundFile("/audio/brief.wav", 12.5, -1.0));
  const std::string text = saved();
  ASSERT_EQ(1u, kelTest::keywordLines(text, "SoundFile").size()) << text;
  ScenarioUD reread;
  ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", text), nullptr, true, nullptr)) << errors.text();
  // Stops the test before the pointer is dereferenced. The end time of -1 has to come back as it
  // was given, just like the ordinary start time of 12.5.
  ASSERT_TRUE(reread.soundFile);
  EXPECT_EQ("/audio/brief.wav", reread.soundFile->fileName);
  EXPECT_EQ(12.5, reread.soundFile->startTime);
  EXPECT_EQ(-1.0, reread.soundFile->endTime);
}

TEST_F(ScenarioUDSaveTest, ACustomRenderingWithoutHostIsWrittenAndReadBack)
{
  // Rendering 7 has host 0, meaning no platform, and rendering 8 is hosted by platform 1. Having
  // both in one file shows that each comes back with the right host.
  const std::string withRenderings = std::string(FILE_TEXT) +
    "CustomRendering 0 7 \"Range rings\" rings.so\nCustomRenderingColor 7 4 0xff00ff00\n"
    "CustomRendering 1 8 \"Wake\" wake.so\n";
  ScenarioUD source;
  ASSERT_EQ(UD_NO_ERROR, source.load(scratch.write("rings.asi", withRenderings), nullptr, true, nullptr))
    << errors.text();
  std::ostringstream out;
  source.save(out, UTILS::CS_LLA, false, false);
  const std::string text = out.str();
  // The hosted rendering 8 is written before the hostless 7, the reverse of the input order, and
  // the file names gain quotes. The CustomRenderingColor line is not in the list because
  // keywordLines() matches the whole keyword, not a prefix.
  EXPECT_EQ((std::vector<std::string>{"CustomRendering 1 8 \"Wake\" \"wake.so\"",
              "CustomRendering 0 7 \"Range rings\" \"rings.so\""}),
    kelTest::keywordLines(text, "CustomRendering"))
    << text;
  ScenarioUD reread;
  ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", text), nullptr, true, nullptr)) << errors.text();
  const CustomRenderingUD* rings = reread.findCustomRendering(7);
  ASSERT_NE(nullptr, rings);
  // Host 0 must come back as a null host, not as a link to some platform.
  EXPECT_EQ(nullptr, rings->hostPlatform());
  uint32_t color = 0;
  EXPECT_TRUE(rings->ColorAtTime(4.0, &color));
  EXPECT_EQ(0xff00ff00u, color);
  ASSERT_NE(nullptr, reread.findCustomRendering(8));
  EXPECT_EQ(reread.findPlatform(1), reread.findCustomRendering(8)->hostPlatform());
}

TEST_F(ScenarioUDSaveTest, AnEmptyClassificationAndDescriptionWriteNoLines)
{
  // Shows that the description line is normally there, so its absence further down is due to the
  // clearing.
  EXPECT_EQ(1u, kelTest::keywordLines(saved(), "ScenarioInfo").size());
  // FILE_TEXT sets no classification, yet a plain save writes a Classification line. The field
  // therefore starts out non-empty and has to be cleared for this case.
  scenario.classification.clear();
  scenario.desc.clear();
  const std::string text = saved();
  EXPECT_TRUE(kelTest::keywordLines(text, "Classification").empty()) << text;
  EXPECT_TRUE(kelTest::keywordLines(text, "ScenarioInfo").empty()) << text;
}

TEST_F(ScenarioUDSaveTest, APlatformWithItsOwnOriginStaysInPlaceInEitherFrame)
{
  // Platform 2 is given east/north/up of its own origin, which lies away from the scenario's.
  const std::string withOwnFrame = std::string(FILE_TEXT) +
    "PlatformID 2\nPlatformName 2 Bravo\nPlatformIcon 2 bravo.png\nPlatformRefLLA 2 11 21 5\n"
    "PlatformCoordSystem 2 ENU\nPlatformData 2 0 100 200 300 5 1 2\nPlatformData 2 10 150 250 320 6 1 2\n";
  ScenarioUD source;
  ASSERT_EQ(UD_NO_ERROR, source.load(scratch.write("own.asi", withOwnFrame), nullptr, true, nullptr)) << errors.text();
  // This state belongs to source, which has to outlive the loop. The static_cast is not checked at
  // run time and relies on a platform read from PlatformData lines having a LinearPlatMotionUD.
  const MotionStateUD* before = static_cast<const LinearPlatMotionUD*>(source.findPlatform(2)->motion())->EndPoint();
  // The frame flag may change which origin the written east/north/up numbers refer to, so the
  // numbers in the text are not compared. What must agree is the geodetic position after reading:
  // the last point, 150, 250, 320 from the origin at 11, 21, 5, has to land on the same spot both
  // times.
  for (const bool frame : {false, true})
  {
    std::ostringstream out;
    source.save(out, UTILS::CS_ENU, frame, false);
    ScenarioUD reread;
    ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", out.str()), nullptr, true, nullptr)) << errors.text();
    const MotionStateUD* after = static_cast<const LinearPlatMotionUD*>(reread.findPlatform(2)->motion())->EndPoint();
    ASSERT_NE(nullptr, after) << out.str();
    // Latitude and longitude are angles and the third value is a height, hence the much looser
    // tolerance for the latter.
    EXPECT_NEAR(before->lla()[0], after->lla()[0], 1e-10) << frame << "\n" << out.str();
    EXPECT_NEAR(before->lla()[1], after->lla()[1], 1e-10) << frame;
    EXPECT_NEAR(before->lla()[2], after->lla()[2], 1e-4) << frame;
  }
}

TEST_F(ScenarioUDSaveTest, TheReferenceAltitudeIsReadBackAsItWasInAnyVerticalDatum)
{
  // One datum is a keyword and the other a number, which stands for a user-defined offset.
  for (const char* datum : {"WGS84", "12.5"})
  {
    ScenarioUD source;
    const std::string text = std::string(FILE_TEXT) + "VerticalDatum " + datum + "\n";
    ASSERT_EQ(UD_NO_ERROR, source.load(scratch.write("datum.asi", text), nullptr, true, nullptr)) << errors.text();
    std::ostringstream out;
    source.save(out, UTILS::CS_LLA, false, false);
    // The altitude is written as it was read. If the offset of 12.5 were applied on one side of
    // the round trip, 30 would turn into 42.5 or 17.5.
    EXPECT_EQ(std::vector<std::string>{"RefLLA 10. 20. 30."}, kelTest::keywordLines(out.str(), "RefLLA")) << datum;
    ScenarioUD reread;
    ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", out.str()), nullptr, true, nullptr)) << errors.text();
    // Compared exactly, since a value that is merely passed through has no rounding to allow for.
    EXPECT_EQ(30.0, reread.refOrigin.referenceAlt()) << datum;
    EXPECT_EQ(source.dataFormat.verticalDatum, reread.dataFormat.verticalDatum) << datum;
    EXPECT_EQ(source.dataFormat.verticalDatumValue, reread.dataFormat.verticalDatumValue) << datum;
  }
}

TEST_F(ScenarioUDSaveTest, ALasersReferencePositionIsWrittenAndReadBack)
{
  const std::string withLaser = std::string(FILE_TEXT) +
    "Laser 1 8 Zap\nLaserCoordSystem 8 ENU\nLaserRefLLA 8 11.5 -22.25 33\nLaserOn 8 1 1\n";
  ScenarioUD source;
  ASSERT_EQ(UD_NO_ERROR, source.load(scratch.write("laser.asi", withLaser), nullptr, true, nullptr)) << errors.text();
  std::ostringstream out;
  source.save(out, UTILS::CS_LLA, false, false);
  // The position is written in the same units as it was read, even though the scenario itself is
  // saved as LLA and the laser uses ENU.
  EXPECT_EQ(std::vector<std::string>{"LaserRefLLA 8 11.5 -22.25 33."}, kelTest::keywordLines(out.str(), "LaserRefLLA"))
    << out.str();
  ScenarioUD reread;
  ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", out.str()), nullptr, true, nullptr)) << errors.text();
  const LaserUD* laser = reread.findLaser(8);
  ASSERT_NE(nullptr, laser);
  // The expected values come from the source laser and not from the literals in the text, so the
  // comparison holds whatever units the model stores.
  const double* expected = source.findLaser(8)->getRefLLA();
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(expected[i], laser->getRefLLA()[i], 1e-12) << i;
}

TEST_F(ScenarioUDSaveTest, AProjectorIsReadBackWithoutComplaintAndKeepsItsInterpolation)
{
  addTableAndProjector();
  // The helper added a single projector, so the first map entry is the one wanted. The scenario
  // keeps it, and the pointer serves both passes.
  Projector* projector = scenario.GetProjectorManager()->projectorsById().begin()->second.get();
  // Both values are tried because one of them equals whatever a new projector starts with. That
  // pass would succeed even if the setting were never written; the other would not.
  for (const bool interpolate : {false, true})
  {
    projector->setInterpolate(interpolate);
    const std::string text = saved();
    ScenarioUD reread;
    EXPECT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", text), nullptr, true, nullptr)) << text;
    // take() also empties the capture, so the second pass is judged on its own messages.
    EXPECT_EQ("", errors.take()) << interpolate;
    ASSERT_NE(nullptr, reread.GetProjectorManager());
    ASSERT_EQ(1u, reread.GetProjectorManager()->projectorsById().size());
    EXPECT_EQ(interpolate, reread.GetProjectorManager()->projectorsById().begin()->second->getInterpolate());
  }
}

TEST_F(ScenarioUDSaveTest, ALaserKeepsItsHostAmongPlatformsOfTheSameCallSign)
{
  // Platforms 1 and 2 are both called Alpha and the laser sits on the second. A host looked up by
  // name could end up as platform 1.
  const std::string twins = std::string(FILE_TEXT) +
    "PlatformID 2\nPlatformName 2 Alpha\nPlatformIcon 2 twin.png\nPlatformData 2 0 11 21 100\n"
    "PlatformData 2 10 11.1 21 100\nLaser 2 8 Zap\nLaserOn 8 1 1\n";
  ScenarioUD source;
  ASSERT_EQ(UD_NO_ERROR, source.load(scratch.write("twins.asi", twins), nullptr, true, nullptr)) << errors.text();
  ASSERT_NE(nullptr, source.findLaser(8));
  EXPECT_EQ(source.findPlatform(2), source.findLaser(8)->hostPlatform());
  std::ostringstream out;
  source.save(out, UTILS::CS_LLA, false, false);
  // The saved line names the host by its id, 2, which stays unambiguous when names repeat.
  EXPECT_EQ(std::vector<std::string>{"Laser 2 8 \"Zap\""}, kelTest::keywordLines(out.str(), "Laser")) << out.str();
  ScenarioUD reread;
  ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", out.str()), nullptr, true, nullptr)) << errors.text();
  ASSERT_NE(nullptr, reread.findLaser(8));
  EXPECT_EQ(reread.findPlatform(2), reread.findLaser(8)->hostPlatform());
}

TEST_F(ScenarioUDSaveTest, APlatformReadWithoutVelocitiesIsReadBackWithoutThem)
{
  // Preconditions: the PlatformData lines in FILE_TEXT carry a position and three angles but stop
  // before the velocities. Without this check the later EXPECT_FALSE could hold for the wrong
  // reason.
  ASSERT_FALSE(scenario.findPlatform(1)->velocityGiven());
  ASSERT_TRUE(scenario.findPlatform(1)->orientationGiven());
  for (const UTILS::ECoordSystemType system : {UTILS::CS_LLA, UTILS::CS_ENU})
  {
    // The same scenario is saved twice, in geodetic and in local coordinates. Neither may add
    // velocities to the written lines, for a reader would then take them as given.
    const std::string text = saved(system, true);
    ScenarioUD reread;
    ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", text), nullptr, true, nullptr)) << errors.text();
    EXPECT_FALSE(reread.findPlatform(1)->velocityGiven()) << system << "\n" << text;
    EXPECT_TRUE(reread.findPlatform(1)->orientationGiven()) << system;
  }
}

TEST_F(ScenarioUDSaveTest, ALineReadWithoutVelocityAmongLinesWithIsReadBackWithout)
{
  // Charlie's velocities are given at 0 s and 20 s, not at 10 s.
  const std::string charlie = "Version 21\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 10 20 30\nDegreeAngles 1\n"
                              "PlatformID 3\nPlatformName 3 Charlie\nPlatformIcon 3 charlie.png\n"
                              "PlatformData 3 0 10 20 100 90 0 0 50 0 0\nPlatformData 3 10 10 20.005 100 90 0 0\n"
                              "PlatformData 3 20 10 20.01 100 90 0 0 50 0 0\n";
  ScenarioUD source;
  ASSERT_EQ(UD_NO_ERROR, source.load(scratch.write("charlie.asi", charlie), nullptr, true, nullptr)) << errors.text();
  for (const UTILS::ECoordSystemType system : {UTILS::CS_LLA, UTILS::CS_ENU})
  {
    std::ostringstream out;
    source.save(out, system, true, false);
    ScenarioUD reread;
    ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", out.str()), nullptr, true, nullptr)) << errors.text();
    ASSERT_NE(nullptr, reread.findPlatform(3));
    const auto* motion = static_cast<const LinearPlatMotionUD*>(reread.findPlatform(3)->motion());
    // The times fall exactly on the data points, so the flag asked for is that of the point
    // itself.
    for (const auto& [time, given] : {std::pair{0.0, true}, {10.0, false}, {20.0, true}})
    {
      MotionStateUD state(0.0, nullptr, nullptr);
      ASSERT_TRUE(motion->GetState(time, &state)) << time;
      EXPECT_EQ(given, state.velocityGiven()) << system << " at " << time << "\n" << out.str();
    }
  }
}

TEST_F(ScenarioUDSaveTest, ColoursAndTableRowsAfterTheLastStateAreKept)
{
  // Alpha's states end at 10; the rendering's last colour and the table's last row come later.
  const std::string later = std::string(FILE_TEXT) +
    "CustomRendering 0 7 \"Rings\" rings.so\nCustomRenderingColor 7 4 0xff00ff00\n"
    "CustomRenderingColor 7 50 0xffff0000\nDataTable 1 3 Fuel level FLOAT64\nDataTableRow 3 5 0.9\n"
    "DataTableRow 3 60 0.4\n";
  ScenarioUD source;
  ASSERT_EQ(UD_NO_ERROR, source.load(scratch.write("later.asi", later), nullptr, true, nullptr)) << errors.text();
  // The end time is the latest of the last state at 10, the colour at 50 and the table row at 60.
  EXPECT_EQ(60.0, source.endTime);
  std::ostringstream out;
  source.save(out, UTILS::CS_LLA, false, false);
  ScenarioUD reread;
  ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", out.str()), nullptr, true, nullptr)) << errors.text();
  uint32_t color = 0;
  ASSERT_NE(nullptr, reread.findCustomRendering(7));
  // At 55 the colour set at 50 applies. Had the save cut it off at the last state, the colour from
  // time 4, 0xff00ff00, would be found instead.
  EXPECT_TRUE(reread.findCustomRendering(7)->ColorAtTime(55.0, &color));
  EXPECT_EQ(0xffff0000u, color) << out.str();
  DataTable* table = nullptr;
  // The table functions return 0 for success, unlike the bool returned by AddDataTable().
  ASSERT_EQ(0, reread.dataTableManager.getTable(1ul, "Fuel", &table)) << out.str();
  double greatest = 0.0;
  ASSERT_EQ(0, table->getGreatestTime(greatest));
  EXPECT_EQ(60.0, greatest) << out.str();
}

TEST_F(ScenarioUDSaveTest, TableRowsBeforeTheFirstStateAreKeptBesideARowForAllTime)
{
  // Bravo's states begin at 10; a data table's and a laser's rows begin at 5 or at 0, some after a row at -1.
  const std::string bravo = "Version 21\nReferenceYear 2024\nCoordSystem LLA\nRefLLA 10 20 30\nDegreeAngles 1\n"
                            "PlatformID 2\nPlatformName 2 Bravo\nPlatformIcon 2 bravo.png\n"
                            "PlatformData 2 10 10 20 100 0 0 0\nPlatformData 2 20 10.1 20 100 0 0 0\n";
  // Neither lambda captures anything, which lets them convert to the plain function pointer in the
  // case table. The return type must match that pointer's exactly, hence the cast to const.
  const auto fuel = [](ScenarioUD& scenario) {
    DataTable* table = nullptr;
    scenario.dataTableManager.getTable(2ul, "Fuel", &table);
    return static_cast<const DataTable*>(table);
  };
  const auto laser = [](ScenarioUD& scenario) {
    const LaserUD* zap = scenario.findLaser(8);
    // A lost laser gives a null table, which the loop reports through its ASSERT instead of
    // crashing here.
    return zap ? zap->dataTable() : nullptr;
  };
  // Each case appends its lines to the Bravo text. The lasers are included because their
  // orientation and width settings are rows of a data table too.
  const struct
  {
    const char* name;
    const char* lines;
    const DataTable* (*table)(ScenarioUD&);
    double first; ///< the first timed row, where the scenario starts
  } cases[] = {
    {"data table", "DataTable 2 3 Fuel level FLOAT64\nDataTableRow 3 5 0.9\nDataTableRow 3 15 0.4\n", fuel, 5.0},
    {"data table with a row for all time",
      "DataTable 2 3 Fuel level FLOAT64\nDataTableRow 3 -1 1\nDataTableRow 3 5 0.9\nDataTableRow 3 15 0.4\n", fuel,
      5.0},
    {"data table with a row at 0 beside one for all time",
      "DataTable 2 3 Fuel level FLOAT64\nDataTableRow 3 -1 1\nDataTableRow 3 0 0.9\nDataTableRow 3 15 0.4\n", fuel,
      0.0},
    {"laser", "Laser 2 8 Zap\nLaserOri 8 5 10 0 0\nLaserOri 8 15 20 0 0\n", laser, 5.0},
    {"laser with a row for all time", "Laser 2 8 Zap\nLaserWidth 8 -1 2\nLaserOri 8 5 10 0 0\nLaserOri 8 15 20 0 0\n",
      laser, 5.0},
    {"laser with a row at 0 beside one for all time",
      "Laser 2 8 Zap\nLaserWidth 8 -1 2\nLaserOri 8 0 10 0 0\nLaserOri 8 15 20 0 0\n", laser, 0.0},
  };
  for (const auto& entry : cases)
  {
    // Adds the case name to failure messages, which would otherwise point to the same lines for
    // all cases. A failed ASSERT still ends the whole test, not just the case.
    SCOPED_TRACE(entry.name);
    ScenarioUD source;
    ASSERT_EQ(UD_NO_ERROR, source.load(scratch.write("early.asi", bravo + entry.lines), nullptr, true, nullptr))
      << errors.text();
    // A row at -1 does not move the start: rows at -1, 5 and 15 give 5, ahead of the first state
    // at 10. A row at 0 is an ordinary time and gives 0.
    EXPECT_EQ(entry.first, source.startTime);
    std::ostringstream out;
    source.save(out, UTILS::CS_LLA, false, false);
    ScenarioUD reread;
    ASSERT_EQ(UD_NO_ERROR, reread.load(scratch.write("out.asi", out.str()), nullptr, true, nullptr)) << errors.text();
    const DataTable* table = entry.table(reread);
    ASSERT_NE(nullptr, table) << out.str();
    DataTableRowT row;
    // 0 means that a row exists at exactly this time, so the earliest timed row was not dropped
    // for lying before the first state.
    EXPECT_EQ(0, table->getRow(entry.first, row)) << out.str();
  }
}

TEST_F(ScenarioUDSaveTest, TheSkipFlagLeavesOutTheScenariosDataTablesAndProjectors)
{
  addTableAndProjector();
  // The expected number of lines for each keyword. The generic data comes from FILE_TEXT, the
  // table and the projector from the helper.
  struct Case
  {
    bool skip;
    size_t genericData;
    size_t tables;
    size_t projectors;
  };
  for (const Case c : {Case{false, 1, 1, 1}, Case{true, 0, 0, 0}})
  {
    const std::string text = saved(UTILS::CS_LLA, false, c.skip);
    EXPECT_EQ(c.genericData, kelTest::keywordLines(text, "GenericData").size()) << c.skip;
    EXPECT_EQ(c.tables, kelTest::keywordLines(text, "DataTable").size()) << c.skip;
    EXPECT_EQ(c.projectors, kelTest::keywordLines(text, "Projector").size()) << c.skip;
    // The flag must not reach the platforms, whose block is written either way.
    EXPECT_EQ(1u, kelTest::keywordLines(text, "PlatformID").size()) << c.skip;
  }
}

TEST_F(ScenarioUDSaveTest, WithoutTablesTheProjectorsFollowThePlatformBlock)
{
  addTableAndProjector();
  // Removes the one table through the manager, while the scenario's table list itself stays in
  // place.
  scenario.dataTableManager.deleteTable(scenario.scenarioTables->tables().begin()->second->tableId());
  const std::string text = saved();
  const size_t projector = text.find("\nProjector ");
  ASSERT_NE(std::string::npos, projector) << text;
  // The match starts at the newline before the keyword, so these three characters are that newline
  // and the two before it: the end of the preceding line followed by two blank lines.
  EXPECT_EQ("\n\n\n", text.substr(projector - 2, 3));
  EXPECT_TRUE(kelTest::keywordLines(text, "DataTable").empty());
}

TEST_F(ScenarioUDSaveTest, TheFileFormWritesTheFileAndTakesItsName)
{
  const std::string path = scratch.file("out.asi");
  EXPECT_EQ(UD_NO_ERROR, scenario.save(path, UTILS::CS_LLA, false, false));
  EXPECT_EQ(path, scenario.filename);
  EXPECT_EQ(scratch.path(), scenario.filePath);
  ScenarioUD reloaded;
  EXPECT_EQ(UD_NO_ERROR, reloaded.load(path, nullptr, true, nullptr));
  EXPECT_EQ("A coastal run", reloaded.desc);
  // Both forms of save() have to produce the same text. The defaults of saved() equal the
  // arguments used for the file.
  EXPECT_EQ(saved(), kelTest::readFile(path));
}

TEST_F(ScenarioUDSaveTest, AnEmptyPathOrAnInvalidScenarioGives76AndWritesNothing)
{
  // An empty path is refused silently, whereas an invalid scenario also reports its reason.
  EXPECT_EQ(UD_SCEN_INVALID_FOR_SAVE, scenario.save("", UTILS::CS_LLA, false, false));
  EXPECT_EQ("", errors.take());
  scenario.setCoordSystem(static_cast<UTILS::ECoordSystemType>(12));
  const std::string path = scratch.file("invalid.asi");
  EXPECT_EQ(UD_SCEN_INVALID_FOR_SAVE, scenario.save(path, UTILS::CS_LLA, false, false));
  // The scenario is checked before the file is opened, so a refused save does not leave an empty
  // file behind.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ("\n\nERROR  Scenario has invalid coordinate system.\n\n", errors.take());
}

TEST_F(ScenarioUDSaveTest, APathThatCannotBeWrittenGives77AndChangesNothing)
{
  // A path that is itself a directory, and one inside a directory that does not exist.
  const std::vector<std::string> paths = {scratch.path(), scratch.file("missing/out.asi")};
  for (const std::string& path : paths)
  {
    // The frame flag is passed as true, the opposite of the model's value, so that a model changed
    // before the file could be opened would show up below. The version likewise has to stay at the
    // 21 that was loaded instead of becoming 24.
    EXPECT_EQ(UD_SAVE_OPEN_FAILED, scenario.save(path, UTILS::CS_LLA, true, false)) << path;
    EXPECT_EQ("\n\nERROR!  Could not open output file (" + path + ").\n\n", errors.take());
    EXPECT_EQ(21.0, scenario.version);
    EXPECT_FALSE(scenario.dataFormat.useScenarioFrame);
    EXPECT_NE(path, scenario.filename);
  }
}

TEST_F(ScenarioUDSaveTest, AFailedWriteLeavesTheExistingFileAsItWas)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  // The existing file has to be written before the disk is filled, since there would be no room
  // for it afterwards.
  const std::string path = disk.write("out.asi", "Version 24\n");
  scenario.desc = kelTest::FullFileSystem::tooLarge();
  disk.fill();
  // Running out of space gives the same code and message as a path that cannot be opened.
  EXPECT_EQ(UD_SAVE_OPEN_FAILED, scenario.save(path, UTILS::CS_LLA, false, false));
  EXPECT_EQ("\n\nERROR!  Could not open output file (" + path + ").\n\n", errors.take());
  // The old content survives in full, so a save must not truncate the target before the new text
  // is known to fit.
  EXPECT_EQ("Version 24\n", kelTest::readFile(path));
}

}
