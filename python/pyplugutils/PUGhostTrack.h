#pragma once

#include <string>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIApplicationEvents.h"
#include "pluginapi/PIPlatformPoint.h"

namespace PUGhostTrack
{

/**
 * A combined track: a platform of the scenario, made by the ghost track under the caller's name,
 * that receives a copy of every new point of whichever platform it follows now. Switching the
 * followed platform, by id or by name, adds a category data entry "<track name> Ghost" to the
 * combined track that names the platform followed from then on. A name can be followed before any
 * platform has it: the ghost track starts following when a platform of that callsign is added.
 */
class PUGhostTrack
{
public:
  explicit PUGhostTrack(const std::string& trackName, DOVeri::UniqueID_t originalId = 0,
                        const std::string& iconName = std::string());
  virtual ~PUGhostTrack();

  PUGhostTrack(const PUGhostTrack&) = delete;
  PUGhostTrack& operator=(const PUGhostTrack&) = delete;

  /// Reacts to the host's application events: load and close file, and the removal or addition of
  /// the entity whose id the data points to (null data is ignored).
  void listenToEvents(int eventType, void* data);
  /// Follows the platform of that id, from its current point on.
  void ghost(DOVeri::UniqueID_t id);
  /// Follows the platform of that name, now or as soon as one is added.
  void ghost(const std::string& name);
  /// Follows nothing; the combined track stays.
  void stopGhosting();

  /// The combined track's id; 0 before it is made.
  DOVeri::UniqueID_t getID() const { return combinedId_; }
  /// The id of the platform followed now; 0 for none.
  DOVeri::UniqueID_t getCurrentGhostTrack() const { return followedId_; }
  /// The name followed or waited for; empty when following by id or nothing.
  std::string getCurrentGhostTrackName() const { return followedName_; }

private:
  static int preAuthCallbackStatic_(DOVeri::UniqueID_t id, DOVeri::PIPlatformPoint* point, void* userData);
  int preAuthCallback_(DOVeri::UniqueID_t id, DOVeri::PIPlatformPoint* point);

  void initializeCombinedTrack_(const DOVeri::PIPlatformPoint* point);
  void saveDataPoint_(const DOVeri::PIPlatformPoint& point);
  /// Adds the entry that names the platform followed from the clock's time on.
  void recordSwitch_(const std::string& followedName);
  /// Replaces the registered call-back by one for the followed id.
  void registerCallback_();
  void removeCallback_();

  void loadFileEvent_();
  void closeFileEvent_();
  void removeObjectEvent_(DOVeri::UniqueID_t id);
  void addPlatformEvent_(DOVeri::UniqueID_t id);

  DOVeri::UniqueID_t followedId_ = 0;
  std::string followedName_;
  DOVeri::UniqueID_t combinedId_ = 0;
  std::string trackName_;
  std::string iconName_;
  DOVeri::UniqueID_t originalId_;
  DOVeri::PICBRegistrationPtr_t callback_ = nullptr;
};

}
