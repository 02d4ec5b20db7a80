#pragma once

#include <osg/Vec4f>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "kelVis/OverrideColor.h"

namespace osg { class StateSet; }

namespace kelVis {

class EntityNode;

/// Highlights the picked entity of a scene: the highlighted entity's drawing is multiplied by the
/// highlight colour (a pale yellow unless changed), while highlighting is enabled. It is installed on
/// the state set of the scene part whose entities it highlights (the scenario manager's); an entity
/// that goes away leaves nothing highlighted.
class PickerHighlightShader
{
public:
  /// Highlights the entities drawn under the state set (the scenario manager's).
  explicit PickerHighlightShader(osg::StateSet* stateSet);
  ~PickerHighlightShader();
  PickerHighlightShader(const PickerHighlightShader&) = delete;
  PickerHighlightShader& operator=(const PickerHighlightShader&) = delete;

  /// Makes the highlight available, enabled or not at first.
  void installShaderProgram(bool defaultEnabled);
  /// Whether the highlight is installed.
  bool isInstalled() const { return installed_; }

  /// Switches highlighting on or off.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setColor(const osg::Vec4f& color);
  const osg::Vec4f& color() const { return color_; }

  /// Highlights the entity (null: none), recolouring its state set made changeable (see
  /// changeableStateSet).
  void setHighlighted(EntityNode* entity);
  /// The highlighted entity; null when none or when it went away.
  EntityNode* highlighted() const;

private:
  void apply_();

  osg::observer_ptr<EntityNode> entity_;
  osg::ref_ptr<OverrideColor> override_;
  osg::Vec4f color_ = osg::Vec4f(1.0f, 1.0f, 0.6f, 1.0f);
  bool installed_ = false;
  bool enabled_ = false;
};

}
