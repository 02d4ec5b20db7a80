#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIPlatformPoint.h"

namespace QtSep
{

/**
 * What the editor's merges share: the empty platform that receives merged data, a platform's call sign,
 * the track colour that marks back-filled stretches, the record of which platform supplies a merged
 * platform's data, the replacement of a platform's points and two list helpers. No state.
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
  /// Erases the first element equal to the id: 0 removed, 1 not found. Entities are not touched.
  static int DeletePlatform(DOVeri::UniqueID_t id, std::vector<DOVeri::UniqueID_t>* list);
  /// DeletePlatform for every id: 0 when at least one was removed, else 1.
  static int DeletePlatforms(const std::vector<DOVeri::UniqueID_t>& ids, std::vector<DOVeri::UniqueID_t>* list);
};

}
