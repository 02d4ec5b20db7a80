#pragma once

#include <cstdint>
#include "pluginapi/PIColor.h"
#include "pluginapi/PILintraPlots.h"
#include "utils/units/Units.h"

/**
 * Graphics drawn on the plotting program's plots: an ellipse or circle in
 * plot units, a circle on the earth (centre in radians, radius in metres),
 * and an animated line drawn with two complementary stipple patterns in two
 * colours that shift at a rate. Each is shown from beginTime to endTime.
 * Every call is a request of code 512; a graphic is named by the handle its
 * creation returned, which travels by value.
 */
namespace PILintra
{

/// Handle of one graphic, issued by the plotting program.
typedef struct PlotGraphic__* PlotGraphic_t;
/// The handle a failed creation returns.
inline constexpr PlotGraphic_t BAD_GRAPHIC = nullptr;

/// Draws an ellipse on the plot, x values in unitsX and y values in unitsY; BAD_GRAPHIC when unanswered.
PlotGraphic_t createCircle(PlotID_t plotId, double centerX, double centerY, double radiusX, double radiusY,
                           UTILS::UnitType_t unitsX, UTILS::UnitType_t unitsY,
                           PIColor_t color = PIRGBA(0, 0xFF, 0x10, 0xFF), double lineWidth = 1.0,
                           double beginTime = 0.0, double endTime = -1.0, bool filled = false);
/// Draws a circle on the earth; BAD_GRAPHIC when unanswered.
PlotGraphic_t createGeoCircle(PlotID_t plotId, double latRadians, double lonRadians, double radiusMeters,
                              PIColor_t color = PIRGBA(0, 0xFF, 0x10, 0xFF), double lineWidth = 1.0,
                              double beginTime = 0.0, double endTime = -1.0, bool filled = false);
/// Draws an animated line from (x1, y1) to (x2, y2); BAD_GRAPHIC when unanswered.
PlotGraphic_t createAnimatedLine(PlotID_t plotId, double x1, double y1, double x2, double y2,
                                 UTILS::UnitType_t unitsX, UTILS::UnitType_t unitsY, uint32_t stipple1 = 0xFF00,
                                 uint32_t stipple2 = 0x00FF, PIColor_t color1 = PIRGBA(0xFF, 0x73, 0, 0xFF),
                                 PIColor_t color2 = PIRGBA(0, 0x47, 0xFF, 0xFF), double lineWidth = 1.0,
                                 double shiftsPerSecond = 0.0, double beginTime = 0.0, double endTime = -1.0);
/// Removes the graphic from the plot; the host's answer, 1 when unanswered.
int removeGraphic(PlotID_t plotId, PlotGraphic_t graphic);

}
