#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include "core/geodesy/Coordinate.h"
#include "core/time/Angle.h"
#include "kelVis/LabelContentCallback.h"
#include "kelVis/StatsTimer.h"
#include "utils/qt/DatumConvertInterface.h"

namespace kelCore { class Clock; class TextFormatter; class UnitContext; class Units; }
namespace kelData { class DataStore; }
namespace kelVis { class ElevationQueryProxy; }

namespace Orvane { namespace LabelContent {

class Interpreter;

/// The sources a label reads besides its formatter: the entity data, the
/// clock whose time the label script sees and the converter of vertical
/// datums and Mach numbers (may be null).
struct LabelSources
{
  kelData::DataStore& dataStore;
  kelCore::Clock& clock;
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
  uint64_t id_;
  kelData::DataStore& store_;
  kelCore::Clock& clock_;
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

} }
