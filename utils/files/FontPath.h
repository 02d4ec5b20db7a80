#pragma once

#include <string>

namespace UTILS
{

// The directory of the system's font files, the lookup of one font file in it, and short
// PostScript-style font names. Texts are bytes; nothing is converted.

/// The font file of scene text that names none.
inline constexpr char CF_DEFAULT_FONT[] = "arial.ttf";
/// The same font with its point size, as a font text that carries a size gives them: the file, one blank, the size.
inline constexpr char CF_DEFAULT_FONT_AND_SIZE[] = "arial.ttf 12";

/// Font weights; every value but bold counts as medium.
enum EWeight : int
{
  WEIGHT_MEDIUM = 0,
  WEIGHT_BOLD = 1
};

/// Font slants; every value but oblique and italic counts as roman.
enum ESlant : int
{
  SLANT_ROMAN = 0,
  SLANT_OBLIQUE = 1,
  SLANT_ITALIC = 2
};

/// The font directories, separated by ':': ORVANE_FONTPATH as it is when set, else ORVANE_DIR with
/// "/data/fonts", else WINDIR with "\Fonts", else "./Fonts" when that is a directory, else "./".
std::string fontGetFontPath();
/// The first regular file of the name in the font directories (backslashes read as slashes), also
/// written to `fullPath` when it is not null; empty, leaving `fullPath` alone, when there is none.
std::string fontLocateFontInPath(const std::string& fontFile, std::string* fullPath);
/// The family, "-bold" or "-medium", "-italic", "-oblique" or "-roman", "-" and ten times the size.
std::string fontFormShortPostScriptName(const std::string& family, EWeight weight, ESlant slant, int pointSize);

}
