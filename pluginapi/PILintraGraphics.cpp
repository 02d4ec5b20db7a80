/*
 * Builds requests that draw or remove graphics on a plot. The three creation calls flatten their
 * arguments into one integer list and one double list and read the new handle from a pointer slot
 * preset to null. Removal sends that handle back with the plot's id. Entries are told apart by
 * position alone, so the order within each list must stay as the receiver expects it.
 */
#include "pluginapi/PILintraGraphics.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIORVANECallFrame.h"

using PIBase::CatchAllRequest;
using PIORVANE::toInt;

namespace PILintra
{

namespace
{

enum GraphicsSelector : int32_t
{
  CREATE_CIRCLE = 0,
  CREATE_GEO_CIRCLE = 1,
  CREATE_ANIMATED_LINE = 2,
  REMOVE_GRAPHIC = 3
};

/// A request of code 512.
CatchAllRequest graphics()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_GRAPHICS);
}

}

PlotGraphic_t createCircle(PlotID_t plotId, double centerX, double centerY, double radiusX, double radiusY,
                           UTILS::UnitType_t unitsX, UTILS::UnitType_t unitsY, PIColor_t color, double lineWidth,
                           double beginTime, double endTime, bool filled)
{
  // Units, colour and the fill flag go among the integers, while lineWidth and the times follow
  // the geometry among the doubles.
  return static_cast<PlotGraphic_t>(graphics()
                                      .ints({CREATE_CIRCLE, plotId, unitsX, unitsY, toInt(color), filled})
                                      .doubles({centerX, centerY, radiusX, radiusY, lineWidth, beginTime, endTime})
                                      .pointers({nullptr})
                                      .send()
                                      .pointers[0]);
}

PlotGraphic_t createGeoCircle(PlotID_t plotId, double latRadians, double lonRadians, double radiusMeters,
                              PIColor_t color, double lineWidth, double beginTime, double endTime, bool filled)
{
  // No unit entries are sent, because radians and metres are fixed for this call; the colour
  // therefore sits at ints[2] instead of ints[4] as in createCircle.
  return static_cast<PlotGraphic_t>(graphics()
                                      .ints({CREATE_GEO_CIRCLE, plotId, toInt(color), filled})
                                      .doubles({latRadians, lonRadians, radiusMeters, lineWidth, beginTime, endTime})
                                      .pointers({nullptr})
                                      .send()
                                      .pointers[0]);
}

PlotGraphic_t createAnimatedLine(PlotID_t plotId, double x1, double y1, double x2, double y2,
                                 UTILS::UnitType_t unitsX, UTILS::UnitType_t unitsY, uint32_t stipple1,
                                 uint32_t stipple2, PIColor_t color1, PIColor_t color2, double lineWidth,
                                 double shiftsPerSecond, double beginTime, double endTime)
{
  // The stipple patterns are unsigned, so they pass through toInt like the colours to fit the
  // integer list.
  return static_cast<PlotGraphic_t>(
    graphics()
      .ints({CREATE_ANIMATED_LINE, plotId, unitsX, unitsY, toInt(stipple1), toInt(stipple2), toInt(color1),
             toInt(color2)})
      .doubles({x1, y1, x2, y2, lineWidth, shiftsPerSecond, beginTime, endTime})
      .pointers({nullptr})
      .send()
      .pointers[0]);
}

int removeGraphic(PlotID_t plotId, PlotGraphic_t graphic)
{
  // The reply slot comes before plotId here, so the answer is ints[1]; ints[2] holds the plot's
  // id.
  return graphics().ints({REMOVE_GRAPHIC, 1, plotId}).pointers({graphic}).send().ints[1];
}

}
