// "Rename..." over the host's real scenario data: when it is offered and what it writes.

#include <memory>
#include <QAction>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/RenameAction.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "qttoolkit/entitytree/InputDialogApi.h"
#include "testing/QtTestApplication.h"

namespace
{

/// Answers the name question with a set text and remembers what it was asked.
class ScriptedInput : public kelQt::InputDialogApi
{
public:
  // Records the question before answering, so cancelled prompts are counted too. A cancelled
  // prompt sets `ok` to false and returns a null string, whatever `answer` holds.
  QString getText(QWidget*, const QString& title, const QString& label, QLineEdit::EchoMode, const QString& text,
    bool* ok, Qt::WindowFlags) override
  {
    asked.push_back({title, label, text});
    *ok = accept;
    return accept ? answer : QString();
  }

  QString answer;
  bool accept = true;
  std::vector<std::vector<QString>> asked;
};

// Plays the part of the menu: it asks the action for its records, triggers the entry found there,
// and lets the scripted input stand in for the dialog. Results are read back from the host's
// headers, not from the action.
class RenameActionTest : public ::testing::Test
{
protected:
  // Type and name are read from the host at the time of the call, so an info made after a rename
  // carries the new name.
  QtSep::EntityInfo info(uint64_t id) const { return {id, QtSep::getEntityType(id), QtSep::getEntityName(id)}; }

  /// Offers the entry for the entity and chooses it with the answer; false when it was not offered.
  bool rename(uint64_t id, const QString& answer)
  {
    // Set before the trigger, because the prompt is answered while the trigger runs.
    input->answer = answer;
    std::vector<QtSep::MenuInfo*> records;
    action.menuRequested({info(id)}, records);
    if (records.size() != 1)
      return false;
    // The rename is finished when this returns, which lets the tests read the name straight
    // afterwards.
    static_cast<QtSep::ActionInfo*>(records[0])->action->trigger();
    // The action hands its records over to the caller, which has to delete them.
    delete records[0];
    return true;
  }

  // Declared first, so the host is running before the action is made and until after it is gone.
  ShellTest::EditorHost editor;
  // Shared with the action, so a test can change the answer or cancel between two prompts.
  std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
  QtSep::RenameAction action{nullptr, input};
};

TEST_F(RenameActionTest, IsOfferedForOneEntityThatIsNeitherALaserNorTheScenario)
{
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t ship = ShellTest::platform("ship");
  const DOVeri::PILaserHeader laserHeader("pointer", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t pointer = DOVeri::createLaser(plane, &laserHeader);
  const struct
  {
    const char* name;
    std::vector<QtSep::EntityInfo> entities;
    size_t records;
  } cases[] = {
    {"one platform", {info(plane)}, 1},
    {"two platforms", {info(plane), info(ship)}, 0},
    {"nothing", {}, 0},
    {"a laser", {info(pointer)}, 0},
    {"the scenario", {info(0)}, 0},
  };
  // The entry needs exactly one entity of a kind that can be renamed; otherwise the record list
  // stays empty instead of holding a disabled entry.
  for (const auto& request : cases)
  {
    std::vector<QtSep::MenuInfo*> records;
    action.menuRequested(request.entities, records);
    ASSERT_EQ(request.records, records.size()) << request.name;
    for (QtSep::MenuInfo* record : records)
    {
      // The record's weight has to agree with the action's own, which is checked after the loop.
      EXPECT_EQ(217, record->weight);
      EXPECT_EQ("Rename...", static_cast<QtSep::ActionInfo*>(record)->action->text());
      delete record;
    }
  }
  EXPECT_EQ(217, action.weight());
}

TEST_F(RenameActionTest, WritesTheTrimmedNameIntoTheHeaderFieldOfItsKind)
{
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t radar = ShellTest::beam(plane, "radar");
  const uint64_t window = ShellTest::gate(radar, "window");
  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t bearings = DOVeri::createLob(plane, &lobHeader);
  const DOVeri::PIProjectorHeader projectorHeader("lamp");
  const uint64_t lamp = DOVeri::createProjector(plane, &projectorHeader);
  const DOVeri::PICustomRenderingHeader drawingHeader("drawing");
  // Host 0 ties the drawing to the scenario itself instead of to a platform.
  const uint64_t drawing = DOVeri::createCustomRendering(0, &drawingHeader);
  for (uint64_t id : {plane, radar, window, bearings, lamp, drawing})
  {
    // For id 5 the answer "  new\tname 5 \n" is stored as "new\tname 5": blanks, tabs and line
    // ends go at both ends, while the tab inside stays. The id makes the names differ, so a name
    // written to the wrong entity would show.
    ASSERT_TRUE(rename(id, "  new\tname " + QString::number(id) + " \n"));
    EXPECT_EQ("new\tname " + std::to_string(id), QtSep::getEntityName(id)) << id;
  }
  ASSERT_EQ(6u, input->asked.size());
  // The prompt starts from the present name, here the one that the platform had before its rename.
  EXPECT_EQ((std::vector<QString>{"Rename Entity", "New Name:", "plane"}), input->asked[0]);
}

TEST_F(RenameActionTest, KeepsThePlatformsOtherHeaderFields)
{
  const DOVeri::PIPlatformHeader header("plane", 77, "aircraft");
  const DOVeri::PIPlatformPoint point = ShellTest::platformPoint(10.0);
  const uint64_t plane = DOVeri::createPlatform(&header, &point);
  // The rename has to keep the rest of the header: writing one that holds just the new name would
  // lose the original id 77 and the icon.
  ASSERT_TRUE(rename(plane, "jet"));
  DOVeri::PIPlatformHeader read;
  ASSERT_EQ(0, DOVeri::getHeader(plane, &read));
  EXPECT_EQ("jet", read.callsign);
  EXPECT_EQ(77u, read.originalID);
  EXPECT_EQ("aircraft", read.iconName);
}

TEST_F(RenameActionTest, BlankOrCancelledAnswersChangeNothing)
{
  const uint64_t plane = ShellTest::platform("plane");
  // `rename` still answers true here, since it tells that the entry was offered, not that a name
  // was written. The answer trims to nothing, and the old name stays.
  ASSERT_TRUE(rename(plane, " \t "));
  input->accept = false;
  ASSERT_TRUE(rename(plane, "ignored"));
  EXPECT_EQ("plane", QtSep::getEntityName(plane));
  // Both prompts were shown, so the unchanged name comes from the blank and the cancelled answer
  // and not from a missing question.
  EXPECT_EQ(2u, input->asked.size());
}

}
