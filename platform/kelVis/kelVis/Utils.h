#pragma once

#include <osg/StateAttribute>

namespace osg { class Node; class StateSet; class Texture; }

namespace kelVis {

/// Switches the fixed-function lighting of the state set on or off (an osg::StateAttribute value such
/// as OFF, ON, or either with PROTECTED or OVERRIDE), described for the virtual programs of the map
/// library; null is ignored.
void setLighting(osg::StateSet* stateSet, osg::StateAttribute::GLModeValue value);

/// Makes a texture of one- or two-channel (luminance, alpha) pixels draw the same under a core
/// profile, where those pixel formats are gone: its image is swizzled from the red and green channels.
void fixTextureForGlCoreProfile(osg::Texture* texture);

/// Gives the node a copy of its state set (a new one when it has none) and returns it, to be changed
/// in place of the one it had: a draw thread may still be drawing that one while the next frame is
/// updated. The copy shares the state attributes and uniforms of the one it replaces.
osg::StateSet* replaceStateSet(osg::Node& node);

}
