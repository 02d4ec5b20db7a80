/*
 * Translates between raster format codes, extensions and names through two constant tables, and
 * computes a wrapping index. FORMATS is indexed by code and serves lookups from a code or a name,
 * while READ_EXTENSIONS is searched for an extension, so a new format needs an entry in both to be
 * written and read back.
 */
#include "utils/snapshot/RasterFormats.h"

#include <iostream>
#include <utility>

#include "core/text/StringUtils.h"

namespace UTILS {

namespace {

/// Extension and name of each code, by code; code 7 has no name.
const std::pair<const char*, const char*> FORMATS[] = {
  {".none", "SPLIT_UNKNOWN"},
  {".rgb", "SPLIT_SGI_RGB"},
  {".rgba", "SPLIT_SGI_RGBA"},
  {".5551", "SPLIT_5551"},
  {".5zc", "SPLIT_5551_ZLIB_COMPRESS"},
  {".rgba", "SPLIT_RGBA_ZLIB_COMPRESS"},
  {".inta", "SPLIT_INTA_ZLIB_COMPRESS"},
  {".none", nullptr},
  {".jp2", "SPLIT_JPEG_2000"},
  {".8bz", "SPLIT_8BIT_GZ"},
  {".8zc", "SPLIT_8BIT_ZLIB_COMPRESS"},
  {".fzc", "SPLIT_FLOAT32_ZLIB_COMPRESS"},
  {".jpg", "SPLIT_JPEG"},
  {".png", "SPLIT_PNG"},
  {".tiff", "SPLIT_TIFF"},
};
// One past the highest code, 15 with the present table, and the bound for each index into it.
constexpr unsigned FORMAT_COUNT = sizeof(FORMATS) / sizeof(FORMATS[0]);

/// The extensions that are read, in the order they are tried, with their codes.
const std::pair<const char*, uint8_t> READ_EXTENSIONS[] = {
  {".jp2", 8}, {".rgb", 1}, {".rgba", 2}, {".jpg", 12}, {".png", 13}, {".tiff", 14}, {".tif", 14},
  {".5551", 3}, {".5zc", 4}, {".fzc", 11}, {".8bz", 9}, {".8zc", 10}, {".inta", 6},
};

}

uint8_t GetRasterFormatFromExt(const std::string& extension)
{
  if (extension.empty())
  {
    std::cerr << "ERROR:  Empty String.\n";
    return 0;
  }
  for (const auto& known : READ_EXTENSIONS)
  {
    // Codes 2 and 5 are both written as ".rgba", which reads back as 2; ".tif" and ".tiff" both
    // give 14.
    if (kelCore::caseCompare(extension, known.first) == 0)
      return known.second;
  }
  std::cerr << "ERROR:  Unrecognized image type string (" << extension << ").\n";
  return 0;
}

std::string GetImageTypeExtension(const uint8_t& code)
{
  return code < FORMAT_COUNT ? FORMATS[code].first : ".none";
}

std::string GetOutputFileTypeString(const uint8_t& code)
{
  // Code 7 lies within the table but has a null name, from which no std::string may be built.
  if (code < FORMAT_COUNT && FORMATS[code].second)
    return FORMATS[code].second;
  // Without the cast the stream would print the code as a character.
  std::cerr << "ERROR:  Unrecognized image type (" << static_cast<int>(code) << ").\n";
  return "Unknown";
}

uint8_t GetOutputFileTypeFromString(const std::string& name)
{
  // Starts at 1, so "SPLIT_UNKNOWN" is reported like an unknown name.
  for (uint8_t code = 1; code < FORMAT_COUNT; ++code)
  {
    if (FORMATS[code].second && name == FORMATS[code].second)
      return code;
  }
  std::cerr << "ERROR:  Unrecognized image type string (" << name << ").\n";
  return 0;
}

int getDstPixelsIndex(const int& a, const int& b, const int& c, const int& d, const int& e, const int& f)
{
  // 32-bit arithmetic that wraps as the callers expect, without signed overflow.
  const auto product = static_cast<uint32_t>(b) * static_cast<uint32_t>(d) * static_cast<uint32_t>(f) +
                       static_cast<uint32_t>(a) * static_cast<uint32_t>(e) + static_cast<uint32_t>(c) * static_cast<uint32_t>(f);
  return static_cast<int>(product);
}

}
