#include <osgEarth/ShaderGenerator>

#include <osg/Drawable>
#include <osg/NodeVisitor>
#include <osg/Program>
#include <osg/Texture2D>
#include <osg/Uniform>

namespace osgEarth {

namespace {

/// The sampler of texture unit 0 in the generated programs.
const char* const TEXTURE_SAMPLER = "osgEarth_texture0";

const char* const VERTEX_SOURCE =
  "#version 120\n"
  "void main()\n"
  "{\n"
  "  gl_Position = ftransform();\n"
  "  gl_ClipVertex = gl_ModelViewMatrix * gl_Vertex;\n"
  "  gl_FrontColor = gl_Color;\n"
  "  gl_BackColor = gl_Color;\n"
  "  gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;\n"
  "}\n";

const char* const COLOR_FRAGMENT_SOURCE =
  "#version 120\n"
  "void main()\n"
  "{\n"
  "  gl_FragColor = gl_Color;\n"
  "}\n";

const char* const TEXTURED_FRAGMENT_SOURCE =
  "#version 120\n"
  "uniform sampler2D osgEarth_texture0;\n"
  "void main()\n"
  "{\n"
  "  gl_FragColor = gl_Color * texture2D(osgEarth_texture0, gl_TexCoord[0].st);\n"
  "}\n";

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
      const bool textured = inForce_.textureOn && inForce_.texture2D;
      osg::StateSet* stateSet = drawable.getOrCreateStateSet();
      stateSet->setAttributeAndModes(program_(textured), osg::StateAttribute::ON);
      if (textured)
        stateSet->addUniform(new osg::Uniform(TEXTURE_SAMPLER, 0));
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

  osg::Program* program_(bool textured)
  {
    osg::ref_ptr<osg::Program>& program = programs_[textured ? 1 : 0];
    if (!program)
    {
      program = new osg::Program;
      program->setName(name_);
      program->addShader(new osg::Shader(osg::Shader::VERTEX, VERTEX_SOURCE));
      program->addShader(
        new osg::Shader(osg::Shader::FRAGMENT, textured ? TEXTURED_FRAGMENT_SOURCE : COLOR_FRAGMENT_SOURCE));
    }
    return program.get();
  }

  const std::string name_;
  InForce inForce_;
  /// The untextured and the textured program of this walk, made when first needed.
  osg::ref_ptr<osg::Program> programs_[2];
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
