#ifndef APP_MODELREADERS_OPTBUILDER_H
#define APP_MODELREADERS_OPTBUILDER_H

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>
#include <osg/Array>
#include <osg/Matrixd>
#include <osg/ref_ptr>
#include "app/modelreaders/OptData.h"
#include "app/modelreaders/Printer.h"

namespace osg
{
class Drawable;
class Geode;
class Geometry;
class Group;
class LOD;
class Material;
class MatrixTransform;
class Node;
class PrimitiveSet;
class StateAttribute;
class StateSet;
class TexEnv;
class Texture;
}
namespace osgDB
{
class Options;
}
namespace osgSim
{
class MultiSwitch;
}

namespace OPT
{

/// A floating-point colour packed channel by channel into red in the low byte, alpha in the high.
uint32_t packColor(const osg::Vec4& color);

/// Turns a scene graph into OPT model data and writes it. The traversal keeps a stack of drawing
/// states (material, texture, face culling, accumulated transform and level of detail); every
/// geometry becomes faces filed into the LOD list of the state's level of detail. What cannot be
/// converted is left out with a warning.
class OPTBuilder
{
public:
  /// Converts the scene and writes it to the stream; the stream's state tells whether it was written.
  static void writeFromOSG(const osg::Node& root, std::ostream& out, const osgDB::Options* options);

  OPTBuilder();

  void buildFromOSG(const osg::Node& root, const osgDB::Options* options);
  void write(std::ostream& out) const;
  const OPTData& data() const { return optData_; }

  /// A primitive's vertices with its GL primitive mode.
  struct VertexList
  {
    GLenum mode;
    OPTSet<Vert> vertices;
  };

  /// The faces of one primitive's vertices by its mode, in independent-primitive order.
  static void getFacesFromVertices(const VertexList& list, OPTSet<Face>& faces);

private:
  struct StateData
  {
    const osg::Material* material = nullptr;
    int32_t textureIndex = -1;
    int32_t texEnvMode = 0;
    bool cullBack = true;
    osg::Matrixd transform;
    LODList lodList; ///< only its header is used
  };

  void traverseNode_(const osg::Node& node);
  void traverseGroup_(const osg::Group& group);
  void traverseLOD_(const osg::LOD& lod);
  void traverseMultiSwitch_(const osgSim::MultiSwitch& multiSwitch);
  void traverseChildren_(const osg::Group& group);
  void traverseGeode_(const osg::Geode& geode);
  void traverseDrawable_(const osg::Drawable& drawable);
  void traverseStateSet_(const osg::StateSet& stateSet);
  void traverseStateAttribute_(const osg::StateAttribute& attribute);
  void traverseTexture_(const osg::Texture& texture);
  void traverseTexEnv_(const osg::TexEnv& texEnv);
  void traverseAttributeList_(const osg::StateSet::AttributeList& list);
  void warnIndented_(const std::string& text) const;

  void pushState_();
  void popState_();

  Material getMaterialFromMaterial_(const osg::Material& material, uint32_t color) const;
  int16_t getMaterialIndex_(const Material& material);
  Texture getTextureFromTexture_(const osg::Texture& texture) const;
  int32_t getTextureIndex_(const osg::Texture& texture);

  void getFacesFromGeometry_(const osg::Geometry& geometry, OPTSet<Face>& faces) const;
  OPTSet<Vert> getVerticesFromArrays_(const osg::Geometry& geometry) const;
  std::vector<VertexList> getVertexListsFromPrimitiveSet_(const osg::PrimitiveSet& primitiveSet,
    const OPTSet<Vert>& vertices) const;
  void fillFaceSettings_(Face& face);
  size_t getLODListFromGeometry_();
  void addFaceToLODList_(LODList& lodList, const Face& face) const;

  OPTData optData_;
  float boundRadius_ = 0.f;
  std::deque<StateData> stateStack_;
  StateData currentState_;
  Printer printer_;
};

}

#endif
