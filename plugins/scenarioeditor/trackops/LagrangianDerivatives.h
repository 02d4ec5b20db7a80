#pragma once

#include <deque>

/**
 * The numerical engine of the Lagrangian orientation and velocity calculation: from a track sampled as
 * earth-centred, earth-fixed positions at known times it derives a smoothed velocity and acceleration
 * for every sample, and from them an attitude with a bank angle from the rate of turn.
 */

/// Three doubles in order: an orientation (yaw, pitch, roll in radians), a velocity (m/s) or an
/// acceleration (m/s^2), the last two along the earth-centred axes.
struct DOUBLE3
{
  double x;
  double y;
  double z;
};

/**
 * Appends one orientation (relative to the earth-centred axes), velocity and acceleration per sample
 * to the outputs that are not null. 0 on success; 1, producing nothing, when the window is below 1 or
 * exceeds the number of samples, when a coordinate list differs in length from the times, when no
 * output is asked for, when there are fewer than five samples, or when two times within five samples
 * of each other are equal (no cubic passes through them).
 */
int DeriveCPR(const std::deque<double>& t, const std::deque<double>& x, const std::deque<double>& y,
  const std::deque<double>& z, std::deque<DOUBLE3>* orientations, std::deque<DOUBLE3>* velocities,
  std::deque<DOUBLE3>* accelerations, int window);

/**
 * Appends the smoothed first and second derivatives of y over t, one per sample: each sample takes the
 * cubic of its five-sample window (the merge of the five cubics through four of its samples), and the
 * raw derivatives pass through a trailing moving average of window samples. Needs five samples; 0.
 */
int d2y_by_dt2(const std::deque<double>& t, const std::deque<double>& y, std::deque<double>* firstDerivatives,
  std::deque<double>* secondDerivatives, int window);

/// The mean of five values without their smallest and largest (earliest position on ties); the third
/// value when all are equal. 0.
int bmerge(const double* values, int& count, double* result);

/**
 * Heading (from north towards east, [0, 2pi)), pitch and roll of a motion at the geodetic position
 * (radians) with earth-centred velocity v and acceleration a; roll is the bank of a coordinated turn at
 * the horizontal turn rate, 0 without motion. fraction receives the horizontal share of the speed
 * squared. 0.
 */
int attitude(double latitude, double longitude, const double v[3], const double a[3], double speed, double* heading,
  double* pitch, double* roll, double* fraction);
