#pragma once

#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/HeldRecordUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "utils/units/CoordSystemType.h"
#include "core/extras/PolarityType.h"
#include "utils/files/FilePathConversion.h"

namespace kelCore
{
class Coordinate;
}
class BeamUD;
class CustomRenderingUD;
class LaserUD;
class LOBGroupUD;
class RadarCrossSectionUD;

/**
 * One platform of the scenario model: its header, its time-ordered states in a
 * LinearPlatMotionUD, on/off and colour commands, and its state at the last update. A platform
 * whose first state has time -1 is static: that one state holds for all time. The scenario owns
 * the header; until it registers the platform, the platform holds its header and the beams and
 * groups it copied. The platform owns its motion container.
 */
class PlatformUD : public ObjectLAUD
{
public:
  /// Holds the header and attaches a new LinearPlatMotionUD; takes the header's unique id when it is not 0.
  PlatformUD(ScenarioUD* scenario, std::unique_ptr<PlatformHeaderUD> header);
  /// Copies with a header, beams and groups of its own, held until a scenario registers the copy.
  PlatformUD(const PlatformUD& other);
  /// Frees the header, beam and group copies held and holds copies of the other's.
  PlatformUD& operator=(const PlatformUD& other);
  ~PlatformUD() override;

  using ObjectLAUD::Update;
  /// The header's call sign, or "" without a header.
  std::string Desc() const override;
  /// The header's SetCallSign; 91 without a header.
  ErrorCodesUD SetDesc(const std::string& callSign) override;
  /// False, with a message naming what is missing, for a platform without id, call sign, icon or
  /// states; otherwise whether its states overlap the format's save window.
  bool Valid(const DataFormatUD* format) const override;
  /// Reads one "Platform..." line of an ASI file; 52, with a message, for a keyword it does not take.
  ErrorCodesUD Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario, uint64_t lineNumber) override;
  /// Writes the platform, its states and its beams as ASI text in the format's time settings (and,
  /// with `useScenarioFrame`, its frame and datums); nothing for a platform that is not Valid.
  void Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const override;
  /// The platform's signature table (not owned); its file name becomes the RCS file name.
  void setRadarCrossSection(RadarCrossSectionUD* table);
  RadarCrossSectionUD* radarCrossSection() const { return rcs_; }
  std::string getRCSFilename() const { return rcsFileName_; }
  /// The cross section in square metres; 1e-30 without a table.
  float getRCSsm(float frequency, float azimuth, float elevation, kelCore::PolarityType polarity) const;
  /// The cross section in dBsm; -300 without a table.
  float getRCSdB(float frequency, float azimuth, float elevation, kelCore::PolarityType polarity) const;
  /// The model name through the header, "0" choosing the default of the platform type in the
  /// platform's category data (type 0 without a scenario); 91 without a header.
  virtual ErrorCodesUD SetIconName(const std::string& name, const ScenarioUD* scenario);
  /// Brings the platform to the time: a static platform only takes the time, any other its state
  /// and active flag at the time; then, unless skipped, its beams and itself.
  virtual void Update(double time, bool skipChildren);

  /// Refers to another header (a header held is freed).
  void SetHeader(PlatformHeaderUD* header);
  PlatformHeaderUD* header() const { return header_.get(); }
  /// The header held, for the scenario that registers the platform; null when none is held.
  std::unique_ptr<PlatformHeaderUD> takeHeader();
  /// Copies the platform's unique id into its header.
  void UpdateHeaderIDs();
  /// Rewrites the file names of the header and the beams into the path form.
  void modifyFileNames(UTILS::FileNamePathType pathType, const std::string& base);

  /// 11 when a beam with the same unique id is already listed; the beam constructor calls it.
  ErrorCodesUD AddBeam(BeamUD* beam);
  BeamUD* FindBeam(uint64_t id) const;
  /// Takes the beam out of the list without destroying it.
  void RemoveBeam(BeamUD* beam);
  /// The beams in the order they were added (not owned).
  const std::vector<BeamUD*>& beams() const { return beams_; }
  /// The beam copies held, for the scenario that registers the platform; they stay listed.
  std::vector<std::unique_ptr<BeamUD>> takeBeams();
  /// 11 when a group with the same unique id is already listed; the group constructor calls it.
  ErrorCodesUD AddLOBGroup(LOBGroupUD* group);
  LOBGroupUD* FindLOBGroup(uint64_t id) const;
  /// Takes the group out of the list without destroying it.
  void RemoveLOBGroup(LOBGroupUD* group);
  /// The line-of-bearing groups hosted by the platform (not owned).
  const std::vector<LOBGroupUD*>& lobGroups() const { return lobGroups_; }
  /// The group copies held, for the scenario that registers the platform; they stay listed.
  std::vector<std::unique_ptr<LOBGroupUD>> takeLOBGroups();
  /// 11 when a laser with the same unique id is already listed.
  ErrorCodesUD AddLaser(LaserUD* laser);
  LaserUD* FindLaser(uint64_t id) const;
  /// Takes the laser out of the list without destroying it.
  void RemoveLaser(LaserUD* laser);
  /// The lasers carried by the platform (not owned; not copied with the platform).
  const std::vector<LaserUD*>& lasers() const { return lasers_; }
  /// 11 when a custom rendering with the same unique id is already listed.
  ErrorCodesUD AddCustomRendering(CustomRenderingUD* rendering);
  CustomRenderingUD* FindCustomRendering(uint64_t id) const;
  /// Takes the rendering out of the list without destroying it.
  void RemoveCustomRendering(CustomRenderingUD* rendering);
  /// The custom renderings hosted by the platform (not owned; not copied with the platform).
  const std::vector<CustomRenderingUD*>& customRenderings() const { return customRenderings_; }
  /// The earliest start time of the beams, +infinity when none has one.
  double BeamStartTime() const;
  /// The latest end time of the beams, -infinity when none has one.
  double BeamEndTime() const;

  /// Adds a state from values (orientation, velocity, acceleration optional): 51 without motion,
  /// 3 to 6 for a bad position, orientation, velocity or acceleration, 54 for a bad time.
  ErrorCodesUD AddState(double time, const double* lla, const double* orientation, const double* velocity,
    const double* acceleration);
  /// Adds a state whose velocity follows from a speed along its yaw and pitch.
  ErrorCodesUD AddState(double time, const double* lla, const double* orientation, double speed);
  /// Adds the state of one "PlatformData" line (time, position, optional orientation or
  /// quaternion, speed or velocity) in the header's frame.
  ErrorCodesUD AddState(std::vector<std::string> tokens, double version);
  /// Stores a state: the current state becomes a copy, the altitude and yaw are converted from the
  /// header's datums to WGS-84 and true north, and the motion container takes the state (51, the
  /// state dropped, without a container).
  ErrorCodesUD _AddState(std::unique_ptr<MotionStateUD> state);
  /// The state at the time and whether the platform is on then; false, with the bogus time (when
  /// asked) and active false, without commands, motion or a state at that time.
  bool GetState(double time, MotionStateUD* state, bool bogus, bool* active) const;
  /// The current state converted from geodetic into the legacy system; the converter's result.
  int State(UTILS::ECoordSystemType system, kelCore::Coordinate* coordinate) const;
  /// The header's reference ECI time (taken from the scenario on first use), never below 0.
  double GetReferenceTimeECI() const;
  double StartTime() const;
  double EndTime() const;
  /// Culls the track (tolerance in degrees); false for a static platform.
  bool cull(float toleranceDegrees);

  /// Links after loading: on/off commands from the track when it has none, the beams' links,
  /// call sign default.
  void MakeRefLinks(ScenarioUD* scenario);

  const MotionStateUD& currentState() const { return currentState_; }
  bool isStatic() const { return static_; }
  bool orientationGiven() const { return orientationGiven_; }
  void setOrientationGiven(bool given) { orientationGiven_ = given; }
  bool velocityGiven() const { return velocityGiven_; }
  void setVelocityGiven(bool given) { velocityGiven_ = given; }
  /// The order of the quaternion columns of "PlatformData" lines; negative for Euler angles.
  int quaternionOrder() const { return quaternionOrder_; }

private:
  /// Time check and state creation shared by the two value forms of AddState; null with the code on failure.
  std::unique_ptr<MotionStateUD> newState_(double time, const double* lla, const double* orientation,
    ErrorCodesUD& code);

  /// Beam and line-of-bearing group copies hosted by this platform, in the other's order.
  void copyBeams_(const PlatformUD& other);

  HeldRecordUD<PlatformHeaderUD> header_;
  std::vector<BeamUD*> beams_;
  std::vector<CustomRenderingUD*> customRenderings_;
  std::vector<LOBGroupUD*> lobGroups_;
  /// The beams and groups of a copy, until a scenario registers the platform.
  std::vector<std::unique_ptr<BeamUD>> heldBeams_;
  std::vector<std::unique_ptr<LOBGroupUD>> heldLobGroups_;
  std::vector<LaserUD*> lasers_;
  MotionStateUD currentState_{0.0, nullptr, nullptr};
  bool static_ = false;
  bool orientationGiven_ = false;
  bool velocityGiven_ = false;
  int quaternionOrder_ = -1;
  RadarCrossSectionUD* rcs_ = nullptr;
  std::string rcsFileName_;
};
