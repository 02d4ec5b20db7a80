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

/// The node's state set, to be changed while the node is drawn: its own when that is drawn DYNAMIC
/// already (a draw thread draws it before the next frame is updated), else a DYNAMIC copy given to
/// the node in place of the one it had (a new one when it has none), as a draw thread may still be
/// drawing that one while the next frame is updated. A copy shares the state attributes and uniforms
/// of the one it replaces. Once changeable, a node's state set stays the same, so that whoever
/// changes it (a recolouring, a projector) keeps changing the one drawn.
osg::StateSet* changeableStateSet(osg::Node& node);

}
