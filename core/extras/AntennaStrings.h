#pragma once

namespace kelCore
{

// The words that name an antenna's polarisation, pattern algorithm and pattern file format, and
// the file name extensions of the pattern formats. Scenario files, preferences and pattern files
// store them, so their spelling never changes.

/// Polarisations, in the order of their numbers 0 to 8 (PolarityType).
inline constexpr char POLARITY_STRING_UNKNOWN[] = "UNKNOWN";
inline constexpr char POLARITY_STRING_HORIZONTAL[] = "HORIZONTAL";
inline constexpr char POLARITY_STRING_VERTICAL[] = "VERTICAL";
inline constexpr char POLARITY_STRING_CIRCULAR[] = "CIRCULAR";
inline constexpr char POLARITY_STRING_HORZVERT[] = "HORZVERT";
inline constexpr char POLARITY_STRING_VERTHORZ[] = "VERTHORZ";
inline constexpr char POLARITY_STRING_LEFTCIRC[] = "LEFTCIRC";
inline constexpr char POLARITY_STRING_RIGHTCIRC[] = "RIGHTCIRC";
inline constexpr char POLARITY_STRING_LINEAR[] = "LINEAR";

/// Pattern algorithms.
inline constexpr char ANTENNA_STRING_ALGORITHM_GAUSS[] = "GAUSS";
inline constexpr char ANTENNA_STRING_ALGORITHM_CSCSQ[] = "CSCSQ";
inline constexpr char ANTENNA_STRING_ALGORITHM_SINXX[] = "SINXX";
inline constexpr char ANTENNA_STRING_ALGORITHM_PEDESTAL[] = "PEDESTAL";
inline constexpr char ANTENNA_STRING_ALGORITHM_OMNI[] = "OMNI";

/// Pattern file formats.
inline constexpr char ANTENNA_STRING_FORMAT_TABLE[] = "TABLE";
inline constexpr char ANTENNA_STRING_FORMAT_RELATIVE[] = "RELATIVE";
inline constexpr char ANTENNA_STRING_FORMAT_MONOPULSE[] = "MONOPULSE";
inline constexpr char ANTENNA_STRING_FORMAT_BILINEAR[] = "BILINEAR";
inline constexpr char ANTENNA_STRING_FORMAT_CRUISE[] = "CRUISE";
inline constexpr char ANTENNA_STRING_FORMAT_NSMA[] = "NSMA";
inline constexpr char ANTENNA_STRING_FORMAT_EZNEC[] = "EZNEC";
inline constexpr char ANTENNA_STRING_FORMAT_XFDTD[] = "XFDTD";

/// File name extensions of the pattern file formats.
inline constexpr char ANTENNA_STRING_EXTENSION_TABLE[] = ".aptf";
inline constexpr char ANTENNA_STRING_EXTENSION_RELATIVE[] = ".aprf";
inline constexpr char ANTENNA_STRING_EXTENSION_BILINEAR[] = ".apbf";
inline constexpr char ANTENNA_STRING_EXTENSION_CRUISE[] = ".apcf";
inline constexpr char ANTENNA_STRING_EXTENSION_MONOPULSE[] = ".apmf";
inline constexpr char ANTENNA_STRING_EXTENSION_NSMA[] = ".nsm";
inline constexpr char ANTENNA_STRING_EXTENSION_EZNEC[] = ".txt";
inline constexpr char ANTENNA_STRING_EXTENSION_XFDTD[] = ".uan";

}
