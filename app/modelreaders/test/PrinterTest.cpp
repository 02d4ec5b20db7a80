/*
 * Checks the text a printer writes for scene graph objects, by catching it in a notification
 * handler. The recorder takes the place of the handler of one severity and raises the notify
 * level, so that debug output reaches it; the previous handler comes back through an explicit call
 * and the level when the recorder dies. One test prints objects one at a time, one checks the
 * naming and path functions, and the last runs the builder with several option strings to see
 * which of them turn the dump on.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osg/ColorMatrix>
#include <osg/CullFace>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Image>
#include <osg/LOD>
#include <osg/Material>
#include <osg/TexEnv>
#include <osg/Texture2D>
#include <osgDB/Options>
#include "app/modelreaders/OptBuilder.h"
#include "app/modelreaders/Printer.h"
#include "kelNotify/Notify.h"
#include "kelNotify/NotifyHandler.h"

namespace
{

/// Collects the text of one severity while it lives, with the level raised to show it.
class Recorder : public kelNotify::NotifyHandler
{
public:
  // Remembers the handler and the level in force, so it must run before the recorder is installed
  // as the handler; otherwise it would remember itself. The destructor restores the level alone,
  // and uninstall() has to be called to put the handler back.
  explicit Recorder(kelNotify::NotifySeverity severity) : severity_(severity), level_(kelNotify::notifyLevel())
  {
    previous_ = kelNotify::notifyHandler(severity);
    kelNotify::setNotifyLevel(kelNotify::NOTIFY_DEBUG_INFO);
  }
  ~Recorder() override { kelNotify::setNotifyLevel(level_); }

  // Left empty so that the recorded text holds the messages without a prefix and can be compared
  // whole.
  void notifyPrefix() override {}
  void notify(const std::string& message) override { text += message; }

  // Creates the recorder first and sets it as the handler second, which is the order the
  // constructor needs.
  static std::shared_ptr<Recorder> install(kelNotify::NotifySeverity severity)
  {
    auto recorder = std::make_shared<Recorder>(severity);
    kelNotify::setNotifyHandler(severity, recorder);
    return recorder;
  }
  void uninstall() { kelNotify::setNotifyHandler(severity_, previous_); }

  std::string text;

private:
  kelNotify::NotifySeverity severity_;
  kelNotify::NotifySeverity level_;
  std::shared_ptr<kelNotify::NotifyHandler> previous_;
};

// Each call has a printer of its own, so its indentation starts at zero and does not depend on
// earlier cases. The text is still there after uninstall(), since the local pointer keeps the
// recorder alive.
std::string printed(const std::function<void(OPT::Printer&)>& write)
{
  std::shared_ptr<Recorder> recorder = Recorder::install(kelNotify::NOTIFY_DEBUG_INFO);
  OPT::Printer printer;
  write(printer);
  recorder->uninstall();
  return recorder->text;
}

TEST(OptPrinter, WritesOneIndentedLinePerObject)
{
  osg::ref_ptr<osg::Group> body = new osg::Group;
  body->setName("body");
  body->addChild(new osg::Group);
  osg::ref_ptr<osg::LOD> lod = new osg::LOD;
  osg::ref_ptr<osg::Material> material = new osg::Material;
  material->setName("paint");
  material->setAmbient(osg::Material::FRONT, osg::Vec4(0.2f, 0.4f, 0.6f, 1.f));
  // Two components lie outside 0 to 1 to show the clamping: 1.5 becomes ff and -0.2 becomes 00,
  // while 0.5 gives 127.5, cut down to 7f. With red in the lowest byte this prints as 0xff7f00ff.
  // The ambient red of 0.2 is 51, or 33 in hexadecimal.
  material->setDiffuse(osg::Material::FRONT, osg::Vec4(1.5f, -0.2f, 0.5f, 1.f));
  material->setShininess(osg::Material::FRONT, 128.f);
  osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D;
  texture->setName("skin");
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->setFileName("a.rgb");
  texture->setImage(image.get());
  osg::ref_ptr<osg::TexEnv> add = new osg::TexEnv(osg::TexEnv::ADD);
  osg::ref_ptr<osg::CullFace> front = new osg::CullFace(osg::CullFace::FRONT);
  osg::ref_ptr<osg::CullFace> both = new osg::CullFace(osg::CullFace::FRONT_AND_BACK);
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setName("hull");
  osg::ref_ptr<osg::ColorMatrix> colorMatrix = new osg::ColorMatrix;
  colorMatrix->setMatrix(osg::Matrixd::scale(0.5, 128, 0.00001));

  struct Case
  {
    std::function<void(OPT::Printer&)> write;
    std::string text;
  };
  // A level of indentation is two spaces. Decreases below zero are counted: two down and one up
  // still prints the LOD without indentation, where stopping at zero would have left two spaces. A
  // geometry passed as a plain drawable prints nothing.
  const std::vector<Case> cases = {
    {[&](OPT::Printer& p) { p.writeNode(body.get()); }, "Group- body\n"},
    {[&](OPT::Printer& p) { p.increaseIndent(); p.increaseIndent(); p.writeGroup(body.get()); }, "    group (Group): 1\n"},
    {[&](OPT::Printer& p) { p.decreaseIndent(); p.decreaseIndent(); p.increaseIndent(); p.writeLOD(lod.get()); }, "lod: 0\n"},
    {[&](OPT::Printer& p) { p.writeDrawable(geometry.get()); }, ""},
    {[&](OPT::Printer& p) { p.writeCullFace(front.get()); p.writeCullFace(both.get()); p.writeTexEnv(add.get()); },
      "cullface mode=front\ncullface mode=front_and_back\ntexEnv mode=add\n"},
    {[&](OPT::Printer& p) {
       p.increaseIndent();
       p.writeGeometry(geometry.get());
       p.writeAttributeList(osg::StateSet::AttributeList());
     },
      "  geometry: hull\n    # vertex array elements: 0\n    # normal array elements: 0\n"
      "    # color array elements: 0\n    # second array elements: 0\n    # tex coord arrays: 0\n"
      "    # vertex attrib arrays: 0\n    # primitive sets: 0\n  attrib list size: 0\n"},
    {[&](OPT::Printer& p) { p.writeTexture(texture.get()); }, "texture: skin\n  0 filename: a.rgb\n"},
    {[&](OPT::Printer& p) { p.writeMaterial(material.get()); },
      "material: paint\n  ambient: 0xff996633\n  diffuse: 0xff7f00ff\n  specular: 0xff000000\n"
      "  emission: 0xff000000\n  shininess: 128\n"},
    {[&](OPT::Printer& p) { p.writeColorMatrix(colorMatrix.get()); },
      "color:  0.5 0 0 0 0 128 0 0 0 0 1e-05 0 0 0 0 1\n"},
    {[&](OPT::Printer& p) { p.writeStateAttribute(front.get()); },
      "state attrib: classname=CullFace name= type=" + std::to_string(int(osg::StateAttribute::CULLFACE)) + " member=0\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.text, printed(c.write));
}

TEST(OptPrinter, NamesModesTypesColoursAndFileParts)
{
  // Modes run from 0 to 9, so 10 is the first without a name. An unknown mode gives "unknown",
  // while an unknown primitive type gives an empty string.
  EXPECT_EQ("polygon", OPT::printMode(9u));
  EXPECT_EQ("unknown", OPT::printMode(10u));
  EXPECT_EQ("drawElementsUInt", OPT::printPrimitiveType(osg::PrimitiveSet::DrawElementsUIntPrimitiveType));
  EXPECT_EQ("", OPT::printPrimitiveType(static_cast<osg::PrimitiveSet::Type>(15)));
  EXPECT_EQ("0x00000000", OPT::printColor(0));
  EXPECT_EQ("0xff0000ff", OPT::printColor(OPT::packColor(osg::Vec4(1, 0, 0, 1))));
  struct Case
  {
    const char* name;
    const char* path;
    const char* file;
  };
  // The name splits after its last separator, whichever of the two kinds that is, and the
  // separator stays with the path. A name without one has an empty path.
  for (const Case& c : {Case{"models/ship.opt", "models/", "ship.opt"}, Case{"C:\\textures/a.rgb", "C:\\textures/", "a.rgb"},
         Case{"D:\\a\\b.rgb", "D:\\a\\", "b.rgb"}, Case{"plain.rgb", "", "plain.rgb"}})
  {
    EXPECT_EQ(c.path, OPT::getPathFromFilename(c.name));
    EXPECT_EQ(c.file, OPT::getFileFromFilename(c.name));
  }
}

TEST(OptPrinter, TheVerbositySwitchShowsTheDumpForOneWrite)
{
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->setName("g");
  std::shared_ptr<Recorder> recorder = Recorder::install(kelNotify::NOTIFY_DEBUG_INFO);
  // Installing the recorder raised the level, so it is lowered again here. The dump can then
  // appear only if the builder raises the level itself, and the check in the loop shows that it
  // puts the level back after each build.
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_WARN);
  for (const char* option : {"", "noTextures", "verbose", "dev"})
  {
    osg::ref_ptr<osgDB::Options> options = new osgDB::Options(option);
    OPT::OPTBuilder builder;
    builder.buildFromOSG(*geode, options.get());
    EXPECT_EQ(kelNotify::NOTIFY_WARN, kelNotify::notifyLevel()) << option;
  }
  recorder->uninstall();
  // Only the two option strings that hold a v show the node, which is a group of drawables.
  EXPECT_EQ("Geode- g\n  group (Geode): 0\nGeode- g\n  group (Geode): 0\n", recorder->text);
}

}
