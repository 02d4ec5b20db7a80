#pragma once

// The Moon's phase: its excess of apparent longitude over the Sun's, whether it waxes or wanes, a
// short percentage text, the instants of the primary phases (new moon, first quarter, full moon,
// last quarter) found by iterating on the excess at its mean rate, and a one-line summary. Julian
// dates in TT unless stated. The last phase found is remembered in process-wide state: call from
// one thread at a time.

#include "plugins/common/almanac/AlmanacRecords.h"

namespace SLAC
{

/// The primary phases.
inline constexpr short NEW_MOON = 0;
inline constexpr short FIRST_QUARTER = 1;
inline constexpr short FULL_MOON = 2;
inline constexpr short LAST_QUARTER = 3;

/// Size of the text buffer moon_phase_summary writes.
inline constexpr int MOON_PHASE_SUMMARY_SIZE = 40;

/// A primary phase and its instant.
struct primary_phase
{
  short phase = NEW_MOON;  ///< 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
  double jd = 0.0;         ///< TT Julian date
};

/// The apparent longitude of the Moon minus that of the Sun, degrees in [0, 360).
double excess_app_long_moon(double jdTT);

/// '+' while the Moon waxes, '-' while it wanes.
char phase_trend(double jdTT);

/// "ppp%t": the percentage illuminated in three characters, '%' and the trend, into a buffer of at
/// least 6 bytes; the length written.
int moon_phase(double jdTT, double fraction, char* text);

/// The latest instant of the phase before the date; 0, 1 phase outside 0..3, 2 no convergence.
short t_primary_phase(double jdTT, short phase, double& phaseDate);

/// The next n primary phases after the date, in order; 0, or 1 for n outside 1..30000.
short next_n_phases(double jdTT, int n, primary_phase* phases);

/// The primary phase nearest to the date, of the one just passed and the next; the status of the
/// search for the next one.
short closest_phase(double jdTT, primary_phase& phase);

/// The phase text of moon_phase and "<phase> Moon on YYYY Mon DD hh:mm" for the next primary phase
/// in the zone's local time, into buffers of at least 6 and MOON_PHASE_SUMMARY_SIZE bytes.
void moon_phase_summary(double jdUT, double deltaT, double zoneHours, char* phaseText, char* summary);

}
