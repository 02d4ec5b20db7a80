#pragma once

#include <cstdint>
#include <string>

namespace UTILS {

/// The code of a raster file type from its extension, leading dot included, compared without regard
/// to case; 0 with a message on the standard error for an empty or unknown extension.
uint8_t GetRasterFormatFromExt(const std::string& extension);
/// The extension written for a code; ".none" for codes without one.
std::string GetImageTypeExtension(const uint8_t& code);
/// The name of a code; "Unknown" with a message for a code without one.
std::string GetOutputFileTypeString(const uint8_t& code);
/// The code of a name, compared exactly; 0 with a message for an unknown name.
uint8_t GetOutputFileTypeFromString(const std::string& name);
/// b × d × f + a × e + c × f.
int getDstPixelsIndex(const int& a, const int& b, const int& c, const int& d, const int& e, const int& f);

}
