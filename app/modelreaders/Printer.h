#ifndef APP_MODELREADERS_PRINTER_H
#define APP_MODELREADERS_PRINTER_H

#include <cstdint>
#include <string>
#include <osg/PrimitiveSet>
#include <osg/StateSet>

namespace osg
{
class ColorMatrix;
class CullFace;
class Drawable;
class Geometry;
class Group;
class LOD;
class Material;
class Node;
class StateAttribute;
class TexEnv;
class Texture;
}

namespace OPT
{

/// The directory part of a file name, up to and including its last '/' or '\'.
std::string getPathFromFilename(const std::string& fileName);
/// The file part of a file name, after its last '/' or '\'.
std::string getFileFromFilename(const std::string& fileName);
/// The name of a GL primitive mode ("points" to "polygon"), "unknown" beyond.
std::string printMode(const uint32_t& mode);
/// The name of a primitive-set type, empty beyond the known types.
std::string printPrimitiveType(const osg::PrimitiveSet::Type& type);
/// A packed colour as "0x" and eight lowercase hexadecimal digits.
std::string printColor(uint32_t color);

/// Writes an indented description of the scene-graph objects that the OPT builder meets, one line
/// each, on the notification stream at debug-information severity.
class Printer
{
public:
  /// Two spaces per indent level; none at level 0 or below.
  std::string printTabs() const;
  void increaseIndent();
  void decreaseIndent();

  void writeNode(const osg::Node* node) const;
  void writeGroup(const osg::Group* group) const;
  void writeLOD(const osg::LOD* lod) const;
  void writeDrawable(const osg::Drawable* drawable) const;
  void writeAttributeList(const osg::StateSet::AttributeList& list) const;
  void writeStateAttribute(const osg::StateAttribute* attribute) const;
  void writeTexEnv(const osg::TexEnv* texEnv) const;
  void writeColorMatrix(const osg::ColorMatrix* colorMatrix) const;
  void writeCullFace(const osg::CullFace* cullFace) const;
  void writeGeometry(const osg::Geometry* geometry);
  void writeTexture(const osg::Texture* texture);
  void writeMaterial(const osg::Material* material);

private:
  void line_(const std::string& text) const;

  int32_t indent_ = 0;
};

}

#endif
