#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/EnumerationNamesUD.h"
#include "plugins/filereader/scenario/HeldRecordUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"
#include "plugins/filereader/scenario/TargetCmdUD.h"
#include "utils/files/FilePathConversion.h"

class GateUD;
class PlatformUD;

/**
 * One antenna beam hung off a host platform: its header, a motion container that fits its beam
 * type (linear earth-relative states, states relative to the host's body, or a target container
 * that points at the platform its target commands name), on/off and colour commands, target
 * commands by time and the gates hung off it. The scenario owns header and gates; until it
 * registers the beam, the beam holds its header and the gates it copied. The beam owns its target
 * commands and (through its base) its motion container.
 */
class BeamUD : public ObjectLAUD
{
public:
  /// Holds the header, takes its unique id when it is not 0 and joins the host's beam list.
  BeamUD(PlatformUD* host, std::unique_ptr<BeamHeaderUD> header);
  /// Copies with a header and gates of its own, held until a scenario registers the copy.
  BeamUD(const BeamUD& other);
  /// Frees the header and gate copies held and holds copies of the other's.
  BeamUD& operator=(const BeamUD& other);
  ~BeamUD() override;

  /// The header's description, or "" without a header.
  std::string Desc() const override;
  /// 88 without a header, else the header's SetDesc.
  ErrorCodesUD SetDesc(const std::string& description) override;
  /// False, with a message naming what is missing, for a beam that cannot be written.
  bool Valid(const DataFormatUD* format) const override;
  /// Reads one beam line of an ASI file; 52, with a message, for a keyword it does not take.
  ErrorCodesUD Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario, uint64_t lineNumber) override;

  /// Refers to another header (a header held is freed).
  void SetHeader(BeamHeaderUD* header);
  BeamHeaderUD* header() const { return header_.get(); }
  /// The header held, for the scenario that registers the beam; null when none is held.
  std::unique_ptr<BeamHeaderUD> takeHeader();
  /// Copies the beam's unique id into its header.
  void UpdateHeaderIDs();
  /// Rewrites the header's file names into the path form.
  void modifyFileNames(UTILS::FileNamePathType pathType, const std::string& directory);
  PlatformUD* hostPlatform() const { return host_; }
  /// Makes the platform the beam's host (used when a platform copies its beams).
  void setHostPlatform(PlatformUD* host) { host_ = host; }

  /// 27 when a gate with the same unique id is already listed.
  ErrorCodesUD AddGate(GateUD* gate);
  GateUD* FindGate(uint64_t id) const;
  /// Takes the gate out of the list without destroying it.
  void RemoveGate(GateUD* gate);
  const std::vector<GateUD*>& gates() const { return gates_; }
  /// The gate copies held, for the scenario that registers the beam; they stay listed.
  std::vector<std::unique_ptr<GateUD>> takeGates();

  /// Stores a copy at its time; a different command at that time takes its values.
  void AddTargetCmd(const TargetCmdUD* command);
  void AddTargetCmd(double time, PlatformUD* target);
  void AddTargetCmd(double time, uint64_t targetId);
  /// Nothing for an empty call sign.
  void AddTargetCmd(double time, const std::string& callsign);
  /// The command in force at the time, or null before the first.
  const TargetCmdUD* TargetAtTime(double time) const;
  const std::map<double, TargetCmdUD>& targetCmds() const { return targetCmds_; }
  std::map<double, TargetCmdUD>& targetCmds() { return targetCmds_; }
  /// Points the target commands aimed at the platform at no platform, and drops it as the current target
  /// at once, for a platform about to be deleted.
  void forgetTarget(const PlatformUD* platform);

  /// Hands the state to the container of the beam type (51, the state dropped, without one).
  ErrorCodesUD AddState(std::unique_ptr<BeamStateUD> state);
  /// Checks and normalises the values, then adds the state: 51, 54, 21, 22 or 23 with a message.
  ErrorCodesUD AddState(double time, double range, double azimuth, double elevation);
  /// Adds the state and colour of one "BeamData" line.
  ErrorCodesUD AddState(std::vector<std::string> tokens, const DataFormatUD* format);
  /// The first switch-on time, or the bogus time.
  double StartTime() const;
  /// The end of the track while the beam is on at its last command, else that command's time.
  double EndTime() const;
  /// The state at the time with the header's pointing offsets, and optionally the on/off value,
  /// the beam origin (geodetic and earth-centred), the target and the end point; false when the
  /// beam is off then or no state is available (bogus time when asked, active false).
  bool GetState(double time, BeamStateUD* state, bool bogus, bool* active, double* origin, double* originEc,
    PlatformUD** target, double* endPoint) const;
  /// Writes the beam, its commands, states and gates as ASI text; nothing when skipped or not Valid.
  void Save(std::ostream& stream, const DataFormatUD* format, bool skip) const override;
  /// Brings the beam and its gates to the time.
  void Update(const double& time) override;

  /// Resolves the target commands and gives the beam and its gates a default colour; in a file
  /// before version 9 a beam without body offset takes the missile offset when its host's first
  /// "Platform Type" category value is "Missile".
  void MakeRefLinks(ScenarioUD* scenario);

  const BeamStateUD& currentState() const { return currentState_; }
  PlatformUD* currentTarget() const { return currentTarget_; }
  const double* origin() const { return origin_; }
  const double* endPoint() const { return endPoint_; }

private:
  /// The container that fits the beam type, after the first data line chose it.
  void createMotion_(UTILS::ScanPattern_t type);
  void deriveMissileOffset_(const ScenarioUD* scenario);
  void copyFrom_(const BeamUD& other);

  HeldRecordUD<BeamHeaderUD> header_;
  std::map<double, TargetCmdUD> targetCmds_;
  std::vector<GateUD*> gates_;
  /// The gates of a copy, until a scenario registers the beam.
  std::vector<std::unique_ptr<GateUD>> heldGates_;
  PlatformUD* currentTarget_ = nullptr;
  PlatformUD* host_;
  BeamStateUD currentState_{-987654321.0, 0.0, 0.0, 0.0};
  double origin_[3] = {0.0, 0.0, 0.0};
  double originEc_[3] = {0.0, 0.0, 0.0};
  double endPoint_[3] = {0.0, 0.0, 0.0};
};
