/*
 * Replaces fixed-function drawing with GLSL 1.20 programs assembled from the functions that
 * VirtualProgram attributes hold. When drawing, apply() gathers the virtual programs on the state
 * stack, merges their functions so that inner ones win, and applies a linked program from a cache.
 * Separately, describeFixedFunction() translates a state set's lighting, material and texture
 * settings into shader defines, which the generated main functions import and test with #ifdef.
 * That translation has to be repeated after the state set changes. The functions and cached
 * programs are guarded by each object's mutex.
 */
#include <osgEarth/VirtualProgram>

#include <algorithm>
#include <sstream>
#include <tuple>
#include <osg/Drawable>
#include <osg/GLExtensions>
#include <osg/Image>
#include <osg/Material>
#include <osg/NodeVisitor>
#include <osg/State>
#include <osg/StateSet>
#include <osg/TexEnvCombine>
#include <osg/Texture2D>
#include <osg/Uniform>

namespace osgEarth {

namespace {

/// The composed programs one virtual program keeps; beyond this (functions replaced again and
/// again) it forgets them all and links anew what is drawn.
constexpr size_t kMaxPrograms = 16;

/// Where a location's functions run, in the order they run.
const VirtualProgram::Location kVertexLocations[] = {
  VirtualProgram::VERTEX_MODEL, VirtualProgram::VERTEX_VIEW, VirtualProgram::VERTEX_CLIP};
const VirtualProgram::Location kFragmentLocations[] = {
  VirtualProgram::FRAGMENT_COLORING, VirtualProgram::FRAGMENT_LIGHTING};

bool isVertex(VirtualProgram::Location location)
{
  return std::find(std::begin(kVertexLocations), std::end(kVertexLocations), location) != std::end(kVertexLocations);
}

/// The defines describeFixedFunction sets and the main program reads (the lighting source below
/// spells the first two).
const char* const kLightingDefine = "OSGEARTH_LIGHTING";
const char* const kMaterialColorsDefine = "OSGEARTH_MATERIAL_COLORS";
const char* const kAlphaTextureDefine = "OSGEARTH_ALPHA_TEXTURE0";
const char* const kUntexturedDefine = "OSGEARTH_UNTEXTURED0";
/// The texture units whose constant combiners are reproduced.
constexpr unsigned int kFirstCombinedUnit = 1;
constexpr unsigned int kLastCombinedUnit = 3;
/// The texture units whose interpolating combiners, textures and eye-linear coordinates are reproduced.
constexpr unsigned int kFirstSampledUnit = 1;
constexpr unsigned int kLastSampledUnit = 7;
const GLenum kTexGenModes[] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};

std::string modulateDefine(unsigned int unit)
{
  return "OSGEARTH_MODULATE_CONSTANT" + std::to_string(unit);
}

std::string replaceDefine(unsigned int unit)
{
  return "OSGEARTH_REPLACE_CONSTANT" + std::to_string(unit);
}

/// Whether the unit's texture of that target is sampled and with which coordinates (the texture
/// matrix applied to the vertex's or to eye-linear ones).
std::string sample2DDefine(unsigned int unit)
{
  return "OSGEARTH_SAMPLE_2D" + std::to_string(unit);
}

std::string sample3DDefine(unsigned int unit)
{
  return "OSGEARTH_SAMPLE_3D" + std::to_string(unit);
}

std::string eyeLinearDefine(unsigned int unit)
{
  return "OSGEARTH_EYE_LINEAR" + std::to_string(unit);
}

/// The unit whose texture's alpha weighs the unit's texture against the colour, as the define's value.
std::string interpolateDefine(unsigned int unit)
{
  return "OSGEARTH_INTERPOLATE" + std::to_string(unit);
}

std::string samplerName(unsigned int unit)
{
  return "osgEarth_virtualTexture" + std::to_string(unit);
}

/// The sampler uniform of the unit (one for every state set that samples it).
osg::Uniform* samplerOf(unsigned int unit)
{
  // Built once, on first use, with index 0 standing for unit 1, so unit has to lie between 1 and
  // 7. Sharing one uniform object per unit lets describeInterpolation() remove exactly what an
  // earlier call added.
  static const std::vector<osg::ref_ptr<osg::Uniform>> samplers = [] {
    std::vector<osg::ref_ptr<osg::Uniform>> made;
    for (unsigned int u = kFirstSampledUnit; u <= kLastSampledUnit; ++u)
      made.push_back(new osg::Uniform(samplerName(u).c_str(), static_cast<int>(u)));
    return made;
  }();
  return samplers[unit - kFirstSampledUnit].get();
}

/// The override and protection of the state's flags.
osg::StateAttribute::OverrideValue keptFlags(osg::StateAttribute::OverrideValue flags)
{
  // ON and OFF are masked out because the define's own state is chosen separately: an attribute
  // set with OVERRIDE | ON whose feature is absent yields a define with OVERRIDE | OFF.
  return flags & (osg::StateAttribute::OVERRIDE | osg::StateAttribute::PROTECTED);
}

/// Sets the define on (as the state's flags say) when `on`, off (hiding an inherited one) when not.
void setDefine(osg::StateSet* stateSet, const std::string& name, osg::StateAttribute::OverrideValue flags, bool on,
  const std::string& value = "")
{
  stateSet->setDefine(name, value, keptFlags(flags) | (on ? osg::StateAttribute::ON : osg::StateAttribute::OFF));
}

/// What a combiner of the unit does with the colour it is given.
enum class Combine
{
  OTHER,
  MODULATE_CONSTANT,
  REPLACE_CONSTANT
};

Combine combineOf(const osg::TexEnvCombine& combine)
{
  using C = osg::TexEnvCombine;
  // Both supported kinds scale the previous alpha by the constant's alpha, so this is checked once
  // and the colour part then tells them apart. Replacing gives (constant.rgb, previous.a *
  // constant.a); modulating multiplies the colour as well.
  const bool alphaModulated = combine.getCombine_Alpha() == C::MODULATE && combine.getSource0_Alpha() == C::PREVIOUS &&
    combine.getSource1_Alpha() == C::CONSTANT && combine.getOperand0_Alpha() == C::SRC_ALPHA &&
    combine.getOperand1_Alpha() == C::SRC_ALPHA;
  if (!alphaModulated)
    return Combine::OTHER;
  if (combine.getCombine_RGB() == C::REPLACE && combine.getSource0_RGB() == C::CONSTANT &&
      combine.getOperand0_RGB() == C::SRC_COLOR)
    return Combine::REPLACE_CONSTANT;
  if (combine.getCombine_RGB() == C::MODULATE && combine.getSource0_RGB() == C::PREVIOUS &&
      combine.getSource1_RGB() == C::CONSTANT && combine.getOperand0_RGB() == C::SRC_COLOR &&
      combine.getOperand1_RGB() == C::SRC_COLOR)
    return Combine::MODULATE_CONSTANT;
  return Combine::OTHER;
}

/// The unit whose texture's alpha weighs the combiner's texture against the previous colour, as the
/// fixed-function pipeline interpolates; -1 when the combiner does something else.
int interpolationWeightOf(const osg::TexEnvCombine& combine)
{
  using C = osg::TexEnvCombine;
  // The TEXTUREn sources are consecutive values, so TEXTURE3 gives 3; other sources such as
  // CONSTANT fall outside 0 to 7 and end as -1.
  const int weight = combine.getSource2_RGB() - C::TEXTURE0;
  const bool interpolates = combine.getCombine_RGB() == C::INTERPOLATE && combine.getSource0_RGB() == C::TEXTURE &&
    combine.getSource1_RGB() == C::PREVIOUS && combine.getOperand0_RGB() == C::SRC_COLOR &&
    combine.getOperand1_RGB() == C::SRC_COLOR && combine.getOperand2_RGB() == C::SRC_ALPHA &&
    combine.getCombine_Alpha() == C::REPLACE && combine.getSource0_Alpha() == C::PREVIOUS &&
    combine.getOperand0_Alpha() == C::SRC_ALPHA;
  return interpolates && weight >= 0 && weight <= static_cast<int>(kLastSampledUnit) ? weight : -1;
}

/// The pragma that makes the state's defines of the names visible to a shader.
std::string importDefines(const std::vector<std::string>& names)
{
  std::string out = "#pragma import_defines(";
  for (size_t i = 0; i < names.size(); ++i)
    out += (i ? ", " : "") + names[i];
  return out + ")\n";
}

// Reproduces per-vertex lighting by light 0 in eye space, where the normal, the vertex and the
// gl_LightSource position all lie. A light with w = 0 is a direction, otherwise a point. The half
// vector adds (0, 0, 1), treating the viewer as infinitely far, and a surface facing away gets no
// specular part. Without the material define, gl_Color stands in for both the ambient and the
// diffuse material colour.
const char* const kLightingSource =
  "#ifdef OSGEARTH_LIGHTING\n"
  "vec4 osgEarth_lit(vec4 view)\n"
  "{\n"
  "  vec3 normal = normalize(gl_NormalMatrix * gl_Normal);\n"
  "  vec4 light = gl_LightSource[0].position;\n"
  "  vec3 toLight = normalize(light.w == 0.0 ? light.xyz : light.xyz - view.xyz / view.w);\n"
  "  float diffuse = max(dot(normal, toLight), 0.0);\n"
  "#ifdef OSGEARTH_MATERIAL_COLORS\n"
  "  vec4 ambientColor = gl_FrontMaterial.ambient;\n"
  "  vec4 diffuseColor = gl_FrontMaterial.diffuse;\n"
  "#else\n"
  "  vec4 ambientColor = gl_Color;\n"
  "  vec4 diffuseColor = gl_Color;\n"
  "#endif\n"
  "  vec3 rgb = gl_FrontMaterial.emission.rgb + ambientColor.rgb * (gl_LightModel.ambient.rgb +\n"
  "    gl_LightSource[0].ambient.rgb) + diffuseColor.rgb * gl_LightSource[0].diffuse.rgb * diffuse;\n"
  "  if (diffuse > 0.0)\n"
  "    rgb += gl_FrontMaterial.specular.rgb * gl_LightSource[0].specular.rgb *\n"
  "      pow(max(dot(normal, normalize(toLight + vec3(0.0, 0.0, 1.0))), 0.0), gl_FrontMaterial.shininess);\n"
  "  return vec4(clamp(rgb, 0.0, 1.0), diffuseColor.a);\n"
  "}\n"
  "#endif\n";

/// The calls of the location's functions on the variable.
void callsAt(std::ostringstream& out, const std::vector<std::shared_ptr<const VirtualProgram::Function>>& functions,
  VirtualProgram::Location location, const char* variable)
{
  for (const auto& function : functions)
    if (function->location == location)
      out << "  " << function->entryPoint << "(" << variable << ");\n";
}

// One variable is carried through the coordinate spaces: model functions see gl_Vertex, view
// functions see it after gl_ModelViewMatrix, clip functions after gl_ProjectionMatrix. Each takes
// it as inout, so a change reaches the later steps; what model and view functions do therefore
// affects the lighting too.
std::string vertexMain(const std::vector<std::shared_ptr<const VirtualProgram::Function>>& functions)
{
  std::ostringstream out;
  std::vector<std::string> defines = {kLightingDefine, kMaterialColorsDefine};
  for (unsigned int unit = kFirstSampledUnit; unit <= kLastSampledUnit; ++unit)
    defines.insert(defines.end(), {sample2DDefine(unit), sample3DDefine(unit), eyeLinearDefine(unit)});
  out << "#version 120\n" << importDefines(defines) << kLightingSource;
  // The bodies live in separate shaders of the same stage, so main declares prototypes and the
  // linker joins them by entry point.
  for (const auto& function : functions)
    if (isVertex(function->location))
      out << "void " << function->entryPoint << "(inout vec4 vertex);\n";
  out << "void main()\n{\n  vec4 vertex = gl_Vertex;\n";
  callsAt(out, functions, VirtualProgram::VERTEX_MODEL, "vertex");
  out << "  vertex = gl_ModelViewMatrix * vertex;\n";
  callsAt(out, functions, VirtualProgram::VERTEX_VIEW, "vertex");
  // gl_ClipVertex has to be set while vertex is still in eye space, as user clip planes are
  // compared there.
  out << "#ifdef OSGEARTH_LIGHTING\n"
         "  vec4 color = osgEarth_lit(vertex);\n"
         "#else\n"
         "  vec4 color = gl_Color;\n"
         "#endif\n"
         "  gl_FrontColor = color;\n"
         "  gl_BackColor = color;\n"
         "  gl_ClipVertex = vertex;\n";
  // Coordinates are made for the units that are sampled. Eye-linear ones are dot products of the
  // eye-space vertex with the unit's four planes, so this loop has to come before the projection
  // multiplies vertex.
  for (unsigned int unit = kFirstSampledUnit; unit <= kLastSampledUnit; ++unit)
  {
    const std::string u = std::to_string(unit), matrix = "gl_TextureMatrix[" + u + "]";
    out << "#if defined(" << sample2DDefine(unit) << ") || defined(" << sample3DDefine(unit) << ")\n"
        << "#ifdef " << eyeLinearDefine(unit) << "\n  gl_TexCoord[" << u << "] = " << matrix << " * vec4(";
    for (const char* coordinate : {"S", "T", "R", "Q"})
      out << (*coordinate == 'S' ? "" : ", ") << "dot(vertex, gl_EyePlane" << coordinate << "[" << u << "])";
    out << ");\n#else\n"
        << "  gl_TexCoord[" << u << "] = " << matrix << " * gl_MultiTexCoord" << u << ";\n#endif\n#endif\n";
  }
  out << "  vertex = gl_ProjectionMatrix * vertex;\n";
  callsAt(out, functions, VirtualProgram::VERTEX_CLIP, "vertex");
  out << "  gl_Position = vertex;\n"
         "  gl_TexCoord[0] = gl_TextureMatrix[0] * gl_MultiTexCoord0;\n"
         "}\n";
  return out.str();
}

std::string fragmentMain(const std::vector<std::shared_ptr<const VirtualProgram::Function>>& functions)
{
  std::vector<std::string> defines = {kUntexturedDefine, kAlphaTextureDefine};
  for (unsigned int unit = kFirstCombinedUnit; unit <= kLastCombinedUnit; ++unit)
    defines.insert(defines.end(), {modulateDefine(unit), replaceDefine(unit)});
  for (unsigned int unit = kFirstSampledUnit; unit <= kLastSampledUnit; ++unit)
    defines.insert(defines.end(), {sample2DDefine(unit), sample3DDefine(unit), interpolateDefine(unit)});
  std::ostringstream out;
  out << "#version 120\n" << importDefines(defines) << "uniform sampler2D " << samplerName(0) << ";\n";
  for (unsigned int unit = kFirstSampledUnit; unit <= kLastSampledUnit; ++unit)
    out << "#ifdef " << sample2DDefine(unit) << "\nuniform sampler2D " << samplerName(unit) << ";\n#endif\n"
        << "#ifdef " << sample3DDefine(unit) << "\nuniform sampler3D " << samplerName(unit) << ";\n#endif\n";
  for (const auto& function : functions)
    if (!isVertex(function->location))
      out << "void " << function->entryPoint << "(inout vec4 color);\n";
  // Unit 0 is sampled unconditionally and corrected afterwards. With the untextured define the
  // texel becomes white and leaves gl_Color unchanged. An alpha-only texture samples as black with
  // alpha, so its rgb is set to 1 and just its alpha takes part. The texels array has 8 entries so
  // that the unit number is the index, with entry 0 unfilled.
  out << "void main()\n{\n  vec4 texel = texture2D(" << samplerName(0) << ", gl_TexCoord[0].st);\n"
      << "#ifdef " << kUntexturedDefine << "\n  texel = vec4(1.0);\n#endif\n"
      << "#ifdef " << kAlphaTextureDefine << "\n  texel.rgb = vec3(1.0);\n#endif\n"
      << "  vec4 color = gl_Color * texel;\n"
      << "  vec4 texels[" << kLastSampledUnit + 1 << "];\n";
  // The texels are fetched before any combining, because a unit may be weighed by a later unit's
  // alpha: unit 1 can take its weight from unit 2.
  for (unsigned int unit = kFirstSampledUnit; unit <= kLastSampledUnit; ++unit)
  {
    const std::string u = std::to_string(unit), sampled = "  texels[" + u + "] = ";
    out << "#ifdef " << sample2DDefine(unit) << "\n" << sampled << "texture2DProj(" << samplerName(unit)
        << ", gl_TexCoord[" << u << "]);\n#endif\n"
        << "#ifdef " << sample3DDefine(unit) << "\n" << sampled << "texture3DProj(" << samplerName(unit)
        << ", gl_TexCoord[" << u << "]);\n#endif\n";
  }
  // The units combine in order, each with the colour the one before gave.
  for (unsigned int unit = kFirstCombinedUnit; unit <= kLastSampledUnit; ++unit)
  {
    const std::string u = std::to_string(unit), constant = "gl_TextureEnvColor[" + u + "]";
    if (unit <= kLastCombinedUnit)
      out << "#ifdef " << modulateDefine(unit) << "\n  color *= " << constant << ";\n#endif\n"
          << "#ifdef " << replaceDefine(unit) << "\n  color = vec4(" << constant << ".rgb, color.a * " << constant
          << ".a);\n#endif\n";
    // The define's value is the weighing unit, so with OSGEARTH_INTERPOLATE2 set to 3 the line
    // reads mix(color.rgb, texels[2].rgb, texels[3].a). A weight of 1 shows the texture and 0
    // keeps the previous colour; alpha is passed on unchanged.
    out << "#ifdef " << interpolateDefine(unit) << "\n  color.rgb = mix(color.rgb, texels[" << u
        << "].rgb, texels[" << interpolateDefine(unit) << "].a);\n#endif\n";
  }
  for (const VirtualProgram::Location location : kFragmentLocations)
    callsAt(out, functions, location, "color");
  out << "  gl_FragColor = color;\n}\n";
  return out.str();
}

}

VirtualProgram::VirtualProgram() = default;

VirtualProgram::VirtualProgram(const VirtualProgram& other, const osg::CopyOp& copyop)
  : osg::StateAttribute(other, copyop)
{
  std::lock_guard<std::mutex> lock(other.mutex_);
  functions_ = other.functions_;
}

VirtualProgram::~VirtualProgram() = default;

osg::Texture2D* VirtualProgram::whiteTexture()
{
  // The generated fragment main samples unit 0 even where nothing is textured, so getOrCreate()
  // gives this pixel to state sets without a texture. It is created on first use and shared; its
  // single RGBA pixel takes four bytes, all 255.
  static const osg::ref_ptr<osg::Texture2D> texture = [] {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    std::fill(image->data(), image->data() + 4, static_cast<unsigned char>(255));
    osg::ref_ptr<osg::Texture2D> white = new osg::Texture2D(image.get());
    white->setName("virtual program white");
    // White to its edges: the default clamping would blend in the black border.
    white->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
    white->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
    white->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
    white->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
    return white;
  }();
  return texture.get();
}

void VirtualProgram::describeSubgraph(osg::Node* node)
{
  /// Describes the state sets it meets.
  class Describer : public osg::NodeVisitor
  {
  public:
    Describer() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Node& node) override
    {
      describeFixedFunction(node.getStateSet());
      traverse(node);
    }
    void apply(osg::Drawable& drawable) override { describeFixedFunction(drawable.getStateSet()); }
  };
  if (!node)
    return;
  Describer describer;
  node->accept(describer);
}

// describeFixedFunction() sets or removes the same define, so this has to be called after it to
// take effect. Passing false stores the define as off instead of removing it, which cancels a
// parent's.
void VirtualProgram::setUntextured(osg::StateSet* stateSet, bool untextured)
{
  if (stateSet)
    setDefine(stateSet, kUntexturedDefine, osg::StateAttribute::ON, untextured);
}

namespace {

/// Describes the interpolating combiners of units 1 to 7, the textures they take and how their
/// coordinates are made.
void describeInterpolation(osg::StateSet* stateSet)
{
  // The targets of the units' textures that are on and can be sampled (GL_NONE where there is none).
  std::vector<GLenum> targets(kLastSampledUnit + 1, GL_NONE);
  // Entry 0 stays GL_NONE because the loop starts at unit 1; a combiner weighed by unit 0 is
  // thereby switched off below, matching the shader's texels array, whose entry 0 holds nothing.
  for (unsigned int unit = kFirstSampledUnit; unit <= kLastSampledUnit; ++unit)
  {
    const osg::StateAttribute* texture = stateSet->getTextureAttribute(unit, osg::StateAttribute::TEXTURE);
    const GLenum target = texture ? static_cast<const osg::Texture*>(texture)->getTextureTarget() : GL_NONE;
    if ((target == GL_TEXTURE_2D || target == GL_TEXTURE_3D) &&
        (stateSet->getTextureMode(unit, target) & osg::StateAttribute::ON) != 0)
      targets[unit] = target;
  }

  // The interpolating combiners whose textures are both on, and the units they sample.
  std::vector<bool> sampled(kLastSampledUnit + 1, false);
  for (unsigned int unit = kFirstSampledUnit; unit <= kLastSampledUnit; ++unit)
  {
    const osg::StateSet::RefAttributePair* pair = stateSet->getTextureAttributePair(unit, osg::StateAttribute::TEXENV);
    const auto* combine = pair ? dynamic_cast<const osg::TexEnvCombine*>(pair->first.get()) : nullptr;
    if (!combine)
    {
      stateSet->removeDefine(interpolateDefine(unit));
      continue;
    }
    const int weight = interpolationWeightOf(*combine);
    const bool on = weight >= 0 && targets[unit] != GL_NONE && targets[static_cast<unsigned int>(weight)] != GL_NONE;
    setDefine(stateSet, interpolateDefine(unit), pair->second, on, on ? std::to_string(weight) : "");
    // Both the unit's own texture and the weighing one have to be sampled, even if the weighing
    // unit has no interpolating combiner itself.
    if (on)
      sampled[unit] = sampled[static_cast<unsigned int>(weight)] = true;
  }

  for (unsigned int unit = kFirstSampledUnit; unit <= kLastSampledUnit; ++unit)
  {
    const osg::StateSet::RefAttributePair* pair = stateSet->getTextureAttributePair(unit, osg::StateAttribute::TEXTURE);
    // The pair is not null here, since a unit is marked only when its texture was found above.
    // Exactly one of the two sampler defines goes on and the other is stored as off; otherwise an
    // inherited one could declare the same uniform name a second time with another type.
    if (sampled[unit])
    {
      setDefine(stateSet, sample2DDefine(unit), pair->second, targets[unit] == GL_TEXTURE_2D);
      setDefine(stateSet, sample3DDefine(unit), pair->second, targets[unit] == GL_TEXTURE_3D);
      stateSet->addUniform(samplerOf(unit), keptFlags(pair->second) | osg::StateAttribute::ON);
    }
    else
    {
      stateSet->removeDefine(sample2DDefine(unit));
      stateSet->removeDefine(sample3DDefine(unit));
      stateSet->removeUniform(samplerOf(unit));
    }

    // The four generation modes are treated as one setting that takes its flags from S: S
    // inherited removes the define, while S present with T, R or Q off gives a define that is off.
    const osg::StateAttribute::GLModeValue generated = stateSet->getTextureMode(unit, GL_TEXTURE_GEN_S);
    const bool allOn = std::all_of(std::begin(kTexGenModes), std::end(kTexGenModes),
      [&](GLenum mode) { return (stateSet->getTextureMode(unit, mode) & osg::StateAttribute::ON) != 0; });
    if (generated == osg::StateAttribute::INHERIT)
      stateSet->removeDefine(eyeLinearDefine(unit));
    else
      setDefine(stateSet, eyeLinearDefine(unit), generated, allOn);
  }
}

}

// Lighting shows the pattern: a setting this state set does not mention removes the define, so the
// parent's applies; one that is on sets it; one that is off stores the define as off, which
// cancels the parent's. Running this again after a change replaces what the earlier run left, and
// it has to be run again, because the defines are a snapshot of the state set.
void VirtualProgram::describeFixedFunction(osg::StateSet* stateSet)
{
  if (!stateSet)
    return;
  const osg::StateAttribute::GLModeValue lighting = stateSet->getMode(GL_LIGHTING);
  if (lighting == osg::StateAttribute::INHERIT)
    stateSet->removeDefine(kLightingDefine);
  else
    setDefine(stateSet, kLightingDefine, lighting, (lighting & osg::StateAttribute::ON) != 0);

  const osg::StateSet::RefAttributePair* material = stateSet->getAttributePair(osg::StateAttribute::MATERIAL);
  // A colour mode of OFF means the material's own ambient and diffuse colours count; any other
  // mode makes the lighting take gl_Color for both.
  if (!material)
    stateSet->removeDefine(kMaterialColorsDefine);
  else
    setDefine(stateSet, kMaterialColorsDefine, material->second,
      static_cast<const osg::Material*>(material->first.get())->getColorMode() == osg::Material::OFF);

  const osg::StateAttribute::GLModeValue texturing = stateSet->getTextureMode(0, GL_TEXTURE_2D);
  if (texturing == osg::StateAttribute::INHERIT)
    stateSet->removeDefine(kUntexturedDefine);
  else
    setDefine(stateSet, kUntexturedDefine, texturing, (texturing & osg::StateAttribute::ON) == 0);

  const osg::StateSet::RefAttributePair* texture = stateSet->getTextureAttributePair(0, osg::StateAttribute::TEXTURE);
  if (!texture)
    stateSet->removeDefine(kAlphaTextureDefine);
  else
  {
    const auto* textured = static_cast<const osg::Texture*>(texture->first.get());
    const osg::Image* image = textured->getImage(0);
    const GLenum format = image ? image->getPixelFormat() : textured->getInternalFormat();
    setDefine(stateSet, kAlphaTextureDefine, texture->second, format == GL_ALPHA);
  }

  for (unsigned int unit = kFirstCombinedUnit; unit <= kLastCombinedUnit; ++unit)
  {
    const osg::StateSet::RefAttributePair* pair = stateSet->getTextureAttributePair(unit, osg::StateAttribute::TEXENV);
    const auto* combine = pair ? dynamic_cast<const osg::TexEnvCombine*>(pair->first.get()) : nullptr;
    if (!pair || !combine)
    {
      stateSet->removeDefine(modulateDefine(unit));
      stateSet->removeDefine(replaceDefine(unit));
      continue;
    }
    // A combiner takes part in fixed-function drawing only when its unit is enabled, so with 2D
    // texturing off both defines are stored as off.
    const bool on = (stateSet->getTextureMode(unit, GL_TEXTURE_2D) & osg::StateAttribute::ON) != 0;
    const Combine kind = on ? combineOf(*combine) : Combine::OTHER;
    setDefine(stateSet, modulateDefine(unit), pair->second, kind == Combine::MODULATE_CONSTANT);
    setDefine(stateSet, replaceDefine(unit), pair->second, kind == Combine::REPLACE_CONSTANT);
  }
  describeInterpolation(stateSet);
}

VirtualProgram* VirtualProgram::get(osg::StateSet* stateSet)
{
  return stateSet ? dynamic_cast<VirtualProgram*>(stateSet->getAttribute(osg::StateAttribute::PROGRAM)) : nullptr;
}

VirtualProgram* VirtualProgram::getOrCreate(osg::StateSet* stateSet)
{
  if (!stateSet)
    return nullptr;
  // An ordinary osg::Program already in place is left there and null is returned, so callers have
  // to test the result.
  if (osg::StateAttribute* program = stateSet->getAttribute(osg::StateAttribute::PROGRAM))
    return dynamic_cast<VirtualProgram*>(program);
  osg::ref_ptr<VirtualProgram> program = new VirtualProgram;
  stateSet->setAttribute(program.get());
  // Just the attribute is added; the GL_TEXTURE_2D mode is left as it was, since shaders sample a
  // bound texture without it.
  if (!stateSet->getTextureAttribute(0, osg::StateAttribute::TEXTURE))
    stateSet->setTextureAttribute(0, whiteTexture());
  return program.get();
}

void VirtualProgram::setFunction(const Function& function)
{
  std::lock_guard<std::mutex> lock(mutex_);
  // A function with the same entry point is dropped whatever its name, because one GLSL program
  // cannot hold two definitions of it. The new function is a fresh object rather than an edit of
  // the old one, so lists that contain it miss the program cache and link anew.
  for (auto it = functions_.begin(); it != functions_.end();)
  {
    if (it->second->entryPoint == function.entryPoint)
      it = functions_.erase(it);
    else
      ++it;
  }
  functions_[function.name] = std::make_shared<const Function>(function);
}

void VirtualProgram::setFunction(const std::string& name, const std::string& source, Location location, float order)
{
  Function function;
  function.name = name;
  function.entryPoint = name;
  function.source = source;
  function.location = location;
  function.order = order;
  setFunction(function);
}

bool VirtualProgram::getFunction(const std::string& name, Function& function) const
{
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = functions_.find(name);
  if (it == functions_.end())
    return false;
  function = *it->second;
  return true;
}

std::vector<std::string> VirtualProgram::getFunctionNames() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> names;
  for (const auto& entry : functions_)
    names.push_back(entry.first);
  return names;
}

std::vector<VirtualProgram::FunctionPtr> VirtualProgram::merged_(const std::vector<const VirtualProgram*>& chain)
{
  std::vector<FunctionPtr> functions;
  for (const VirtualProgram* program : chain)
  {
    // Each program is locked only while its pointers are collected. The mutex is not recursive, so
    // callers must not hold the lock of a program in the chain.
    std::lock_guard<std::mutex> lock(program->mutex_);
    for (const auto& entry : program->functions_)
    {
      const FunctionPtr& inner = entry.second;
      // Chain order decides who wins: later, inner programs displace outer functions that match by
      // name or by entry point, so one inner function can displace two outer ones.
      functions.erase(std::remove_if(functions.begin(), functions.end(),
                        [&inner](const FunctionPtr& outer) {
                          return outer->name == inner->name || outer->entryPoint == inner->entryPoint;
                        }),
        functions.end());
      functions.push_back(inner);
    }
  }
  // Within a location, a lower order runs first and equal orders fall back on the name: "b" at
  // 1.0, "a" at 1.0 and "c" at 0.5 run as c, a, b. The fixed sequence also lets equal sets share
  // one cache entry.
  std::sort(functions.begin(), functions.end(), [](const FunctionPtr& a, const FunctionPtr& b) {
    return std::tie(a->location, a->order, a->name) < std::tie(b->location, b->order, b->name);
  });
  return functions;
}

// Only describes the program; OSG compiles and links it when it is applied. An empty list gives
// null, which apply() heads off before program_() caches anything.
osg::ref_ptr<osg::Program> VirtualProgram::link_(const std::vector<FunctionPtr>& functions)
{
  if (functions.empty())
    return nullptr;
  osg::ref_ptr<osg::Program> program = new osg::Program;
  program->setName("virtual program");
  program->addShader(new osg::Shader(osg::Shader::VERTEX, vertexMain(functions)));
  program->addShader(new osg::Shader(osg::Shader::FRAGMENT, fragmentMain(functions)));
  for (const auto& function : functions)
  {
    osg::ref_ptr<osg::Shader> shader =
      new osg::Shader(isVertex(function->location) ? osg::Shader::VERTEX : osg::Shader::FRAGMENT, function->source);
    shader->setName(function->name);
    program->addShader(shader.get());
  }
  return program;
}

osg::ref_ptr<osg::Program> VirtualProgram::compose(const std::vector<const VirtualProgram*>& chain)
{
  return link_(merged_(chain));
}

osg::Program* VirtualProgram::program_(const std::vector<FunctionPtr>& functions) const
{
  // The key is the list of function pointers, and holding them keeps the functions alive, so an
  // address in the cache cannot be reused by a newer function. Clearing at 16 entries before
  // inserting keeps the size at 16 or less.
  std::lock_guard<std::mutex> lock(mutex_);
  const auto known = programs_.find(functions);
  if (known != programs_.end())
    return known->second.get();
  if (programs_.size() >= kMaxPrograms)
    programs_.clear();
  return (programs_[functions] = link_(functions)).get();
}

void VirtualProgram::apply(osg::State& state) const
{
  // The virtual programs in force, outermost first; this one (the innermost) may sit on the
  // drawable's own state set, which is not on the stack.
  std::vector<const VirtualProgram*> chain;
  for (const osg::State::AttributePair& entry : state.getAttributeVec(this))
  {
    const auto* program = dynamic_cast<const VirtualProgram*>(entry.first);
    if (program && (chain.empty() || chain.back() != program))
      chain.push_back(program);
  }
  if (chain.empty() || chain.back() != this)
    chain.push_back(this);
  const std::vector<FunctionPtr> functions = merged_(chain);
  if (functions.empty())
  {
    // With no functions, drawing returns to the fixed pipeline. OSG's record of the last program
    // is cleared too, or it could take its program for still in use and skip the next
    // glUseProgram().
    state.get<osg::GLExtensions>()->glUseProgram(0);
    state.setLastAppliedProgramObject(nullptr);
    return;
  }
  program_(functions)->apply(state);
}

int VirtualProgram::compare(const osg::StateAttribute& other) const
{
  // The macro returns early for the same object or another type, and declares rhs. Thus the two
  // mutexes below are distinct, and scoped_lock takes both without deadlock when another thread
  // compares the pair the other way round. Functions are compared by name and pointer: a copy
  // sharing them is equal, while the same source set separately is not.
  COMPARE_StateAttribute_Types(VirtualProgram, other)
  std::scoped_lock lock(mutex_, rhs.mutex_);
  if (functions_ < rhs.functions_)
    return -1;
  return rhs.functions_ < functions_ ? 1 : 0;
}

void VirtualProgram::resizeGLObjectBuffers(unsigned int maxSize)
{
  std::lock_guard<std::mutex> lock(mutex_);
  // The cached programs hang on no state set, so OSG cannot reach them itself and the call is
  // passed on here. Entries are not null, because apply() calls program_() with a non-empty list.
  for (auto& entry : programs_)
    entry.second->resizeGLObjectBuffers(maxSize);
}

void VirtualProgram::releaseGLObjects(osg::State* state) const
{
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& entry : programs_)
    entry.second->releaseGLObjects(state);
}

}
