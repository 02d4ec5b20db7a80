#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIPlatformPoint.h"
#include "plugins/scenarioeditor/scenariotools/DropOut.h"

namespace QtSep
{

/**
 * What the editor's merges share: the empty platform that receives merged data, a platform's call sign,
 * the track colour that marks back-filled stretches, the record of which platform supplies a merged
 * platform's data, the replacement of a platform's points and two list helpers; and the points every merge
 * copies of a platform, the detection of a track's drop-outs with their back-fill from platforms of lower
 * priority. No state.
 */
class CommonMerge
{
public:
  /// Appended to the first platform's call sign to name a merged platform.
  static const std::string MergeSuffix;
  /// The category whose values name the data sources of a platform.
  static const std::string SourceCategoryName;
  /// The category that says which platform supplies a merged platform's data from a time on.
  static const std::string MergeSourceCategoryName;
  /// The generic-data key of the track colour.
  static const std::string TrackColorTag;
  /// The track colour of a platform without a colour entry in effect (0xAABBGGRR).
  static constexpr uint32_t DefaultTrackColor = 0x00FF00FF;
  /// The distance of a drop-out's ends from the points that bound it, seconds.
  static constexpr double DropOutMargin = 5e-7;
  /// Appended to a platform's call sign to name its fill track.
  static const std::string FillTrackSuffix;

  /// A platform with the source's icon and original id under the call sign, without data; 0 when none was made.
  static DOVeri::UniqueID_t CreateEmptyPlatform(DOVeri::UniqueID_t source, const std::string& callSign);
  /**
   * Replaces the platform's points by the list, and with the clock flag reconfigures the clock's span and
   * re-reads the scene at the current time unless the clock plays. 0 done, 1 the flush was refused, 2 the
   * points were refused: the platform's earlier points are then put back and a warning names it.
   */
  static int ReplaceDataPoints(DOVeri::UniqueID_t platform, const std::vector<DOVeri::PIPlatformPoint>& points,
    bool updateClock);
  /// The platform's call sign; "N/A" when its header cannot be read.
  static std::string GetPlatformCallSign(DOVeri::UniqueID_t platform);
  /// Writes the call sign when the header can be read and holds another one.
  static void SetPlatformCallSign(DOVeri::UniqueID_t platform, const std::string& callSign);
  /// Stamps the track colour from the time on, as never-expiring generic data.
  static void SetColor(DOVeri::UniqueID_t platform, double time, uint32_t color);
  /// The track colour in effect at the time; DefaultTrackColor without one.
  static uint32_t GetColorFromGeneric(DOVeri::UniqueID_t platform, double time);
  /// Records on the merged platform that the source supplies its data from the time on.
  static void MergePlatformSourceCategoryData(DOVeri::UniqueID_t merged, DOVeri::UniqueID_t source, double time);
  /**
   * The platform's points in [start, end] to write into the destination's track (0: a platform yet to be made): what
   * the host worked out from the platform's positions it works out again among the destination's. But no leg of the
   * platform arrives at the first of them. Where the destination holds no point before them, no leg arrives there at
   * all: the points of the first time keep the velocity and heading the platform's scene draws there wherever the
   * host would not work them out again from the leg after them (it works out nothing from a next point that gives
   * its own values, nor at a lone point). Where the destination's leg arrives there instead, and the platform stands
   * or rests on from there (kelCore::Standing), or another of its points follows at that time (as a live log writes
   * the fix where a platform first moves from rest), the heading the platform's scene draws there stays with the
   * point. (Where it drives off, the host gives the point the heading of the destination's leg arriving there; a
   * point after it at its time would leave it north and level.) The host works that heading out instead where the
   * destination holds the platform's point before, the platform's own leg arriving there, and where the destination
   * has stood or rested since its first point, whose heading the host works out, and the platform's point stands or
   * rests at its place: the host heads the whole stand with the first move.
   */
  static std::vector<DOVeri::PIPlatformPoint> PointsToCopy(DOVeri::UniqueID_t platform, double start, double end,
    DOVeri::UniqueID_t destination);
  /**
   * Appends the drop-outs of the platform's track in [start, end]: stretches longer than the gap without a
   * point (an interior one over which the platform did not move is left out with a warning). True when the
   * platform has a point in the window.
   */
  static bool GenerateDropOuts(DOVeri::UniqueID_t platform, double start, double end, double gap,
    std::vector<DropOut>* dropOuts);
  /**
   * Creates the fill track of the source: a platform of the source's call sign with "_ScenarioEditor_Temp",
   * holding copies of its points in [start, end] (with a copy of the last one at end when extending) and the
   * colour at its first and last point. False, the id untouched, without points; false with id 0 when the
   * track could not be made.
   */
  static bool FillTrack(DOVeri::UniqueID_t* fillTrack, DOVeri::UniqueID_t source, double start, double end,
    uint32_t color, bool extend);

  /// Copies the source's points in the window into the destination; true when there were any.
  static bool BackFillPartial(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double start, double end,
    bool markColors, uint32_t color);
  /// BackFillPartial over every stretch of the window between the destination's own points.
  static void BackFillSegment(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double start, double end,
    bool markColors, uint32_t color);
  /// Fills the destination's drop-outs over the clock span from each source in turn; the drop-outs met.
  static int BackFillTrack(DOVeri::UniqueID_t destination, const std::vector<DOVeri::UniqueID_t>& platforms,
    double gap, bool markColors, const std::vector<uint32_t>& colors);
  /// BackFillPartial that records each copied run (points no more than the gap apart).
  static bool CalculateBackFillPartial(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double start,
    double end, double gap, std::vector<DropOut>* results, bool markColors, uint32_t color);
  /// CalculateBackFillPartial over every stretch of the window between the destination's own points.
  static void CalculateBackFillSegment(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double start,
    double end, double gap, std::vector<DropOut>* results, bool markColors, uint32_t color);
  /**
   * Fills the fill track's drop-outs in the slice from the platforms after the first, in priority order, and
   * appends the runs copied and the drop-outs no source could touch, by start time, runs of one source that
   * follow one another folded together.
   */
  static void CalculateBackFillTrack(DOVeri::UniqueID_t fillTrack, const std::vector<DOVeri::UniqueID_t>& platforms,
    double start, double end, double gap, std::vector<DropOut>* output, bool markColors,
    const std::vector<uint32_t>& colors);
  /// Appends the sorted records, each folded with the following ones of its source whose points follow its
  /// own in the fill track with no other point between.
  static void MergeContiguousDropOuts(DOVeri::UniqueID_t fillTrack, const std::vector<DropOut>& records,
    std::vector<DropOut>* output, double start, double end);

  /// Erases the first element equal to the id: 0 removed, 1 not found. Entities are not touched.
  static int DeletePlatform(DOVeri::UniqueID_t id, std::vector<DOVeri::UniqueID_t>* list);
  /// DeletePlatform for every id: 0 when at least one was removed, else 1.
  static int DeletePlatforms(const std::vector<DOVeri::UniqueID_t>& ids, std::vector<DOVeri::UniqueID_t>* list);
};

}
