#include "kelVis/TwoPassAlphaRenderBin.h"

#include <osg/ColorMask>
#include <osg/Depth>

namespace kelVis
{

namespace
{

/// The bin's own state (the alpha test of a back-to-front bin) with, over what the drawables set themselves, the
/// depth tested as usual and written only in the depth pass, which writes no colour.
osg::ref_ptr<osg::StateSet> pass(const osg::StateSet* own, bool depthOnly)
{
  osg::ref_ptr<osg::StateSet> state = own ? new osg::StateSet(*own, osg::CopyOp::SHALLOW_COPY) : new osg::StateSet;
  const osg::StateAttribute::GLModeValue value = osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE;
  state->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, depthOnly), value);
  if (depthOnly)
    state->setAttributeAndModes(new osg::ColorMask(false, false, false, false), value);
  return state;
}

/// Makes the bin known to the scene library by its name while kelVis is loaded.
class Registration
{
public:
  Registration() : prototype_(new TwoPassAlphaRenderBin)
  {
    osgUtil::RenderBin::addRenderBinPrototype(TwoPassAlphaRenderBin::NAME, prototype_.get());
  }
  ~Registration() { osgUtil::RenderBin::removeRenderBinPrototype(prototype_.get()); }

private:
  osg::ref_ptr<TwoPassAlphaRenderBin> prototype_;
};

const Registration registration;

}

TwoPassAlphaRenderBin::TwoPassAlphaRenderBin()
  : osgUtil::RenderBin(SORT_BACK_TO_FRONT),
    colourPass_(pass(getStateSet(), false)),
    depthPass_(pass(getStateSet(), true))
{
}

TwoPassAlphaRenderBin::TwoPassAlphaRenderBin(const TwoPassAlphaRenderBin& other, const osg::CopyOp& copy)
  : osgUtil::RenderBin(other, copy),
    colourPass_(other.colourPass_),
    depthPass_(other.depthPass_)
{
}

TwoPassAlphaRenderBin::~TwoPassAlphaRenderBin() = default;

void TwoPassAlphaRenderBin::drawImplementation(osg::RenderInfo& renderInfo, osgUtil::RenderLeaf*& previous)
{
  // The passes, each holding the bin's own state, take the place of its state set while they draw.
  const osg::ref_ptr<osg::StateSet> own = getStateSet();
  for (osg::StateSet* pass : {colourPass_.get(), depthPass_.get()})
  {
    setStateSet(pass);
    osgUtil::RenderBin::drawImplementation(renderInfo, previous);
  }
  setStateSet(own.get());
}

}
