/*
 * Holds the expected text of the line-of-bearing, custom rendering, laser and projector writers.
 * Each test sends a run of calls into one string stream and compares the whole text once at the
 * end, so a call that should write nothing is checked by its absence between its neighbours.
 * Bearing and orientation angles go in as radians and are expected in degrees.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "testing/StreamCapture.h"
#include "utils/asilines/AsiEntityLines.h"
#include "core/time/Angle.h"
#include "utils/asilines/test/AsiTimeFormat.h"

namespace
{
using kelCore::DEG2RAD;
using kelTest::SECS;
}

TEST(AsiEntityLinesTest, LineOfBearingLines)
{
  std::ostringstream out;
  // The fourth argument picks the type word: 1 gives RELATIVE, 2 ABSOLUTE and 3 UNKNOWN. An empty
  // description still gets its quoted field.
  saveASILOBRequired(out, 1, 5, 1, "", " ");
  saveASILOBRequired(out, 1, 6, 2, "Bearing", " ");
  saveASILOBRequired(out, 1, 7, 3, "X", " ");
  saveASILOBOriginalID(out, 5, 55, " ");
  // The first two hex values are padded to eight digits and the next two to four, so 0x1 becomes
  // 0x00000001. The laser colour further down is not padded.
  saveASILOBDrawStyle(out, 5, 1.25, 0xff0000ffu, 0x1u, 0xf0f0, 0x00ff, 3, SECS, 2024, " ");
  saveASILOBData(out, 5, 2.0, 90.0 * DEG2RAD, 1.0 * DEG2RAD, 5000.0, true, SECS, 2024, " ");
  EXPECT_EQ("# LOB Keywords\nLOBID 1 5\nLOBType 5 \"RELATIVE\"\nLOBDesc 5 \"\"\n"
            "# LOB Keywords\nLOBID 1 6\nLOBType 6 \"ABSOLUTE\"\nLOBDesc 6 \"Bearing\"\n"
            "# LOB Keywords\nLOBID 1 7\nLOBType 7 \"UNKNOWN\"\nLOBDesc 7 \"X\"\n"
            "OriginalID 5 55\n"
            "LOBDrawStyle 5 \"1.25\" 0xff0000ff 0x00000001 0xf0f0 0x00ff 3\n"
            "LOBData 5 \"2\" 90. 1. 5000.\n",
    out.str());
}

TEST(AsiEntityLinesTest, CustomRenderingLines)
{
  std::ostringstream out;
  saveASICustomRenderingRequired(out, 0, 8, "Rings", "ringRenderer", " ");
  saveASICustomRenderingOriginalID(out, 8, 3, " ");
  saveASICustomRenderingColor(out, 8, 4.5, 0xabcdef01u, SECS, 2024, " ");
  EXPECT_EQ("# Custom Rendering Keyword\nCustomRendering 0 8 \"Rings\" \"ringRenderer\"\n"
            "OriginalID 8 3\n"
            "CustomRenderingColor 8 \"4.5\"  0xabcdef01\n",
    out.str());
}

TEST(AsiEntityLinesTest, LaserLines)
{
  std::ostringstream out;
  // Only the third of these calls writes: an empty name or an empty separator drops the whole
  // block.
  saveASILaser(out, 9, 1, "", kelCore::COORD_SYS_LLA, true, " ");
  saveASILaser(out, 9, 1, "Laser 1", kelCore::COORD_SYS_LLA, true, "");
  saveASILaser(out, 9, 1, "Laser 1", kelCore::COORD_SYS_ECEF, true, " ");
  const double noOrigin[] = {0.0, 0.0, 0.0};
  const double origin[] = {30.0 * DEG2RAD, -45.5 * DEG2RAD, 12.0};
  // An all-zero origin gives no LaserRefLLA line. In the second origin only the first two values
  // are angles; 12.0 passes through as "12.".
  saveASILaserRefLLA(out, 9, noOrigin, " ");
  saveASILaserRefLLA(out, 9, origin, " ");
  // A laser's original id of 0 is written, while a projector's 0 is skipped.
  saveASILaserOriginalID(out, 9, 0, " ");
  saveASILaserOrientation(out, 9, 1.0, 90.0 * DEG2RAD, 10.0 * DEG2RAD, 0.0, true, SECS, 2024, " ");
  saveASILaserWidth(out, 9, 1.0, 3, SECS, 2024, " ");
  saveASILaserOnOff(out, 9, 1.0, true, SECS, 2024, " ");
  // Six significant digits are kept, so 12345.678 comes out as 12345.7.
  saveASILaserMaxRange(out, 9, 1.0, 12345.678, SECS, 2024, " ");
  saveASILaserColor(out, 9, 1.0, 0xff00u, SECS, 2024, " ");
  saveASILaserOffsetXYZ(out, 9, 1.0, 1.5, -2.0, 0.125, SECS, 2024, " ");
  EXPECT_EQ("Laser 1 9 \"Laser 1\"\nLaserCoordSystem 9 ECEF\nLaserAzElBody 9 1\n"
            "LaserRefLLA 9 30. -45.5 12.\n"
            "OriginalID 9 0\n"
            "LaserOri 9 \"1\" 90. 10. 0. \n"
            "LaserWidth 9 \"1\" 3 \n"
            "LaserOn 9 \"1\" 1 \n"
            "LaserMaxRange 9 \"1\" 12345.7 \n"
            "LaserColor 9 \"1\" 0xff00 \n"
            "LaserXYZOffset 9 \"1\" 1.5 -2 0.125 \n",
    out.str());
}

TEST(AsiEntityLinesTest, ProjectorLines)
{
  std::ostringstream out;
  // Unlike a laser, a projector with an empty name or raster file is still written, with empty
  // quotes; only the empty separator suppresses the block.
  saveASIProjector(out, 11, 1, "", "map.png", true, " ");
  saveASIProjector(out, 11, 1, "Proj", "", true, " ");
  saveASIProjector(out, 11, 1, "Proj", "map.png", true, "");
  saveASIProjector(out, 11, 1, "Proj", "map.png", false, " ");
  saveASIProjectorOriginalID(out, 11, 0, " ");
  saveASIProjectorOriginalID(out, 11, 4, " ");
  saveASIProjectorOnOffCmd(out, 11, 2.0, false, SECS, 2024, " ");
  saveASIProjectorFovCmd(out, 11, 3.0, 45.5, SECS, 2024, " ");
  EXPECT_EQ("Projector 1 11 \"\"\nProjectorRasterFile 11 \"map.png\"\nProjectorInterpolateFOV 11 1\n"
            "Projector 1 11 \"Proj\"\nProjectorRasterFile 11 \"\"\nProjectorInterpolateFOV 11 1\n"
            "Projector 1 11 \"Proj\"\nProjectorRasterFile 11 \"map.png\"\nProjectorInterpolateFOV 11 0\n"
            "OriginalID 11 4\n"
            "ProjectorOn 11 \"2\"  0\n"
            "ProjectorFOV 11 \"3\"  45.5\n",
    out.str());
}
