#pragma once

#include <cstdint>
#include <string>

/// Conversion of a two-line element file into an ASI scenario file: one satellite platform per
/// element set, propagated with SGP4/SDP4 over a span of time at a fixed step, its track coloured by
/// the satellite's passage through the earth's shadow, and on request one GOG overlay file per
/// satellite that draws the track point by point in the same colours. Point times count from the start
/// of the scenario's reference year: the earliest epoch year of the file, or the start's year when that is
/// earlier, so that no point lies before it. The earth-fixed positions take the earth's rotation from UTC
/// (mean sidereal time, no UT1 - UTC, no polar motion, which leaves them up to about 450 m off in low
/// orbits and 2.8 km at geostationary distance); against an outside reference on the same gravity model
/// (WGS-84) and the same earth rotation the written points of low, semi-synchronous, geostationary and
/// highly eccentric orbits agree within 3 cm. Runs on the caller's thread.
namespace TLE2ASI
{

/// What to convert and how; the caller owns it.
struct TleSettings
{
  std::string tleFile;                          ///< element-set file to read
  std::string asiFile;                          ///< ASI file to write (created, or replaced whole)
  std::string classification = "UNCLASSIFIED";  ///< classification text of the scenario
  uint32_t classificationColor = 0x8000FF00;    ///< classification colour
  double timeStep = 60.0;                       ///< seconds between two points
  double duration = 24.0;                       ///< hours of the propagated span
  bool useCurrentTime = true;                   ///< start the span at the system clock's time
  bool writeGog = false;                        ///< also write one GOG file per satellite, "<name>_<number>.gog"
  int32_t referenceYear = -1;                   ///< year in which startTime counts (-1: none)
  double startTime = -1.0;                      ///< start of the span, seconds from the start of referenceYear
                                                ///< (0 is its first instant; -1: none, each satellite starts at
                                                ///< its epoch)
};

/// Reads the element sets and writes the ASI file (and the GOG files). Each file replaces any file of its
/// name whole, or not at all: a file that cannot be written completely leaves the old one, and the cause
/// is reported. Returns 0 when the ASI file was written, also when satellites stopped early at a model
/// failure; -2 when the element file does not parse (the ASI file is then not opened), when the ASI file
/// cannot be opened or written completely, and when it would hold no point (a span shorter than a step,
/// or no satellite that propagates to the span's start): the cause is reported and the old file stays.
/// A satellite without a point writes no GOG file. A given start that cannot be used (a negative time, a
/// year before 1957) is warned of, and each satellite then starts at its epoch.
int32_t convert(const TleSettings& settings);

/// The name under which the conversion of the element file `tleFile` is written when `wanted` (a name ending in
/// ".asi") is asked for, so that no file a conversion did not write is replaced: `wanted` when nothing stands
/// there or a conversion of element sets does (a regular file whose scenario information, among the first 32
/// lines, is that of a conversion); else, after a warning that the file there is kept, the first of
/// "<wanted without .asi>-2.asi" up to "-99.asi" of which the same holds. A link is not followed. Empty, after an
/// error, when each of these names holds another file.
std::string conversionFile(const std::string& tleFile, const std::string& wanted);

}
