/*
 * Turns scene-graph objects and their state into lines of debug text, with free helpers that split
 * file names and put modes, types and colours into words. Each write method composes its text and
 * hands it to line_, which checks the severity and adds the indentation. The state kept between
 * calls is the indent level: the geometry, texture and material writers raise it after their
 * heading and lower it before they return. The write methods use their pointer arguments untested,
 * so callers must pass objects that exist.
 */
#include "app/modelreaders/Printer.h"

#include <cstdio>
#include <sstream>
#include <osg/ColorMatrix>
#include <osg/CullFace>
#include <osg/Geometry>
#include <osg/LOD>
#include <osg/Material>
#include <osg/TexEnv>
#include <osg/Texture>
#include "app/modelreaders/OptBuilder.h"
#include "kelNotify/Notify.h"

namespace OPT
{

std::string getPathFromFilename(const std::string& fileName)
{
  // Either separator counts on every platform, and the last of them wins: "a/b\c.opt" gives
  // "a/b\", and "c.opt" gives an empty path.
  const std::string::size_type separator = fileName.find_last_of("/\\");
  return separator == std::string::npos ? std::string() : fileName.substr(0, separator + 1);
}

std::string getFileFromFilename(const std::string& fileName)
{
  const std::string::size_type separator = fileName.find_last_of("/\\");
  // A name that ends in a separator gives an empty string, as substr may start at the very end.
  return separator == std::string::npos ? fileName : fileName.substr(separator + 1);
}

std::string printMode(const uint32_t& mode)
{
  // The GL mode value is the index, from GL_POINTS at 0 to GL_POLYGON at 9, so the order must
  // stay: 4 gives "triangles".
  static const char* const NAMES[] = {"points", "lines", "lineloop", "linestrip", "triangles", "trianglestrip",
    "trianglefan", "quads", "quadstrip", "polygon"};
  return mode < 10 ? NAMES[mode] : "unknown";
}

std::string printPrimitiveType(const osg::PrimitiveSet::Type& type)
{
  // Indexed by the enumerator's value, so the names must keep the order of
  // osg::PrimitiveSet::Type, and the bound of 15 below must change with the table.
  static const char* const NAMES[] = {"primitiveType", "drawArrays", "drawArrayLengths", "drawElementsUByte",
    "drawElementsUShort", "drawElementsUInt", "multiDrawArrays", "drawArraysIndirect", "drawElementsUByteIndirect",
    "drawElementsUShortIndirect", "drawElementsUIntIndirect", "multiDrawArraysIndirect",
    "multiDrawElementsUByteIndirect", "multiDrawElementsUShortIndirect", "multiDrawElementsUIntIndirect"};
  const int value = static_cast<int>(type);
  return value >= 0 && value < 15 ? NAMES[value] : "";
}

std::string printColor(uint32_t color)
{
  // Two characters of prefix, eight digits and the terminating null: 255 becomes "0x000000ff".
  char text[11];
  std::snprintf(text, sizeof(text), "0x%.8x", color);
  return text;
}

std::string Printer::printTabs() const
{
  // The test comes before the cast because a negative level would turn into an enormous size_t.
  return indent_ > 0 ? std::string(2 * static_cast<size_t>(indent_), ' ') : std::string();
}

void Printer::increaseIndent()
{
  ++indent_;
}

void Printer::decreaseIndent()
{
  // Nothing stops the level at 0: after one decrease too many it is -1, and the next increase only
  // brings it back to 0.
  --indent_;
}

void Printer::line_(const std::string& text) const
{
  // Callers have already built the text by now, so a disabled severity saves the indentation and
  // the output only.
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_DEBUG_INFO))
    kelNotify::notify(kelNotify::NOTIFY_DEBUG_INFO) << printTabs() << text << std::endl;
}

void Printer::writeNode(const osg::Node* node) const
{
  line_(std::string(node->className()) + "- " + node->getName());
}

void Printer::writeGroup(const osg::Group* group) const
{
  line_(std::string("group (") + group->className() + "): " + std::to_string(group->getNumChildren()));
}

void Printer::writeLOD(const osg::LOD* lod) const
{
  line_("lod: " + std::to_string(lod->getNumChildren()));
}

void Printer::writeDrawable(const osg::Drawable* drawable) const
{
  // A drawable without a shape leaves no line at all.
  if (drawable->getShape())
    line_("shape: " + drawable->getShape()->getName());
}

void Printer::writeAttributeList(const osg::StateSet::AttributeList& list) const
{
  line_("attrib list size: " + std::to_string(list.size()));
}

void Printer::writeStateAttribute(const osg::StateAttribute* attribute) const
{
  // Type and member are printed together because a state set tells its attributes apart by that
  // pair.
  line_(std::string("state attrib: classname=") + attribute->className() + " name=" + attribute->getName() +
    " type=" + std::to_string(static_cast<int>(attribute->getType())) + " member=" +
    std::to_string(attribute->getMember()));
}

void Printer::writeTexEnv(const osg::TexEnv* texEnv) const
{
  switch (texEnv->getMode())
  {
  case osg::TexEnv::ADD: line_("texEnv mode=add"); break;
  case osg::TexEnv::BLEND: line_("texEnv mode=blend"); break;
  case osg::TexEnv::REPLACE: line_("texEnv mode=replace"); break;
  case osg::TexEnv::MODULATE: line_("texEnv mode=modulate"); break;
  case osg::TexEnv::DECAL: line_("texEnv mode=decal"); break;
  default: line_("texEnv mode=unknown (" + std::to_string(static_cast<int>(texEnv->getMode())) + ")"); break;
  }
}

void Printer::writeColorMatrix(const osg::ColorMatrix* colorMatrix) const
{
  std::ostringstream text;
  text << "color: ";
  const osg::Matrixd& matrix = colorMatrix->getMatrix();
  // All 16 elements go on one line, row by row.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      text << " " << static_cast<double>(matrix(row, column));
  line_(text.str());
}

void Printer::writeCullFace(const osg::CullFace* cullFace) const
{
  switch (cullFace->getMode())
  {
  case osg::CullFace::FRONT: line_("cullface mode=front"); break;
  case osg::CullFace::BACK: line_("cullface mode=back"); break;
  case osg::CullFace::FRONT_AND_BACK: line_("cullface mode=front_and_back"); break;
  // Any other mode is passed over in silence, whereas writeTexEnv prints the number of an unknown
  // one.
  default: break;
  }
}

void Printer::writeGeometry(const osg::Geometry* geometry)
{
  // A geometry need not have every array; a null one counts as 0.
  const auto count = [](const osg::Array* array) { return std::to_string(array ? array->getNumElements() : 0u); };
  line_("geometry: " + geometry->getName());
  increaseIndent();
  line_("# vertex array elements: " + count(geometry->getVertexArray()));
  line_("# normal array elements: " + count(geometry->getNormalArray()));
  line_("# color array elements: " + count(geometry->getColorArray()));
  line_("# second array elements: " + count(geometry->getSecondaryColorArray()));
  // This counts the slots of the list, not coordinates: a geometry with an array for unit 2 alone
  // has 3 slots.
  line_("# tex coord arrays: " + std::to_string(geometry->getTexCoordArrayList().size()));
  line_("# vertex attrib arrays: " + std::to_string(geometry->getVertexAttribArrayList().size()));
  line_("# primitive sets: " + std::to_string(geometry->getNumPrimitiveSets()));
  decreaseIndent();
}

void Printer::writeTexture(const osg::Texture* texture)
{
  line_("texture: " + texture->getName());
  increaseIndent();
  for (unsigned int i = 0; i < texture->getNumImages(); ++i)
  {
    const osg::Image* image = texture->getImage(i);
    // The index is printed even for a null image, so the numbers still match the texture's image
    // slots.
    line_(std::to_string(i) + (image ? " filename: " + image->getFileName() : std::string(" no filename")));
  }
  decreaseIndent();
}

void Printer::writeMaterial(const osg::Material* material)
{
  line_("material: " + material->getName());
  increaseIndent();
  // Colours and shininess are read for the front face only; differing back-face values do not
  // show.
  line_("ambient: " + printColor(packColor(material->getAmbient(osg::Material::FRONT))));
  line_("diffuse: " + printColor(packColor(material->getDiffuse(osg::Material::FRONT))));
  line_("specular: " + printColor(packColor(material->getSpecular(osg::Material::FRONT))));
  line_("emission: " + printColor(packColor(material->getEmission(osg::Material::FRONT))));
  // A stream drops trailing zeros, so 10 prints as "10", where std::to_string would give
  // "10.000000".
  std::ostringstream shininess;
  shininess << "shininess: " << static_cast<double>(material->getShininess(osg::Material::FRONT));
  line_(shininess.str());
  decreaseIndent();
}

}
