/*
 * Compares the exact text of the beam and gate writers with expected strings, so blanks, tabs,
 * line order and left-out lines all count. The type tests walk through the codes one by one with a
 * fresh stream each. The others send several calls into one stream, where a call that must write
 * nothing shows up only by the absence of its line. Angles are mostly passed as degrees times
 * DEG2RAD, so the expected text holds the same round numbers as the call.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "testing/StreamCapture.h"
#include "utils/asilines/AsiBeamLines.h"
#include "utils/asilines/AsiGateLines.h"
#include "core/time/Angle.h"
#include "utils/asilines/test/AsiTimeFormat.h"

namespace
{
using kelCore::DEG2RAD;
using kelTest::SECS;
}

TEST(AsiBeamGateLinesTest, BeamTypeNames)
{
  // The index is the type code, so the order matters. Code 11 lies past the last named type and
  // must read "UNKNOWN", just as code 0 does.
  const char* names[] = {"UNKNOWN", "TARGET", "CONICAL_SPIRAL", "HORZ_BIDIR", "VERT_BIDIR", "HORZ_UNIDIR",
    "VERT_UNIDIR", "HORZ_RASTER", "VERT_RASTER", "ABSOLUTE", "BODY", "UNKNOWN"};
  for (int type = 0; type <= 11; ++type)
  {
    std::ostringstream out;
    // The vertical width is passed before the horizontal one, and the two differ so that a swap
    // would show. The first id, 1, appears only on the "BeamID" line; the lines after it carry
    // just the beam's own id, 2.
    saveASIBeamRequired(out, 1, 2, 3.0 * DEG2RAD, 2.5 * DEG2RAD, type, " ");
    EXPECT_EQ("# Beam Keywords\nBeamID 1 2\nVertBW 2 3.\nHorzBW 2 2.5\nBeamType 2 \"" + std::string(names[type]) + "\"\n",
      out.str());
  }
}

TEST(AsiBeamGateLinesTest, BeamHeaderLines)
{
  // The empty second name must add no line.
  const std::vector<std::string> patterns = {"a.areps", ""};
  const double body[] = {0.0, 0.0, 1.5};
  const double noBody[] = {0.0, 0.0, 0.0};
  std::ostringstream out;
  // An original id of 0 is still written, unlike an empty description or a zero offset.
  saveASIBeamOriginalID(out, 2, 0, " ");
  saveASIBeamDesc(out, 2, "", " ");
  saveASIBeamDesc(out, 2, "Radar", " ");
  // The angles go in as azimuth, elevation and roll. The zero elevation leaves out its line, while
  // the body offset is written whole, zeros included, because one of its values is not 0. The flag
  // adds the "BeamMissileOffset" line.
  saveASIBeamOffsets(out, 2, 10.0 * DEG2RAD, 0.0, -5.0 * DEG2RAD, body, true, " ");
  saveASIBeamOffsets(out, 2, 0.0, 0.0, 0.0, noBody, false, " ");
  // A null body offset is accepted and gives no "BodyOffset" line, leaving only the elevation.
  saveASIBeamOffsets(out, 2, 0.0, 1.0 * DEG2RAD, 0.0, nullptr, false, " ");
  saveASIAREPSPatterns(out, 2, &patterns, " ");
  saveASIAREPSPatterns(out, 2, nullptr, " ");
  saveASIAREPSPatterns(out, 2, std::string("sea state.areps"), " ");
  saveASIAREPSPatterns(out, 2, std::string(), " ");
  saveASIBeamInterpolatePosition(out, 2, true, " ");
  EXPECT_EQ("OriginalID 2 0\n"
            "BeamDesc 2 \"Radar\" \n"
            "AzimOffset 2 10.\nRollOffset 2 -5.\nBodyOffset 2 0. 0. 1.5\nBeamMissileOffset 2\n"
            "ElevOffset 2 1.\n"
            "AREPSPattern 2 \"a.areps\" \n"
            "AREPSPattern 2 \"sea state.areps\" \n"
            "BeamInterpolate 2 1\n",
    out.str());
}

TEST(AsiBeamGateLinesTest, AntennaLines)
{
  std::ostringstream algorithm;
  // With both texts empty the algorithm name falls back to "SINXX".
  saveASIAntennaBeamInfo(algorithm, 3, "", "", 20.0, 1000.0, 9500.5, 2, " ");
  EXPECT_EQ("AntennaAlgorithm 3 \"SINXX\"\n"
            "AntennaGain 3 20.\t\t// Units (dB)\n"
            "AntennaPeakPower 3 1000.\t// Units (W)\n"
            "AntennaFrequency 3 9500.5\t// Units (MHz)\n"
            "AntennaPolarity 3 \"VERTICAL\"\n",
    algorithm.str());
  std::ostringstream pattern;
  // The first text decides the form of the line: "algorithm" gives an "AntennaAlgorithm" line with
  // the second text as its name, while "RELATIVE" gives an "AntennaPattern" line with both texts.
  // Polarity 9 has no name and reads "UNKNOWN".
  saveASIAntennaBeamInfo(pattern, 3, "algorithm", "GAUSS", 1.0, 2.0, 3.0, 9, " ");
  saveASIAntennaBeamInfo(pattern, 3, "RELATIVE", "ant.pat", 1.0, 2.0, 3.0, 7, " ");
  EXPECT_EQ("AntennaAlgorithm 3 \"GAUSS\"\n"
            "AntennaGain 3 1.\t\t// Units (dB)\nAntennaPeakPower 3 2.\t// Units (W)\nAntennaFrequency 3 3.\t// Units (MHz)\n"
            "AntennaPolarity 3 \"UNKNOWN\"\n"
            "AntennaPattern 3 \"RELATIVE\" \"ant.pat\"\n"
            "AntennaGain 3 1.\t\t// Units (dB)\nAntennaPeakPower 3 2.\t// Units (W)\nAntennaFrequency 3 3.\t// Units (MHz)\n"
            "AntennaPolarity 3 \"RIGHTCIRC\"\n",
    pattern.str());
}

TEST(AsiBeamGateLinesTest, BeamDataAndCommands)
{
  std::ostringstream out;
  saveASIBeamData(out, 2, 1.5, 45.0 * DEG2RAD, -3.0 * DEG2RAD, 1000.0, true, SECS, 2024, " ");
  // With the flag off the angles are written as given, so 0.5 stays 0.5.
  saveASIBeamData(out, 2, 1.5, 0.5, 0.25, 10.0, false, SECS, 2024, " ");
  // The two flags are set opposite ways in this call and the next, which tells them apart: the
  // first adds the word "body" at the end, the second turns the angles into degrees.
  saveASIBeamDataColored(out, 2, 1.75, 0x8000ff00u, 45.0 * DEG2RAD, -3.0 * DEG2RAD, -20.0, false, true, SECS, 2024,
    " ");
  saveASIBeamDataColored(out, 2, 1.75, 0x11223344u, 0.5, 0.25, -0.5, true, false, SECS, 2024, " ");
  saveASIBeamOnOffCmd(out, 2, 2.0, true, SECS, 2024, " ");
  saveASIBeamOnOffCmd(out, 2, 3.0, false, SECS, 2024, " ");
  // The largest unsigned 64-bit id would come out wrong if it passed through a signed or narrower
  // type.
  saveASIBeamTargetIdCmd(out, 2, 4.0, 18446744073709551615ull, SECS, 2024, " ");
  // The colour is filled up to eight hex digits, so 0xff00ff reads 0x00ff00ff.
  saveASIBeamColorCmd(out, 2, 5.0, 0xff00ffu, SECS, 2024, " ");
  EXPECT_EQ("BeamDataRAE 2 \"1.5\" 45. -3. 1000.\n"
            "BeamDataRAE 2 \"1.5\" 0.5 0.25 10.\n"
            "BeamData 2 \"1.75\" 0x8000ff00 45. -3. -20.\n"
            "BeamData 2 \"1.75\" 0x11223344 0.5 0.25 -0.5 body\n"
            "BeamOnOffCmd 2 \"2\"  1\n"
            "BeamOnOffCmd 2 \"3\"  0\n"
            "BeamTargetIDCmd 2 \"4\"  18446744073709551615\n"
            "BeamColorCmd 2 \"5\"  0x00ff00ff\n",
    out.str());
}

TEST(AsiBeamGateLinesTest, GateTypeNames)
{
  // Indexed by type code like the beam names, with code 12 as the one past the end.
  const char* names[] = {"UNKNOWN", "RANGE", "GUARD", "TARGET", "ANGLE", "RAIN", "CLUTTER", "FOOTPRINT", "SECTOR",
    "PUSH", "COVERAGE", "BODY", "UNKNOWN"};
  for (int type = 0; type <= 12; ++type)
  {
    std::ostringstream out;
    saveASIGateRequired(out, 2, 3, type, " ");
    EXPECT_EQ("# Gate Keywords\nGateID 2 3\nGateType 3 \"" + std::string(names[type]) + "\"\n", out.str());
  }
}

TEST(AsiBeamGateLinesTest, GateLines)
{
  std::ostringstream out;
  saveASIGateOriginalID(out, 3, 7, " ");
  saveASIGateDesc(out, 3, "", " ");
  saveASIGateDesc(out, 3, "Gate A", " ");
  // Each offset has a line of its own and a zero one is left out: this call writes only the
  // elevation, the next only azimuth and roll.
  saveASIGateOffsets(out, 3, 0.0, 2.0 * DEG2RAD, 0.0, " ");
  saveASIGateOffsets(out, 3, 1.0 * DEG2RAD, 0.0, 3.0 * DEG2RAD, " ");
  saveASIGateInterpolatePosition(out, 3, false, " ");
  saveASIGateOnOffCmd(out, 3, 1.0, true, SECS, 2024, " ");
  saveASIGateColorCmd(out, 3, 1.0, 0x12345678u, SECS, 2024, " ");
  // The two values after the angles, 0.0 and -1.0, must both be written as a plain -1. The call
  // below passes 2 and 1 degrees there and gets them converted like the other angles.
  saveASIGateData(out, 3, 2.0, 10.0 * DEG2RAD, 5.0 * DEG2RAD, 0.0, -1.0, 100.0, 200.0, 150.0, true, SECS, 2024, " ");
  saveASIGateData(out, 3, 2.0, 10.0 * DEG2RAD, 5.0 * DEG2RAD, 2.0 * DEG2RAD, 1.0 * DEG2RAD, 100.0, 200.0, 150.0, true, SECS, 2024, " ");
  // A centroid at either limit is kept; one outside them, or between limits in the wrong order, is left out.
  for (const double centroid : {100.0, 200.0, 99.5, 200.5})
    saveASIGateData(out, 3, 2.0, 0.0, 0.0, -1.0, -1.0, 100.0, 200.0, centroid, true, SECS, 2024, " ");
  saveASIGateData(out, 3, 2.0, 0.0, 0.0, -1.0, -1.0, 200.0, 100.0, 150.0, true, SECS, 2024, " ");
  EXPECT_EQ("OriginalID 3 7\n"
            "GateDesc 3 \"Gate A\" \n"
            "GateElevOffset 3 2.\n"
            "GateAzimOffset 3 1.\nGateRollOffset 3 3.\n"
            "GateInterpolate 3 0\n"
            "GateOnOffCmd 3 \"1\"  1\n"
            "GateColorCmd 3 \"1\"  0x12345678\n"
            "GateDataRAE 3 \"2\" 10. 5. -1 -1 100. 200. 150.\n"
            "GateDataRAE 3 \"2\" 10. 5. 2. 1. 100. 200. 150.\n"
            "GateDataRAE 3 \"2\" 0. 0. -1 -1 100. 200. 100.\n"
            "GateDataRAE 3 \"2\" 0. 0. -1 -1 100. 200. 200.\n"
            "GateDataRAE 3 \"2\" 0. 0. -1 -1 100. 200.\n"
            "GateDataRAE 3 \"2\" 0. 0. -1 -1 100. 200.\n"
            "GateDataRAE 3 \"2\" 0. 0. -1 -1 200. 100.\n",
    out.str());
}
