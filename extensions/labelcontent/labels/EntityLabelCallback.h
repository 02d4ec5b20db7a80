#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "core/geodesy/Coordinate.h"
#include "core/time/Angle.h"
#include "kelVis/LabelContentCallback.h"
#include "kelVis/StatsTimer.h"
#include "utils/qt/DatumConvertInterface.h"

namespace kelCore { class Clock; class TextFormatter; class UnitContext; class Units; }
namespace kelData { class DataStore; }
namespace kelVis { class ElevationQueryProxy; class ScenarioManager; }

namespace Orvane { namespace LabelContent {

class Interpreter;

/// The sources a label reads besides its formatter: the entity data, the
/// clock whose time the label script sees, the scene whose nodes tell where
/// beams, gates, lasers, line-of-bearing groups and projectors stand and point
/// (may be null: they then have no node) and the converter of vertical datums
/// and Mach numbers (may be null).
struct LabelSources
{
  kelData::DataStore& dataStore;
  kelCore::Clock& clock;
  kelVis::ScenarioManager* scenario;
  UTILS::DatumConvertPtr datumConvert;
};

/// The text of an entity's label: the values its display fields ask for, one
/// group a line, in the label preferences' coordinate system and units, then
/// the entity's generic data, its category data and its label script's line.
/// All callbacks of one manager share the formatter and its unit context, which
/// every label rewrites first; labels are built one at a time on the GUI thread.
class EntityLabelCallback : public kelVis::LabelContentCallback
{
public:
  EntityLabelCallback(uint64_t id, const LabelSources& sources, const kelCore::TextFormatter& formatter,
    kelCore::UnitContext& units, kelVis::ElevationQueryProxy* elevation, Interpreter* interpreter,
    kelVis::StatsTimer& statsTimer);

  std::string createString(const kelData::PlatformPrefs& prefs, const kelData::PlatformUpdate& update,
    const kelData::DisplayFields& fields) override;
  std::string createString(const kelData::BeamPrefs& prefs, const kelData::BeamUpdate& update,
    const kelData::DisplayFields& fields) override;
  std::string createString(const kelData::GatePrefs& prefs, const kelData::GateUpdate& update,
    const kelData::DisplayFields& fields) override;
  std::string createString(const kelData::LaserPrefs& prefs, const kelData::LaserUpdate& update,
    const kelData::DisplayFields& fields) override;
  std::string createString(const kelData::LobGroupPrefs& prefs, const kelData::LobGroupUpdate& update,
    const kelData::DisplayFields& fields) override;
  std::string createString(const kelData::ProjectorPrefs& prefs, const kelData::ProjectorUpdate& update,
    const kelData::DisplayFields& fields) override;
  /// Custom renderings are labelled by their shapes: always "Not Implemented".
  std::string createString(const kelData::CustomRenderingPrefs& prefs, const kelData::DisplayFields& fields) override;

  void setId(uint64_t id) { id_ = id; }
  uint64_t id() const { return id_; }
  kelVis::StatsTimer& statsTimer() const { return statsTimer_; }

  /// The unit text of a unit code ("m", "deg", "kts", ...); "" for a code without one.
  static std::string unitText(int unitCode);

protected:
  ~EntityLabelCallback() override;

  /// `line` joined to `text` by a line break; either alone when the other is empty.
  static std::string addLine_(const std::string& text, const std::string& line);
  /// Appends the generic data, the category data and the label script's line
  /// that `fields` ask for; the script first runs `pointText`.
  void appendLast3Lines_(std::string& text, const kelData::DisplayFields& fields, const std::string& pointText) const;

  /// Loads the label's units and precisions into the shared unit context.
  void updateUnits_(const kelData::LabelPrefs& prefs) const;
  std::string printPosition_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
    const kelCore::Coordinate& coordinate) const;
  std::string printLinearPosition_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
    const kelCore::Coordinate& coordinate, const std::string& prefix, const std::string& xLabel,
    const std::string& yLabel, const std::string& zLabel) const;
  std::string printDegreePosition_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
    const kelCore::Coordinate& coordinate) const;
  std::string printVelocity_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
    const kelCore::Coordinate& components, const kelCore::Coordinate& geodetic) const;
  std::string printLate_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields, double late) const;
  void printSingleAngle_(std::string& text, const std::string& label, kelCore::AngleExtents form, double angle) const;
  std::string printOrientation_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields, double time,
    const kelCore::Coordinate& coordinate, double late) const;
  /// The yaw (or course) as an azimuth against the label's north reference.
  std::string formatYaw_(const kelData::LabelPrefs& prefs, double time, const kelCore::Coordinate& coordinate,
    double yaw) const;
  /// The pointing angles (radians) of a beam, gate, laser or line-of-bearing group.
  std::string printPointingAngles_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
    double azimuth, double elevation, double roll, double late) const;
  /// Course, flight path angle, angle of attack, sideslip and total angle of attack.
  std::string printAngles_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields, double time,
    const kelCore::Coordinate& geodetic) const;
  std::string printProjectorFov_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
    double fov, double late) const;
  /// Where the sun and the moon stand seen from the geodetic position, and their light.
  std::string printSolarLunar_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields, double time,
    const kelCore::Coordinate& geodetic) const;
  std::string printGenericData_() const;
  std::string printCategoryData_() const;

  /// `source` in `system` with the reference frame of platform `id` at `time`,
  /// the altitude against the label's vertical datum and, when asked, above the terrain.
  void convert_(uint64_t id, double time, const kelData::LabelPrefs& prefs, const kelCore::Coordinate& source,
    kelCore::Coordinate& target, kelCore::CoordinateSystem system) const;
  /// The user magnetic variance (radians) that applies to entity `id`.
  double magneticVarianceUserValue_(uint64_t id) const;

  kelData::DataStore& dataStore() const { return store_; }
  /// The clock's time in seconds since the data store's reference year.
  double currentTime_() const;

private:
  /// The texts that replace the whole label of an entity that stands on a host.
  struct HostedTexts
  {
    const char* missingNode;
    /// Null for a kind that is labelled also while not active.
    const char* inactive;
    const char* missingHost;
  };
  /// The values of the pointing kinds' point texts, one group a line, from the node's pointing angles.
  using PointValues = std::vector<std::vector<double>>;

  /// Loads the units and gives the late value of the entity's update slice (may be null).
  template <class Slice>
  double start_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields, const Slice* slice) const;
  /// The node checks and the position line of an entity on a host, into `text`; the node's
  /// pointing angles into `angles` when `wantAngles`. False when `text` is the whole label.
  bool hostedStart_(const HostedTexts& texts, const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
    double time, bool wantAngles, std::string& text, kelCore::Vec3& angles) const;
  /// The label of a beam, gate, laser or line-of-bearing group, whose point text `kind` holds
  /// the time and the groups that `values` makes of the node's pointing angles.
  std::string pointingLabel_(const HostedTexts& texts, const char* kind, const kelData::LabelPrefs& prefs,
    const kelData::DisplayFields& fields, double time, double late,
    const std::function<PointValues(const kelCore::Vec3& angles)>& values) const;

  uint64_t id_;
  kelData::DataStore& store_;
  kelCore::Clock& clock_;
  kelVis::ScenarioManager* scenario_;
  const kelCore::TextFormatter& formatter_;
  kelCore::UnitContext& units_;
  UTILS::DatumConvertPtr datumConvert_;
  kelVis::ElevationQueryProxy* elevation_;
  Interpreter* interpreter_;
  kelVis::StatsTimer& statsTimer_;
};

/// The platform point text that a label script reads as `point`: the time and
/// the coordinate's position, orientation and velocity, with `decimals` digits.
std::string platformPointText(double time, const kelCore::Coordinate& coordinate, int decimals);
/// The point text of another kind (`kind` is its class, "PIBeamPoint" for
/// instance): the time, then each group of values on a line, with 18 digits.
std::string pointText(const std::string& kind, double time, const std::vector<std::vector<double>>& groups);

} }
