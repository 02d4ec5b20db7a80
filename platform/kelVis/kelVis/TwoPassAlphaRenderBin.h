#pragma once

#include <osg/StateSet>
#include <osgUtil/RenderBin>

namespace kelVis
{

/**
 * The render bin of translucent shapes that may be seen through themselves, such as the uncertainty
 * ellipsoids: its drawables, sorted back to front, are drawn twice, first in colour without writing depth,
 * so that a shape's far side shows through its near side, then in depth only, so that what is drawn after
 * the bin stays hidden behind them. The scene library registers it under NAME when it is loaded, so that a
 * state set may name it in its render-bin details.
 */
class TwoPassAlphaRenderBin : public osgUtil::RenderBin
{
public:
  /// The bin's registered name.
  static constexpr const char* NAME = "TwoPassAlphaRenderBin";

  TwoPassAlphaRenderBin();
  TwoPassAlphaRenderBin(const TwoPassAlphaRenderBin& other, const osg::CopyOp& copy = osg::CopyOp::SHALLOW_COPY);
  META_Object(kelVis, TwoPassAlphaRenderBin);

  /// Draws the bin's drawables in the colour pass, then in the depth pass.
  void drawImplementation(osg::RenderInfo& renderInfo, osgUtil::RenderLeaf*& previous) override;

protected:
  ~TwoPassAlphaRenderBin() override;

private:
  osg::ref_ptr<osg::StateSet> colourPass_;
  osg::ref_ptr<osg::StateSet> depthPass_;
};

}
