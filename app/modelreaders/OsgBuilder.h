#ifndef APP_MODELREADERS_OSGBUILDER_H
#define APP_MODELREADERS_OSGBUILDER_H

#include <vector>
#include <osg/Array>
#include <osg/Material>
#include <osg/ref_ptr>
#include <osg/TexEnv>
#include <osg/Texture2D>
#include <osgDB/Options>
#include "app/modelreaders/OptData.h"

namespace osg
{
class Geode;
class Geometry;
class Group;
class Node;
class StateSet;
}

namespace OPT
{

/// Name of the map library's uniform that switches its lighting; off for billboard geometry.
extern const char* const OSGEARTH_LIGHTING_UNIFORM;

/// Turns the data of one OPT model into a scene graph: a transform over a group named after the
/// model, one node per LOD list, one geode per face bin and one geometry per face. Materials,
/// textures and texture environments are made once per record and shared by the faces.
class OSGBuilder
{
public:
  /// The scene of the data; never null.
  static osg::ref_ptr<osg::Node> readFromOPT(const OPTData& data, const osgDB::Options* options);

  OSGBuilder();
  virtual ~OSGBuilder();

  void buildFromOPT(const OPTData& data, const osgDB::Options* options);
  osg::ref_ptr<osg::Node> getRoot() const;

private:
  void initData_();
  void initState_(osg::StateSet* stateSet) const;
  osg::ref_ptr<osg::Group> getNodeFromData_(const OPTData& data) const;
  void fillLODGroup_(osg::Group& node, const LODList& lodList) const;
  osg::ref_ptr<osg::Geode> getGeodeFromFaceSet_(const OPTSet<Face>& faces, const char* name, bool blend) const;
  osg::ref_ptr<osg::Geometry> getGeometryFromFace_(const Face& face) const;
  void addVertexDataToArrays_(const OPTSet<Vert>& vertices, osg::Vec3Array& positions, osg::Vec3Array& normals,
    osg::Vec3Array& texCoords, osg::Vec4Array& colors) const;
  osg::ref_ptr<osg::StateSet> getStateSetFromFace_(const Face& face, bool blend) const;
  osg::ref_ptr<osg::Material> getMaterialFromMaterial_(const Material& material) const;
  osg::ref_ptr<osg::Texture2D> getTextureFromTexture_(const Texture& texture) const;
  bool isBillboard_() const;

  osg::ref_ptr<const osgDB::Options> options_;
  std::vector<osg::ref_ptr<osg::Texture2D>> textures_;
  std::vector<osg::ref_ptr<osg::TexEnv>> texEnvs_;
  std::vector<osg::ref_ptr<osg::Material>> materials_;
  osg::ref_ptr<osg::Node> root_;
  const OPTData* data_ = nullptr;
};

/// The primitive mode of a face of this many vertices: points, lines, triangles, quads or polygon.
GLenum getModeFromVertexCount(size_t count);
/// A packed colour (red in the low byte, alpha in the high byte) as channels of 0 to 1.
osg::Vec4 getVec4FromColor(uint32_t color);
osg::Texture::FilterMode getTexFilterFromTexFilter(float value);
osg::Texture::WrapMode getTexWrapFromTexWrap(float value);
osg::TexEnv::Mode getTexEnvModeFromTexture(float envMode);

}

#endif
