#pragma once

#include <istream>
#include <string>

namespace KEPLER2ASI
{

/// What a Kepler propagation file asks for: one state vector at its epoch, the time span and step, the stop rule
/// and where to write the scenario. Times share one base, the scenario's seconds; the starting values are the
/// file's defaults.
struct KeplerInput
{
  /// Stop rule of the step loop, 1 to 4; 0 (no "ind" line) acts as 1.
  int mode = 0;
  /// Time of the first step (s).
  double firstStepTime = 0.0;
  /// End of the time span (s).
  double endTime = 0.0;
  /// Time step (s).
  double step = 0.0;
  /// Event altitude of modes 2 and 3 (m).
  double eventAltitude = 0.0;
  /// Name of the scenario file to write.
  std::string outputFile;
  /// Scenario reference latitude (deg), also the latitude of the propagator's event radius.
  double referenceLatitude = 22.5;
  /// Scenario reference longitude (deg).
  double referenceLongitude = -160.0;
  /// Epoch of the state vector (s).
  double epochTime = 0.0;
  /// Earth-fixed position (ft) and velocity (ft/s) at the epoch.
  double stateVector[6] = {};
  /// True once a "statevec" or "stateveclla" line set the state vector.
  bool hasStateVector = false;

  /// Number of steps from the first step time on: (end - first) / step + 0.5 rounded down; 0 unless the step is
  /// above 0 and the count at least 1 (the reader refuses a count above 2147483647).
  int stepCount() const;
};

/// Reads a Kepler file from `in` into `input`, which starts with the defaults and the output name `path` with the
/// extension ".asi". Lines are cut into words (a run of double quotes, any other characters, the same run; or a run
/// of characters that are not white space), a "#" or "//" outside a leading quote ends the words, quotes are
/// removed, and the first word names a keyword by its leading letters, in any case. Returns false after reporting
/// the trouble at error severity, with the line number; `path` names the file where the trouble is the file's.
bool readKeplerInput(std::istream& in, const std::string& path, KeplerInput& input);

}
