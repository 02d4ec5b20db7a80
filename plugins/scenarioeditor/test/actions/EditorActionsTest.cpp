// The editor's list menu with every action the plug-in gives its manager: the entries of all its parts in
// the order of their weights, from the track operations at 210 to the scenario's deletion at 265.

#include <string>
#include <QMenu>
#include <gtest/gtest.h>
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/EditorActions.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "testing/QtTestApplication.h"

namespace
{

/// The texts of the editor's list menu over the selected entities, joined by commas; the entry of the text
/// given is chosen.
std::string menuOver(const std::vector<uint64_t>& selected, const QString& choose = QString())
{
  QtSep::ActionManager manager(nullptr, nullptr);
  QtSep::addEditorActions(manager);
  QtSep::MainDialog dialog(manager, nullptr);
  dialog.entityModel()->forceRefresh();
  dialog.entityList()->setSelected(QList<uint64_t>(selected.begin(), selected.end()));
  QMenu menu;
  emit dialog.entityList()->rightClickMenuRequested(&menu);
  QStringList texts;
  for (QAction* entry : menu.actions())
  {
    texts << entry->text();
    if (entry->text() == choose)
      entry->trigger();
  }
  return texts.join(", ").toStdString();
}

TEST(EditorActionsTest, TheEditorsMenuOffersEveryPartsEntriesInTheOrderOfTheirWeights)
{
  ShellTest::EditorHost editor;
  const uint64_t first = ShellTest::platform("plane");
  const uint64_t second = ShellTest::platform("plane");
  // One platform: the track operations (210–237) among the shell's entries, copy at 250 and adding at 260;
  // pasting waits for a copied block.
  EXPECT_EQ(", Make Stationary..., Rename..., Delete..., Extend Life..., Decimate..., Remove Duplicate Points..., "
            "Velocity Filtering..., Calculate Ori / Vel..., Export to GOG..., Transform Platform..., Copy Entity, "
            "Add Entity",
    menuOver({first}));
  // Once an entity is copied, pasting at 255.
  menuOver({first}, "Copy Entity");
  EXPECT_EQ(", Make Stationary..., Rename..., Delete..., Extend Life..., Decimate..., Remove Duplicate Points..., "
            "Velocity Filtering..., Calculate Ori / Vel..., Export to GOG..., Transform Platform..., Copy Entity, "
            "Paste Entity, Add Entity",
    menuOver({first}));
  // Two platforms of one name: the merge at 215; renaming and adding are for one entity only.
  EXPECT_EQ(", Make Stationary..., Merge..., Delete..., Extend Life..., Decimate..., Remove Duplicate Points..., "
            "Velocity Filtering..., Calculate Ori / Vel..., Export to GOG..., Transform Platform..., Copy Entity, "
            "Paste Entity",
    menuOver({first, second}));
  // The scenario alone: its deletion last, at 265.
  EXPECT_EQ(", Remove Duplicate Points..., Paste Entity, Add Entity, Delete Scenario...", menuOver({0}));
}

}
