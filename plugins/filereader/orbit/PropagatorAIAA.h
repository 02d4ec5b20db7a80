#pragma once

#include <map>
#include <string>
#include "plugins/filereader/orbit/Propagator.h"

/// The SGP4/SDP4 propagator: every query reads the two element lines afresh into an element record,
/// initialises the model with WGS-84 and propagates it, so queries never depend on one another (a
/// resonant deep-space orbit integrates from its epoch each time, one step per 720 minutes). The
/// model's inertial state is turned earth-fixed by the sidereal angle of the queried instant. A model
/// failure is reported at error severity as "Code [message] occurred with NAME in AIAA::sgp4" and
/// returned as its code.
class PropagatorAIAA : public Propagator
{
public:
  /// Keeps the name and the lines; they are read only when a query runs.
  PropagatorAIAA(const std::string& name, const std::string& line1, const std::string& line2);
  ~PropagatorAIAA() override;

  /// Greenwich mean sidereal time at the element epoch (rad, 0 to 2 pi).
  double epochGmst() const override;
  /// See Propagator::propagate; the error codes are the model's (1 to 4 and 6).
  int propagate(double time, double* position, double* orientation, double* velocity) const override;

private:
  std::map<int, std::string> errorMessages_;
};
