#pragma once

#include <string>
#include <vector>
#include <osg/Referenced>
#include <osgEarth/Viewpoint>

namespace kelVis {

/// The name of the host action that saves where the focused view looks as a new eye position.
inline constexpr const char* SAVE_INSTANT_EYE_POSITION_TITLE = "Save Instant Eye Position";

/// A saved camera position: a name, the viewpoint, and the names of the entities the camera was
/// tethered to and watched (empty when none).
class EyePosition : public osg::Referenced
{
public:
  explicit EyePosition(const std::string& name = std::string()) : name_(name) {}

  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  const osgEarth::Viewpoint& viewpoint() const { return viewpoint_; }
  void setViewpoint(const osgEarth::Viewpoint& viewpoint) { viewpoint_ = viewpoint; }
  const std::vector<std::string>& tetherNames() const { return tetherNames_; }
  void setTetherNames(const std::vector<std::string>& names) { tetherNames_ = names; }
  const std::string& watchName() const { return watchName_; }
  void setWatchName(const std::string& name) { watchName_ = name; }

protected:
  ~EyePosition() override = default;

private:
  std::string name_;
  osgEarth::Viewpoint viewpoint_;
  std::vector<std::string> tetherNames_;
  std::string watchName_;
};

}
