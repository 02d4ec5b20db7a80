#pragma once

#include <osg/Referenced>
#include <osg/TexEnvCombine>
#include <osg/Texture2D>
#include <osg/Vec4f>
#include <osg/observer_ptr>
#include <osg/ref_ptr>

namespace osg { class StateSet; }

namespace kelVis {

/// Recolours everything drawn under a state set: multiplies its colours by a colour, or replaces
/// them with it (keeping their alpha times the colour's). It works through the fixed-function texture
/// environment of texture unit 1 (a white texture and a combiner with the colour as its constant), so
/// textured and untextured drawing alike take it. Combine mode OFF leaves the colours as they are.
class OverrideColor : public osg::Referenced
{
public:
  enum CombineMode
  {
    OFF = 0,             ///< colours as drawn
    MULTIPLY_COLOR = 1,  ///< colours times the override colour
    REPLACE_COLOR = 2    ///< the override colour, with the drawn alpha times its alpha
  };

  /// Recolours what is under the state set (not held), OFF until a mode is set. The state set is made
  /// DYNAMIC, as it changes while drawn: give one not drawn yet, or one drawn DYNAMIC from the start.
  explicit OverrideColor(osg::StateSet* stateSet);

  void setColor(const osg::Vec4f& color);
  const osg::Vec4f& color() const { return color_; }
  void setCombineMode(CombineMode mode);
  CombineMode combineMode() const { return mode_; }

  /// The colour `color` is drawn in under `stateSet`: recoloured as a recolouring set on it says.
  static osg::Vec4f colorUnder(const osg::StateSet* stateSet, const osg::Vec4f& color);

  /// The texture unit the recolouring uses.
  static constexpr unsigned int kTextureUnit = 1;

protected:
  ~OverrideColor() override;

private:
  void apply_();

  osg::observer_ptr<osg::StateSet> stateSet_;
  osg::ref_ptr<osg::Texture2D> white_;
  osg::ref_ptr<osg::TexEnvCombine> combine_;
  osg::Vec4f color_ = osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f);
  CombineMode mode_ = OFF;
};

}
