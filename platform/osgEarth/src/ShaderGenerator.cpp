#include <osgEarth/ShaderGenerator>

#include <osg/Drawable>
#include <osg/NodeVisitor>
#include <osg/Texture2D>
#include <osgEarth/VirtualProgram>

namespace osgEarth {

namespace {

/// The entry point of the generated function: the virtual program's main program draws the state, so
/// the function itself leaves the colour as it is.
const char* const GENERATED_ENTRY_POINT = "osgEarth_generated";

/// Walks a subgraph with the fixed-function state in force and gives each drawable without a
/// program the one that draws that state.
class GeneratingVisitor : public osg::NodeVisitor
{
public:
  explicit GeneratingVisitor(const std::string& name) : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN), name_(name) {}

  void apply(osg::Node& node) override
  {
    const InForce outer = inForce_;
    take_(node.getStateSet());
    traverse(node);
    inForce_ = outer;
  }

  void apply(osg::Drawable& drawable) override
  {
    const InForce outer = inForce_;
    take_(drawable.getStateSet());
    if (!inForce_.program)
    {
      osg::StateSet* stateSet = drawable.getOrCreateStateSet();
      stateSet->setAttributeAndModes(program_(), osg::StateAttribute::ON);
      VirtualProgram::setUntextured(stateSet, !(inForce_.textureOn && inForce_.texture2D));
    }
    inForce_ = outer;
  }

private:
  /// What the state sets from the top of the walk down to the current node put in force.
  struct InForce
  {
    bool program = false;
    bool textureOn = false;
    bool texture2D = false;
  };

  void take_(const osg::StateSet* stateSet)
  {
    if (!stateSet)
      return;
    if (stateSet->getAttribute(osg::StateAttribute::PROGRAM))
      inForce_.program = true;
    const osg::StateSet::TextureModeList& modes = stateSet->getTextureModeList();
    if (!modes.empty())
    {
      const auto mode = modes[0].find(GL_TEXTURE_2D);
      if (mode != modes[0].end())
        inForce_.textureOn = (mode->second & osg::StateAttribute::ON) != 0;
    }
    if (const osg::StateAttribute* texture = stateSet->getTextureAttribute(0, osg::StateAttribute::TEXTURE))
      inForce_.texture2D = dynamic_cast<const osg::Texture2D*>(texture) != nullptr;
  }

  VirtualProgram* program_()
  {
    if (!generated_)
    {
      generated_ = new VirtualProgram;
      generated_->setName(name_);
      generated_->setFunction({name_, GENERATED_ENTRY_POINT,
        std::string("void ") + GENERATED_ENTRY_POINT + "(inout vec4 color) {}\n", VirtualProgram::FRAGMENT_COLORING,
        0.0f});
    }
    return generated_.get();
  }

  const std::string name_;
  InForce inForce_;
  /// The program of this walk, made when first needed.
  osg::ref_ptr<VirtualProgram> generated_;
};

}

void ShaderGenerator::run(osg::Node* node, const std::string& name) const
{
  if (!node)
    return;
  GeneratingVisitor visitor(name);
  node->accept(visitor);
}

}
