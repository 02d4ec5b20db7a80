/*
 * Works out from environment variables where the font files lie, looks one up there by name, and
 * builds short font names.
 */
#include "utils/files/FontPath.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include "utils/files/FileHelpers.h"

namespace UTILS
{

std::string fontGetFontPath()
{
  // A variable that is set but empty is taken too; the lookup then has no pieces and finds
  // nothing.
  if (const char* path = std::getenv("ORVANE_FONTPATH"))
    return path;
  if (const char* dir = std::getenv("ORVANE_DIR"))
    return std::string(dir) + "/data/fonts";
  if (const char* windows = std::getenv("WINDIR"))
    return std::string(windows) + "\\Fonts";
  return fileIsDirectory("./Fonts") ? "./Fonts" : "./";
}

std::string fontLocateFontInPath(const std::string& fontFile, std::string* fullPath)
{
  std::string path = fontGetFontPath();
  std::replace(path.begin(), path.end(), '\\', '/');
  std::istringstream pieces(path);
  std::string piece;
  while (std::getline(pieces, piece, ':'))
  {
    // An empty piece would turn into "/" plus the file name and search the root directory.
    if (piece.empty())
      continue;
    const std::string candidate = piece + "/" + fontFile;
    struct stat status;
    if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode))
    {
      if (fullPath)
        *fullPath = candidate;
      return candidate;
    }
  }
  return std::string();
}

std::string fontFormShortPostScriptName(const std::string& family, EWeight weight, ESlant slant, int pointSize)
{
  const char* slantText = slant == SLANT_ITALIC ? "-italic" : (slant == SLANT_OBLIQUE ? "-oblique" : "-roman");
  // Widened before the multiplication so that a large size cannot overflow int. Family "arial",
  // bold, italic and size 12 give "arial-bold-italic-120".
  return family + (weight == WEIGHT_BOLD ? "-bold" : "-medium") + slantText + "-" + std::to_string(static_cast<long long>(pointSize) * 10);
}

}
