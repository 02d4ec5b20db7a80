/*
 * Draws one landmark as a model and a label under a single locator node, with its whole look kept
 * in one preference record, prefs_. A plug-in's record is translated into prefs_ and the locator,
 * and applyPrefs_() then passes the look on to both nodes. Single preferences reach the same
 * record through a dotted path, which is resolved in the protobuf message and checked against a
 * fixed list. The time window is held apart from the look and acts through the node mask, so new
 * times show only once updateTime() runs.
 */
#include "app/maplayers/LandmarkObject.h"

#include <cfloat>
#include <set>
#include "utils/system/ConsoleLine.h"
#include "app/maplayers/PreferenceFieldText.h"
#include "core/geodesy/Coordinate.h"
#include "kelVis/EntityLabelNode.h"
#include "kelVis/LocatorNode.h"
#include "kelVis/PlatformModelNode.h"
#include "pluginapi/PIORVANEShapes.h"
#include "pluginserver/dataapi/PluginUtils.h"
#include "utils/records/ProtobufUtils.h"

namespace Orvane::Plugin
{

namespace
{
/// The mask of a landmark that is shown.
constexpr unsigned int LANDMARK_MASK = 0x200;
/// The model of a landmark that names none.
constexpr char UNIT_CUBE[] = "unit_cube";

/// The preference fields that plug-ins may get and set.
const std::set<std::string>& supportedFields()
{
  // Paths are matched whole: "scaleXYZ.x" is accepted while "scaleXYZ" alone is refused. One list
  // serves both getting and setting, so an entry added here opens the field to both.
  static const std::set<std::string> fields{"scale", "dynamicScale", "dynamicScaleOffset", "dynamicScaleScalar",
    "icon", "iconAlignment", "platPositionOffset.x", "platPositionOffset.y", "platPositionOffset.z",
    "orientationOffset.yaw", "orientationOffset.pitch", "orientationOffset.roll", "scaleXYZ.x", "scaleXYZ.y",
    "scaleXYZ.z", "noDepthIcons", "rotateIcons", "usePolygonStipple", "polygonStipple", "useCullFace", "cullFace",
    "polygonModeFace", "polygonMode", "drawMode", "lighted", "alphaVolume", "animateDofNodes", "brightness"};
  return fields;
}
}

// node_ is built from locator_, which therefore has to stay declared before it in the class.
LandmarkObject::LandmarkObject(const PIORVANE::PISim3dLandmark& landmark, UTILS::AbstractConsole* console)
  : console_(console),
    locator_(new kelVis::Locator),
    node_(new kelVis::LocatorNode(locator_.get())),
    model_(new kelVis::PlatformModelNode),
    label_(new kelVis::EntityLabelNode),
    iconName_(landmark.iconName),
    coordSystem_(PIServer::PluginUtils::convert(landmark.referenceFrame.coordSystem))
{
  node_->addChild(model_.get());
  node_->addChild(label_.get());
  locate_(landmark);
  getPrefsFromLandmark_(landmark, prefs_);
  applyPrefs_();
  setTimes_(landmark.beginTime, landmark.endTime);
}

LandmarkObject::~LandmarkObject() = default;

// The steps are those of the constructor, but over a prefs_ that is already filled: a record with
// an empty label and a zero scale leaves the look as earlier calls, setPreference() among them,
// made it.
void LandmarkObject::update(const PIORVANE::PISim3dLandmark& landmark)
{
  getPrefsFromLandmark_(landmark, prefs_);
  locate_(landmark);
  applyPrefs_();
  setTimes_(landmark.beginTime, landmark.endTime);
}

void LandmarkObject::get(PIORVANE::PISim3dLandmark& landmark) const
{
  landmark.beginTime = beginTime_;
  landmark.endTime = endTime_;
  landmark.iconName = iconName_;
  const kelData::CommonPrefs& common = prefs_.commonprefs();
  landmark.labelString = common.name();
  const kelData::LabelPrefs& label = common.labelprefs();
  landmark.textSettings.color = label.color();
  landmark.textSettings.fontName = PIServer::PluginUtils::getPluginFontString(
    label.overlayfontname(), static_cast<int>(label.overlayfontpointsize()));
  landmark.textSettings.xOffset = label.offsetx();
  landmark.textSettings.yOffset = label.offsety();
  landmark.scaleVolume = DOVeri::PIPoint(prefs_.scalexyz().x(), prefs_.scalexyz().y(), prefs_.scalexyz().z());
  landmark.alphaVolume = prefs_.alphavolume();
  landmark.referenceFrame.coordSystem = PIServer::PluginUtils::convertKelCore(coordSystem_);
  kelCore::Coordinate where;
  // The position is asked for in the landmark's own coordinate system. If the locator cannot
  // supply it, the caller's position and orientation stay as they were.
  if (locator_->getCoordinate(&where, coordSystem_))
  {
    landmark.position = DOVeri::PIPoint(where.position().x(), where.position().y(), where.position().z());
    landmark.orientation = DOVeri::PIPoint(where.orientation().x(), where.orientation().y(), where.orientation().z());
  }
}

void LandmarkObject::setOverrideColor(bool use, uint32_t color)
{
  kelData::CommonPrefs* common = prefs_.mutable_commonprefs();
  common->set_useoverridecolor(use);
  common->set_overridecolor(color);
  model_->setPrefs(prefs_);
}

int LandmarkObject::setPreference(const std::string& path, const std::string& value)
{
  google::protobuf::Message* owner = nullptr;
  // For "scaleXYZ.x" the owner is the scale record inside prefs_, so writing through it changes
  // prefs_ itself.
  const google::protobuf::FieldDescriptor* field = supportedField_("setLandmarkPreference", path, &owner);
  if (!field)
    return 1;
  std::string error;
  const int result = setFieldFromString(*owner, *field, value, error);
  if (result != 0)
  {
    UTILS::writeErrorLine(console_, "setLandmarkPreference: " + error);
    return result;
  }
  // None of the accepted paths leads into the common preferences, which feed the label, so only
  // the model needs the record again.
  model_->setPrefs(prefs_);
  return 0;
}

int LandmarkObject::getPreference(const std::string& path, std::string* value)
{
  if (!value)
  {
    UTILS::writeErrorLine(console_, "getLandmarkPreference: must pass in a valid pointer for value");
    return 1;
  }
  // Cleared before the path is looked up, so that a refused path leaves an empty text and not the
  // caller's old one.
  value->clear();
  google::protobuf::Message* owner = nullptr;
  const google::protobuf::FieldDescriptor* field = supportedField_("getLandmarkPreference", path, &owner);
  if (!field)
    return 1;
  std::string error;
  const int result = getFieldAsString(*owner, *field, value, error);
  if (result != 0)
    UTILS::writeErrorLine(console_, "getLandmarkPreference: " + error);
  return result;
}

const google::protobuf::FieldDescriptor* LandmarkObject::supportedField_(const std::string& operation,
  const std::string& path, google::protobuf::Message** owner)
{
  const google::protobuf::FieldDescriptor* field = UTILS::protobuf::getOrCreateField(prefs_, path, owner);
  if (!field)
  {
    UTILS::writeErrorLine(console_, operation + ": unknown field " + path);
    return nullptr;
  }
  // Asked only after the path has been resolved, so that a misspelt path is reported as unknown
  // and an existing one outside the list as unsupported.
  if (supportedFields().count(path) == 0)
  {
    UTILS::writeErrorLine(console_, operation + ": unsupported field " + path);
    return nullptr;
  }
  return field;
}

void LandmarkObject::updateTime(double time)
{
  // A zero mask hides model and label together, as both are children of this node.
  node_->setNodeMask(inWindow(time, beginTime_, endTime_) ? LANDMARK_MASK : 0u);
}

osg::Node* LandmarkObject::node() const
{
  return node_.get();
}

// Label and scale are taken separately: an empty label text skips the first block, and a zero
// scale component ends the method before the second. When both are missing nothing is written, the
// draw flag included.
void LandmarkObject::getPrefsFromLandmark_(const PIORVANE::PISim3dLandmark& landmark, kelData::PlatformPrefs& prefs)
{
  if (!landmark.labelString.empty())
  {
    kelData::CommonPrefs* common = prefs.mutable_commonprefs();
    common->set_name(landmark.labelString);
    kelData::LabelPrefs* label = common->mutable_labelprefs();
    label->set_draw(true);
    label->set_color(landmark.textSettings.color);
    std::string fontName;
    int fontSize = 0;
    PIServer::PluginUtils::getFontNameAndSize(landmark.textSettings.fontName, fontName, fontSize);
    label->set_overlayfontname(fontName);
    label->set_overlayfontpointsize(static_cast<uint32_t>(fontSize));
    label->set_offsetx(static_cast<int32_t>(landmark.textSettings.xOffset));
    label->set_offsety(static_cast<int32_t>(landmark.textSettings.yOffset));
    common->set_draw(true);
    prefs.set_icon(landmark.iconName);
  }
  const DOVeri::PIPoint& scale = landmark.scaleVolume;
  // One zero is enough: (0, 5, 5) ends here and keeps the earlier scale and alpha.
  if (scale.x == 0.0 || scale.y == 0.0 || scale.z == 0.0)
    return;
  prefs.set_icon(landmark.iconName.empty() ? std::string(UNIT_CUBE) : landmark.iconName);
  // The comparison is exact. (1, 1, 1) turns dynamic scaling on, and the explicit scale is cleared
  // because one from an earlier update would otherwise remain. (2, 1, 1) turns dynamic scaling off
  // and stores 2, 1 and 1.
  if (scale.x == 1.0 && scale.y == 1.0 && scale.z == 1.0)
  {
    prefs.set_dynamicscale(true);
    prefs.clear_scalexyz();
  }
  else
  {
    prefs.set_dynamicscale(false);
    kelData::Scale* xyz = prefs.mutable_scalexyz();
    xyz->set_x(scale.x);
    xyz->set_y(scale.y);
    xyz->set_z(scale.z);
  }
  prefs.set_alphavolume(landmark.alphaVolume);
  prefs.mutable_commonprefs()->set_draw(true);
}

void LandmarkObject::locate_(const PIORVANE::PISim3dLandmark& landmark)
{
  const kelCore::Coordinate where(PIServer::PluginUtils::convert(landmark.referenceFrame.coordSystem),
    kelCore::Vec3(landmark.position.x, landmark.position.y, landmark.position.z),
    kelCore::Vec3(landmark.orientation.x, landmark.orientation.y, landmark.orientation.z), 0.0);
  locator_->setCoordinate(where, landmark.beginTime, DBL_MAX, true);
}

void LandmarkObject::applyPrefs_()
{
  // Both nodes read from prefs_, the label its text as well, so the record has to be complete
  // before this is called.
  model_->setPrefs(prefs_);
  label_->update(prefs_.commonprefs(), prefs_.commonprefs().name(), false);
}

void LandmarkObject::setTimes_(double beginTime, double endTime)
{
  beginTime_ = beginTime;
  // get() reports this kept end time rather than the record's own value, and updateTime() tests
  // against it.
  endTime_ = keptEndTime(endTime);
}

}
