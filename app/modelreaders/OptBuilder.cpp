/*
 * Turns an OpenSceneGraph scene into the records of an OPT model and writes them to a stream. A
 * depth-first walk keeps the transform, material, texture, cull mode and LOD header that apply at
 * the current node in currentState_, and saves and restores that state around each node it enters
 * through traverseNode_. At a geometry, the arrays become transformed vertices, the primitive sets
 * become vertex lists, and the lists are cut into faces. Each face then takes its settings from
 * the current state and goes into a bin of the LOD list whose header matches. Textures, materials
 * and LOD lists are shared: they are looked up before a new one is added, and faces refer to
 * textures and materials by index. The walk has to finish before write is called, since write only
 * passes on what has been gathered.
 */
#include "app/modelreaders/OptBuilder.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <osg/ColorMatrix>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LOD>
#include <osg/Material>
#include <osg/MatrixTransform>
#include <osg/CullFace>
#include <osg/TexEnv>
#include <osg/Texture1D>
#include <osg/Texture2D>
#include <osg/Texture3D>
#include <osg/TextureCubeMap>
#include <osg/TextureRectangle>
#include <osg/ValueObject>
#include <osgDB/Options>
#include <osgSim/DOFTransform>
#include <osgSim/MultiSwitch>
#include "kelNotify/Notify.h"

namespace OPT
{

namespace
{

void warn(const std::string& text)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << text << std::endl;
}

/// The elements of an array as four components each, converted by value; components the type
/// lacks are 0. Unsigned bytes stand for channels of 0 to 1 and are divided by 255 when asked.
template <typename ArrayT>
void appendElements(const osg::Array& array, double scale, std::vector<osg::Vec4d>& out)
{
  // The cast is unchecked, so ArrayT has to be the real type of the array. getVectorFromArray
  // ensures this by choosing it from getType().
  for (const auto& element : static_cast<const ArrayT&>(array))
  {
    osg::Vec4d value(0, 0, 0, 0);
    // Only the components that the element type has are read. With a scale of 255, a byte of 51
    // becomes 0.2 and one of 255 becomes 1; a Vec2 fills x and y and leaves z and w at 0.
    for (int c = 0; c < ArrayT::ElementDataType::num_components; ++c)
      value[c] = static_cast<double>(element[c]) / scale;
    out.push_back(value);
  }
}

// Brings the supported array types to one form, so that the vertex code needs no case for each
// type. A null array and an unsupported type both give an empty vector, which callers treat as
// data that is absent; the unsupported type is also warned about.
std::vector<osg::Vec4d> getVectorFromArray(const osg::Array* array, bool normaliseBytes)
{
  std::vector<osg::Vec4d> out;
  if (!array)
    return out;
  // Only the unsigned byte types use this scale. Signed bytes, shorts and floating-point values
  // keep their numbers even when normalising is asked for.
  const double byteScale = normaliseBytes ? 255.0 : 1.0;
  switch (array->getType())
  {
  case osg::Array::Vec2bArrayType: appendElements<osg::Vec2bArray>(*array, 1.0, out); break;
  case osg::Array::Vec2sArrayType: appendElements<osg::Vec2sArray>(*array, 1.0, out); break;
  case osg::Array::Vec2ArrayType: appendElements<osg::Vec2Array>(*array, 1.0, out); break;
  case osg::Array::Vec2dArrayType: appendElements<osg::Vec2dArray>(*array, 1.0, out); break;
  case osg::Array::Vec2ubArrayType: appendElements<osg::Vec2ubArray>(*array, byteScale, out); break;
  case osg::Array::Vec3bArrayType: appendElements<osg::Vec3bArray>(*array, 1.0, out); break;
  case osg::Array::Vec3sArrayType: appendElements<osg::Vec3sArray>(*array, 1.0, out); break;
  case osg::Array::Vec3ArrayType: appendElements<osg::Vec3Array>(*array, 1.0, out); break;
  case osg::Array::Vec3dArrayType: appendElements<osg::Vec3dArray>(*array, 1.0, out); break;
  case osg::Array::Vec3ubArrayType: appendElements<osg::Vec3ubArray>(*array, byteScale, out); break;
  case osg::Array::Vec4bArrayType: appendElements<osg::Vec4bArray>(*array, 1.0, out); break;
  case osg::Array::Vec4sArrayType: appendElements<osg::Vec4sArray>(*array, 1.0, out); break;
  case osg::Array::Vec4ArrayType: appendElements<osg::Vec4Array>(*array, 1.0, out); break;
  case osg::Array::Vec4dArrayType: appendElements<osg::Vec4dArray>(*array, 1.0, out); break;
  case osg::Array::Vec4ubArrayType: appendElements<osg::Vec4ubArray>(*array, byteScale, out); break;
  default:
    warn(std::string("warning: unsupported array type: ") + array->className());
    break;
  }
  return out;
}

float toFloat(double value)
{
  return static_cast<float>(value);
}

// The target must have room for three floats. Values are narrowed from double only here, after the
// transform has been worked out in double precision.
void setVec3(float* target, const osg::Vec3d& value)
{
  for (int c = 0; c < 3; ++c)
    target[c] = toFloat(value[c]);
}

/// Appends the list of the vertices at the given positions. A list that names a position beyond
/// the vertices is skipped whole, since its primitives cannot be told apart without it.
template <typename Indices>
void addVertexList(GLenum mode, const OPTSet<Vert>& vertices, const Indices& indices,
  std::vector<OPTBuilder::VertexList>& lists)
{
  OPTBuilder::VertexList list{mode, {}};
  for (const auto index : indices)
  {
    // A negative index turns into a huge size_t in the cast, so this one comparison catches it as
    // well as an index past the end.
    if (static_cast<size_t>(index) >= vertices.size())
    {
      warn("warning: primitive indices beyond the vertex data, primitive set skipped");
      return;
    }
    list.vertices.push_back(vertices[index]);
  }
  // The list is added only once all its indices have passed, so a skipped primitive set leaves no
  // partial list behind.
  lists.push_back(std::move(list));
}

// Expresses a run of consecutive vertices as indices, so that it goes through the same bounds
// check as indexed primitives. A first of 4 and a count of 3 give 4, 5 and 6. A count of 0 yields
// an empty list, not no list.
void addVertexRange(GLenum mode, const OPTSet<Vert>& vertices, size_t first, size_t count,
  std::vector<OPTBuilder::VertexList>& lists)
{
  std::vector<size_t> indices(count);
  for (size_t i = 0; i < count; ++i)
    indices[i] = first + i;
  addVertexList(mode, vertices, indices, lists);
}

/// Groups of a fixed size; vertices left over are dropped.
void addGroups(const OPTSet<Vert>& vertices, size_t size, OPTSet<Face>& faces)
{
  // Testing i + size against the vertex count keeps the unsigned arithmetic from wrapping when
  // there are fewer vertices than one group needs. Seven vertices in groups of 3 give faces from 0
  // to 2 and from 3 to 5.
  for (size_t i = 0; i + size <= vertices.size(); i += size)
  {
    faces.emplace_back();
    faces.back().vertices.assign(vertices.begin() + static_cast<std::ptrdiff_t>(i),
      vertices.begin() + static_cast<std::ptrdiff_t>(i + size));
  }
}

}

// Packs the four channels into one integer with red in the lowest byte and alpha in the highest.
// Channels are clamped to the range 0 to 255 and truncated, not rounded: (1, 0.5, 0, 1) gives the
// bytes 255, 127, 0 and 255, which is 0xFF007FFF. getMaterialFromMaterial_ unpacks in the same
// byte order, so the two must change together.
uint32_t packColor(const osg::Vec4& color)
{
  uint32_t packed = 0;
  for (int c = 0; c < 4; ++c)
  {
    const float v = 255.f * color[c];
    // NaN fails both comparisons and packs as 0.
    const uint32_t channel = v > 255.f ? 255u : (v >= 0.f ? static_cast<uint32_t>(v) : 0u);
    packed |= channel << (8 * c);
  }
  return packed;
}

// Uses a new builder for each model. buildFromOSG adds to optData_ without clearing it, so a
// builder used for a second scene would still hold the faces of the first.
void OPTBuilder::writeFromOSG(const osg::Node& root, std::ostream& out, const osgDB::Options* options)
{
  OPTBuilder builder;
  builder.buildFromOSG(root, options);
  builder.write(out);
}

OPTBuilder::OPTBuilder() = default;

void OPTBuilder::write(std::ostream& out) const
{
  optData_.write(out);
}

void OPTBuilder::buildFromOSG(const osg::Node& root, const osgDB::Options* options)
{
  // The notify level is shared beyond this builder, so it is saved here and put back after the
  // walk; otherwise the detailed output would go on after this model.
  const kelNotify::NotifySeverity savedLevel = kelNotify::notifyLevel();
  // The letter v anywhere in the option string turns on the detailed output.
  if (options && options->getOptionString().find('v') != std::string::npos)
    kelNotify::setNotifyLevel(kelNotify::NOTIFY_DEBUG_INFO);

  optData_.fileHeader.code = 9001;
  optData_.fileHeader.name = root.getName();
  boundRadius_ = static_cast<float>(root.getBound().radius());
  BoundingBox& box = optData_.boundingBox;
  // The box is a cube about the origin that is built from the radius alone: a radius of 5 gives
  // corners at 5 and -5 on each axis.
  std::fill(box.upper, box.upper + 3, boundRadius_);
  std::fill(box.lower, box.lower + 3, -boundRadius_);
  box.word1 = 3;
  box.word2 = 2;
  box.word3 = 0;
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_INFO))
    kelNotify::notify(kelNotify::NOTIFY_INFO) << printer_.printTabs() << "bounding radius: " << boundRadius_ << std::endl;
  optData_.modelHeader.word1 = 4;
  optData_.modelHeader.value = 0.f;
  optData_.modelHeader.version = 2;
  optData_.modelHeader.shading = 2;
  ModelOption& option = optData_.modelOption;
  option.depthTest = 1;
  option.faceCulling = 2;
  bool billboard = false;
  // getUserValue returns false when the root does not carry the value, so a root without it gets
  // 0, like one whose value is false.
  option.billboard = (root.getUserValue(IS_BILLBOARD, billboard) && billboard) ? 2 : 0;
  option.optionValue = 100.f * boundRadius_;

  // The walk comes after the header fields but does not depend on them; it fills the textures,
  // materials and LOD lists of optData_.
  traverseNode_(root);
  kelNotify::setNotifyLevel(savedLevel);
}

void OPTBuilder::warnIndented_(const std::string& text) const
{
  warn(printer_.printTabs() + text);
}

// Visits one node with its own copy of the state, so that a transform, material or texture set at
// this node or below it does not reach its siblings. The unsupported node types are reported and
// give no faces.
void OPTBuilder::traverseNode_(const osg::Node& node)
{
  printer_.writeNode(&node);
  // The header is cleared before the push as well as after it, so the state that popState_ brings
  // back has a blank LOD header too. A header set by traverseLOD_ therefore lasts only until the
  // next node that is entered through here.
  currentState_.lodList = LODList();
  printer_.increaseIndent();
  pushState_();
  currentState_.lodList = LODList();
  // The state set is read before the children and drawables, because their faces copy whatever the
  // state holds at that moment.
  if (node.getStateSet())
    traverseStateSet_(*node.getStateSet());
  // In newer OpenSceneGraph a Geode is itself a Group and takes this branch; traverseGroup_ then
  // sends it on to traverseGeode_. The Geode test that follows serves the releases where it is a
  // plain Node.
  if (const osg::Group* group = node.asGroup())
    traverseGroup_(*group);
  else if (const osg::Geode* geode = node.asGeode())
    traverseGeode_(*geode);
  else
    warnIndented_(std::string("warning: unsupported node: ") + node.className());
  popState_();
  printer_.decreaseIndent();
}

// Chooses the handling from the group's type. It does not save the state itself, so a transform
// stays in currentState_ until the popState_ of an enclosing traverseNode_.
void OPTBuilder::traverseGroup_(const osg::Group& group)
{
  printer_.writeGroup(&group);
  if (const osg::LOD* lod = dynamic_cast<const osg::LOD*>(&group))
    traverseLOD_(*lod);
  else if (const osgSim::MultiSwitch* multiSwitch = dynamic_cast<const osgSim::MultiSwitch*>(&group))
    traverseMultiSwitch_(*multiSwitch);
  else if (dynamic_cast<const osgSim::DOFTransform*>(&group))
    traverseChildren_(group);
  else if (const osg::MatrixTransform* transform = dynamic_cast<const osg::MatrixTransform*>(&group))
  {
    // OpenSceneGraph multiplies row vectors from the left, so the local matrix stands first: a
    // vertex is moved by this node and then by its parents. Swapping the factors would apply the
    // parents' transform first.
    currentState_.transform = transform->getMatrix() * currentState_.transform;
    bool billboard = false;
    // The quarter turn about z is put in front of the transform, so it acts on the vertices before
    // anything else: (1, 0, 0) becomes (0, 1, 0) and is only then moved by the node's matrix.
    if (transform->getUserValue(IS_BILLBOARD, billboard) && billboard)
      currentState_.transform = osg::Matrixd::rotate(osg::PI_2, osg::Vec3d(0, 0, 1)) * currentState_.transform;
    traverseChildren_(group);
  }
  else if (const osg::Geode* geode = group.asGeode())
    traverseGeode_(*geode);
  else if (std::string(group.className()) == "Group")
    traverseChildren_(group);
  else
    warnIndented_(std::string("warning: unsupported group: ") + group.className());
}

void OPTBuilder::traverseChildren_(const osg::Group& group)
{
  for (unsigned int i = 0; i < group.getNumChildren(); ++i)
    traverseNode_(*group.getChild(i));
}

// Pairs each range with the child of the same index and makes that range the current LOD header,
// so that faces met under it are sorted into the list for that distance.
void OPTBuilder::traverseLOD_(const osg::LOD& lod)
{
  printer_.writeLOD(&lod);
  if (lod.getNumChildren() == 0)
    return;
  const osg::LOD::RangeList& ranges = lod.getRangeList();
  for (size_t i = 0; i < ranges.size(); ++i)
  {
    LODList header;
    // Only ranges measured as a distance from the eye are carried over. In another mode the header
    // keeps its defaults, and the child is still visited.
    if (lod.getRangeMode() == osg::LOD::DISTANCE_FROM_EYE_POINT)
    {
      header.lodFlag = 1;
      header.maxRange = ranges[i].second;
      header.minRange = ranges[i].first;
    }
    else
      std::cerr << "Unsupported LOD Range Mode" << std::endl;
    currentState_.lodList = header;
    // The range list can be longer than the list of children; ranges without a child are passed
    // over.
    if (i >= lod.getNumChildren())
      continue;
    const osg::Node* child = lod.getChild(static_cast<unsigned int>(i));
    // The child is entered directly and not through traverseNode_, which would clear the header
    // that has just been set.
    if (const osg::Group* group = child->asGroup())
      traverseGroup_(*group);
    else if (const osg::Geode* geode = child->asGeode())
      traverseGeode_(*geode);
  }
}

// Writes only the children that are switched on in the active switch set. The others leave no
// faces in the model and are mentioned only in the log.
void OPTBuilder::traverseMultiSwitch_(const osgSim::MultiSwitch& multiSwitch)
{
  for (unsigned int i = 0; i < multiSwitch.getNumChildren(); ++i)
  {
    if (multiSwitch.getValue(multiSwitch.getActiveSwitchSet(), i))
      traverseNode_(*multiSwitch.getChild(i));
    else if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_NOTICE))
      kelNotify::notify(kelNotify::NOTIFY_NOTICE) << "inactive switch: " << i << ", " << multiSwitch.getName()
                                                  << std::endl;
  }
}

void OPTBuilder::traverseGeode_(const osg::Geode& geode)
{
  for (unsigned int i = 0; i < geode.getNumDrawables(); ++i)
    traverseDrawable_(*geode.getDrawable(i));
}

// Turns one drawable into faces under the current state. Its own state set is applied first, since
// the vertex colours and the face settings are both read from that state.
void OPTBuilder::traverseDrawable_(const osg::Drawable& drawable)
{
  printer_.writeDrawable(&drawable);
  if (drawable.getStateSet())
    traverseStateSet_(*drawable.getStateSet());
  if (drawable.getShape() && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_INFO))
    kelNotify::notify(kelNotify::NOTIFY_INFO) << printer_.printTabs() << "shape: " << drawable.getShape()->getName()
                                              << std::endl;
  const osg::Geometry* geometry = drawable.asGeometry();
  if (!geometry)
  {
    warnIndented_(std::string("warning: unsupported drawable: ") + drawable.className());
    return;
  }
  printer_.writeGeometry(geometry);
  OPTSet<Face> faces;
  getFacesFromGeometry_(*geometry, faces);
  for (Face& face : faces)
  {
    // The settings have to be filled in before the face is filed, because addFaceToLODList_ picks
    // the bin from textureIndex and transparent.
    fillFaceSettings_(face);
    addFaceToLODList_(optData_.lodLists[getLODListFromGeometry_()], face);
  }
}

// Plain attributes are read first and then the texture attributes unit by unit. There is a single
// current texture, so when several units hold a 1D or 2D texture, the last one decides the index.
void OPTBuilder::traverseStateSet_(const osg::StateSet& stateSet)
{
  if (!stateSet.getAttributeList().empty())
    traverseAttributeList_(stateSet.getAttributeList());
  for (const osg::StateSet::AttributeList& unit : stateSet.getTextureAttributeList())
    traverseAttributeList_(unit);
}

void OPTBuilder::traverseAttributeList_(const osg::StateSet::AttributeList& list)
{
  printer_.writeAttributeList(list);
  printer_.increaseIndent();
  // Each entry pairs the attribute with its override flags; only the attribute is used. The list
  // is a map sorted by attribute type, which puts a unit's texture ahead of its TexEnv, as
  // traverseTexEnv_ needs.
  for (const auto& entry : list)
    traverseStateAttribute_(*entry.second.first);
  printer_.decreaseIndent();
}

void OPTBuilder::traverseStateAttribute_(const osg::StateAttribute& attribute)
{
  printer_.writeStateAttribute(&attribute);
  printer_.increaseIndent();
  if (const osg::Texture* texture = attribute.asTexture())
    traverseTexture_(*texture);
  else if (const osg::TexEnv* texEnv = dynamic_cast<const osg::TexEnv*>(&attribute))
    traverseTexEnv_(*texEnv);
  else if (const osg::Material* material = dynamic_cast<const osg::Material*>(&attribute))
  {
    printer_.writeMaterial(material);
    currentState_.material = material;
  }
  else if (const osg::ColorMatrix* colorMatrix = dynamic_cast<const osg::ColorMatrix*>(&attribute))
    printer_.writeColorMatrix(colorMatrix);
  else if (const osg::CullFace* cullFace = dynamic_cast<const osg::CullFace*>(&attribute))
  {
    printer_.writeCullFace(cullFace);
    // Any mode other than FRONT counts as culling the back, FRONT_AND_BACK included.
    // fillFaceSettings_ turns this into the faceCulling value of the face.
    currentState_.cullBack = cullFace->getMode() != osg::CullFace::FRONT;
  }
  else
    warnIndented_(std::string("warning: unsupported stateattrib=") + attribute.className());
  printer_.decreaseIndent();
}

// Only 1D and 2D textures set the current index. The other known kinds leave it as it was without
// a warning, while a 2D texture with no file name sets it to -1, so that faces below it count as
// untextured.
void OPTBuilder::traverseTexture_(const osg::Texture& texture)
{
  printer_.writeTexture(&texture);
  if (dynamic_cast<const osg::Texture1D*>(&texture) || dynamic_cast<const osg::Texture2D*>(&texture))
    currentState_.textureIndex = getTextureIndex_(texture);
  else if (!dynamic_cast<const osg::Texture3D*>(&texture) && !dynamic_cast<const osg::TextureCubeMap*>(&texture) &&
    !dynamic_cast<const osg::TextureRectangle*>(&texture))
    warnIndented_(std::string("warning: unsupported texture: ") + texture.className());
}

// Keeps the four listed modes and treats any other as MODULATE.
void OPTBuilder::traverseTexEnv_(const osg::TexEnv& texEnv)
{
  printer_.writeTexEnv(&texEnv);
  switch (texEnv.getMode())
  {
  case osg::TexEnv::BLEND:
  case osg::TexEnv::ADD:
  case osg::TexEnv::REPLACE:
  case osg::TexEnv::DECAL: currentState_.texEnvMode = texEnv.getMode(); break;
  default: currentState_.texEnvMode = osg::TexEnv::MODULATE; break;
  }
  // The texture was recorded before its TexEnv was reached, so the mode is written into the stored
  // record afterwards. Records are shared, so the change applies to all faces that use this index.
  if (currentState_.textureIndex >= 0)
    optData_.textures[currentState_.textureIndex].envMode = static_cast<float>(currentState_.texEnvMode);
}

void OPTBuilder::pushState_()
{
  stateStack_.push_back(currentState_);
}

// The stack must not be empty, so each call needs a pushState_ before it; traverseNode_ keeps the
// two paired.
void OPTBuilder::popState_()
{
  currentState_ = stateStack_.back();
  stateStack_.pop_back();
}

// Copies the front-side values, then replaces those that the colour mode ties to the vertex
// colour. With DIFFUSE and a colour of 0xFF0000FF, the diffuse value becomes (1, 0, 0, 1) and the
// rest stay as the material gives them. Materials that differ only through such a colour thus
// become separate records.
Material OPTBuilder::getMaterialFromMaterial_(const osg::Material& material, uint32_t color) const
{
  Material result;
  const auto store = [](float* target, const osg::Vec4& value) { std::copy(value.ptr(), value.ptr() + 4, target); };
  store(result.ambient, material.getAmbient(osg::Material::FRONT));
  store(result.diffuse, material.getDiffuse(osg::Material::FRONT));
  store(result.specular, material.getSpecular(osg::Material::FRONT));
  store(result.emission, material.getEmission(osg::Material::FRONT));
  result.shininess = material.getShininess(osg::Material::FRONT);
  const osg::Vec4 unpacked(static_cast<float>(color & 0xFF) / 255.f, static_cast<float>((color >> 8) & 0xFF) / 255.f,
    static_cast<float>((color >> 16) & 0xFF) / 255.f, static_cast<float>(color >> 24) / 255.f);
  switch (material.getColorMode())
  {
  case osg::Material::AMBIENT: store(result.ambient, unpacked); break;
  case osg::Material::DIFFUSE: store(result.diffuse, unpacked); break;
  case osg::Material::SPECULAR: store(result.specular, unpacked); break;
  case osg::Material::EMISSION: store(result.emission, unpacked); break;
  case osg::Material::AMBIENT_AND_DIFFUSE:
    store(result.ambient, unpacked);
    store(result.diffuse, unpacked);
    break;
  default: break;
  }
  return result;
}

// Returns the position of an equal material, or appends this one and returns the new last
// position. Faces store these positions, so existing entries must not be moved or removed.
int16_t OPTBuilder::getMaterialIndex_(const Material& material)
{
  OPTSet<Material>& materials = optData_.materials;
  const auto found = std::find(materials.begin(), materials.end(), material);
  if (found != materials.end())
    return static_cast<int16_t>(found - materials.begin());
  materials.push_back(material);
  return static_cast<int16_t>(materials.size() - 1);
}

// Builds the record that getTextureIndex_ compares with the stored ones. Without an image, both
// path and file stay unset by this method.
Texture OPTBuilder::getTextureFromTexture_(const osg::Texture& texture) const
{
  Texture result;
  const osg::Texture2D* texture2D = dynamic_cast<const osg::Texture2D*>(&texture);
  const osg::Image* image = texture2D ? texture2D->getImage() : texture.getImage(0);
  if (image)
  {
    result.path = getPathFromFilename(image->getFileName());
    result.file = getFileFromFilename(image->getFileName());
  }
  result.borderWidth = texture.getBorderWidth();
  const auto isMipmap = [](osg::Texture::FilterMode mode) {
    return mode >= osg::Texture::NEAREST_MIPMAP_NEAREST && mode <= osg::Texture::LINEAR_MIPMAP_LINEAR;
  };
  // The flag is taken from the original filter modes, before the filters are reduced below. A
  // minifying filter of NEAREST_MIPMAP_LINEAR is therefore stored as LINEAR but still gives a
  // mipmap value of 1.
  result.mipmap =
    (isMipmap(texture.getFilter(osg::Texture::MIN_FILTER)) || isMipmap(texture.getFilter(osg::Texture::MAG_FILTER))) ? 1 : 0;
  const auto filter = [](osg::Texture::FilterMode mode) {
    switch (mode)
    {
    case osg::Texture::NEAREST:
    case osg::Texture::LINEAR_MIPMAP_NEAREST:
    case osg::Texture::LINEAR_MIPMAP_LINEAR: return static_cast<float>(mode);
    default: return static_cast<float>(osg::Texture::LINEAR);
    }
  };
  // Only REPEAT is kept; the other wrap modes, such as MIRROR and CLAMP_TO_EDGE, are stored as
  // CLAMP.
  const auto wrap = [](osg::Texture::WrapMode mode) {
    return static_cast<float>(mode == osg::Texture::REPEAT ? osg::Texture::REPEAT : osg::Texture::CLAMP);
  };
  result.minFilter = filter(texture.getFilter(osg::Texture::MIN_FILTER));
  result.magFilter = filter(texture.getFilter(osg::Texture::MAG_FILTER));
  // A mode of 0 means that no TexEnv has been met on the way to this texture, and MODULATE is
  // used, which is also the OpenGL default.
  result.envMode = static_cast<float>(currentState_.texEnvMode != 0 ? currentState_.texEnvMode : osg::TexEnv::MODULATE);
  result.wrapS = wrap(texture.getWrap(osg::Texture::WRAP_S));
  result.wrapT = wrap(texture.getWrap(osg::Texture::WRAP_T));
  return result;
}

// Finds or adds the texture's record. A result of -1 means that there is no file to refer to, and
// users of the index test for a negative value.
int32_t OPTBuilder::getTextureIndex_(const osg::Texture& texture)
{
  const Texture record = getTextureFromTexture_(texture);
  if (record.file.empty())
    return -1;
  OPTSet<Texture>& textures = optData_.textures;
  const auto found = std::find(textures.begin(), textures.end(), record);
  if (found != textures.end())
    return static_cast<int32_t>(found - textures.begin());
  textures.push_back(record);
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_NOTICE))
    kelNotify::notify(kelNotify::NOTIFY_NOTICE) << "texture file: " << record.path << record.file << std::endl;
  return static_cast<int32_t>(textures.size() - 1);
}

void OPTBuilder::getFacesFromGeometry_(const osg::Geometry& geometry, OPTSet<Face>& faces) const
{
  const osg::Array* positions = geometry.getVertexArray();
  if (!positions)
  {
    warn("warning: no vertex coordinate data");
    return;
  }
  const unsigned int count = positions->getNumElements();
  // These size checks only warn, and the geometry is still converted. getVerticesFromArrays_
  // chooses what to use when the counts differ.
  if (geometry.getNormalArray() && geometry.getNormalArray()->getNumElements() != 0 &&
    geometry.getNormalArray()->getNumElements() != count)
    warn("warning: normal data is not the same size as the vertex data");
  if (geometry.getTexCoordArray(0) && geometry.getTexCoordArray(0)->getNumElements() != 0 &&
    geometry.getTexCoordArray(0)->getNumElements() != count)
    warn("warning: texture coordinates data is not the same size as the vertex data");
  // A single colour is not reported, since it is the usual way to colour a whole geometry.
  if (geometry.getColorArray() && geometry.getColorArray()->getNumElements() > 1 &&
    geometry.getColorArray()->getNumElements() != count)
    warn("warning: color data is not the same size as the vertex data");

  const OPTSet<Vert> vertices = getVerticesFromArrays_(geometry);
  // The colour text needs a second conversion of the whole array, so it is built only when it will
  // be shown.
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_INFO))
  {
    std::string colors;
    for (const osg::Vec4d& color : getVectorFromArray(geometry.getColorArray(), true))
      colors += printColor(packColor(osg::Vec4(color)));
    kelNotify::notify(kelNotify::NOTIFY_INFO) << printer_.printTabs() << " colors: " << colors << std::endl;
  }
  for (unsigned int i = 0; i < geometry.getNumPrimitiveSets(); ++i)
  {
    for (const VertexList& list : getVertexListsFromPrimitiveSet_(*geometry.getPrimitiveSet(i), vertices))
      getFacesFromVertices(list, faces);
  }
}

// Makes one vertex for each position, with the current transform already applied, so the faces
// carry no matrix of their own. Primitive sets refer to the result by the same indices as to the
// original arrays.
OPTSet<Vert> OPTBuilder::getVerticesFromArrays_(const osg::Geometry& geometry) const
{
  const osg::Matrixd& m = currentState_.transform;
  const std::vector<osg::Vec4d> positions = getVectorFromArray(geometry.getVertexArray(), false);
  const std::vector<osg::Vec4d> normals = getVectorFromArray(geometry.getNormalArray(), false);
  const std::vector<osg::Vec4d> texCoords = getVectorFromArray(geometry.getTexCoordArray(0), false);
  const std::vector<osg::Vec4d> colors = getVectorFromArray(geometry.getColorArray(), true);
  const osg::Vec3d origin = osg::Vec3d(0, 0, 0) * m;

  // This colour serves geometries without a colour array: the material's diffuse colour if its
  // alpha is above 0, otherwise opaque white.
  uint32_t fallbackColor = 0xFFFFFFFF;
  if (currentState_.material && currentState_.material->getDiffuse(osg::Material::FRONT).a() > 0.f)
    fallbackColor = packColor(currentState_.material->getDiffuse(osg::Material::FRONT));

  const size_t v = positions.size();
  const size_t n = normals.size();
  OPTSet<Vert> vertices(v);
  for (size_t i = 0; i < v; ++i)
  {
    Vert& vertex = vertices[i];
    setVec3(vertex.position, osg::Vec3d(positions[i].x(), positions[i].y(), positions[i].z()) * m);
    if (n > 0)
    {
      // The ratio of the counts tells whether there is a normal for each triangle, quad or vertex.
      // With 12 vertices, 4 normals give vertex 7 normal 7 / 3 = 2, and 3 normals give it 7 / 4 =
      // 1. With any other ratio, the first normal is used for all vertices.
      const size_t normalIndex = (3 * n == v) ? i / 3 : (4 * n == v) ? i / 4 : (n == v) ? i : 0;
      const osg::Vec4d& normal = normals[normalIndex];
      // Transforming the normal as a point would also move it; subtracting the transformed origin
      // takes the translation out again and leaves the rotation and scale.
      setVec3(vertex.normal, osg::Vec3d(normal.x(), normal.y(), normal.z()) * m - origin);
    }
    if (i < texCoords.size())
      setVec3(vertex.texCoord, osg::Vec3d(texCoords[i].x(), texCoords[i].y(), texCoords[i].z()));
    // The modulo lets a single colour cover all the vertices and makes a short array repeat
    // instead of being read past its end.
    const uint32_t color = colors.empty()
      ? fallbackColor
      : packColor(osg::Vec4(colors[i % colors.size()]));
    vertex.color = static_cast<int32_t>(color);
  }
  return vertices;
}

std::vector<OPTBuilder::VertexList> OPTBuilder::getVertexListsFromPrimitiveSet_(
  const osg::PrimitiveSet& primitiveSet, const OPTSet<Vert>& vertices) const
{
  const GLenum mode = primitiveSet.getMode();
  std::vector<VertexList> lists;
  switch (primitiveSet.getType())
  {
  case osg::PrimitiveSet::DrawArraysPrimitiveType:
  {
    const auto& arrays = static_cast<const osg::DrawArrays&>(primitiveSet);
    addVertexRange(mode, vertices, static_cast<size_t>(arrays.getFirst()), static_cast<size_t>(arrays.getCount()), lists);
    break;
  }
  case osg::PrimitiveSet::DrawArrayLengthsPrimitiveType:
  {
    const auto& lengths = static_cast<const osg::DrawArrayLengths&>(primitiveSet);
    size_t first = static_cast<size_t>(lengths.getFirst());
    for (const GLsizei length : lengths)
    {
      addVertexRange(mode, vertices, first, static_cast<size_t>(length), lists);
      // The start moves on even when a list has been skipped, so later lists keep their place. A
      // first of 10 with lengths 4 and 3 covers 10 to 13 and then 14 to 16.
      first += static_cast<size_t>(length);
    }
    break;
  }
  case osg::PrimitiveSet::DrawElementsUBytePrimitiveType:
    addVertexList(mode, vertices, static_cast<const osg::DrawElementsUByte&>(primitiveSet), lists);
    break;
  case osg::PrimitiveSet::DrawElementsUShortPrimitiveType:
    addVertexList(mode, vertices, static_cast<const osg::DrawElementsUShort&>(primitiveSet), lists);
    break;
  case osg::PrimitiveSet::DrawElementsUIntPrimitiveType:
    addVertexList(mode, vertices, static_cast<const osg::DrawElementsUInt&>(primitiveSet), lists);
    break;
  default:
  {
    const osg::PrimitiveSet::Type type = primitiveSet.getType();
    warn("warning: unknown primitive type = " + printPrimitiveType(type));
    break;
  }
  }
  return lists;
}

// Cuts one vertex list into separate faces according to its primitive mode. Strips, loops and fans
// are first written out with their shared vertices repeated, so that addGroups can split them
// evenly. Points and polygons become a single face, even when the list is empty.
void OPTBuilder::getFacesFromVertices(const VertexList& list, OPTSet<Face>& faces)
{
  const OPTSet<Vert>& p = list.vertices;
  const size_t n = p.size();
  OPTSet<Vert> reordered;
  switch (list.mode)
  {
  case GL_POINTS:
  case GL_POLYGON:
    faces.emplace_back();
    faces.back().vertices = p;
    return;
  case GL_LINES: addGroups(p, 2, faces); return;
  case GL_LINE_LOOP:
  case GL_LINE_STRIP:
    // Comparing i + 1 with n, rather than i with n - 1, keeps an empty list from wrapping to a
    // huge bound. Vertices 0, 1 and 2 give the segments 0-1 and 1-2.
    for (size_t i = 0; i + 1 < n; ++i)
      reordered.insert(reordered.end(), {p[i], p[i + 1]});
    if (list.mode == GL_LINE_LOOP && n >= 1)
      reordered.insert(reordered.end(), {p[0], p[n - 1]});
    addGroups(reordered, 2, faces);
    return;
  case GL_TRIANGLES: addGroups(p, 3, faces); return;
  case GL_TRIANGLE_STRIP:
    for (size_t i = 0; i + 2 < n; ++i)
    {
      // In a strip every second triangle turns the other way, so the odd ones swap two vertices to
      // keep one winding. Vertices 0 to 3 give (2, 0, 1) and (3, 2, 1).
      if (i % 2 == 0)
        reordered.insert(reordered.end(), {p[i + 2], p[i], p[i + 1]});
      else
        reordered.insert(reordered.end(), {p[i + 2], p[i + 1], p[i]});
    }
    addGroups(reordered, 3, faces);
    return;
  case GL_TRIANGLE_FAN:
    for (size_t i = 0; i + 2 < n; ++i)
      reordered.insert(reordered.end(), {p[0], p[i + 2], p[i + 1]});
    addGroups(reordered, 3, faces);
    return;
  case GL_QUADS: addGroups(p, 4, faces); return;
  case GL_QUAD_STRIP:
    for (size_t i = 0; i + 3 < n; i += 2)
      reordered.insert(reordered.end(), {p[i + 2], p[i + 3], p[i + 1], p[i]});
    addGroups(reordered, 4, faces);
    return;
  default:
    warn("warning: unknown primitive mode = " + printMode(static_cast<uint32_t>(list.mode)));
    return;
  }
}

// Fills everything in the face except its vertices, which must already be there because the face
// colour comes from the first of them. It also adds to the material table when the face needs a
// new material.
void OPTBuilder::fillFaceSettings_(Face& face)
{
  face.word0 = 0;
  face.word1 = 1;
  face.word2 = 1;
  face.word3 = 0;
  face.real0 = 0.f;
  face.userRec = UserRec();
  // An empty polygon or point list can reach this line, so the front vertex is read only if there
  // is one.
  face.color = face.vertices.empty() ? 0 : face.vertices.front().color;
  face.word4 = -1;
  face.textureIndex = static_cast<int16_t>(currentState_.textureIndex);
  face.word5 = -1;
  Material material;
  // The face colour takes part in the material through the colour mode, so it has to be set before
  // this. Without a current material, a plain one with all colours at 1 is used.
  if (currentState_.material)
    material = getMaterialFromMaterial_(*currentState_.material, static_cast<uint32_t>(face.color));
  else
  {
    std::fill(material.ambient, material.ambient + 4, 1.f);
    std::fill(material.diffuse, material.diffuse + 4, 1.f);
    std::fill(material.specular, material.specular + 4, 1.f);
    std::fill(material.emission, material.emission + 4, 1.f);
    material.shininess = 10.f;
  }
  face.materialIndex = getMaterialIndex_(material);
  face.real1 = 1.f;
  face.transparent = 1;
  face.faceCulling = currentState_.cullBack ? 0 : 1;
  face.int0 = 1;
  std::fill(face.normal, face.normal + 3, 0.f);
  face.real2 = 0.f;
  face.int1 = 0;
  face.int2 = 0;
}

// Finds the list whose header matches the current one or adds an empty list with that header. It
// returns an index, which stays valid when the vector grows, where a reference to an element might
// not.
size_t OPTBuilder::getLODListFromGeometry_()
{
  OPTSet<LODList>& lists = optData_.lodLists;
  for (size_t i = 0; i < lists.size(); ++i)
  {
    if (lists[i].sameHeader(currentState_.lodList))
      return i;
  }
  LODList list;
  list.lodFlag = currentState_.lodList.lodFlag;
  list.word1 = currentState_.lodList.word1;
  list.word2 = currentState_.lodList.word2;
  list.word3 = currentState_.lodList.word3;
  list.maxRange = currentState_.lodList.maxRange;
  list.minRange = currentState_.lodList.minRange;
  lists.push_back(list);
  return lists.size() - 1;
}

// Files a copy of the face by its texture and vertex count. A face with more than MAX_VERTICES
// vertices is dropped with a warning, as is an untextured one with none.
void OPTBuilder::addFaceToLODList_(LODList& lodList, const Face& face) const
{
  const size_t count = face.vertices.size();
  if ((count == 0 && face.textureIndex < 0) || count > Face::MAX_VERTICES)
  {
    warn("warning: unsupported face, #vertices=" + std::to_string(count));
    return;
  }
  int bin = LODList::TEX;
  // A texture takes precedence over the shape: a textured triangle stays in TEX, while an
  // untextured face with 4 vertices goes to QUADS and one with 5 to POLYS.
  if (face.textureIndex < 0)
    bin = count <= 2 ? LODList::MISC : count == 3 ? LODList::TRIS : count == 4 ? LODList::QUADS : LODList::POLYS;
  // The transparent bins follow the same order as the plain ones, so adding the base moves a face
  // to its counterpart. This relies on the order of the bin constants in LODList.
  if (face.transparent != 0)
    bin += LODList::TRANS_DECAL_BASES;
  lodList.bins[bin].push_back(face);
}

}
