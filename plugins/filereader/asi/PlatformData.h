#pragma once

#include <memory>
#include "plugins/filereader/asi/PlatformParser.h"
#include "pluginapi/PIPlatformPoint.h"

namespace AsiInterface
{

class PlatformEntity;
class ScenarioProvider;

/**
 * One time-tagged point of a platform in the platform's frame: the time, a
 * position, then optionally an orientation (Euler angles, or a quaternion
 * when the platform uses them) and a velocity or a speed along the heading.
 * Angles are degrees when the scenario says so, else radians. The point is
 * kept only when the whole line reads.
 */
class PlatformData : public PlatformParser
{
public:
  explicit PlatformData(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;

  /// The platform's file id.
  uint64_t platformId() const { return platformId_; }
  /// The point read, in the frame the platform had at the line; unset values before a first stage has read one.
  /// Built with its frame at once, and inline: a point is made for every data line sent.
  DOVeri::PIPlatformPoint point() const
  {
    return DOVeri::PIPlatformPoint(time_, position_, orientation_, velocity_, DOVeri::PI_INVALID_POINT,
                                   frame_ ? *frame_ : DOVeri::PI_DEFAULT_REFFRAME);
  }

protected:
  uint64_t platformId_ = 0;
  /// The platform of the file id, found by the first stage; the scenario owns it for the whole read.
  PlatformEntity* platform_ = nullptr;
  /// The point's values, kept apart from a whole point so that the command stays small (commands of data lines
  /// travel between the reader's threads by the million).
  double time_ = DOVeri::PI_INVALID_DOUBLE;
  DOVeri::PIPoint position_;
  DOVeri::PIPoint orientation_;
  DOVeri::PIPoint velocity_;
  /// The platform's frame at the line (PlatformEntity::frame); null before a first stage has read a point.
  const DOVeri::PICoordReferenceFrame* frame_ = nullptr;

private:
  /// Reads the position of tokens 3 to 5 in the frame's system (angles in degrees or radians); true after a warning.
  bool readPosition_(const std::vector<std::string_view>& tokens, DOVeri::PICoordSystem_t system, bool degrees,
                     DOVeri::PIPoint& position);
  /// Reads yaw, pitch and roll from token 6 on (missing ones 0) in degrees or radians; true after a warning.
  bool readEuler_(const std::vector<std::string_view>& tokens, bool degrees, DOVeri::PIPoint& orientation);
  /// Reads the quaternion of tokens 6 to 9 with its scalar at position type, as yaw, pitch, roll; true after a warning.
  bool readQuaternion_(const std::vector<std::string_view>& tokens, int type, DOVeri::PIPoint& orientation);
  /// Reads a velocity of three tokens from first on; true after a warning.
  bool readVelocity_(const std::vector<std::string_view>& tokens, size_t first, DOVeri::PIPoint& velocity);
  /// Reads a speed and turns it into a velocity along yaw and pitch in the system's axes; true after a warning.
  bool readSpeed_(std::string_view token, DOVeri::PICoordSystem_t system, const DOVeri::PIPoint& orientation,
                  DOVeri::PIPoint& velocity);
};

}
