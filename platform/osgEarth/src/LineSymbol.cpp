/*
 * Turns a line symbol's width and stipple into OpenGL state on a state set, which must not be
 * null.
 */
#include <osgEarth/LineSymbol>

#include <osg/LineStipple>
#include <osg/LineWidth>
#include <osg/StateSet>

namespace osgEarth {

void LineSymbol::applyTo(osg::StateSet* state) const
{
  state->setAttributeAndModes(new osg::LineWidth(strokeWidth_));
  if (strokeStipplePattern_ == 0xFFFF)
  {
    // All 16 bits set is a solid line. Stippling left by an earlier symbol must be cleared, as the
    // state set may be reused.
    state->removeAttribute(osg::StateAttribute::LINESTIPPLE);
    state->removeMode(GL_LINE_STIPPLE);
  }
  else
    state->setAttributeAndModes(new osg::LineStipple(static_cast<GLint>(strokeStippleFactor_), strokeStipplePattern_));
}

}
