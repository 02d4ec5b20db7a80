#pragma once

#include <cstdint>
#include <string>

/// The settings of one WAM conversion, at the values a load starts from; the model-mapping file
/// and the caller change them.
struct WAMPrefs
{
  /// Knots; a positive value enables both speed filters.
  double maximumSpeed = -1.0;
  std::string classification = "UNCLASSIFIED";
  uint32_t classificationColor = 0x8000FF00;
  /// A summary line for every track, not only for tracks that lost points.
  bool reportAllTracks = false;
  /// Points whose local track quality is "0" are dropped while parsing.
  bool rejectZeroQuality = true;
  /// A point repeating the position text of the track's previous accepted point is dropped.
  bool ignoreDuplicatePosition = true;
  /// The calculated-speed filter also screens tracks that report their own speed.
  bool useCalculatedSpeedFilter = true;
};
