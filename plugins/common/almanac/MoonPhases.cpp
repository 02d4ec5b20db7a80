/*
 * Finds the Moon's phases from the excess of its apparent longitude over the Sun's, where each
 * quarter turn is one primary phase. t_primary_phase searches back from a date for one given phase
 * and is the solver behind next_n_phases, closest_phase and moon_phase_summary. It remembers its
 * last solution in last_phase, which is shared and unguarded, so calls must not run concurrently.
 */
#include "plugins/common/almanac/MoonPhases.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include "plugins/common/almanac/ApparentPlace.h"
#include "plugins/common/almanac/Calendar.h"
#include "plugins/common/almanac/Illuminance.h"

namespace SLAC
{

namespace
{

constexpr double MEAN_RATE = 12.190744;  ///< degrees of excess per day
constexpr double SYNODIC_MONTH = 29.530601249603798;
constexpr const char* PHASE_NAME[4] = {"New", "First Quarter", "Full", "Last Quarter"};

/// The last phase found by t_primary_phase; phase -1 while none is.
primary_phase last_phase = {-1, 0.0};

/// The phase that follows an excess of longitude in (0, 360], or -1 for any other value.
short phaseAfter(double excess)
{
  if (excess > 0.0 && excess <= 90.0)
    return FIRST_QUARTER;
  if (excess > 90.0 && excess <= 180.0)
    return FULL_MOON;
  if (excess > 180.0 && excess <= 270.0)
    return LAST_QUARTER;
  if (excess > 270.0 && excess <= 360.0)
    return NEW_MOON;
  return -1;
}

}

double excess_app_long_moon(double jdTT)
{
  const double t = (jdTT - T0) / 36525.0;
  double dPsi = 0.0, dEpsilon = 0.0, meanObliquity = 0.0, trueObliquity = 0.0;
  nutation(t, dPsi, dEpsilon);
  obliquity(t, dEpsilon, meanObliquity, trueObliquity);
  cel_pos sunPlace, moonPlace;
  applan(jdTT, BODY_SUN, sunPlace);
  applan(jdTT, BODY_MOON, moonPlace);
  // Both places are converted with the same true obliquity, so the difference is taken in one
  // ecliptic frame.
  return reducePeriod(equ2ecl(moonPlace, trueObliquity).ra - equ2ecl(sunPlace, trueObliquity).ra, 360.0);
}

char phase_trend(double jdTT)
{
  const double excess = excess_app_long_moon(jdTT);
  return excess >= 0.0 && excess < 180.0 ? '+' : '-';
}

int moon_phase(double jdTT, double fraction, char* text)
{
  char percent[4];
  // The rounded text, not the fraction, decides the trend: 0.996 prints as 100 and takes '-'
  // without computing the longitudes.
  std::snprintf(percent, sizeof percent, "%3.0f", 100.0 * fraction);
  char trend = 0;
  if (std::strcmp(percent, "  0") == 0)
    trend = '+';
  else if (std::strcmp(percent, "100") == 0)
    trend = '-';
  else
    trend = phase_trend(jdTT);
  return std::snprintf(text, 6, "%3s%c%c", percent, '%', trend);
}

short t_primary_phase(double jdTT, short phase, double& phaseDate)
{
  if (phase < 0 || phase > 3)
    return 1;
  // The window is shorter than a lunation, so the remembered phase is still the latest of its
  // kind.
  if (phase == last_phase.phase && jdTT - last_phase.jd >= 0.0 && jdTT - last_phase.jd <= 29.1)
  {
    phaseDate = last_phase.jd;
    return 0;
  }
  const double target = 90.0 * phase;
  const double before = (excess_app_long_moon(jdTT - 0.0001) - target) / MEAN_RATE;
  const double after = (excess_app_long_moon(jdTT + 0.0001) - target) / MEAN_RATE;
  // The first test catches a crossing of the target at jdTT itself. The second serves New Moon,
  // where the excess wraps: just before it, nearly 360 / 12.19 = 29.53 days; just after, nearly 0.
  if ((before <= 0.0 && after > 0.0) || (before > 29.2 && after < 0.3))
  {
    phaseDate = jdTT;
    return 0;
  }

  // With excess 10 and target 90 the estimate falls 6.56 days ahead, so a month is taken off and
  // the search starts 22.97 days back.
  double t = jdTT - (excess_app_long_moon(jdTT) - target) / MEAN_RATE;
  if (t > jdTT)
    t -= SYNODIC_MONTH;
  int count = 0;
  for (;;)
  {
    double step = 0.0;
    do
    {
      // Folding the error to within half a turn takes the short way: excess 359 for target 0 is
      // -1, a step of +0.08 day.
      double error = std::fmod(excess_app_long_moon(t) - target, 360.0);
      if (error > 180.0)
        error -= 360.0;
      else if (error < -180.0)
        error += 360.0;
      step = -error / MEAN_RATE;
      t += step;
      ++count;
    } while (std::fabs(step) > 0.0001 && count <= 19);
    if (count > 19)
      return 2;
    // A mean month only lands near the neighbouring phase, so the loop refines again. count is not
    // reset, which bounds the whole search.
    if (jdTT - t <= 0.0)
      t -= SYNODIC_MONTH;
    else if (jdTT - t >= 29.95)
      t += SYNODIC_MONTH;
    else
      break;
  }
  phaseDate = t;
  last_phase = {phase, t};
  return 0;
}

short next_n_phases(double jdTT, int n, primary_phase* phases)
{
  if (n < 1 || n > 30000)
    return 1;
  const short first = phaseAfter(excess_app_long_moon(jdTT));
  if (first >= 0)
    phases[0].phase = first;
  // The solver looks backwards, so the date is moved 14 days on: the next phase, about a week
  // ahead at most, then lies behind it.
  t_primary_phase(jdTT + 14.0, phases[0].phase, phases[0].jd);
  for (int i = 1; i < n; ++i)
  {
    phases[i].phase = static_cast<short>((phases[i - 1].phase + 1) % 4);
    t_primary_phase(phases[i - 1].jd + 14.0, phases[i].phase, phases[i].jd);
  }
  return 0;
}

short closest_phase(double jdTT, primary_phase& phase)
{
  const double excess = excess_app_long_moon(jdTT);
  short next = phaseAfter(excess);
  if (excess == 0.0)
    next = NEW_MOON;
  else if (next < 0)
    next = FIRST_QUARTER;
  // Adding 3 modulo 4 steps one phase back without going negative: New (0) gives Last Quarter (3).
  primary_phase passed = {static_cast<short>((next + 3) % 4), 0.0};
  primary_phase coming = {next, 0.0};
  t_primary_phase(jdTT + 14.0, passed.phase, passed.jd);
  const short status = t_primary_phase(jdTT + 14.0, coming.phase, coming.jd);
  phase = std::fabs(passed.jd - jdTT) < std::fabs(coming.jd - jdTT) ? passed : coming;
  return status;
}

void moon_phase_summary(double jdUT, double deltaT, double zoneHours, char* phaseText, char* summary)
{
  const double jdTT = jdUT + deltaT / 86400.0;
  cel_pos sunPlace, moonPlace;
  applan(jdTT, BODY_SUN, sunPlace);
  applan(jdTT, BODY_MOON, moonPlace);
  const double fraction = frac_illum(phase_angle(sunPlace.dist, moonPlace.dist, elongation(sunPlace, moonPlace)));
  moon_phase(jdTT, fraction, phaseText);
  primary_phase next;
  next_n_phases(jdTT, 1, &next);
  char date[18];
  // TT becomes UT, then zone time. zoneHours is subtracted, so zones west of Greenwich are
  // positive: 5 turns 03:00 UT into 22:00 the day before.
  dt_string(next.jd - deltaT / 86400.0 - zoneHours / 24.0, date);
  std::snprintf(summary, MOON_PHASE_SUMMARY_SIZE, "%s Moon on %s", PHASE_NAME[next.phase], date);
}

}
