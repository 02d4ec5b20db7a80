#pragma once

#include <cstdint>
#include <string>

/// Conversion of a two-line element file into an ASI scenario file: one satellite platform per
/// element set, propagated with SGP4/SDP4 over a span of time at a fixed step, its track coloured by
/// the satellite's passage through the earth's shadow, and on request one GOG overlay file per
/// satellite that draws the track point by point in the same colours. Runs on the caller's thread.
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
  bool writeGog = false;                        ///< also write one GOG file per satellite
  int32_t referenceYear = -1;                   ///< year in which startTime counts
  double startTime = -1.0;                      ///< start of the span, seconds from the start of referenceYear
};

/// Reads the element sets and writes the ASI file (and the GOG files). Each file replaces any file of its
/// name whole, or not at all: a file that cannot be written completely leaves the old one, and the cause
/// is reported. Returns 0 when the ASI file was written, also when satellites stopped early at a model
/// failure; -2 when the element file does not parse (the ASI file is then not opened), when the ASI file
/// cannot be opened or written completely, and when it would hold no point (a span shorter than a step,
/// or no satellite that propagates to the span's start): the cause is reported and the old file stays.
/// A satellite without a point writes no GOG file.
int32_t convert(const TleSettings& settings);

}
