#pragma once

#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/HeldRecordUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"

class BeamHeaderUD;
class BeamUD;
class LinearGateMotionUD;
class PlatformUD;

/**
 * A range-azimuth window hanging off a beam: its header, a LinearGateMotionUD of gate states
 * (created by the first data line), on/off and colour commands, its state at the last update
 * and the points at its minimum, centroid and maximum range. The gate holds its header until a
 * scenario registers it; the scenario owns it from then on.
 */
class GateUD : public ObjectLAUD
{
public:
  /// Holds the header, takes its unique id when it is not 0 and joins the beam's gate list.
  GateUD(BeamUD* beam, std::unique_ptr<GateHeaderUD> header);
  /// Copies with a header of its own, held until a scenario registers the copy.
  GateUD(const GateUD& other);
  /// Frees the header held and holds a copy of the other's.
  GateUD& operator=(const GateUD& other);
  ~GateUD() override;

  /// The header's description, or "" without a header.
  std::string Desc() const override;
  /// 86 without a header, else the header's SetDesc.
  ErrorCodesUD SetDesc(const std::string& description) override;
  /// False, with a message naming what is missing, for a gate that cannot be written.
  bool Valid(const DataFormatUD* format) const override;
  /// Reads one gate line of an ASI file; 52, with a message, for a keyword it does not take.
  ErrorCodesUD Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario, uint64_t lineNumber) override;

  /// Refers to another header (a header held is freed).
  void SetHeader(GateHeaderUD* header);
  GateHeaderUD* header() const { return header_.get(); }
  /// The header held, for the scenario that registers the gate; null when none is held.
  std::unique_ptr<GateHeaderUD> takeHeader();
  /// Copies the gate's unique id into its header.
  void UpdateHeaderIDs();
  BeamUD* hostBeam() const { return beam_; }
  void setHostBeam(BeamUD* beam) { beam_ = beam; }
  /// The host beam's target as of its last update, or null.
  PlatformUD* Target() const;

  /// Hands the state to the container (51, the state dropped, without one).
  ErrorCodesUD AddState(std::unique_ptr<GateStateUD> state);
  /// Checks and normalises the values, then adds the state: 51, 54 or 30 to 36 (messages on
  /// standard output).
  ErrorCodesUD AddState(double time, double minRange, double maxRange, double centroid, double width, double height,
    double azimuth, double elevation);
  /// Adds the state and colour of one "GateData", "BodyGateData" or "TargetGateData" line.
  ErrorCodesUD AddState(std::vector<std::string> tokens, const DataFormatUD* format, const BeamHeaderUD* beamHeader);
  /// The first switch-on time, or the bogus time.
  double StartTime() const;
  /// The end of the track while the gate is on at its last command, else that command's time.
  double EndTime() const;
  /// The state at the time and the optional points (minimum, centroid geodetic and earth-centred,
  /// maximum) and beam origin; false when off or unavailable (bogus time when asked, active false).
  bool GetState(double time, GateStateUD* state, bool bogus, bool* active, double* minPoint, double* centroidPoint,
    double* centroidEc, double* maxPoint, double* beamOrigin) const;
  /// Writes the gate, its commands and states as ASI text; nothing when static or not Valid.
  void Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const override;
  /// Brings the gate to the time.
  void Update(const double& time) override;

  const GateStateUD& currentState() const { return currentState_; }
  const double* minRangePoint() const { return minPoint_; }
  const double* centroidPoint() const { return centroidPoint_; }
  const double* maxRangePoint() const { return maxPoint_; }

private:
  /// The gate's container, created when missing.
  LinearGateMotionUD& gateMotion_();

  HeldRecordUD<GateHeaderUD> header_;
  BeamUD* beam_;
  GateStateUD currentState_{-987654321.0, 0, 0, 0, 0, 0, 0, 0};
  double beamOrigin_[3] = {0.0, 0.0, 0.0};
  double minPoint_[3] = {0.0, 0.0, 0.0};
  double centroidPoint_[3] = {0.0, 0.0, 0.0};
  double centroidEc_[3] = {0.0, 0.0, 0.0};
  double maxPoint_[3] = {0.0, 0.0, 0.0};
};
