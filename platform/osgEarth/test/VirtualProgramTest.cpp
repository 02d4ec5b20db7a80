/*
 * Checks how shader functions are collected in a VirtualProgram, merged along a chain of them into
 * one osg::Program, and fed with the fixed-function state of a state set. The first tests cover
 * attaching, setting and replacing functions; compose then turns a chain into two main shaders
 * followed by one shader for each function that is left. describeFixedFunction works beside this:
 * it writes defines and sampler uniforms into a state set, and the main shaders refer to them by
 * name. It has to be called again after each change of state, since the defines show the state as
 * it was at the last call.
 */
#include <gtest/gtest.h>

#include <osg/Program>
#include <osg/Material>
#include <osg/StateSet>
#include <osg/TexEnvCombine>
#include <osg/Texture2D>
#include <osg/Texture3D>
#include <osgEarth/VirtualProgram>

using osgEarth::VirtualProgram;

namespace {

// Builds a function whose GLSL body is empty, since these tests look at names, order and source
// text and compile nothing. The name identifies the function in the program, while the entry point
// is what the main shader calls, so the two can differ.
VirtualProgram::Function function(const std::string& name, const std::string& entryPoint,
  VirtualProgram::Location location, float order = 1.0f)
{
  return {name, entryPoint, "void " + entryPoint + "(inout vec4 v) {}\n", location, order};
}

/// The names of the program's shaders after its two main shaders, in order.
std::vector<std::string> functionShaders(const osg::Program& program)
{
  std::vector<std::string> names;
  // Shaders 0 and 1 are the vertex and fragment mains, so the functions start at 2.
  for (unsigned i = 2; i < program.getNumShaders(); ++i)
    names.push_back(program.getShader(i)->getName());
  return names;
}

/// Where the text is in the source; npos when it is not.
size_t at(const osg::Program& program, unsigned shader, const std::string& text)
{
  // Gives the first occurrence. A text that is missing yields npos, the largest size_t, so it
  // fails an EXPECT_LT when it stands on the left.
  return program.getShader(shader)->getShaderSource().find(text);
}

}

TEST(VirtualProgramTest, AStateSetGetsOneVirtualProgramAndAWhiteTextureUnderIt)
{
  osg::ref_ptr<osg::StateSet> stateSet = new osg::StateSet;
  // get looks without creating, so a new state set has nothing to give.
  EXPECT_EQ(VirtualProgram::get(stateSet.get()), nullptr);
  VirtualProgram* program = VirtualProgram::getOrCreate(stateSet.get());
  ASSERT_NE(program, nullptr);
  // The second call must find the first program again; a new one would lose the functions already
  // set on it.
  EXPECT_EQ(VirtualProgram::getOrCreate(stateSet.get()), program);
  EXPECT_EQ(VirtualProgram::get(stateSet.get()), program);
  // The cast gives null both for a missing attribute and for one of another type, so the assertion
  // below covers both.
  const auto* white = dynamic_cast<const osg::Texture2D*>(stateSet->getTextureAttribute(0, osg::StateAttribute::TEXTURE));
  ASSERT_NE(white, nullptr);
  ASSERT_NE(white->getImage(), nullptr);
  EXPECT_EQ(white->getImage()->getColor(0, 0), osg::Vec4(1.f, 1.f, 1.f, 1.f));
  // INHERIT is what OSG reports for a mode that was never set: the texture is there to be sampled,
  // but fixed-function texturing stays as the parents have it.
  EXPECT_EQ(stateSet->getTextureMode(0, GL_TEXTURE_2D), osg::StateAttribute::INHERIT) << "no texturing turned on";

  osg::ref_ptr<osg::StateSet> textured = new osg::StateSet;
  osg::ref_ptr<osg::Texture2D> own = new osg::Texture2D;
  textured->setTextureAttributeAndModes(0, own.get());
  ASSERT_NE(VirtualProgram::getOrCreate(textured.get()), nullptr);
  EXPECT_EQ(textured->getTextureAttribute(0, osg::StateAttribute::TEXTURE), own.get()) << "its own texture stays";

  // A state set holds one attribute of type PROGRAM. Where a plain osg::Program already has that
  // place, getOrCreate returns null instead of replacing it, so callers must check the result.
  osg::ref_ptr<osg::StateSet> programmed = new osg::StateSet;
  osg::ref_ptr<osg::Program> plain = new osg::Program;
  programmed->setAttribute(plain.get());
  EXPECT_EQ(VirtualProgram::getOrCreate(programmed.get()), nullptr);
  EXPECT_EQ(programmed->getAttribute(osg::StateAttribute::PROGRAM), plain.get()) << "a program of its own stays";
  // A null state set is accepted and also gives null.
  EXPECT_EQ(VirtualProgram::getOrCreate(nullptr), nullptr);
}

TEST(VirtualProgramTest, AFunctionReplacesTheOneOfItsNameAndTheOneOfItsEntryPoint)
{
  osg::ref_ptr<VirtualProgram> program = new VirtualProgram;
  program->setFunction(function("tint", "tintIt", VirtualProgram::FRAGMENT_COLORING));
  program->setFunction(function("lift", "liftIt", VirtualProgram::VERTEX_MODEL));
  // The same name with another entry point, location and order: the whole function is replaced,
  // not merged with the earlier one.
  program->setFunction(function("tint", "tintAgain", VirtualProgram::FRAGMENT_LIGHTING, 3.f));
  // The names are expected in alphabetical order and not in the order of setting. Further down
  // "raise" is set last and still comes first.
  EXPECT_EQ(program->getFunctionNames(), (std::vector<std::string>{"lift", "tint"}));
  VirtualProgram::Function tint;
  ASSERT_TRUE(program->getFunction("tint", tint));
  EXPECT_EQ(tint.entryPoint, "tintAgain");
  EXPECT_EQ(tint.location, VirtualProgram::FRAGMENT_LIGHTING);
  EXPECT_EQ(tint.order, 3.f);

  // A new name with an entry point already in use pushes out "lift". GLSL does not allow two
  // bodies for the same function signature in one linked stage, so an entry point can belong to
  // one name at a time.
  program->setFunction(function("raise", "liftIt", VirtualProgram::VERTEX_VIEW));
  EXPECT_EQ(program->getFunctionNames(), (std::vector<std::string>{"raise", "tint"}));
  // Here tint merely serves as the output argument; the result that counts is false.
  EXPECT_FALSE(program->getFunction("lift", tint));

  // Given by name and source, the function's entry point is its name.
  const std::string source = "void shade(inout vec4 color) { color.a = 0.5; }";
  program->setFunction("shade", source, VirtualProgram::FRAGMENT_COLORING, 2.f);
  VirtualProgram::Function shade;
  ASSERT_TRUE(program->getFunction("shade", shade));
  EXPECT_EQ(shade.entryPoint, "shade");
  EXPECT_EQ(shade.source, source);
  EXPECT_EQ(shade.location, VirtualProgram::FRAGMENT_COLORING);
  EXPECT_EQ(shade.order, 2.f);
}

// Composes a chain given from the outermost program to the innermost. Functions are matched by
// name across the chain, then sorted by location, and within a location by order.
TEST(VirtualProgramTest, AChainLinksItsFunctionsByLocationAndOrderInnerOnesReplacingOuterOnes)
{
  EXPECT_FALSE(VirtualProgram::compose({}).valid());
  osg::ref_ptr<VirtualProgram> empty = new VirtualProgram;
  // A chain without functions gives a null pointer, just as an empty chain does, so callers must
  // test the result before using it.
  EXPECT_FALSE(VirtualProgram::compose({empty.get()}).valid()) << "nothing to link: the fixed-function pipeline";

  osg::ref_ptr<VirtualProgram> outer = new VirtualProgram, inner = new VirtualProgram;
  outer->setFunction(function("shade", "shade", VirtualProgram::FRAGMENT_LIGHTING));
  // Both programs have a "tint" with the same order, so it is the nesting that decides which one
  // remains.
  outer->setFunction(function("tint", "outerTint", VirtualProgram::FRAGMENT_COLORING, 2.f));
  outer->setFunction(function("bend", "bend", VirtualProgram::VERTEX_CLIP));
  inner->setFunction(function("tint", "innerTint", VirtualProgram::FRAGMENT_COLORING, 2.f));
  inner->setFunction(function("darken", "darken", VirtualProgram::FRAGMENT_COLORING, 2.f));
  // A negative order is allowed and puts the function ahead of those with order 2, although it is
  // set after them.
  inner->setFunction(function("first", "first", VirtualProgram::FRAGMENT_COLORING, -1.f));
  inner->setFunction(function("lift", "lift", VirtualProgram::VERTEX_MODEL));
  inner->setFunction(function("view", "view", VirtualProgram::VERTEX_VIEW));

  const osg::ref_ptr<osg::Program> program = VirtualProgram::compose({outer.get(), inner.get()});
  ASSERT_TRUE(program.valid());
  // Location counts before nesting: "bend" of the outer program follows "view" of the inner one
  // because clip space comes after view space. "darken" and "tint" share order 2 and come in the
  // order of their names, though "tint" was set first.
  EXPECT_EQ(functionShaders(*program),
    (std::vector<std::string>{"lift", "view", "bend", "first", "darken", "tint", "shade"}));
  EXPECT_EQ(program->getShader(0)->getType(), osg::Shader::VERTEX);
  EXPECT_EQ(program->getShader(1)->getType(), osg::Shader::FRAGMENT);
  // The index counts the two mains as well: lift is 2, view 3, bend 4 and first 5. Vertex
  // functions thus end at 4 and fragment functions begin at 5.
  EXPECT_EQ(program->getShader(4)->getType(), osg::Shader::VERTEX) << "bend";
  EXPECT_EQ(program->getShader(5)->getType(), osg::Shader::FRAGMENT) << "first";
  // The replaced function must also vanish from the main shader, as a call to a function that is
  // not linked would fail the link.
  EXPECT_EQ(at(*program, 1, "outerTint"), std::string::npos) << "replaced by the inner tint";

  // The vertex stage hands each function the vertex in its coordinates.
  EXPECT_LT(at(*program, 0, "  lift(vertex);"), at(*program, 0, "vertex = gl_ModelViewMatrix * vertex;"));
  // Each text on the right is the left one of the next line, so the checks form one sequence from
  // model space through view space to clip space.
  EXPECT_LT(at(*program, 0, "vertex = gl_ModelViewMatrix * vertex;"), at(*program, 0, "  view(vertex);"));
  EXPECT_LT(at(*program, 0, "  view(vertex);"), at(*program, 0, "vertex = gl_ProjectionMatrix * vertex;"));
  EXPECT_LT(at(*program, 0, "vertex = gl_ProjectionMatrix * vertex;"), at(*program, 0, "  bend(vertex);"));
  EXPECT_LT(at(*program, 0, "  bend(vertex);"), at(*program, 0, "gl_Position = vertex;"));
  // The fragment stage colours the textured vertex colour in order, then writes it.
  EXPECT_LT(at(*program, 1, "texture2D("), at(*program, 1, "  first(color);"));
  EXPECT_LT(at(*program, 1, "  first(color);"), at(*program, 1, "  darken(color);"));
  EXPECT_LT(at(*program, 1, "  darken(color);"), at(*program, 1, "  innerTint(color);"));
  EXPECT_LT(at(*program, 1, "  innerTint(color);"), at(*program, 1, "  shade(color);"));
  EXPECT_LT(at(*program, 1, "  shade(color);"), at(*program, 1, "gl_FragColor = color;"));
}

// The comparison goes by which function was set and not by its text. A copy equals its source
// until one of them sets a function, even one with the very same name, source and location.
TEST(VirtualProgramTest, CopiesAndComparisonsFollowTheFunctions)
{
  osg::ref_ptr<VirtualProgram> program = new VirtualProgram;
  program->setFunction(function("tint", "tint", VirtualProgram::FRAGMENT_COLORING));
  osg::ref_ptr<VirtualProgram> copy = new VirtualProgram(*program);
  EXPECT_EQ(copy->getFunctionNames(), std::vector<std::string>{"tint"});
  EXPECT_EQ(program->compare(*copy), 0);
  copy->setFunction(function("tint", "tint", VirtualProgram::FRAGMENT_COLORING));
  EXPECT_NE(program->compare(*copy), 0) << "a function set again is another function";
  // Swapping the two sides must flip the sign, since OSG sorts state attributes by compare and
  // needs a consistent order.
  EXPECT_EQ(program->compare(*copy), -copy->compare(*program));
}

// Follows one state set through several changes of state. Each define has three outcomes: on, off,
// or absent, and absent means that the value comes from the parents.
TEST(VirtualProgramTest, AStateSetDescribesItsOwnFixedFunctionStateInDefines)
{
  osg::ref_ptr<osg::StateSet> stateSet = new osg::StateSet;
  // Gives the flags of a define, or -1 when the state set has none of that name. This keeps "off"
  // apart from "absent", as OFF is 0.
  auto define = [&](const std::string& name) {
    const osg::StateSet::DefinePair* pair = stateSet->getDefinePair(name);
    return pair ? static_cast<int>(pair->second) : -1;
  };
  VirtualProgram::describeFixedFunction(stateSet.get());
  EXPECT_TRUE(stateSet->getDefineList().empty()) << "nothing of its own: everything inherited";
  // A null state set is accepted; the check is that the call returns.
  VirtualProgram::describeFixedFunction(nullptr);

  // The OVERRIDE flag has to reach the define too, or a child state set could change the shader
  // where it cannot change the lighting mode.
  stateSet->setMode(GL_LIGHTING, osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  osg::ref_ptr<osg::Image> alpha = new osg::Image;
  // An image that holds alpha alone has no colour to multiply with, so it is told apart from
  // textures of colours by its own define.
  alpha->allocateImage(1, 1, 1, GL_ALPHA, GL_UNSIGNED_BYTE);
  stateSet->setTextureAttributeAndModes(0, new osg::Texture2D(alpha.get()));
  // RGB becomes the constant colour and alpha becomes the previous alpha times the constant's.
  // This combination is the one that OSGEARTH_REPLACE_CONSTANT stands for, with the unit's number
  // at the end.
  osg::ref_ptr<osg::TexEnvCombine> combine = new osg::TexEnvCombine;
  combine->setCombine_RGB(osg::TexEnvCombine::REPLACE);
  combine->setSource0_RGB(osg::TexEnvCombine::CONSTANT);
  combine->setCombine_Alpha(osg::TexEnvCombine::MODULATE);
  combine->setSource0_Alpha(osg::TexEnvCombine::PREVIOUS);
  combine->setSource1_Alpha(osg::TexEnvCombine::CONSTANT);
  stateSet->setTextureAttributeAndModes(2, VirtualProgram::whiteTexture());
  // The flags come from the combiner, so both defines of unit 2 carry OVERRIDE, even
  // MODULATE_CONSTANT2, which is off.
  stateSet->setTextureAttribute(2, combine.get(), osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  VirtualProgram::describeFixedFunction(stateSet.get());
  const int on = osg::StateAttribute::ON;
  const int off = osg::StateAttribute::OFF;
  const int overriding = osg::StateAttribute::OVERRIDE;
  EXPECT_EQ(define("OSGEARTH_LIGHTING"), on | overriding);
  EXPECT_EQ(define("OSGEARTH_ALPHA_TEXTURE0"), on);
  EXPECT_EQ(define("OSGEARTH_UNTEXTURED0"), off) << "texturing on";
  EXPECT_EQ(define("OSGEARTH_REPLACE_CONSTANT2"), on | overriding);
  EXPECT_EQ(define("OSGEARTH_MODULATE_CONSTANT2"), off | overriding);
  // Unit 1 has neither a texture nor a combiner here, and no material is set yet, so these defines
  // are absent rather than off.
  EXPECT_EQ(define("OSGEARTH_REPLACE_CONSTANT1"), -1);
  EXPECT_EQ(define("OSGEARTH_MATERIAL_COLORS"), -1);
  osg::ref_ptr<osg::Material> material = new osg::Material;
  material->setColorMode(osg::Material::OFF);
  stateSet->setAttribute(material.get());
  VirtualProgram::describeFixedFunction(stateSet.get());
  EXPECT_EQ(define("OSGEARTH_MATERIAL_COLORS"), on) << "lit in the material's own colours";
  // The same material object is changed in place; the state set notices nothing until it is
  // described again.
  material->setColorMode(osg::Material::AMBIENT_AND_DIFFUSE);
  VirtualProgram::describeFixedFunction(stateSet.get());
  EXPECT_EQ(define("OSGEARTH_MATERIAL_COLORS"), off) << "lit in the vertex colours";

  // Lighting off, a texture of colours, a combiner of its own kind or on a unit turned off: defines off.
  stateSet->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  stateSet->setTextureAttribute(0, VirtualProgram::whiteTexture());
  // ADD matches neither the replacing nor the modulating kind.
  combine->setCombine_RGB(osg::TexEnvCombine::ADD);
  // The copy has to be made while combine still says ADD. Unit 1 keeps that kind after combine is
  // set back to REPLACE below.
  auto* other = new osg::TexEnvCombine(*combine);
  stateSet->setTextureAttribute(1, other);
  stateSet->setTextureAttributeAndModes(1, VirtualProgram::whiteTexture());
  // Unit 2 gets its matching combiner back, but with texturing off the combiner has no effect, so
  // its define must be off as well.
  stateSet->setTextureMode(2, GL_TEXTURE_2D, osg::StateAttribute::OFF);
  combine->setCombine_RGB(osg::TexEnvCombine::REPLACE);
  VirtualProgram::describeFixedFunction(stateSet.get());
  // Off is expected and not -1: the state set has state of its own here, and an explicit off keeps
  // a parent's define from showing through.
  for (const char* name : {"OSGEARTH_LIGHTING", "OSGEARTH_ALPHA_TEXTURE0", "OSGEARTH_MODULATE_CONSTANT1",
         "OSGEARTH_REPLACE_CONSTANT1"})
    EXPECT_EQ(define(name), off) << name;
  EXPECT_EQ(define("OSGEARTH_REPLACE_CONSTANT2"), off | overriding);
  stateSet->setTextureMode(0, GL_TEXTURE_2D, osg::StateAttribute::OFF);
  VirtualProgram::describeFixedFunction(stateSet.get());
  EXPECT_EQ(define("OSGEARTH_UNTEXTURED0"), on) << "texturing off";

  // Removed state inherits again.
  stateSet->removeMode(GL_LIGHTING);
  // Unit 2 keeps its texture and its mode and loses just the combiner, which is enough for its
  // REPLACE_CONSTANT define to go.
  stateSet->removeTextureAttribute(0, osg::StateAttribute::TEXTURE);
  stateSet->removeTextureMode(0, GL_TEXTURE_2D);
  stateSet->removeTextureAttribute(2, osg::StateAttribute::TEXENV);
  // The call also takes away defines that an earlier call left behind; otherwise a state set would
  // go on hiding its parents' values.
  VirtualProgram::describeFixedFunction(stateSet.get());
  for (const char* name :
    {"OSGEARTH_LIGHTING", "OSGEARTH_UNTEXTURED0", "OSGEARTH_ALPHA_TEXTURE0", "OSGEARTH_REPLACE_CONSTANT2"})
    EXPECT_EQ(define(name), -1) << name;
}

// Describes two units that work together: the define of unit 3 names unit 2 as the source of its
// weight, and the main shaders then sample both.
TEST(VirtualProgramTest, AnImageInterpolatedByAMasksAlphaIsDescribedWithItsSamplersAndCoordinates)
{
  // A mask on unit 2 passing the colour on, an image on unit 3 mixed in by the mask's alpha, both with
  // generated coordinates.
  osg::ref_ptr<osg::StateSet> stateSet = new osg::StateSet;
  osg::ref_ptr<osg::TexEnvCombine> pass = new osg::TexEnvCombine;
  pass->setCombine_RGB(osg::TexEnvCombine::REPLACE);
  pass->setSource0_RGB(osg::TexEnvCombine::PREVIOUS);
  // INTERPOLATE gives source0 * weight + source1 * (1 - weight), where the weight is the alpha of
  // unit 2's texture. With a mask alpha of 0.25 the result is a quarter of the image and three
  // quarters of the colour before it.
  osg::ref_ptr<osg::TexEnvCombine> mix = new osg::TexEnvCombine;
  mix->setCombine_RGB(osg::TexEnvCombine::INTERPOLATE);
  mix->setSource0_RGB(osg::TexEnvCombine::TEXTURE);
  mix->setSource1_RGB(osg::TexEnvCombine::PREVIOUS);
  mix->setSource2_RGB(osg::TexEnvCombine::TEXTURE2);
  mix->setOperand2_RGB(osg::TexEnvCombine::SRC_ALPHA);
  mix->setCombine_Alpha(osg::TexEnvCombine::REPLACE);
  mix->setSource0_Alpha(osg::TexEnvCombine::PREVIOUS);
  // The mask is a 3D texture and the image a 2D one, so that each unit needs its own kind of
  // sampler define.
  stateSet->setTextureAttributeAndModes(2, new osg::Texture3D);
  stateSet->setTextureAttribute(2, pass.get());
  stateSet->setTextureAttributeAndModes(3, new osg::Texture2D);
  stateSet->setTextureAttribute(3, mix.get());
  // Generated coordinates need S, T, R and Q together. Turning off Q alone further down is enough
  // to turn the define off.
  for (unsigned int unit : {2u, 3u})
    for (GLenum mode : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
      stateSet->setTextureMode(unit, mode, osg::StateAttribute::ON);
  VirtualProgram::describeFixedFunction(stateSet.get());

  // Gives the value of a define that is on. "(off)" stands for both off and absent, and differs
  // from the empty value that some defines carry when they are on.
  auto define = [&](const std::string& name) {
    const osg::StateSet::DefinePair* pair = stateSet->getDefinePair(name);
    return pair && (pair->second & osg::StateAttribute::ON) ? pair->first : std::string("(off)");
  };
  // Gives the texture unit that the sampler uniform holds, or -1 when there is no such uniform or
  // it is not an integer.
  auto sampler = [&](const std::string& name) {
    const osg::Uniform* uniform = stateSet->getUniform(name);
    int unit = -1;
    return uniform && uniform->get(unit) ? unit : -1;
  };
  EXPECT_EQ(define("OSGEARTH_INTERPOLATE3"), "2") << "weighed by unit 2's alpha";
  EXPECT_EQ(define("OSGEARTH_INTERPOLATE2"), "(off)") << "the mask only passes the colour on";
  EXPECT_EQ(define("OSGEARTH_SAMPLE_3D2"), "");
  EXPECT_EQ(define("OSGEARTH_SAMPLE_2D3"), "");
  EXPECT_EQ(define("OSGEARTH_SAMPLE_2D2"), "(off)");
  EXPECT_EQ(define("OSGEARTH_EYE_LINEAR2"), "");
  EXPECT_EQ(define("OSGEARTH_EYE_LINEAR3"), "");
  EXPECT_EQ(sampler("osgEarth_virtualTexture2"), 2);
  EXPECT_EQ(sampler("osgEarth_virtualTexture3"), 3);

  // The main program reads them.
  const osg::ref_ptr<VirtualProgram> program = new VirtualProgram;
  // The function does nothing, but the chain needs one: without any function compose gives no
  // program to look at.
  program->setFunction(function("none", "noChange", VirtualProgram::FRAGMENT_COLORING));
  const osg::ref_ptr<osg::Program> linked = VirtualProgram::compose({program.get()});
  EXPECT_NE(at(*linked, 0, "gl_EyePlaneQ[3]"), std::string::npos);
  EXPECT_NE(at(*linked, 1, "texture3DProj(osgEarth_virtualTexture2, gl_TexCoord[2])"), std::string::npos);
  // The weight's unit is not fixed in the source. The define's value, "2" here, becomes the index
  // into texels when the shader is preprocessed.
  EXPECT_NE(at(*linked, 1, "mix(color.rgb, texels[3].rgb, texels[OSGEARTH_INTERPOLATE3].a)"), std::string::npos);

  // A texture turned off is not sampled, coordinates not generated are the vertex's; taken away,
  // everything inherits again.
  stateSet->setTextureMode(3, GL_TEXTURE_2D, osg::StateAttribute::OFF);
  stateSet->setTextureMode(2, GL_TEXTURE_GEN_Q, osg::StateAttribute::OFF);
  VirtualProgram::describeFixedFunction(stateSet.get());
  EXPECT_EQ(define("OSGEARTH_INTERPOLATE3"), "(off)") << "a unit turned off passes the colour on";
  EXPECT_EQ(define("OSGEARTH_SAMPLE_2D3"), "(off)");
  // The uniform goes along with the define, so a unit that is off leaves no sampler behind.
  EXPECT_EQ(sampler("osgEarth_virtualTexture3"), -1);
  EXPECT_EQ(define("OSGEARTH_EYE_LINEAR2"), "(off)");
  for (unsigned int unit : {2u, 3u})
  {
    // The texture, the combiner, the texture mode and the four coordinate modes are removed one by
    // one, since any of them left in place would count as the state set's own state.
    stateSet->removeTextureAttribute(unit, osg::StateAttribute::TEXTURE);
    stateSet->removeTextureAttribute(unit, osg::StateAttribute::TEXENV);
    stateSet->removeTextureMode(unit, unit == 2 ? GL_TEXTURE_3D : GL_TEXTURE_2D);
    for (GLenum mode : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q})
      stateSet->removeTextureMode(unit, mode);
  }
  VirtualProgram::describeFixedFunction(stateSet.get());
  EXPECT_TRUE(stateSet->getDefineList().empty());
  // The uniforms must go as well as the defines, or the state set would keep sampler values for
  // textures it no longer has.
  EXPECT_TRUE(stateSet->getUniformList().empty());
}
