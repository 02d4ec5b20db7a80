#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIPlatformPoint.h"

/**
 * Gathers what the host stores for one time-varying channel of one entity over the window
 * [start, end], in the form an export writes: what the scene holds at the window's start carried in
 * as its first entry (the value in force there, or for the motion channels the point interpolated or
 * held there), the samples inside the window, and, for the motion channels that interpolate, the
 * point interpolated at the window's end. So an export of the window, read back, draws at every time
 * of the window what the host draws there. Every value is asked of the host through the client calls
 * at each call; nothing is kept between calls.
 *
 * Every operation returns 0 for success (having nothing to report included) and 1 for failure. The
 * operations that empty their output first leave it empty on failure; the others append, and leave
 * it as it was on failure. A time of -1 marks a sample that holds from before all others.
 */
class PUGetDataPoints
{
public:
  PUGetDataPoints() = default;
  virtual ~PUGetDataPoints() = default;

  /// Times closer than this are one time: a stored point of the window that close to its edge is the point there,
  /// dated at the edge in place of a point carried in or interpolated there a hair beside it (a window's edge passes
  /// through a time field's rounding, and a live scenario's points go on after its end).
  static constexpr double SAME_TIME = 1e-6;

  /// The platform's points in the window, in the frame given. Where no point lies at start (within SAME_TIME), the one in
  /// force there comes first, dated at start: interpolated between the points around start when the
  /// platform interpolates, else the point before start, and after the last point that point. With
  /// interpolation a point interpolated at end is added, and where a leg cut at start or at end is a piece of
  /// the scene's cubic that holds the moment its acceleration is least, the point interpolated there, and where
  /// the host's rule would not take the cubic for a piece of it cut close around the stop of a reversal, the point
  /// interpolated where the motion turns back, so that a read-back draws the same cubic. A velocity the host worked
  /// out from the positions is left out, and with it an orientation it worked out, at a point the cut added where it
  /// lies between two stored points that have them worked out, so that a read-back works them out again (not where all
  /// points share one time).
  /// A static platform's single point whatever the window. Empties the output first.
  static int platform(DOVeri::UniqueID_t id, double start, double end, std::vector<DOVeri::PIPlatformPoint>& points,
                      DOVeri::PICoordReferenceFrame frame);
  /// The beam's points in the window, the point in force at start carried in as for a platform. Empties
  /// the output first.
  static int beam(DOVeri::UniqueID_t id, double start, double end, std::vector<DOVeri::PIBeamPoint>& points);
  /// As beam, for a gate.
  static int gate(DOVeri::UniqueID_t id, double start, double end, std::vector<DOVeri::PIGatePoint>& points);
  /// The projector's fields of view in the window. Where none lies at start, the one in force there comes
  /// first, dated at start: interpolated when the projector interpolates, else the one before start, and
  /// after the last that one. A point dated -1 counts as the first; one that does not interpolate keeps
  /// it, dated -1, while it is in force at start. With interpolation a point interpolated at end is added.
  /// Empties the output first.
  static int projector(DOVeri::UniqueID_t id, double start, double end, std::vector<DOVeri::PIProjectorPoint>& points);
  /// The laser's orientations in the window with interpolated edge points, azimuth and roll along the
  /// shorter arc, half a turn round the way the host's store goes (azimuth as a heading, roll as a signed
  /// angle); after the last point, that point dated at start. A fixed orientation (dated -1) counts
  /// as the first point. Empties the output first.
  static int laser(DOVeri::UniqueID_t id, double start, double end, std::vector<DOVeri::PILaserPoint>& points);

  /// The laser's position offsets, the one in force at start carried in at -1. Appends.
  static int laserOffset(DOVeri::UniqueID_t id, double start, double end, std::vector<DOVeri::PILaserOffset>& offsets);
  /// The line-of-bearing group's draw styles, the one in force carried in at start. Appends.
  static int lobDrawStyle(DOVeri::UniqueID_t id, double start, double end, std::vector<DOVeri::PILobDrawStyle>& styles);
  /// The laser's maximum ranges, the one in force carried in at -1. Appends.
  static int laserMaxRange(DOVeri::UniqueID_t id, double start, double end,
                           std::vector<std::pair<double, double>>& ranges);
  /// The laser's line widths, the one in force carried in at -1. Appends.
  static int laserWidth(DOVeri::UniqueID_t id, double start, double end, std::vector<std::pair<double, int>>& widths);
  /// The entity's colours, the one in force carried in at start (at -1 for a laser). Appends; never fails.
  static int colors(DOVeri::PIScenarioObjectType_t kind, DOVeri::UniqueID_t id, double start, double end,
                    std::vector<std::pair<double, PIColor_t>>& colors);
  /// The entity's on/off states, carried in as the colours are. Appends; never fails.
  static int states(DOVeri::PIScenarioObjectType_t kind, DOVeri::UniqueID_t id, double start, double end,
                    std::vector<std::pair<double, bool>>& states);
  /// The beam's targets, the one in force carried in at start. Appends; never fails.
  static int targets(DOVeri::UniqueID_t id, double start, double end,
                     std::vector<std::pair<double, DOVeri::UniqueID_t>>& targets);

  /// The line-of-bearing group's lines in the window, those before start that the host still draws at start (within
  /// the group's draw seconds and draw count, each line an update of its own) carried in at start, before the lines
  /// at start and in the order the host holds them, which has the host draw them newest first. Empties the output
  /// first.
  static int lob(DOVeri::UniqueID_t id, double start, double end, std::vector<DOVeri::PILobPoint>& points);

  /// Walks the rows of the owner's table in the window, until the functor stops the walk: first, where a row
  /// before start set a cell, one row dated at start with each column's value in force there (its newest cell
  /// up to start, those of a row at start included), then every row after start up to end. A custom rendering
  /// not drawn at start (its rows are drawn for a while after their time, and that has run out) has the values
  /// in force at start taken into its first row of the window instead, where it is drawn again.
  static int dataTableRows(DOVeri::UniqueID_t owner, DataTableId_t table, double start, double end,
                           PerDataTableRowFunctor& functor);

  /// The entity's category data: samples at -1, then those at start, then the value in force at start of
  /// every other category dated at start in category order, then the samples after start up to end.
  /// Appends; 1 when the host reports no category data for the entity.
  static int categoryData(DOVeri::UniqueID_t id, double start, double end,
                          std::vector<DOVeri::PICategoryDataPoint>& points);
  /// The entity's generic data ordered as the category data: each tag's newest value before start carried in
  /// with its remaining life while it is still alive at start; a tag whose newest value has expired by start
  /// carries nothing in. Appends.
  static int genericData(DOVeri::UniqueID_t id, double start, double end,
                         std::vector<DOVeri::PIGenericDataPoint>& points);

  /// Whether the first sample's time is less than the second's.
  static bool compareAsTimeCategory(const DOVeri::PICategoryDataPoint& first, const DOVeri::PICategoryDataPoint& second);
  static bool compareAsTimeGeneric(const DOVeri::PIGenericDataPoint& first, const DOVeri::PIGenericDataPoint& second);
};
