#pragma once

#include <string>
#include <osg/Group>
#include <osg/ref_ptr>
#include <osgText/Text>
#include "kelData/kelData.pb.h"

namespace kelVis {

/// The text beside an entity: drawn facing the screen at the label preferences' font, point size
/// (in pixels), colour, outline, alignment and pixel offset from the entity's position. It holds the
/// text and its style in its text node; the scenario's platform batch draws it with every other
/// label. Hidden while the label preferences' draw is off or the text is empty.
class EntityLabelNode : public osg::Group
{
public:
  EntityLabelNode();

  /// Shows `text` as the common preferences' label preferences say; the style and priority are taken again when
  /// `prefsChanged` (or on the first call), the text when it differs.
  void update(const kelData::CommonPrefs& prefs, const std::string& text, bool prefsChanged);
  /// The text shown.
  const std::string& text() const { return text_; }
  /// Whether the label is drawn.
  bool isShown() const { return getNodeMask() != 0; }
  osgText::Text* getTextNode() const { return label_.get(); }
  /// The label priority of the preferences last taken (see the overlap test of ScreenBatchGeometry).
  double priority() const { return priority_; }
  /// Changes whenever the text, its style or its priority changes; no two changes of any labels share one.
  unsigned long revision() const { return revision_; }
  /// Asks for the memory that isShown(), priority(), revision() and getTextNode() read ahead of
  /// their use, changing nothing.
  void prefetchLook() const;

protected:
  ~EntityLabelNode() override;

private:
  // What the platform batch reads at every update lies first, next to the node mask.
  unsigned long revision_ = 0;
  double priority_ = 0.0;
  osg::ref_ptr<osgText::Text> label_;
  bool styled_ = false;
  std::string text_;
};

}
