/*
 * Builds an OpenSceneGraph scene from OPT model data. buildFromOPT first turns the materials and
 * textures into shared state objects, then makes one node per LOD list that has faces, with a
 * geode per filled bin and a geometry per face, which picks its state objects by index. Model-wide
 * state goes on the group above them, and a final turn about the z axis is flattened into the
 * scene. The builder borrows the model data through data_ only while buildFromOPT runs, so the
 * helpers that use it work only inside that call.
 */
#include "app/modelreaders/OsgBuilder.h"

#include <cmath>
#include <iostream>
#include <osg/Billboard>
#include <osg/CullFace>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LOD>
#include <osg/MatrixTransform>
#include <osg/ShadeModel>
#include <osg/Uniform>
#include <osg/ValueObject>
#include <osgDB/FileNameUtils>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <osgUtil/Optimizer>
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"

namespace OPT
{

// Switched off for billboards beside GL_LIGHTING, so that shaders which read this uniform leave
// them unlit too.
const char* const OSGEARTH_LIGHTING_UNIFORM = "oe_mode_GL_LIGHTING";

namespace
{

/// The shading mode whose materials track the vertex colours for ambient and diffuse.
constexpr int16_t SHADING_COLOR_TRACKING = 4;
/// The illuminated shading, which expects materials.
constexpr int16_t SHADING_ILLUMINATED = 2;
/// The model option value of a billboard model.
constexpr int32_t BILLBOARD_MODEL = 2;

/// Carries the matrix of a static transform into the nodes and vertices below it.
void flattenStaticTransform(osg::MatrixTransform& transform)
{
  // The optimizer multiplies the matrix into what lies below, so the model's coordinates come out
  // already turned.
  osgUtil::Optimizer optimizer;
  optimizer.optimize(&transform, osgUtil::Optimizer::FLATTEN_STATIC_TRANSFORMS);
}

osg::ref_ptr<osg::MatrixTransform> makeStaticTransform(const osg::Matrixd& matrix, osg::Node* child)
{
  osg::ref_ptr<osg::MatrixTransform> transform = new osg::MatrixTransform(matrix);
  // The mark tells the optimizer that the matrix will not change, which permits flattening it.
  transform->setDataVariance(osg::Object::STATIC);
  transform->addChild(child);
  return transform;
}

void setCulling(osg::StateSet& stateSet, int32_t faceCulling)
{
  // 0 culls back faces and 1 draws both sides. Any other value sets nothing, so the face takes the
  // culling of the nodes above it.
  if (faceCulling == 0)
  {
    stateSet.setMode(GL_CULL_FACE, osg::StateAttribute::ON);
    stateSet.setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK), osg::StateAttribute::ON);
  }
  else if (faceCulling == 1)
    stateSet.setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
}

}

GLenum getModeFromVertexCount(size_t count)
{
  // The file stores no primitive type; the number of vertices decides it. Five or more make one
  // polygon. 0 would also end in the default, but getGeometryFromFace_ returns before it asks.
  switch (count)
  {
  case 1: return GL_POINTS;
  case 2: return GL_LINES;
  case 3: return GL_TRIANGLES;
  case 4: return GL_QUADS;
  default: return GL_POLYGON;
  }
}

osg::Vec4 getVec4FromColor(uint32_t color)
{
  // Red is the low byte and alpha the high one: 0xFF0000FF gives (1, 0, 0, 1). The parameter is
  // unsigned so that the shift for alpha brings in no sign bits.
  return osg::Vec4(static_cast<float>(color & 0xFF) / 255.f, static_cast<float>((color >> 8) & 0xFF) / 255.f,
    static_cast<float>((color >> 16) & 0xFF) / 255.f, static_cast<float>(color >> 24) / 255.f);
}

osg::Texture::FilterMode getTexFilterFromTexFilter(float value)
{
  // The file keeps the enumerant as a float. Values this small are exact in a float, so plain
  // equality finds them: 9729 is GL_LINEAR. A value outside the list, 0 included, falls back to
  // LINEAR.
  for (osg::Texture::FilterMode mode : {osg::Texture::LINEAR, osg::Texture::LINEAR_MIPMAP_LINEAR,
         osg::Texture::LINEAR_MIPMAP_NEAREST, osg::Texture::NEAREST, osg::Texture::NEAREST_MIPMAP_LINEAR,
         osg::Texture::NEAREST_MIPMAP_NEAREST})
  {
    if (value == static_cast<float>(mode))
      return mode;
  }
  return osg::Texture::LINEAR;
}

osg::Texture::WrapMode getTexWrapFromTexWrap(float value)
{
  // Matched like the filters; an unknown value gives CLAMP.
  for (osg::Texture::WrapMode mode : {osg::Texture::CLAMP, osg::Texture::CLAMP_TO_EDGE,
         osg::Texture::CLAMP_TO_BORDER, osg::Texture::REPEAT, osg::Texture::MIRROR})
  {
    if (value == static_cast<float>(mode))
      return mode;
  }
  return osg::Texture::CLAMP;
}

osg::TexEnv::Mode getTexEnvModeFromTexture(float envMode)
{
  // An unknown mode falls back to MODULATE, which multiplies the texture with the lit colour.
  for (osg::TexEnv::Mode mode :
    {osg::TexEnv::DECAL, osg::TexEnv::MODULATE, osg::TexEnv::BLEND, osg::TexEnv::REPLACE, osg::TexEnv::ADD})
  {
    if (envMode == static_cast<float>(mode))
      return mode;
  }
  return osg::TexEnv::MODULATE;
}

osg::ref_ptr<osg::Node> OSGBuilder::readFromOPT(const OPTData& data, const osgDB::Options* options)
{
  // The builder goes away on return; the returned reference keeps the scene alive, and the scene
  // holds its own references to materials and textures.
  OSGBuilder builder;
  builder.buildFromOPT(data, options);
  return builder.getRoot();
}

OSGBuilder::OSGBuilder() = default;

OSGBuilder::~OSGBuilder()
{
  // These drop the builder's own references. What a returned scene still uses stays alive.
  root_ = nullptr;
  materials_.clear();
  texEnvs_.clear();
  textures_.clear();
  options_ = nullptr;
}

osg::ref_ptr<osg::Node> OSGBuilder::getRoot() const
{
  return root_;
}

bool OSGBuilder::isBillboard_() const
{
  // Reads data_, so it may be called only between the start and the end of buildFromOPT.
  return data_->modelOption.billboard == BILLBOARD_MODEL;
}

void OSGBuilder::buildFromOPT(const OPTData& data, const osgDB::Options* options)
{
  options_ = options;
  data_ = &data;
  // Must run before the nodes are made, because the faces look up their materials and textures by
  // index. The lists are appended to and never emptied here, so each model needs a new builder, as
  // in readFromOPT.
  initData_();
  osg::ref_ptr<osg::Group> model = getNodeFromData_(data);
  initState_(model->getOrCreateStateSet());

  // The turn is the default, also without options; the text "setNoRotation" anywhere in the option
  // string switches it off.
  const bool turn = !options || options->getOptionString().find("setNoRotation") == std::string::npos;
  if (isBillboard_())
  {
    // Billboards face the eye whatever the turn: the pre-turn makes them end a quarter turn back.
    osg::ref_ptr<osg::MatrixTransform> preTurn = makeStaticTransform(
      osg::Matrixd::rotate(turn ? osg::PI : -osg::PI_2, osg::Vec3d(0, 0, 1)), model.get());
    // Replaces the depth mode that initState_ has just set, so a billboard model is drawn without
    // a depth test whatever its option says. It has to stay after that call.
    model->getStateSet()->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    flattenStaticTransform(*preTurn);
  }
  // Without the turn the matrix is the identity, so the root is a MatrixTransform either way.
  osg::ref_ptr<osg::MatrixTransform> root =
    makeStaticTransform(turn ? osg::Matrixd::rotate(osg::PI_2, osg::Vec3d(0, 0, 1)) : osg::Matrixd(), model.get());
  if (isBillboard_())
    root->setUserValue(IS_BILLBOARD, true);
  flattenStaticTransform(*root);
  root_ = root;
  // The data belongs to the caller and may be gone after this call.
  data_ = nullptr;
}

void OSGBuilder::initData_()
{
  // Only a warning: the model is still built, and its faces then get no material.
  if (data_->materials.empty() && data_->modelHeader.shading == SHADING_ILLUMINATED)
  {
    std::cerr << std::endl
              << "WARNING: OPT model shading set to COLOR instead of ILLUMINATED" << std::endl
              << "No Material Properties were found!" << std::endl;
  }
  for (const Material& material : data_->materials)
    materials_.push_back(getMaterialFromMaterial_(material));
  for (const Texture& texture : data_->textures)
  {
    // The two lists run in parallel, one entry each per texture, because a face uses a single
    // index for both. A texture whose image cannot be loaded is added as well; skipping it would
    // shift the indices after it.
    textures_.push_back(getTextureFromTexture_(texture));
    texEnvs_.push_back(new osg::TexEnv(getTexEnvModeFromTexture(texture.envMode)));
  }
}

void OSGBuilder::initState_(osg::StateSet* stateSet) const
{
  const ModelOption& option = data_->modelOption;
  // Set without OVERRIDE, so that a face with its own culling value wins over the model's.
  setCulling(*stateSet, option.faceCulling);
  // Values other than 0 and 1 leave the depth test to the scene above.
  if (option.depthTest == 1)
    stateSet->setMode(GL_DEPTH_TEST, osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  else if (option.depthTest == 0)
    stateSet->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF | osg::StateAttribute::OVERRIDE);
  stateSet->setAttributeAndModes(
    new osg::ShadeModel(data_->modelHeader.shading != 0 ? osg::ShadeModel::SMOOTH : osg::ShadeModel::FLAT),
    osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  // This override would beat the blending of the faces below, which is why getStateSetFromFace_
  // marks theirs PROTECTED.
  stateSet->setMode(GL_BLEND,
    (option.blending == 1 ? osg::StateAttribute::ON : osg::StateAttribute::OFF) | osg::StateAttribute::OVERRIDE);
}

osg::ref_ptr<osg::Group> OSGBuilder::getNodeFromData_(const OPTData& data) const
{
  osg::ref_ptr<osg::Group> model = new osg::Group;
  for (size_t n = 0; n < data.lodLists.size(); ++n)
  {
    const LODList& lodList = data.lodLists[n];
    // Skipped lists still use up their number: when only lists 0 and 2 have faces, the names end
    // in 0 and 2.
    if (!lodList.hasFaces())
      continue;
    osg::ref_ptr<osg::Group> node;
    if (lodList.lodFlag != 0)
    {
      osg::ref_ptr<osg::LOD> lod = new osg::LOD;
      fillLODGroup_(*lod, lodList);
      // A negative minimum becomes 0: a stored -1 to 500 is shown from 0 to 500.
      const float near = lodList.minRange >= 0.f ? lodList.minRange : 0.f;
      // The opaque and the transparent child get the same range, so that they appear and vanish
      // together.
      for (unsigned int i = 0; i < lod->getNumChildren(); ++i)
        lod->setRange(i, near, lodList.maxRange);
      node = lod;
    }
    else
    {
      node = new osg::Group;
      fillLODGroup_(*node, lodList);
    }
    node->setName((lodList.lodFlag != 0 ? "LOD " : "Group ") + std::to_string(n));
    model->addChild(node.get());
  }
  model->setName(data.fileHeader.name);
  return model;
}

void OSGBuilder::fillLODGroup_(osg::Group& node, const LODList& lodList) const
{
  // Each half becomes a child only when it has geodes, so the node gets one or two children.
  osg::ref_ptr<osg::Group> opaque = new osg::Group;
  osg::ref_ptr<osg::Group> transparent = new osg::Group;
  for (int bin = 0; bin < LODList::BIN_COUNT; ++bin)
  {
    if (lodList.bins[bin].empty())
      continue;
    // Only decal bases, decals and points and lines of the opaque group draw without blending.
    const bool blend = bin > LODList::MISC;
    (bin < LODList::TRANS_DECAL_BASES ? opaque : transparent)
      ->addChild(getGeodeFromFaceSet_(lodList.bins[bin], LODList::BIN_NAMES[bin], blend).get());
  }
  if (opaque->getNumChildren() > 0)
    node.addChild(opaque.get());
  if (transparent->getNumChildren() > 0)
    node.addChild(transparent.get());
  // Draws in the order the children were added instead of sorting by state or depth. Decals thus
  // follow their bases, and the transparent half follows the opaque one; the bin order in the loop
  // above matters for this reason.
  node.getOrCreateStateSet()->setRenderBinDetails(0, "TraversalOrderBin", osg::StateSet::USE_RENDERBIN_DETAILS);
}

osg::ref_ptr<osg::Geode> OSGBuilder::getGeodeFromFaceSet_(const OPTSet<Face>& faces, const char* name, bool blend) const
{
  osg::ref_ptr<osg::Geode> geode;
  // Stays null for ordinary models and so also serves as the billboard flag in the loop. One
  // uniform is shared by all faces of the geode.
  osg::ref_ptr<osg::Uniform> lighting;
  if (isBillboard_())
  {
    osg::ref_ptr<osg::Billboard> billboard = new osg::Billboard;
    billboard->setMode(osg::Billboard::POINT_ROT_EYE);
    billboard->setAxis(osg::Vec3(0, 0, -1));
    billboard->setNormal(osg::Vec3(1, 0, 0));
    geode = billboard;
    lighting = new osg::Uniform(osg::Uniform::BOOL, OSGEARTH_LIGHTING_UNIFORM, 1);
    lighting->set(false);
  }
  else
    geode = new osg::Geode;
  for (const Face& face : faces)
  {
    osg::ref_ptr<osg::Geometry> geometry = getGeometryFromFace_(face);
    // Each face gets a state set of its own, so the lighting changes below touch no other
    // geometry.
    osg::ref_ptr<osg::StateSet> stateSet = getStateSetFromFace_(face, blend);
    if (lighting)
    {
      stateSet->addUniform(lighting.get(), 0);
      stateSet->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    }
    geometry->setStateSet(stateSet.get());
    geode->addDrawable(geometry.get());
  }
  geode->setName(name);
  return geode;
}

osg::ref_ptr<osg::Geometry> OSGBuilder::getGeometryFromFace_(const Face& face) const
{
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  // A face without vertices still yields a geometry, but one without arrays or primitives, so
  // nothing is drawn for it.
  if (face.vertices.empty())
    return geometry;
  osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
  osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array(osg::Array::BIND_PER_VERTEX);
  osg::ref_ptr<osg::Vec3Array> texCoords = new osg::Vec3Array(osg::Array::BIND_PER_VERTEX);
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(osg::Array::BIND_PER_VERTEX);
  addVertexDataToArrays_(face.vertices, *positions, *normals, *texCoords, *colors);
  osg::ref_ptr<osg::DrawArrayLengths> lengths =
    new osg::DrawArrayLengths(getModeFromVertexCount(face.vertices.size()), 0);
  // One run covers the whole face: five vertices give a GL_POLYGON of length 5.
  lengths->push_back(static_cast<GLsizei>(face.vertices.size()));
  geometry->setVertexArray(positions.get());
  geometry->setNormalArray(normals.get());
  geometry->setTexCoordArray(0, texCoords.get());
  geometry->setColorArray(colors.get());
  geometry->addPrimitiveSet(lengths.get());
  return geometry;
}

void OSGBuilder::addVertexDataToArrays_(const OPTSet<Vert>& vertices, osg::Vec3Array& positions,
  osg::Vec3Array& normals, osg::Vec3Array& texCoords, osg::Vec4Array& colors) const
{
  // The four arrays must grow in step, since normals, texture coordinates and colours are bound
  // per vertex.
  for (const Vert& vertex : vertices)
  {
    positions.push_back(osg::Vec3(vertex.position[0], vertex.position[1], vertex.position[2]));
    normals.push_back(osg::Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]));
    texCoords.push_back(osg::Vec3(vertex.texCoord[0], vertex.texCoord[1], vertex.texCoord[2]));
    colors.push_back(getVec4FromColor(static_cast<uint32_t>(vertex.color)));
  }
}

osg::ref_ptr<osg::StateSet> OSGBuilder::getStateSetFromFace_(const Face& face, bool blend) const
{
  osg::ref_ptr<osg::StateSet> stateSet = new osg::StateSet;
  // PROTECTED keeps the model's blend override from replacing the mode of the face; OVERRIDE
  // carries it over anything below.
  const osg::StateAttribute::GLModeValue locked = osg::StateAttribute::OVERRIDE | osg::StateAttribute::PROTECTED;
  stateSet->setMode(GL_BLEND, (blend ? osg::StateAttribute::ON : osg::StateAttribute::OFF) | locked);
  const osg::StateAttribute::OverrideValue on = osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE;
  // An index that is negative or past the end means no material. The sign is tested first because
  // the cast would turn -1 into a huge number.
  if (face.materialIndex >= 0 && static_cast<size_t>(face.materialIndex) < materials_.size())
    stateSet->setAttributeAndModes(materials_[face.materialIndex].get(), on);
  if (face.textureIndex >= 0 && static_cast<size_t>(face.textureIndex) < textures_.size())
  {
    stateSet->setTextureAttributeAndModes(0, textures_[face.textureIndex].get(), on);
    stateSet->setTextureAttributeAndModes(0, texEnvs_[face.textureIndex].get(), on);
    // A transparent face blends even in a bin that does not, but only when it has a valid texture.
    if (face.transparent != 0)
      stateSet->setMode(GL_BLEND, osg::StateAttribute::ON | locked);
  }
  setCulling(*stateSet, face.faceCulling);
  return stateSet;
}

osg::ref_ptr<osg::Material> OSGBuilder::getMaterialFromMaterial_(const Material& material) const
{
  osg::ref_ptr<osg::Material> result = new osg::Material;
  const auto vec4 = [](const float* c) { return osg::Vec4(c[0], c[1], c[2], c[3]); };
  result->setAmbient(osg::Material::FRONT, vec4(material.ambient));
  result->setDiffuse(osg::Material::FRONT, vec4(material.diffuse));
  result->setSpecular(osg::Material::FRONT, vec4(material.specular));
  result->setEmission(osg::Material::FRONT, vec4(material.emission));
  result->setShininess(osg::Material::FRONT, material.shininess);
  // With colour tracking, the vertex colours take the place of the ambient and diffuse values set
  // above; otherwise lighting uses the material's own.
  result->setColorMode(data_->modelHeader.shading == SHADING_COLOR_TRACKING ? osg::Material::AMBIENT_AND_DIFFUSE
                                                                            : osg::Material::OFF);
  return result;
}

osg::ref_ptr<osg::Texture2D> OSGBuilder::getTextureFromTexture_(const Texture& texture) const
{
  // This object is returned on every path, with or without an image, so that the caller's list
  // keeps its indices.
  osg::ref_ptr<osg::Texture2D> result = new osg::Texture2D;
  result->setBorderWidth(texture.borderWidth);
  result->setFilter(osg::Texture::MAG_FILTER, getTexFilterFromTexFilter(texture.magFilter));
  result->setFilter(osg::Texture::MIN_FILTER, getTexFilterFromTexFilter(texture.minFilter));
  result->setWrap(osg::Texture::WRAP_S, getTexWrapFromTexWrap(texture.wrapS));
  result->setWrap(osg::Texture::WRAP_T, getTexWrapFromTexWrap(texture.wrapT));
  // The field names the image without a directory: only its file part is searched, so that a
  // model cannot reach files outside the data path.
  const std::string file = osgDB::getSimpleFileName(texture.file);
  // A field such as "textures/wood.rgb" is searched as "wood.rgb". An empty name and the directory
  // names count as not found without a search.
  const std::string found =
    (file.empty() || file == "." || file == "..") ? std::string() : osgDB::findDataFile(file, options_.get(), osgDB::CASE_SENSITIVE);
  if (found.empty())
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unable to find texture: " << texture.file << std::endl;
    return result;
  }
  // The image reader opens the file itself: what is no regular file (a FIFO would hold it) is refused here.
  const kelCore::RegularFileStream readable(found);
  if (!readable.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << kelCore::cannotRead(found, readable.error()) << std::endl;
    return result;
  }
  // The search above follows the options given to the builder, while the reading uses the
  // registry's own. A null image leaves the texture without one.
  osg::ref_ptr<osg::Image> image = osgDB::readImageFile(found, osgDB::Registry::instance()->getOptions());
  if (image)
  {
    // Records the path that was found, not the name stored in the model, so the image can be
    // traced to its file.
    image->setFileName(found);
    result->setImage(0, image.get());
  }
  return result;
}

}
