/*
 * Exercises the reading and writing of OPT models, from scene graph to file records and back.
 * Small helpers build geometry in memory. Tests then write it, through the registry, the
 * ReaderWriterOPT or OPTBuilder, and check the result twice over: as raw OPTData records, and as
 * the scene read back, which describe() boils down to a line of text. Other tests fill OPTData or
 * call the builders directly, so that colours, face splitting, transforms and index limits are
 * checked without a file. Expected counts and strings depend on the exact vertices the helpers
 * make, so a change to a helper shifts the numbers in several tests.
 */
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <gtest/gtest.h>
#include <osg/Billboard>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Image>
#include <osg/LOD>
#include <osg/Material>
#include <osg/MatrixTransform>
#include <osg/Texture2D>
#include <osg/ValueObject>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <osgDB/WriteFile>
#include <osgSim/MultiSwitch>
#include "app/modelreaders/OptBuilder.h"
#include "app/modelreaders/OptData.h"
#include "app/modelreaders/OsgBuilder.h"
#include "app/modelreaders/ReaderWriterOPT.h"
#include "testing/FailedSaves.h"
#include "testing/FileModes.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

/// A folder of its own for the files of one test, removed with it.
class TempFolder
{
public:
  // mkdtemp writes the chosen name over the six X's, so the pattern has to be a writable local
  // array; path_ takes a copy that outlives it.
  TempFolder()
  {
    char pattern[] = "/tmp/optModelXXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  // Only joins the path: nothing is created, so tests can also ask for names that they expect not
  // to exist.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

// Vertices step along x and zigzag in y, with z at 0: three of them from offset 10 are (10,0,0),
// (11,1,0) and (12,0,0). The zero z lets a later move along z show up in describe(), and the
// offset tells parts of a scene apart.
osg::ref_ptr<osg::Geometry> makeGeometry(GLenum mode, int vertexCount, float offset)
{
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
  for (int i = 0; i < vertexCount; ++i)
    positions->push_back(osg::Vec3(offset + static_cast<float>(i), static_cast<float>(i % 2), 0.f));
  geometry->setVertexArray(positions.get());
  // An overall binding means one colour for the whole geometry, so the array holds a single
  // element whatever the vertex count.
  osg::ref_ptr<osg::Vec4ubArray> colors = new osg::Vec4ubArray(osg::Array::BIND_OVERALL);
  colors->push_back(osg::Vec4ub(255, 128, 0, 255));
  geometry->setColorArray(colors.get());
  geometry->addPrimitiveSet(new osg::DrawArrays(mode, 0, vertexCount));
  return geometry;
}

// The result owns its geode, so callers can pass get() straight to addChild: the temporary lives
// until the call ends, and by then the parent holds a reference of its own.
osg::ref_ptr<osg::Geode> makeGeode(GLenum mode, int vertexCount, float offset)
{
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(makeGeometry(mode, vertexCount, offset).get());
  return geode;
}

/// Every primitive kind under a LOD of two ranges, with a material and a textured part.
osg::ref_ptr<osg::Group> makeScene(const std::string& textureFile)
{
  osg::ref_ptr<osg::Group> root = new osg::Group;
  root->setName("plane");
  osg::ref_ptr<osg::LOD> lod = new osg::LOD;
  osg::ref_ptr<osg::Geode> near = new osg::Geode;
  // Six vertices divide evenly into lines and triangles but not into quads, so GL_QUADS yields one
  // face and leaves two vertices over. The face counts in the round-trip test are worked out from
  // this six.
  for (GLenum mode : {GL_POINTS, GL_LINES, GL_LINE_STRIP, GL_LINE_LOOP, GL_TRIANGLES, GL_TRIANGLE_STRIP,
         GL_TRIANGLE_FAN, GL_QUADS, GL_QUAD_STRIP, GL_POLYGON})
    near->addDrawable(makeGeometry(mode, 6, 0.f).get());
  osg::ref_ptr<osg::Material> material = new osg::Material;
  material->setDiffuse(osg::Material::FRONT_AND_BACK, osg::Vec4(0.5f, 0.25f, 0.f, 1.f));
  // With the colour mode off, the material's own diffuse stands instead of following the vertex
  // colour, which is why 0.25 can be looked for in the written file.
  material->setColorMode(osg::Material::OFF);
  // A LOD's children are visited without their own state: the material is the drawables'.
  for (unsigned int i = 0; i < near->getNumDrawables(); ++i)
    near->getDrawable(i)->getOrCreateStateSet()->setAttribute(material.get());
  // The two ranges meet at 100, and the parts differ in vertex count and in kind, so each can be
  // recognised once it is read back.
  lod->addChild(near.get(), 0.f, 100.f);
  lod->addChild(makeGeode(GL_TRIANGLES, 3, 10.f).get(), 100.f, 1000.f);
  root->addChild(lod.get());

  osg::ref_ptr<osg::Geode> textured = makeGeode(GL_QUADS, 4, 20.f);
  osg::ref_ptr<osg::Image> image = new osg::Image;
  // The image has a name but no pixels: the writing tests need only the name that ends up in the
  // file.
  image->setFileName(textureFile);
  osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image.get());
  texture->setWrap(osg::Texture::WRAP_S, osg::Texture::REPEAT);
  textured->getOrCreateStateSet()->setTextureAttribute(0, texture.get());
  // The move along z has to end up in the written vertices; describe() shows it as "@5".
  osg::ref_ptr<osg::MatrixTransform> moved = new osg::MatrixTransform(osg::Matrixd::translate(0, 0, 5));
  moved->addChild(textured.get());
  root->addChild(moved.get());
  return root;
}

/// The faces of every geode below a node: bin name, vertex count and first vertex, in order.
std::string describe(const osg::Node& node)
{
  // Visits all children, so both ranges of a LOD are described whatever the eye distance. Of the
  // first vertex only z is printed, which makes the text the same with or without a turn about z.
  struct Describer : osg::NodeVisitor
  {
    Describer() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Geode& geode) override
    {
      for (unsigned int i = 0; i < geode.getNumDrawables(); ++i)
      {
        const osg::Geometry* geometry = geode.getDrawable(i)->asGeometry();
        const osg::Vec3Array* positions = dynamic_cast<const osg::Vec3Array*>(geometry->getVertexArray());
        // A textured quad moved up by 5 gives "transTex:4@5 ". The trailing space is part of the
        // text, and expected strings must carry it.
        text << geode.getName() << ":" << positions->size() << "@" << (*positions)[0].z() << " ";
      }
    }
    std::ostringstream text;
  } describer;
  // accept() is not const, though this visitor changes nothing in the nodes it meets.
  const_cast<osg::Node&>(node).accept(describer);
  return describer.text.str();
}

TEST(ReaderWriterOpt, AcceptsItsExtensionInAnyCase)
{
  OPT::ReaderWriterOPT readerWriter;
  EXPECT_STREQ("ORVANE Optimized Format Loader", readerWriter.className());
  // A missing file is used on purpose: an accepted extension gets as far as a reading error, while
  // a refused one gives FILE_NOT_HANDLED, so the status alone tells which names are taken.
  for (const char* name : {"MODEL.OPT", "model.Opt", "model.opt"})
    EXPECT_EQ(osgDB::ReaderWriter::ReadResult::ERROR_IN_READING_FILE, readerWriter.readNode(std::string("/none/") + name, nullptr).status()) << name;
  for (const char* name : {"model.opt.gz", "model.obj"})
    EXPECT_EQ(osgDB::ReaderWriter::ReadResult::FILE_NOT_HANDLED, readerWriter.readNode(std::string(name), nullptr).status()) << name;
  osgDB::ReaderWriter::ReadResult missing = readerWriter.readNode(std::string("/none/model.opt"), nullptr);
  EXPECT_EQ("Cannot read file /none/model.opt: No such file or directory.", missing.message());
  EXPECT_FALSE(missing.getNode());
  // A FIFO named as a model is refused at once, its writer held so that a reader that opened it would not wait.
  kelTest::ScratchDirectory scratch;
  const kelTest::HeldFifo fifo(scratch.file("pipe.opt"));
  osgDB::ReaderWriter::ReadResult piped = readerWriter.readNode(scratch.file("pipe.opt"), nullptr);
  EXPECT_EQ(scratch.file("pipe.opt") + " is not a regular file.", piped.message());
  EXPECT_FALSE(fifo.deadlinePassed());
  // The registry hands .opt files to it.
  EXPECT_TRUE(dynamic_cast<OPT::ReaderWriterOPT*>(osgDB::Registry::instance()->getReaderWriterForExtension("opt")));
}

TEST(ReaderWriterOpt, ScenesWriteAndReadBackThroughTheRegistry)
{
  TempFolder folder;
  const std::string fileName = folder.file("plane.opt");
  osg::ref_ptr<osg::Group> scene = makeScene("/textures/skin.rgb");
  ASSERT_TRUE(osgDB::writeNodeFile(*scene, fileName));

  // Reading the records directly checks the writer apart from the scene builder, so an error in
  // one cannot be hidden by a matching error in the other.
  std::ifstream file(fileName, std::ios::binary);
  OPT::OPTData data;
  ASSERT_TRUE(data.read(file));
  EXPECT_EQ("plane", data.fileHeader.name);
  EXPECT_EQ(2, data.modelHeader.version);
  ASSERT_EQ(1u, data.textures.size());
  // The folder is dropped: "/textures/skin.rgb" is stored as "skin.rgb".
  EXPECT_EQ("skin.rgb", data.textures[0].file);
  // Wrap modes are stored as the GL enum values in floats: 10497 is GL_REPEAT, set for S by
  // makeScene, and 10496 is GL_CLAMP, the default of a Texture2D, left in place for T.
  EXPECT_EQ(10497.f, data.textures[0].wrapS);
  EXPECT_EQ(10496.f, data.textures[0].wrapT);
  // Near range, far range, and the textured part with its default white material.
  ASSERT_EQ(3u, data.lodLists.size());
  EXPECT_EQ(1, data.lodLists[0].lodFlag);
  EXPECT_EQ(100.f, data.lodLists[0].maxRange);
  EXPECT_EQ(0.f, data.lodLists[0].minRange);
  EXPECT_EQ(1000.f, data.lodLists[1].maxRange);
  EXPECT_EQ(100.f, data.lodLists[1].minRange);
  EXPECT_EQ(0, data.lodLists[2].lodFlag);
  const OPT::LODList& near = data.lodLists[0];
  // Six vertices: points 1 face, lines 3, strip 5, loop 6, triangles 2, triangle strip 4, fan 4,
  // quads 1, quad strip 2, polygon 1.
  EXPECT_EQ(3u + 5u + 6u, near.bins[OPT::LODList::TRANS_MISC].size());
  // A face's bin follows its vertex count rather than the primitive it came from, so triangles,
  // strips and fans are added up together here.
  EXPECT_EQ(2u + 4u + 4u, near.bins[OPT::LODList::TRANS_TRIS].size());
  EXPECT_EQ(1u + 2u, near.bins[OPT::LODList::TRANS_QUADS].size());
  // Points are not split: the six of them stay one face of six vertices, which lands beside the
  // polygon instead of among the lines.
  EXPECT_EQ(2u, near.bins[OPT::LODList::TRANS_POLYS].size());
  EXPECT_EQ(1u, data.lodLists[2].bins[OPT::LODList::TRANS_TEX].size());
  // Unsigned-byte colours keep their channels: orange stays orange.
  EXPECT_EQ(static_cast<int32_t>(0xFF0080FFu), near.bins[OPT::LODList::TRANS_TRIS][0].vertices[0].color);
  // The material's diffuse colour follows the file, the textured part the default material.
  const OPT::Face& textured = data.lodLists[2].bins[OPT::LODList::TRANS_TEX][0];
  EXPECT_EQ(0, textured.textureIndex);
  EXPECT_EQ(10.f, data.materials[textured.materialIndex].shininess);
  // The file holds no transform for this part: the translation by 5 has been worked into the
  // vertex itself.
  EXPECT_EQ(5.f, textured.vertices[0].position[2]);
  EXPECT_EQ(0.25f, data.materials[near.bins[OPT::LODList::TRANS_TRIS][0].materialIndex].diffuse[1]);

  osg::ref_ptr<osgDB::Options> options = new osgDB::Options("setNoRotation");
  osg::ref_ptr<osg::Node> read = osgDB::readNodeFile(fileName, options.get());
  ASSERT_TRUE(read);
  // The node returned is a wrapper; its first child carries the model's name and has the lists as
  // children.
  const osg::Group* model = read->asGroup()->getChild(0)->asGroup();
  EXPECT_EQ("plane", model->getName());
  // One child comes back per list, so the two ranges of the single LOD written are now two
  // separate children.
  ASSERT_EQ(3u, model->getNumChildren());
  const osg::LOD* lod = dynamic_cast<const osg::LOD*>(model->getChild(0));
  ASSERT_TRUE(lod);
  EXPECT_EQ("LOD 0", lod->getName());
  EXPECT_EQ(0.f, lod->getMinRange(0));
  EXPECT_EQ(100.f, lod->getMaxRange(0));
  // The number is the list's place in the file, and the word before it depends on lodFlag: "LOD"
  // when set, "Group" when not.
  EXPECT_EQ("Group 2", model->getChild(2)->getName());
  EXPECT_EQ("transTex:4@5 ", describe(*model->getChild(2)));
  EXPECT_EQ("transTris:3@0 ", describe(*model->getChild(1)));
}

/// The warnings captured of an OPT model not read to its end.
std::vector<std::string> unreadBytes(const kelTest::NotifyCapture& notices)
{
  std::vector<std::string> lines;
  // rfind with position 0 can match only at the start, which makes it a prefix test. Warnings on
  // other subjects are left out, so callers can compare the whole list exactly.
  for (const kelTest::NotifyCapture::Message& message : notices.messages())
    if (message.severity == kelNotify::NOTIFY_WARN && message.text.rfind("OPT model ", 0) == 0)
      lines.push_back(message.text);
  return lines;
}

TEST(ReaderWriterOpt, DamagedAndEmptyFilesRead)
{
  TempFolder folder;
  const std::string empty = folder.file("empty.opt");
  // Opening and closing the stream is enough to create a file of no bytes, which is expected to
  // load as a node and not to fail.
  std::ofstream(empty, std::ios::binary).close();
  osgDB::ReaderWriter::ReadResult result = OPT::ReaderWriterOPT().readNode(empty, nullptr);
  EXPECT_EQ(osgDB::ReaderWriter::ReadResult::FILE_LOADED, result.status());
  ASSERT_TRUE(result.getNode());

  const std::string cut = folder.file("cut.opt");
  std::ostringstream whole;
  // These bytes serve for the rest of the test: cut in half, with a byte added, and whole.
  OPT::OPTBuilder::writeFromOSG(*makeScene("a.rgb"), whole, nullptr);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the reader opens it. The writes further down depend on the same thing.
  std::ofstream(cut, std::ios::binary) << whole.str().substr(0, whole.str().size() / 2);
  result = OPT::ReaderWriterOPT().readNode(cut, nullptr);
  EXPECT_EQ(osgDB::ReaderWriter::ReadResult::ERROR_IN_READING_FILE, result.status());
  EXPECT_FALSE(result.message().empty());
  // A model that breaks off part way gives no node at all, not the part that was read.
  EXPECT_FALSE(result.getNode());

  // A whole model with one byte more, and a file of zeros, whose records read as an empty model before the rest:
  // each reads, and the bytes not read are told; the whole model alone tells nothing.
  const std::string longer = folder.file("longer.opt");
  std::ofstream(longer, std::ios::binary) << whole.str() << '\0';
  const std::string zeros = folder.file("zeros.opt");
  std::ofstream(zeros, std::ios::binary) << std::string(4096, '\0');
  for (const std::string& file : {longer, zeros})
  {
    // A fresh capture for each file keeps the warning of one out of the other's list, so the
    // comparison below also proves that the warning came exactly once.
    kelTest::NotifyCapture notices;
    result = OPT::ReaderWriterOPT().readNode(file, nullptr);
    EXPECT_EQ(osgDB::ReaderWriter::ReadResult::FILE_LOADED, result.status()) << file;
    EXPECT_TRUE(result.getNode());
    EXPECT_EQ(unreadBytes(notices), (std::vector<std::string>{"OPT model " + file + " is not read to its end: bytes "
      "follow its last record, which may not be an OPT model or may be damaged"}));
  }
  // Opening for output truncates, so the same path now holds the model without the added byte, and
  // that byte is the only difference from the first pass.
  std::ofstream(longer, std::ios::binary) << whole.str();
  kelTest::NotifyCapture notices;
  EXPECT_TRUE(OPT::ReaderWriterOPT().readNode(longer, nullptr).getNode());
  EXPECT_TRUE(unreadBytes(notices).empty()) << "the whole model alone reads without a word of it";
}

TEST(ReaderWriterOpt, FailedWritesAreReported)
{
  const osg::ref_ptr<osg::Group> scene = makeScene("a.rgb");
  OPT::ReaderWriterOPT readerWriter;
  const osgDB::ReaderWriter::WriteResult noFolder = readerWriter.writeNode(*scene, "/none/plane.opt", nullptr);
  EXPECT_EQ(osgDB::ReaderWriter::WriteResult::ERROR_IN_WRITING_FILE, noFolder.status());
  EXPECT_EQ("Unable to open file for output", noFolder.message());
  // A stream already marked bad stands for a device that fails while writing, a case apart from a
  // file that cannot be opened.
  std::ostringstream failed;
  failed.setstate(std::ios::badbit);
  EXPECT_EQ(osgDB::ReaderWriter::WriteResult::ERROR_IN_WRITING_FILE, readerWriter.writeNode(*scene, failed, nullptr).status());
  EXPECT_EQ(osgDB::ReaderWriter::WriteResult::FILE_NOT_HANDLED, readerWriter.writeNode(*scene, "plane.obj", nullptr).status());
}

namespace
{

// Has the form the save helpers call: given a path, it writes a model there and returns whether
// that succeeded. The scene is built anew on each call, so no state passes from one save to the
// next.
bool saveOpt(const std::string& path)
{
  return OPT::ReaderWriterOPT().writeNode(*makeScene("a.rgb"), path, nullptr).success();
}

}

TEST(ReaderWriterOpt, ANewFileTakesTheCreationMaskAndAReplacedOneKeepsItsPermissions)
{
  kelTest::expectSavedFilePermissions("plane.opt", saveOpt);
}

TEST(ReaderWriterOpt, AWriteFailingPartWayLeavesTheOldFile)
{
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("plane.opt", saveOpt);
}

TEST(ReaderWriterOpt, AFolderThatTakesNoNewFileLeavesTheOldFile)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile("plane.opt", saveOpt);
}

TEST(ReaderWriterOpt, MultiSwitchesWriteOneFilePerSwitchSet)
{
  TempFolder folder;
  osg::ref_ptr<osg::Group> root = new osg::Group;
  osg::ref_ptr<osgSim::MultiSwitch> multiSwitch = new osgSim::MultiSwitch;
  multiSwitch->addChild(makeGeode(GL_TRIANGLES, 3, 0.f).get());
  multiSwitch->addChild(makeGeode(GL_QUADS, 4, 0.f).get());
  // Set 0 shows the triangles, set 1 the quads and set 2 both, so each written file has contents
  // of its own.
  multiSwitch->setValue(0, 0, true);
  multiSwitch->setValue(0, 1, false);
  multiSwitch->setValue(1, 0, false);
  multiSwitch->setValue(1, 1, true);
  multiSwitch->setValue(2, 0, true);
  multiSwitch->setValue(2, 1, true);
  // Neither the first nor the last set is active, so the check after writing would notice a writer
  // that left another set switched on.
  multiSwitch->setActiveSwitchSet(1);
  root->addChild(multiSwitch.get());

  kelTest::StreamCapture console;
  // Two dots and a capital extension test the naming: only the last extension is taken off, then
  // the set's number and a small ".opt" are added, giving "my.plane_0.opt". The write counts as a
  // success although the console text speaks of an error.
  ASSERT_TRUE(osgDB::writeNodeFile(*root, folder.file("my.plane.OPT")));
  EXPECT_EQ("Write Error:  OPT format does not support multi-switch.  The following separate opt files have been "
            "created: \n" + folder.file("my.plane_0.opt") + "\n" + folder.file("my.plane_1.opt") + "\n" +
              folder.file("my.plane_2.opt") + "\n",
    console.take());
  // Nothing is written under the name asked for, only under the numbered ones.
  EXPECT_FALSE(std::ifstream(folder.file("my.plane.OPT")).good());
  EXPECT_EQ(1u, multiSwitch->getActiveSwitchSet());
  const char* const expected[] = {"transTris:3@0 ", "transQuads:4@0 ", "transTris:3@0 transQuads:4@0 "};
  for (int i = 0; i < 3; ++i)
  {
    osg::ref_ptr<osg::Node> set = osgDB::readNodeFile(folder.file("my.plane_" + std::to_string(i) + ".opt"));
    ASSERT_TRUE(set) << i;
    EXPECT_EQ(expected[i], describe(*set)) << i;
  }

  // A switch without any set would produce no file, so it has to be an error with a message, not a
  // success that wrote nothing.
  osg::ref_ptr<osg::Group> noSets = new osg::Group;
  noSets->addChild(new osgSim::MultiSwitch);
  const osgDB::ReaderWriter::WriteResult result = OPT::ReaderWriterOPT().writeNode(*noSets, folder.file("none.opt"), nullptr);
  EXPECT_EQ(osgDB::ReaderWriter::WriteResult::ERROR_IN_WRITING_FILE, result.status());
  EXPECT_FALSE(result.message().empty());
  EXPECT_EQ("", console.take()) << "a model refused lists no files";

  const osgDB::ReaderWriter::WriteResult noFolder = OPT::ReaderWriterOPT().writeNode(*root, "/none/plane.opt", nullptr);
  EXPECT_EQ(osgDB::ReaderWriter::WriteResult::ERROR_IN_WRITING_FILE, noFolder.status());
  EXPECT_EQ("Unable to open file for output", noFolder.message());
  // The list printed names files that were created. When the first cannot be opened the list stays
  // empty, and take() returns only what was printed since the take before.
  EXPECT_EQ("", console.take()) << "a file that could not be opened is not listed";
}

TEST(ReaderWriterOpt, TexturesAreFoundByTheirFilePartBesideTheModel)
{
  TempFolder folder;
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(2, 2, 1, GL_RGB, GL_UNSIGNED_BYTE);
  ASSERT_TRUE(osgDB::writeImageFile(*image, folder.file("skin.rgb")));
  // A bare name, an absolute path and a relative one that climbs out of the folder must all lead
  // to the image beside the model.
  for (const char* stored : {"skin.rgb", "/elsewhere/skin.rgb", "../../skin.rgb"})
  {
    OPT::OPTData data;
    data.textures.resize(1);
    data.textures[0].file = stored;
    // The smallest model that shows a texture: one list with one three-vertex face in the TEX bin.
    data.lodLists.resize(1);
    data.lodLists[0].bins[OPT::LODList::TEX].resize(1);
    data.lodLists[0].bins[OPT::LODList::TEX][0].vertices.resize(3);
    const std::string fileName = folder.file("model.opt");
    {
      // The inner scope closes the stream, so the model is completely on disk before it is read.
      std::ofstream out(fileName, std::ios::binary);
      data.write(out);
    }
    osg::ref_ptr<osg::Node> read = osgDB::readNodeFile(fileName);
    ASSERT_TRUE(read);
    struct Finder : osg::NodeVisitor
    {
      Finder() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
      void apply(osg::Geode& geode) override
      {
        // The reader puts the texture on the drawable's state set, not on the geode's.
        const osg::StateSet* stateSet = geode.getDrawable(0)->getStateSet();
        texture = dynamic_cast<const osg::Texture2D*>(stateSet->getTextureAttribute(0, osg::StateAttribute::TEXTURE));
      }
      // A plain pointer is enough because the scene held by "read" outlives its use.
      const osg::Texture2D* texture = nullptr;
    } finder;
    read->accept(finder);
    ASSERT_TRUE(finder.texture) << stored;
    ASSERT_TRUE(finder.texture->getImage()) << stored;
    EXPECT_EQ(folder.file("skin.rgb"), finder.texture->getImage()->getFileName()) << stored;
  }
}

TEST(OptSceneBuilder, ColoursRangesAndTurns)
{
  EXPECT_EQ(osg::Vec4(1, 0, 0, 1), OPT::getVec4FromColor(0xFF0000FFu));
  // From the lowest byte up, 0x80FF0000 reads red 0, green 0, blue 255 and alpha 128.
  EXPECT_EQ(osg::Vec4(0, 0, 1, 128.f / 255.f), OPT::getVec4FromColor(0x80FF0000u));
  // The stored float is cut to a whole number before it is matched: 9729.5 becomes 9729, which is
  // GL_LINEAR. The zeros in the next two checks match no mode and give the fallback.
  EXPECT_EQ(osg::Texture::LINEAR, OPT::getTexFilterFromTexFilter(9729.5f));
  EXPECT_EQ(osg::Texture::CLAMP, OPT::getTexWrapFromTexWrap(0.f));
  EXPECT_EQ(osg::TexEnv::MODULATE, OPT::getTexEnvModeFromTexture(0.f));
  // Counts from 1 to 4 have a mode of their own, and from 5 up it is GL_POLYGON. The index
  // expression sends 5 to entry 4 and 12 to entry 5, which are both polygons.
  for (size_t count : {1u, 2u, 3u, 4u, 5u, 12u})
    EXPECT_EQ((std::vector<GLenum>{GL_POINTS, GL_LINES, GL_TRIANGLES, GL_QUADS, GL_POLYGON, GL_POLYGON}[count < 5 ? count - 1 : (count == 5 ? 4 : 5)]),
      OPT::getModeFromVertexCount(count));

  OPT::OPTData data;
  data.fileHeader.name = "m";
  // List 0 stays empty, so it adds no child to the model, yet the second list is still named "LOD
  // 1" after its place in the data.
  data.lodLists.resize(2);
  data.lodLists[1].lodFlag = 1;
  data.lodLists[1].maxRange = 500.f;
  // A negative near range is raised to 0 on reading, as the check on getMinRange expects.
  data.lodLists[1].minRange = -10.f;
  data.lodLists[1].bins[OPT::LODList::TRANS_TRIS].resize(1);
  data.lodLists[1].bins[OPT::LODList::TRANS_TRIS][0].vertices.resize(3);
  data.lodLists[1].bins[OPT::LODList::TRANS_TRIS][0].vertices[0].position[0] = 1.f;
  osg::ref_ptr<osg::Node> turned = OPT::OSGBuilder::readFromOPT(data, nullptr);
  const osg::Group* model = turned->asGroup()->getChild(0)->asGroup();
  ASSERT_EQ(1u, model->getNumChildren());
  const osg::LOD* lod = dynamic_cast<const osg::LOD*>(model->getChild(0));
  ASSERT_TRUE(lod);
  EXPECT_EQ("LOD 1", lod->getName());
  ASSERT_EQ(1u, lod->getNumChildren());
  EXPECT_EQ(0.f, lod->getMinRange(0));
  EXPECT_EQ(500.f, lod->getMaxRange(0));
  // The turn of a quarter about z is carried into the vertices: x becomes y.
  const osg::Geometry* geometry = lod->getChild(0)->asGroup()->getChild(0)->asGeode()->getDrawable(0)->asGeometry();
  // OSG multiplies a row vector by the matrix, vertex first. Going through the root's matrix makes
  // the check one of final position: (1, 0, 0) has to end at (0, 1, 0).
  const osg::Vec3 first = (*static_cast<const osg::Vec3Array*>(geometry->getVertexArray()))[0] *
    static_cast<const osg::MatrixTransform*>(turned.get())->getMatrix();
  EXPECT_NEAR(0.f, first.x(), 1e-6);
  EXPECT_NEAR(1.f, first.y(), 1e-6);

  // The same data is built again with only this option changed, so the user value found on the
  // root can come from nothing else.
  data.modelOption.billboard = 2;
  osg::ref_ptr<osg::Node> billboard = OPT::OSGBuilder::readFromOPT(data, nullptr);
  bool isBillboard = false;
  EXPECT_TRUE(billboard->getUserValue(OPT::IS_BILLBOARD, isBillboard) && isBillboard);
}

TEST(OptFaceBuilder, PrimitivesBecomeIndependentFaces)
{
  // Each vertex carries its own index as x, so a face can be spelled out in digits and its vertex
  // order compared as text.
  OPT::OPTSet<OPT::Vert> p(6);
  for (int i = 0; i < 6; ++i)
    p[i].position[0] = static_cast<float>(i);
  struct Case
  {
    GLenum mode;
    int count;
    std::string faces;
  };
  // A strip of five gives 201, 321 and 423: the middle triangle is reordered so that all three
  // wind alike. A loop adds a closing edge from first to last, hence "02" after "12", and "00" for
  // a single vertex. Of five vertices in GL_TRIANGLES the last two make no face. Points always
  // make one face, even from no vertices, which leaves just the space.
  const std::vector<Case> cases = {
    {GL_LINE_STRIP, 2, "01 "},
    {GL_LINE_STRIP, 1, ""},
    {GL_LINE_LOOP, 3, "01 12 02 "},
    {GL_LINE_LOOP, 1, "00 "},
    {GL_TRIANGLE_STRIP, 5, "201 321 423 "},
    {GL_TRIANGLE_FAN, 4, "021 032 "},
    {GL_QUAD_STRIP, 6, "2310 4532 "},
    {GL_TRIANGLES, 5, "012 "},
    {GL_POINTS, 0, " "},
  };
  for (const Case& c : cases)
  {
    OPT::OPTSet<OPT::Face> faces;
    // Only the first "count" vertices are passed, so the six in p serve for all the cases.
    OPT::OPTBuilder::getFacesFromVertices({c.mode, OPT::OPTSet<OPT::Vert>(p.begin(), p.begin() + c.count)}, faces);
    std::string text;
    for (const OPT::Face& face : faces)
    {
      for (const OPT::Vert& vertex : face.vertices)
        text += std::to_string(static_cast<int>(vertex.position[0]));
      text += " ";
    }
    EXPECT_EQ(c.faces, text) << c.mode << " of " << c.count;
  }
}

TEST(OptFaceBuilder, IndicesBeyondTheVerticesAreSkipped)
{
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  osg::ref_ptr<osg::Geometry> geometry = makeGeometry(GL_TRIANGLES, 3, 0.f);
  // The set made by makeGeometry is taken out so that only the three added below are counted.
  geometry->removePrimitiveSet(0);
  osg::ref_ptr<osg::DrawElementsUShort> elements = new osg::DrawElementsUShort(GL_TRIANGLES);
  // The first three indices form a valid triangle, but 60000 condemns the whole set: it is not cut
  // down to the part that fits.
  for (unsigned short index : {0, 1, 2, 0, 1, 60000})
    elements->push_back(index);
  geometry->addPrimitiveSet(elements.get());
  // Starts at vertex 2 and asks for 2, 3 and 4, of which only 2 exists; the lines after it use 1
  // and 2 and stay in range.
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLES, 2, 3));
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 1, 2));
  osg::ref_ptr<osg::Vec3dArray> doubles = new osg::Vec3dArray;
  for (int i = 0; i < 3; ++i)
    doubles->push_back(osg::Vec3d(i, 2.0, 3.0));
  geometry->setVertexArray(doubles.get());
  // The scene graph's own bound would read the indices beyond the vertices.
  struct FixedBox : osg::Drawable::ComputeBoundingBoxCallback
  {
    osg::BoundingBox computeBound(const osg::Drawable&) const override { return osg::BoundingBox(0, 0, 0, 1, 1, 1); }
  };
  geometry->setComputeBoundingBoxCallback(new FixedBox);
  geode->addDrawable(geometry.get());
  OPT::OPTBuilder builder;
  builder.buildFromOSG(*geode, nullptr);
  const OPT::OPTData& data = builder.data();
  ASSERT_EQ(1u, data.lodLists.size());
  // The two sets that reach beyond the three vertices are skipped; the line remains.
  EXPECT_TRUE(data.lodLists[0].bins[OPT::LODList::TRANS_TRIS].empty());
  ASSERT_EQ(1u, data.lodLists[0].bins[OPT::LODList::TRANS_MISC].size());
  // Double-precision vertices are converted.
  const OPT::Vert& second = data.lodLists[0].bins[OPT::LODList::TRANS_MISC][0].vertices[1];
  // The line's second vertex is index 2, stored as (2, 2, 3). The float array that was replaced
  // had y at 0 there, so a y of 2 proves that the doubles were read.
  EXPECT_EQ(2.f, second.position[0]);
  EXPECT_EQ(2.f, second.position[1]);
}

}

namespace
{

TEST(ReaderWriterOpt, TheSampleBeaconIsOneGroupOfTwoQuads)
{
  osg::ref_ptr<osgDB::Options> options = new osgDB::Options("setNoRotation");
  // SAMPLES_DIR has to be a string literal, since it is joined to the file name at compile time.
  osg::ref_ptr<osg::Node> beacon = osgDB::readNodeFile(SAMPLES_DIR "/beacon.opt", options.get());
  ASSERT_TRUE(beacon);
  const osg::Group* model = beacon->asGroup()->getChild(0)->asGroup();
  EXPECT_EQ("beacon", model->getName());
  ASSERT_EQ(1u, model->getNumChildren());
  EXPECT_EQ("Group 0", model->getChild(0)->getName());
  EXPECT_EQ("quads:4@0 quads:4@0 ", describe(*model));
  // The way down is model, group of the list, group within it, geode, drawable; an added or
  // removed level in the reader breaks this chain.
  const osg::Geometry* arm = model->getChild(0)->asGroup()->getChild(0)->asGroup()->getChild(0)->asGeode()
    ->getDrawable(0)->asGeometry();
  EXPECT_EQ(osg::Vec4(1, 0, 1, 1), (*static_cast<const osg::Vec4Array*>(arm->getColorArray()))[0]);
}

}

namespace
{

TEST(ReaderWriterOpt, BillboardModelsStayBillboards)
{
  TempFolder folder;
  osg::ref_ptr<osg::MatrixTransform> root = new osg::MatrixTransform;
  // The user value on the root marks the whole model as a billboard, and the file keeps it as the
  // model option 2 checked below.
  root->setUserValue(OPT::IS_BILLBOARD, true);
  osg::ref_ptr<osg::Billboard> billboard = new osg::Billboard;
  billboard->addDrawable(makeGeometry(GL_QUADS, 4, 0.f).get());
  root->addChild(billboard.get());
  const std::string fileName = folder.file("sign.opt");
  ASSERT_TRUE(osgDB::writeNodeFile(*root, fileName));

  std::ifstream file(fileName, std::ios::binary);
  OPT::OPTData data;
  ASSERT_TRUE(data.read(file));
  EXPECT_EQ(2, data.modelOption.billboard);
  ASSERT_EQ(1u, data.lodLists.size());
  EXPECT_EQ(1u, data.lodLists[0].bins[OPT::LODList::TRANS_QUADS].size());

  osg::ref_ptr<osg::Node> read = osgDB::readNodeFile(fileName);
  ASSERT_TRUE(read);
  bool isBillboard = false;
  EXPECT_TRUE(read->getUserValue(OPT::IS_BILLBOARD, isBillboard) && isBillboard);
  struct Finder : osg::NodeVisitor
  {
    Finder() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Geode& geode) override
    {
      // A Billboard is a Geode, and the visitor's default handling passes it on to this method, so
      // the cast is what tells the two apart.
      if (dynamic_cast<osg::Billboard*>(&geode))
        billboards.push_back(geode.getName());
    }
    std::vector<std::string> billboards;
  } finder;
  read->accept(finder);
  EXPECT_EQ(std::vector<std::string>{"transQuads"}, finder.billboards);
}

}

namespace
{

TEST(OptFaceBuilder, NestedTransformsApplyTheInnerMatrixFirst)
{
  osg::ref_ptr<osg::MatrixTransform> outer = new osg::MatrixTransform(osg::Matrixd::translate(10, 0, 0));
  osg::ref_ptr<osg::MatrixTransform> inner =
    new osg::MatrixTransform(osg::Matrixd::rotate(osg::PI_2, osg::Vec3d(0, 0, 1)));
  outer->addChild(inner.get());
  inner->addChild(makeGeode(GL_POINTS, 2, 1.f).get());
  OPT::OPTBuilder builder;
  builder.buildFromOSG(*outer, nullptr);
  const OPT::OPTData& data = builder.data();
  ASSERT_EQ(1u, data.lodLists.size());
  // The two points form one face of two vertices, which is why they are found in the bin that also
  // takes lines.
  ASSERT_EQ(1u, data.lodLists[0].bins[OPT::LODList::TRANS_MISC].size());
  // The point (1, 0, 0) turns to (0, 1, 0), then moves to (10, 1, 0).
  const OPT::Vert& first = data.lodLists[0].bins[OPT::LODList::TRANS_MISC][0].vertices[0];
  // In the opposite order the point would move to (11, 0, 0) and then turn to (0, 11, 0), so these
  // two values tell the orders apart. The tolerance allows for rounding in the rotation.
  EXPECT_NEAR(10.f, first.position[0], 1e-5);
  EXPECT_NEAR(1.f, first.position[1], 1e-5);
}

}
