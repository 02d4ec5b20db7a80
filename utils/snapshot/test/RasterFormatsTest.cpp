/*
 * Runs the raster format lookups over tables of cases, comparing both the answer and the text
 * written to the standard error, so a lookup that should be silent is checked for silence too.
 */
#include "utils/snapshot/RasterFormats.h"

#include <gtest/gtest.h>

#include "testing/StreamCapture.h"

namespace {

TEST(RasterFormats, CodeFromExtension)
{
  const struct
  {
    const char* extension;
    int code;
    const char* message;
  } cases[] = {
    {".png", 13, ""}, {".PNG", 13, ""}, {".jpg", 12, ""}, {".tif", 14, ""}, {".TIFF", 14, ""}, {".jp2", 8, ""},
    {".rgba", 2, ""}, {".inta", 6, ""},
    {".jpeg", 0, "ERROR:  Unrecognized image type string (.jpeg).\n"},
    {"png", 0, "ERROR:  Unrecognized image type string (png).\n"},
    {"", 0, "ERROR:  Empty String.\n"},
  };
  for (const auto& row : cases)
  {
    // Made anew for each row, so the text compared belongs to that row alone.
    kelTest::StreamCapture err;
    EXPECT_EQ(row.code, UTILS::GetRasterFormatFromExt(row.extension)) << row.extension;
    EXPECT_EQ(row.message, err.text()) << row.extension;
  }
}

// Names and extensions of every code; the written extension reads back as its own code wherever the
// table reads it.
TEST(RasterFormats, NamesAndExtensionsByCode)
{
  const struct
  {
    int code;
    const char* extension;
    const char* name;
  } cases[] = {
    {0, ".none", "SPLIT_UNKNOWN"}, {5, ".rgba", "SPLIT_RGBA_ZLIB_COMPRESS"}, {7, ".none", "Unknown"},
    {8, ".jp2", "SPLIT_JPEG_2000"}, {12, ".jpg", "SPLIT_JPEG"}, {13, ".png", "SPLIT_PNG"},
    {14, ".tiff", "SPLIT_TIFF"}, {15, ".none", "Unknown"}, {255, ".none", "Unknown"},
  };
  for (const auto& row : cases)
  {
    const uint8_t code = static_cast<uint8_t>(row.code);
    kelTest::StreamCapture err;
    EXPECT_EQ(row.extension, UTILS::GetImageTypeExtension(code)) << row.code;
    EXPECT_EQ(row.name, UTILS::GetOutputFileTypeString(code)) << row.code;
    // Code 0 has a name of its own and gives no message, while 7, 15 and 255 have none and do.
    const bool known = std::string(row.name) != "Unknown";
    EXPECT_EQ(known ? "" : "ERROR:  Unrecognized image type (" + std::to_string(row.code) + ").\n", err.text());
  }
  for (int code = 1; code <= 14; ++code)
  {
    // Code 5 writes ".rgba", which reads back as 2, and code 7 has no name to look up, so neither
    // makes the round trip.
    if (code == 5 || code == 7)
      continue;
    EXPECT_EQ(code, UTILS::GetOutputFileTypeFromString(UTILS::GetOutputFileTypeString(static_cast<uint8_t>(code))));
    kelTest::StreamCapture err;
    EXPECT_EQ(code, UTILS::GetRasterFormatFromExt(UTILS::GetImageTypeExtension(static_cast<uint8_t>(code))));
  }
  kelTest::StreamCapture err;
  // The name of code 0 is not accepted back, and names are case-sensitive although extensions are
  // not. Both messages collect in one capture, in the order of the calls.
  EXPECT_EQ(0, UTILS::GetOutputFileTypeFromString("SPLIT_UNKNOWN"));
  EXPECT_EQ(0, UTILS::GetOutputFileTypeFromString("split_png"));
  EXPECT_EQ("ERROR:  Unrecognized image type string (SPLIT_UNKNOWN).\n"
            "ERROR:  Unrecognized image type string (split_png).\n",
    err.text());
}

TEST(RasterFormats, DestinationIndex)
{
  // The three terms are 24, 5 and 18, which makes 47.
  EXPECT_EQ(2 * 4 * 3 + 1 * 5 + 6 * 3, UTILS::getDstPixelsIndex(1, 2, 6, 4, 5, 3));
  EXPECT_EQ(0, UTILS::getDstPixelsIndex(0, 0, 0, 0, 0, 0));
}

}
