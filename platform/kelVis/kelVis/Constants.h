#pragma once

#include <osg/Node>

namespace kelVis {

/// Node masks of the parts of the scene, as bits, so that traversals (drawing, picking) can take or
/// leave each part. The entity kinds carry the bits of their kelData::ObjectType.
enum DisplayMask : osg::Node::NodeMask
{
  DISPLAY_MASK_NONE = 0,
  DISPLAY_MASK_PLATFORM = 1 << 0,
  DISPLAY_MASK_BEAM = 1 << 1,
  DISPLAY_MASK_GATE = 1 << 2,
  DISPLAY_MASK_LASER = 1 << 3,
  DISPLAY_MASK_PROJECTOR = 1 << 4,
  DISPLAY_MASK_LOB_GROUP = 1 << 5,
  DISPLAY_MASK_CUSTOM_RENDERING = 1 << 6,
  DISPLAY_MASK_TRACK_HISTORY = 1 << 7,
  DISPLAY_MASK_LABEL = 1 << 8,
  DISPLAY_MASK_PLATFORM_MODEL = 1 << 9,
  DISPLAY_MASK_GOG = 1 << 11
};

/// The character height in pixels of the scene graph's text for a font point size of the preferences.
float osgFontSize(float orvaneFontSize);
/// The font point size of the preferences for a character height in pixels.
float orvaneFontSize(float osgFontSize);
/// The backdrop offset (a fraction of the character size) of a text outline setting
/// (kelData::TextOutline: 0 none, 1 thin, 2 thick).
float outlineThickness(int textOutline);

}
