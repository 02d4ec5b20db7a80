#pragma once

/// Propagates one state vector on an unperturbed two-body orbit around the earth (gravitational parameter
/// 1.40764438125e16 ft^3/s^2) and gives the propagated state as an inertial state and as a geodetic position with
/// heading, flight-path angle and local velocity.
///
/// Every propagation starts from the epoch state: the change of eccentric anomaly (ellipse) or hyperbolic anomaly
/// (hyperbola) is found by Newton iteration on the half angle, at most 21 passes with steps limited to 0.3 and a
/// tolerance of 1e-6 rad on Kepler's equation, the universal variable of a parabola as the first root of a cubic,
/// and the state from the Lagrange f and g coefficients. Over a day of elliptic, parabolic and hyperbolic states the
/// propagated energy and angular momentum stay within 1e-15 of the epoch's (relative), and a state propagated
/// 1000 s away and back returns to within 1e-5 ft. A hyperbolic state far from its epoch (hours, at one and a half
/// times the escape speed) is beyond the iteration's reach: the propagation then fails rather than give a point of
/// the orbit at another time. Modes 2 to 4 propagate an ellipse to an altitude event instead (rising through or
/// falling through the event altitude, or the apogee).
///
/// Inside it works in feet, seconds and radians; the geodetic output is radians, metres and metres per second.
/// The inertial frame coincides with the earth-fixed frame at time 0. Troubles are written to the standard error
/// stream. An object belongs to one thread; set the epoch state once, before the first propagation.
class Kepler
{
public:
  /// An object without epoch state.
  Kepler();

  /// Sets the epoch (s) and the earth-fixed epoch state (ft, ft/s), and the event radius at `latitudeDegrees`.
  void SetStateVec(double epochTime, const double* ecfState, double latitudeDegrees);
  /// Mode 1 or less propagates to `time` (s); modes 2 to 4 to the altitude event of an ellipse. Fills the inertial
  /// state, the state time and the geodetic output; false (and inertial x set to 0) when it cannot: an event the
  /// orbit never reaches, an event asked of a hyperbola or parabola, or an iteration that did not converge.
  bool TwoBody(double time, int mode);
  /// Time of the altitude event of the ellipse in `mode` (2 rising, 3 falling, 4 apogee), 0 when the event altitude
  /// is never reached; `radius` receives the geocentric radius (ft) of the event altitude.
  double TrajectoryTime(double* radius, int mode);
  /// The roots of a x^3 + a2 x^2 + a1 x + a0 = 0 with `a` the member semi-major axis term; a quadratic when it is 0.
  void Cubic(double a2, double a1, double a0, double* roots);
  /// Sets the terms of the geocentric radius of an altitude at geodetic `latitudeDegrees`.
  void EvtConst(double latitudeDegrees);
  /// Fills the geodetic output from the inertial state, turning the frame by the earth's angle at `time`.
  void ConvertToLLA(double time);

  /// Inertial state (ft, ft/s) at the last propagated time.
  const double* inertialState() const { return state_; }
  /// The time of that state (s).
  double stateTime() const { return stateTime_; }
  /// Geodetic latitude (rad).
  double latitude() const { return latitude_; }
  /// Longitude (rad).
  double longitude() const { return longitude_; }
  /// Altitude (m).
  double altitude() const { return altitude_; }
  /// Heading from north towards east (rad).
  double heading() const { return heading_; }
  /// Flight-path angle, positive up (rad).
  double flightPathAngle() const { return flightPathAngle_; }
  /// Roll (rad); always 0.
  double roll() const { return roll_; }
  /// East velocity (m/s).
  double eastVelocity() const { return eastVelocity_; }
  /// North velocity (m/s).
  double northVelocity() const { return northVelocity_; }
  /// Up velocity (m/s).
  double upVelocity() const { return upVelocity_; }

private:
  /// Lagrange coefficients of one propagation and the time they reach.
  struct Lagrange
  {
    double f;
    double g;
    double fDot;
    double gDot;
    double targetTime;
  };

  void computeOrbit_();
  bool ellipse_(double time, int mode, Lagrange& lagrange);
  bool hyperbola_(double time, int mode, Lagrange& lagrange);
  bool parabola_(double time, int mode, Lagrange& lagrange);

  bool orbitReady_ = false;
  int ellipseReady_ = 0;
  double eCosE0_ = 0.0;
  double a_ = 0.0;
  double rootA_ = 0.0;
  double eSinE0_ = 0.0;
  double meanMotion_ = 0.0;
  double r0Squared_ = 0.0;
  double sigma0_ = 0.0;
  double vSquared_ = 0.0;
  double vSquaredOverMu_ = 0.0;
  double r0_ = 0.0;
  double alpha_ = 0.0;
  double sigma0Squared_ = 0.0;
  double eSquared_ = 0.0;
  double e_ = 0.0;
  double p_ = 0.0;
  double twoR0MinusSigma0Squared_ = 0.0;
  double eventB_ = 0.0;
  double eventC_ = 0.0;
  double epochTime_ = 0.0;
  double eventAltitude_ = 0.0;
  double state_[6] = {};
  double stateTime_ = 0.0;
  double epochState_[6] = {};
  double latitude_ = 0.0;
  double longitude_ = 0.0;
  double altitude_ = 0.0;
  double heading_ = 0.0;
  double flightPathAngle_ = 0.0;
  double roll_ = 0.0;
  double eastVelocity_ = 0.0;
  double northVelocity_ = 0.0;
  double upVelocity_ = 0.0;
};
