#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIPlatformPoint.h"
#include "utils/units/CoordSystemType.h"

namespace kelCore
{
class TimeStamp;
}
namespace ASIPlugin
{
class ProgressPrinter;
}
class BeamStateUD;
class CategoryManager;
class DataTable;
class DataTableList;
class BeamUD;
class GateStateUD;
class GateUD;
class LOBGroupUD;
class LOBStateUD;
class ObjectLAUD;
class MotionStateUD;
class ObjectUD;
class PlatformUD;
class ScenarioUD;

/**
 * The import of one file in an older format: the file is loaded into a scenario model of its own
 * by the reader that suits its extension, checked against the host's scenario (reference year when
 * appending, the requested time window), and then sent to the host through the plug-in data calls,
 * entity kind by entity kind, with progress and cancel through the import's progress printer.
 *
 * The host-id map remembers, for every entity record sent, the id the host gave it, keyed by the
 * record's (model unique id, original id). It lives as long as the object, so the files of one read
 * (the members of an archive, the later ones appended) share it: an entity of a later file with the
 * same key as one sent earlier is sent into that earlier host entity.
 *
 * Runs on the caller's thread (the GUI thread) and takes no lock.
 */
class AsiScenarioFile
{
public:
  /// Idle: no model, no printer, not appending, an empty host-id map.
  AsiScenarioFile();
  /// Flushes, then forgets the host ids.
  virtual ~AsiScenarioFile();
  AsiScenarioFile(const AsiScenarioFile&) = delete;
  AsiScenarioFile& operator=(const AsiScenarioFile&) = delete;

  /// Deletes the model, with what is known of its file, and forgets the printer; the append flag and the host-id
  /// map stay.
  void flush();

  /// What an import came to.
  enum Outcome : int
  {
    TRANSMITTED = 0,  ///< the import completed
    FAILED = 1,       ///< the import failed or was cancelled
    REFUSED = 2       ///< appended, the file dates its times from another reference year than the scenario's
  };

  /**
   * Loads the file at path and sends it to the host, limited to the time window between the bounds
   * (either may be null: no bound on that side). The printer, when given, shows the progress and
   * answers cancel. Messages the user must see are appended to the list, each ending in a line end;
   * a refusal's reason among them. Nothing of a refused file reaches the host.
   */
  Outcome transmitScenario(const std::string& path, const kelCore::TimeStamp* lowerBound,
    const kelCore::TimeStamp* upperBound, ASIPlugin::ProgressPrinter* printer, bool append,
    std::vector<std::string>* messages);

  /// The scenario-wide settings (with sendSettings) and the media and rule files of the model.
  void transmitScenarioSettings(ScenarioUD* model, bool sendSettings, bool append);
  /// The overlay files and the first view file of the model.
  void transmitExternalFiles(ScenarioUD* model, bool append);

private:
  friend class AsiScenarioFileTestAccess;

  /// The host-id map's key: (model unique id, original id).
  typedef std::pair<uint64_t, uint64_t> EntityKey;

  /// Picks the loader by the path's extension and fills the model; 0 loaded, 1 failed (model deleted).
  int loadModel_(const std::string& path, std::vector<std::string>& messages);
  /// The checks and the passes once the model is loaded; the result of transmitScenario.
  Outcome transmitModel_(const std::string& path, const kelCore::TimeStamp* lowerBound,
    const kelCore::TimeStamp* upperBound, std::vector<std::string>& messages);
  /// Deletes the model (after a refusal or a failed load).
  void dropModel_();
  /// The scenario's description, classification, reference year, origin, wind and terrain.
  void transmitHeader_(const ScenarioUD& model);
  /// Whether there is a printer and its user cancelled.
  bool isCanceled_() const;

  /// The platform pass: every platform with its points in the window, then its interpolation flag.
  void transmitPlatformData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound);
  /// One state of a platform: creates the platform in the host with it, or adds it to the batch.
  void transmitPlatformDataPoint_(const MotionStateUD& state, const PlatformUD& platform,
    std::vector<DOVeri::PIPlatformPoint>* batch);
  /// Times sent to the host are scenario seconds, as the model holds them.
  double normalizeTime1970_(double time) const { return time; }
  /// The host id of the model entity with the unique id; 0 when it has none.
  uint64_t getPluginId_(uint64_t modelId) const;
  /// Remembers the host id of a record just created in the host.
  void rememberHostId_(const ObjectUD& record, uint64_t hostId);

  /// The beam pass: every beam of a transmitted platform, its states in the window and its settings.
  void transmitBeamData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound);
  /// One state of a beam: creates the beam in the host with it, or adds it; 0 when its platform is not sent.
  int transmitBeamState_(uint64_t beamId, const BeamStateUD* state, const BeamUD* beam);
  /// Creates a target beam with one point at its first target command.
  void transmitTargetBeam_(const BeamUD& beam);
  /// The states of an earth- or body-relative beam in the window, with those at the bounds from stateAt.
  void transmitBeamStates_(const BeamUD& beam, const std::map<double, std::unique_ptr<BeamStateUD>>& states,
    const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound,
    const std::function<bool(double, BeamStateUD&)>& stateAt);
  /// The body and orientation offsets of a beam just created in the host.
  void applyBeamOffsets_(const BeamUD& beam, uint64_t hostId);

  /// The gate pass: every gate of a transmitted beam, its states in the window, status and colours.
  void transmitGateData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound);
  /// One state of a gate: creates the gate in the host with it, or adds it.
  void transmitGateDataPoint_(const GateStateUD& state, const GateUD& gate);

  /// The laser pass: every laser under the platform its host name names, with its rows in the window.
  void transmitLaserData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound);

  /// The line-of-bearing pass: every group of a transmitted platform, its bearings, draw styles and status.
  void transmitLobGroupData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound);
  /// One bearing of a group: creates the group in the host first when it has none.
  void transmitLobGroupDataPoint_(const LOBStateUD& state, const LOBGroupUD& group);

  /// The generic-data pass: every item stamped in the window, to its owner's host entity or the scenario.
  void transmitGenericData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound);
  /// The value with every "entityid=" field holding the host id of the model id it named.
  std::string convertGenericEntityId_(const std::string& value) const;

  /// The data-table pass: every table of the model, created in the host or joined to the host's.
  void transmitDataTables_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound);
  /// One table under its owner's host entity with its rows in the window; false stops the pass.
  bool transmitDataTable_(const DataTableList& list, const DataTable& table, const kelCore::TimeStamp* lowerBound,
    const kelCore::TimeStamp* upperBound);

  /// The projector pass: every projector, whole, under the platform or beam it names; the bounds are not used.
  void transmitProjectors_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound);

  /// The entity's on/off state at the lower bound (off before its first command).
  void transmitStatusAtLowerBound_(const ObjectLAUD& entity, uint64_t hostId,
    const kelCore::TimeStamp& lowerBound) const;
  /// The record's on/off commands in the window, led by the status at the lower bound.
  void transmitActiveMap_(const ObjectUD* record, const kelCore::TimeStamp* lowerBound,
    const kelCore::TimeStamp* upperBound) const;
  /// As transmitActiveMap_, each switch-on of the beam preceded by its target then in force.
  void transmitActiveMapAndTargets_(const ObjectUD* record, const kelCore::TimeStamp* lowerBound,
    const kelCore::TimeStamp* upperBound) const;
  /// The shared work of the two: the on/off commands in the window, with or without the beam's targets.
  void transmitStatusWindow_(const ObjectUD* record, const kelCore::TimeStamp* lowerBound,
    const kelCore::TimeStamp* upperBound, bool withTargets) const;
  /// The record's colour commands in the window, led by the colour at the lower bound.
  void transmitColorMap_(const ObjectUD* record, const kelCore::TimeStamp* lowerBound,
    const kelCore::TimeStamp* upperBound) const;
  /// The record's category values in the window, each category led by its value at the lower bound
  /// when that was set before the window.
  void transmitCategoryData_(const ObjectUD* record, const CategoryManager* manager,
    const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound) const;

  bool append_ = false;
  /// Whether the file last loaded counts its times from a year it names (see transmitModel_).
  bool fileNamesItsYear_ = true;
  std::unique_ptr<ScenarioUD> scenario_;
  std::map<EntityKey, uint64_t> hostIds_;
  ASIPlugin::ProgressPrinter* printer_ = nullptr;
};

/// The time in seconds since the start of the model's reference year.
double getSecondsSinceRefYear(const ScenarioUD* model, const kelCore::TimeStamp& time);

/// The plug-in interface's coordinate system for one of the model's; geodetic for the forms it lacks.
DOVeri::PICoordSystem_t convertCoordinateSystemFlag(UTILS::ECoordSystemType system);
