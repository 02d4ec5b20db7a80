/*
 * Builds the label text for one drawn shape out of the display fields that are switched on. The
 * entity id and the units are set before any line is printed, since one object serves many shapes.
 * The ECEF position is then converted to the label's system and printed, followed by orientation
 * and lateness, and the closing lines come last.
 */
#include "extensions/labelcontent/labels/StatsScope.h"
#include "extensions/labelcontent/uncertainties/CustomLabelContent.h"

namespace Orvane { namespace CustomUncertainties {

CustomLabelContent::CustomLabelContent(const LabelContent::LabelSources& sources,
  const kelCore::TextFormatter& formatter, kelCore::UnitContext& units, kelVis::ElevationQueryProxy* elevation,
  LabelContent::Interpreter* interpreter, kelVis::StatsTimer& statsTimer)
  : EntityLabelCallback(0, sources, formatter, units, elevation, interpreter, statsTimer)
{
}

CustomLabelContent::~CustomLabelContent() = default;

std::string CustomLabelContent::createString(double time, double rowTime, const kelCore::Coordinate& coordinate,
  uint64_t id, const kelData::CustomRenderingPrefs& prefs, const kelData::DisplayFields& fields)
{
  setId(id);
  const LabelContent::StatsScope timed(statsTimer());
  const kelData::LabelPrefs& label = prefs.commonprefs().labelprefs();
  updateUnits_(label);
  // With time 12 and a row at 10 this is 2; -1 stands in when the late field is off.
  const double late = fields.late() ? time - rowTime : -1.0;

  std::string text;
  std::string pointText;
  if (fields.xlat() || fields.ylon() || fields.zalt() || fields.yaw() || fields.pitch() || fields.roll() ||
    fields.displayvx() || fields.displayvy() || fields.displayvz() || fields.uselabelcode())
  {
    const auto system = static_cast<kelCore::CoordinateSystem>(label.coordinatesystem());
    kelCore::Coordinate converted = coordinate;
    // The input is already ECEF, so that system keeps the plain copy made above.
    if (system != kelCore::COORD_SYS_ECEF)
      convert_(id, time, label, coordinate, converted, system);
    if (fields.xlat() || fields.ylon() || fields.zalt())
      text = addLine_(text, printPosition_(label, fields, converted));
    if (fields.yaw() || fields.pitch() || fields.roll() || fields.late())
      text = addLine_(text, printOrientation_(label, fields, time, converted, late));
    if (fields.uselabelcode())
      pointText = LabelContent::platformPointText(time, converted, 15);
  }
  else if (fields.late())
  {
    // Lateness on its own still goes through printOrientation_, which takes a position, here in
    // LLA whatever system the label names.
    kelCore::Coordinate geodetic;
    convert_(id, time, label, coordinate, geodetic, kelCore::COORD_SYS_LLA);
    text = addLine_(text, printOrientation_(label, fields, time, geodetic, late));
  }
  // Reached even when neither branch ran; text and pointText are then empty.
  appendLast3Lines_(text, fields, pointText);
  return text;
}

} }
