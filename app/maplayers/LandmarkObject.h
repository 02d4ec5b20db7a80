#pragma once

#include <cstdint>
#include <osg/ref_ptr>
#include "app/maplayers/DrawnObjectManager.h"
#include "core/geodesy/CoordinateSystem.h"
#include "kelData/kelData.pb.h"

namespace kelVis { class EntityLabelNode; class Locator; class LocatorNode; class PlatformModelNode; }
namespace PIORVANE { struct PISim3dLandmark; }
namespace UTILS { class AbstractConsole; }

namespace Orvane::Plugin
{

/// A fixed 3-D model that a plug-in places in the scene (an icon, or a unit cube scaled to a volume),
/// with an optional label, shown inside its time window. Its look is a platform preference record.
class LandmarkObject : public DrawnObjectManager::PluginDrawable
{
public:
  /// The landmark the record describes; its preference errors go to the console (may be null).
  LandmarkObject(const PIORVANE::PISim3dLandmark& landmark, UTILS::AbstractConsole* console);
  ~LandmarkObject() override;

  /// Takes the record's position and look; what the record leaves unset keeps its earlier value.
  void update(const PIORVANE::PISim3dLandmark& landmark);
  /// Fills the record with the landmark's times, icon, label, scale and position.
  void get(PIORVANE::PISim3dLandmark& landmark) const;
  void setOverrideColor(bool use, uint32_t color);
  uint32_t overrideColor() const { return prefs_.commonprefs().overridecolor(); }
  bool useOverrideColor() const { return prefs_.commonprefs().useoverridecolor(); }
  /// Sets the preference field of the dotted path from the text; 0, or non-zero after a console error.
  int setPreference(const std::string& path, const std::string& value);
  /// The preference field of the dotted path as text; 0, or non-zero after a console error. Resolving the
  /// path creates the sub-records on its way, as setting does.
  int getPreference(const std::string& path, std::string* value);

  const kelData::PlatformPrefs& prefs() const { return prefs_; }
  kelVis::PlatformModelNode* model() const { return model_.get(); }
  kelVis::EntityLabelNode* label() const { return label_.get(); }
  kelVis::Locator* locator() const { return locator_.get(); }

  void updateTime(double time) override;
  osg::Node* node() const override;
  int type() const override { return LANDMARK; }

private:
  /// Writes into the preferences what the record sets.
  static void getPrefsFromLandmark_(const PIORVANE::PISim3dLandmark& landmark, kelData::PlatformPrefs& prefs);
  /// Stands the locator at the record's position and orientation from its begin time.
  void locate_(const PIORVANE::PISim3dLandmark& landmark);
  /// Gives model and label the preferences.
  void applyPrefs_();
  void setTimes_(double beginTime, double endTime);
  /// The field of the path that plug-ins may use, and the record holding it; null after reporting why not,
  /// the message beginning with the operation's name.
  const google::protobuf::FieldDescriptor* supportedField_(const std::string& operation, const std::string& path,
    google::protobuf::Message** owner);

  UTILS::AbstractConsole* console_;

  osg::ref_ptr<kelVis::Locator> locator_;
  osg::ref_ptr<kelVis::LocatorNode> node_;
  osg::ref_ptr<kelVis::PlatformModelNode> model_;
  osg::ref_ptr<kelVis::EntityLabelNode> label_;
  std::string iconName_;
  kelCore::CoordinateSystem coordSystem_;
  kelData::PlatformPrefs prefs_;
  double beginTime_ = 0.0;
  double endTime_ = 0.0;
};

}
