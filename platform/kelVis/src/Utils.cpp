/*
 * Adjusts scene-graph state in place: the lighting mode of a state set, the legacy formats of a
 * texture's first image, and the state set of a node about to be changed.
 */
#include "kelVis/Utils.h"

#include <osg/Node>
#include <osg/StateSet>
#include <osg/Texture>
#include <osgEarth/VirtualProgram>

namespace kelVis {

void setLighting(osg::StateSet* stateSet, osg::StateAttribute::GLModeValue value)
{
  if (!stateSet)
    return;
  stateSet->setMode(GL_LIGHTING, value);
  osgEarth::VirtualProgram::describeFixedFunction(stateSet);
}

void fixTextureForGlCoreProfile(osg::Texture* texture)
{
  osg::Image* image = texture ? texture->getImage(0) : nullptr;
  if (!image)
    return;
  switch (image->getPixelFormat())
  {
  // Core profiles lack these formats, so the bytes stay and are read as red, or red and green; the
  // swizzle rebuilds the old channels. Luminance 200 with alpha 50 samples as (200, 200, 200, 50).
  case GL_LUMINANCE:
    image->setPixelFormat(GL_RED);
    image->setInternalTextureFormat(GL_R8);
    texture->setSwizzle(osg::Vec4i(GL_RED, GL_RED, GL_RED, GL_ONE));
    break;
  case GL_ALPHA:
    image->setPixelFormat(GL_RED);
    image->setInternalTextureFormat(GL_R8);
    texture->setSwizzle(osg::Vec4i(GL_ZERO, GL_ZERO, GL_ZERO, GL_RED));
    break;
  case GL_LUMINANCE_ALPHA:
    image->setPixelFormat(GL_RG);
    image->setInternalTextureFormat(GL_RG8);
    texture->setSwizzle(osg::Vec4i(GL_RED, GL_RED, GL_RED, GL_GREEN));
    break;
  default:
    break;
  }
}

osg::StateSet* changeableStateSet(osg::Node& node)
{
  osg::StateSet* drawn = node.getStateSet();
  if (drawn && drawn->getDataVariance() == osg::Object::DYNAMIC)
    return drawn;
  // The copy is shallow: attributes in it are still shared with the old state set, so replace them
  // instead of editing them.
  osg::ref_ptr<osg::StateSet> copy = drawn ? new osg::StateSet(*drawn, osg::CopyOp::SHALLOW_COPY) : new osg::StateSet;
  copy->setDataVariance(osg::Object::DYNAMIC);
  node.setStateSet(copy);
  return copy.get();
}

}
