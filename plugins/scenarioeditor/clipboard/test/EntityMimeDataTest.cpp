// Which selections give an entity clipboard block, which selections a block fits, and whether a block
// comes from this process, over the host's real scenario data.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <QCoreApplication>
#include <QMimeData>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/ClipboardStream.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"

namespace
{

// The id is widened to 64 bits because the tests pass it to writeId as the first field of a
// block's header.
uint64_t ownPid()
{
  return static_cast<uint64_t>(QCoreApplication::applicationPid());
}

/// Mime data holding a block header: process id, child flag and, for a child block, its kind.
std::unique_ptr<QMimeData> blockHeader(uint64_t pid, bool child, int kind = 0)
{
  QByteArray block;
  QtSep::ClipboardWriter writer(&block);
  writer.writeId(pid);
  writer.writeFlag(child);
  // A top-level block ends after the flag, so the kind passed for one is ignored. Writing it only
  // for a child keeps the header in the layout that the paste check expects.
  if (child)
    writer.writeInteger(kind);
  auto mimeData = std::make_unique<QMimeData>();
  mimeData->setData(QtSep::CP_VERSION, block);
  return mimeData;
}

// Offers the bytes unchanged under the clipboard's mime type, so a test can hand over headers cut
// short or wrongly typed, which blockHeader cannot make.
std::unique_ptr<QMimeData> rawBlock(const QByteArray& block)
{
  auto mimeData = std::make_unique<QMimeData>();
  mimeData->setData(QtSep::CP_VERSION, block);
  return mimeData;
}

// Each test gets a new scenario: plane hosts radar, laser, lob, projector and hostedRendering,
// radar hosts window, while ship and freeRendering have no host.
class EntityMimeDataTest : public ::testing::Test
{
protected:
  // The member initializers have already run here, so plane exists before the entities that it
  // hosts are created.
  EntityMimeDataTest()
  {
    const DOVeri::PILaserHeader laserHeader("laser", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
    const DOVeri::PILobHeader lobHeader("lob");
    const DOVeri::PIProjectorHeader projectorHeader("projector");
    const DOVeri::PICustomRenderingHeader freeHeader("free");
    const DOVeri::PICustomRenderingHeader hostedHeader("hosted");
    laser = DOVeri::createLaser(plane, &laserHeader);
    lob = DOVeri::createLob(plane, &lobHeader);
    projector = DOVeri::createProjector(plane, &projectorHeader);
    // Host 0 makes this rendering top-level, while the next one belongs to plane. One kind can
    // thus stand on either side of the copy rule.
    freeRendering = DOVeri::createCustomRendering(0, &freeHeader);
    hostedRendering = DOVeri::createCustomRendering(plane, &hostedHeader);
  }

  QtSep::EntityInfo info(uint64_t id) const { return {id, QtSep::getEntityType(id), QtSep::getEntityName(id)}; }

  std::vector<QtSep::EntityInfo> selection(const std::vector<uint64_t>& ids) const
  {
    std::vector<QtSep::EntityInfo> entities;
    for (uint64_t id : ids)
      entities.push_back(info(id));
    return entities;
  }

  // The order of these members matters: editor must exist before an entity is created, plane
  // before radar, and radar before window.
  ShellTest::EditorHost editor;
  uint64_t plane = ShellTest::platform("plane");
  uint64_t ship = ShellTest::platform("ship");
  uint64_t radar = ShellTest::beam(plane, "radar");
  uint64_t window = ShellTest::gate(radar, "window");
  uint64_t laser = 0;
  uint64_t lob = 0;
  uint64_t projector = 0;
  uint64_t freeRendering = 0;
  uint64_t hostedRendering = 0;
  QtSep::EntityMimeData clipboard;
};

TEST_F(EntityMimeDataTest, CopiesTopLevelEntitiesOrExactlyOneChild)
{
  // A creation that failed would leave 0 here, and the cases below would then test the id 0
  // instead of a rendering.
  ASSERT_NE(0u, freeRendering);
  ASSERT_NE(0u, hostedRendering);
  ASSERT_EQ(plane, DOVeri::getObjectHost(hostedRendering));
  // Top-level entities may be copied together, but a child only by itself: plane with radar is
  // refused, and so is radar with window. The id 0 spoils a selection even next to a valid
  // platform.
  const struct
  {
    std::vector<uint64_t> ids;
    bool copyable;
  } cases[] = {
    {{plane}, true},
    {{plane, ship, freeRendering}, true},
    {{radar}, true},
    {{window}, true},
    {{laser}, true},
    {{lob}, true},
    {{projector}, true},
    {{hostedRendering}, true},
    {{plane, radar}, false},
    {{plane, hostedRendering}, false},
    {{radar, window}, false},
    {{plane, 0}, false},
    {{0}, false},
    {{}, false},
  };
  for (const auto& test : cases)
    EXPECT_EQ(test.copyable, clipboard.isValidCopy(selection(test.ids))) << ::testing::PrintToString(test.ids);
}

TEST_F(EntityMimeDataTest, ATopLevelBlockFitsAnySelectionAndAChildBlockOnlyOneHostOfItsKind)
{
  const std::unique_ptr<QMimeData> topLevel = blockHeader(ownPid(), false);
  // Three children are selected, none of which could be copied together, yet the block fits
  // because a top-level entity needs no host from the selection.
  EXPECT_TRUE(clipboard.isValidPaste(selection({radar, window, laser}), topLevel.get()));
  EXPECT_TRUE(clipboard.isValidPaste(selection({0}), topLevel.get()));

  // A projector is the one kind here that fits two kinds of host, a platform or a beam. A gate
  // fits a beam but not a platform.
  const struct
  {
    int kind;
    std::vector<uint64_t> fitting;
    std::vector<uint64_t> refusing;
  } cases[] = {
    {DOVeri::PI_OBJECT_BEAM, {plane}, {radar, window, laser, freeRendering, 0}},
    {DOVeri::PI_OBJECT_LASER, {plane}, {radar, lob}},
    {DOVeri::PI_OBJECT_LOB, {ship}, {radar, window}},
    {DOVeri::PI_OBJECT_CUSTOM_RENDERING, {plane}, {radar, freeRendering}},
    {DOVeri::PI_OBJECT_GATE, {radar}, {plane, window}},
    {DOVeri::PI_OBJECT_PROJECTOR, {plane, radar}, {window, projector, laser}},
  };
  for (const auto& test : cases)
  {
    // The block holds nothing after its header, so the answer has to come from the header alone.
    const std::unique_ptr<QMimeData> child = blockHeader(ownPid(), true, test.kind);
    for (uint64_t id : test.fitting)
      EXPECT_TRUE(clipboard.isValidPaste(selection({id}), child.get())) << test.kind << " on " << id;
    for (uint64_t id : test.refusing)
      EXPECT_FALSE(clipboard.isValidPaste(selection({id}), child.get())) << test.kind << " on " << id;
    // Two selected hosts are refused even where either would do alone, as plane and radar would
    // for a projector.
    EXPECT_FALSE(clipboard.isValidPaste(selection({plane, radar}), child.get())) << test.kind;
  }
}

TEST_F(EntityMimeDataTest, ABlockWhoseHeaderCannotBeReadFitsNothingAndIsNotLocal)
{
  // The number is this process's id but is written as an integer, so the block is refused for the
  // form of its first field and not for its value.
  QByteArray notAnId;
  QtSep::ClipboardWriter(&notAnId).writeInteger(static_cast<int>(ownPid()));
  QByteArray pidOnly;
  QtSep::ClipboardWriter(&pidOnly).writeId(ownPid());
  // The flag announces a child, but the kind that must follow is absent, so no host can be
  // matched.
  QByteArray childWithoutKind;
  {
    QtSep::ClipboardWriter writer(&childWithoutKind);
    writer.writeId(ownPid());
    writer.writeFlag(true);
  }
  QMimeData otherFormat;
  otherFormat.setText("Platform Definition");

  EXPECT_FALSE(clipboard.isValidPaste(selection({plane}), nullptr));
  EXPECT_FALSE(clipboard.isLocalData(nullptr));
  EXPECT_FALSE(clipboard.isValidPaste(selection({plane}), &otherFormat));
  EXPECT_FALSE(clipboard.isLocalData(&otherFormat));
  // The temporary mime data lives until the end of the full expression, so the pointer from get()
  // stays valid during the call.
  EXPECT_FALSE(clipboard.isValidPaste(selection({plane}), rawBlock(notAnId).get()));
  EXPECT_FALSE(clipboard.isLocalData(rawBlock(notAnId).get()));
  EXPECT_FALSE(clipboard.isValidPaste(selection({plane}), rawBlock(pidOnly).get()));
  // The process id alone settles whether a block is local. A paste also needs the child flag,
  // which is why the same block fits nothing above.
  EXPECT_TRUE(clipboard.isLocalData(rawBlock(pidOnly).get()));
  EXPECT_FALSE(clipboard.isValidPaste(selection({plane}), rawBlock(childWithoutKind).get()));
}

TEST_F(EntityMimeDataTest, ABlockIsLocalOnlyWithThisProcessId)
{
  EXPECT_TRUE(clipboard.isLocalData(blockHeader(ownPid(), false).get()));
  // Any id other than this process's will do; no process needs to run under it.
  EXPECT_FALSE(clipboard.isLocalData(blockHeader(ownPid() + 1, false).get()));
  // A block of another process fits a selection just as well.
  EXPECT_TRUE(clipboard.isValidPaste(selection({plane}), blockHeader(ownPid() + 1, true, DOVeri::PI_OBJECT_BEAM).get()));
}

}
