#pragma once

#include <string>
#include "core/geodesy/DatumTypes.h"

namespace UTILS
{

// The vertical-datum and magnetic-variance keywords of scenario files and preference texts, in
// any letter case.

/// "WGS84" 0, "EGM", "EGM96" or "MSL" 1, "USER" 2, and true; any other text stores 0 and gives
/// false; nothing for a null output.
bool getVerticalDatum(kelCore::VerticalDatum* datum, const std::string& text);
/// "MSL" for 1, "USER" for 2, "WGS84" for anything else.
std::string getVertDatumString(kelCore::VerticalDatum datum);
/// "TRUE" 1, "WMM" 2, "USER" 3, and true; any other text stores 1 and gives false; nothing for a
/// null output.
bool getMagVar(kelCore::MagneticVariance* variance, const std::string& text);
/// "WMM" for 2, "USER" for 3, "TRUE" for anything else.
std::string getMagVarString(kelCore::MagneticVariance variance);

}
