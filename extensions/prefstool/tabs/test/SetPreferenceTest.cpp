// Instant edits: an edit in a tree sets the selected entities as one undoable
// command (a script applied in the label-code editor too; an angle in the
// radians it is stored in, though shown in degrees), undo restores the
// values and the rules' enforcement, and the tab follows changes of its entity
// made elsewhere.

#include <cmath>
#include <memory>
#include <QUndoStack>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "extensions/prefstool/tabs/PrefsForIdProvider.h"
#include "extensions/prefstool/tabs/SetPreferenceCommand.h"
#include "extensions/prefstool/tabs/ValueChangeStrategy.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include "plugins/common/prefsfieldgui/FieldGuiFactory.h"
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"
#include "plugins/common/prefsfieldgui/PythonLabelCodeEditor.h"
#include "utils/qt/CodeEditorWidget.h"
#include "ui_PythonCodeEditor.h"
#include "extensions/prefstool/tabs/test/PropertyLookupTab.h"
#include "extensions/prefstool/tabs/test/TabsFixture.h"

namespace
{

using Orvane::PrefsTool::CallbackFilter;
using Orvane::PrefsTool::SetPreferenceCommand;
using Orvane::PrefsTool::SetPreferenceValueChangeStrategy;

// An edit runs from a property of the tab through the strategy to a command on undoStack, which
// writes the store and marks the field as enforced in the rules. The strategy and the tab share
// one selections object, so changing its ids redirects the next edit.
class SetPreferenceTest : public TabsFixture
{
protected:
  void SetUp() override
  {
    TabsFixture::SetUp();
    first = addEntity(kelData::PLATFORM, "first");
    second = addEntity(kelData::PLATFORM, "second");
    // The order matters: the tab shows the first id of the list, here the entity called second,
    // while an edit sets both.
    selections.ids = {second, first};
    strategy = std::make_shared<SetPreferenceValueChangeStrategy>(&selections);
    strategy->setUndoStack(&undoStack);
    strategy->setPrefRules(rules);
  }

  /// A platform tab applying edits at once to the selection.
  std::unique_ptr<PropertyLookupTab> platformTab()
  {
    auto tab = std::make_unique<PropertyLookupTab>(&selections, filter);
    tab->setPrefsProvider(Orvane::PrefsTool::prefsProviderFor(kelData::PLATFORM));
    tab->setValueChangeStrategy(strategy);
    tab->appendObjectTypePrefs(kelData::PLATFORM);
    page.reset(tab->addMessageFields(&store, kelData::PLATFORM));
    return tab;
  }

  double lineWidth(ObjectId id) { return platformPrefs(id).trackprefs().linewidth(); }

  // The path of a field as numbers, outermost message first. Rules on common fields need one more
  // number in front of it.
  std::deque<int> stack(kelData::ObjectType type, const std::string& name) const
  {
    return Orvane::Dictionary::FieldGuiUtils::getStackMap(type).at(name);
  }

  // Writes straight to the store, past the tab, the strategy and the undo stack. The tests use it
  // for starting values and for changes made elsewhere.
  void setLineWidth(ObjectId id, double width)
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(id, &txn)->mutable_trackprefs()->set_linewidth(width);
    txn.commit();
  }

  ObjectId first = 0;
  ObjectId second = 0;
  // Declared before the strategy and the tab's page, which work with its address.
  FixedSelections selections{&store};
  CallbackFilter filter;
  QUndoStack undoStack;
  std::shared_ptr<SetPreferenceValueChangeStrategy> strategy;
  std::unique_ptr<QWidget> page;
};

TEST_F(SetPreferenceTest, AnEditSetsTheSelectionAndUndoRestoresIt)
{
  // Gives the first entity a width of its own, so the undo has to restore a value per entity and
  // not one for the whole selection.
  setLineWidth(first, 3.0);
  const double before = lineWidth(second);
  const auto tab = platformTab();
  QtVariantProperty* width = tab->property("trackPrefs.lineWidth");
  ASSERT_NE(nullptr, width);
  const std::deque<int> path = stack(kelData::PLATFORM, "trackPrefs.lineWidth");

  // Four above the width the tab shows, so the property really changes; setting the value it
  // already has would be no edit.
  width->setValue(before + 4.0);
  EXPECT_EQ(before + 4.0, lineWidth(first));
  EXPECT_EQ(before + 4.0, lineWidth(second));
  ASSERT_EQ(1, undoStack.count());
  EXPECT_EQ("Set Preference", undoStack.text(0));
  EXPECT_TRUE(rules->isPrefValueEnforced(first, path));
  EXPECT_TRUE(rules->isPrefValueEnforced(second, path));

  undoStack.undo();
  EXPECT_EQ(3.0, lineWidth(first));
  EXPECT_EQ(before, lineWidth(second));
  // The undo also takes back the enforcement that the edit added.
  EXPECT_FALSE(rules->isPrefValueEnforced(first, path));

  // The tab shows the first selected entity again after the undo.
  EXPECT_EQ(before, width->value().toDouble());

  // An edit that changes nothing pushes nothing.
  undoStack.clear();
  // Now just the first entity is selected, and its width is already 3.0. The command would have no
  // effect, so it is not pushed; the stack was cleared above to make the count speak for this edit
  // alone.
  selections.ids = {first};
  width->setValue(3.0);
  EXPECT_EQ(0, undoStack.count());
}

TEST_F(SetPreferenceTest, AnglesAreShownInDegreesAndSetInRadiansAsStored)
{
  const double pi = std::acos(-1.0);
  {
    kelData::DataStore::Transaction txn;
    // Minus pi is kept as it is, shown as -180 deg and not turned into 180. The second entity gets
    // another angle, so the undo has to tell the two apart.
    store.mutable_platformPrefs(first, &txn)->mutable_orientationoffset()->set_roll(-pi);
    store.mutable_platformPrefs(second, &txn)->mutable_orientationoffset()->set_roll(0.25);
    txn.commit();
  }
  selections.ids = {first, second};
  const auto tab = platformTab();
  QtVariantProperty* roll = tab->property("orientationOffset.roll");
  ASSERT_NE(nullptr, roll);
  tab->fillTab(&store, first);
  // The property's value stays in radians; the degrees appear in its text only.
  EXPECT_EQ(-pi, roll->value().toDouble());
  EXPECT_EQ("-180 deg", roll->valueText());

  // The comparisons below are exact, so the angle must reach the store without a detour through
  // the rounded text in degrees.
  const double typed = 123.456 * kelCore::DEG2RAD;
  roll->setValue(typed);
  EXPECT_EQ(typed, platformPrefs(first).orientationoffset().roll());
  EXPECT_EQ(typed, platformPrefs(second).orientationoffset().roll());
  EXPECT_EQ("123.456 deg", roll->valueText());
  undoStack.undo();
  EXPECT_EQ(-pi, platformPrefs(first).orientationoffset().roll());
  EXPECT_EQ(0.25, platformPrefs(second).orientationoffset().roll());
  EXPECT_EQ(-pi, roll->value().toDouble());
}

TEST_F(SetPreferenceTest, UndoKeepsWhatAnotherToolChangedSince)
{
  // The first entity is listed twice. Its undo value must still be the width from before the
  // command, and not the 9.0 that the command itself writes.
  SetPreferenceCommand* command = new SetPreferenceCommand(&store, rules, kelData::PLATFORM,
    Orvane::PrefsTool::prefsProviderFor(kelData::PLATFORM), {first, second, first},
    stack(kelData::PLATFORM, "trackPrefs.lineWidth"), QVariant(9.0));
  ASSERT_TRUE(command->hasEffect());
  const double before = lineWidth(first);
  // push hands the command over to the stack and runs its redo at once, so the test must not
  // delete it.
  undoStack.push(command);
  // The second entity no longer has the 9.0 the command set, so the undo leaves its 11.0 alone and
  // restores just the first.
  setLineWidth(second, 11.0);
  undoStack.undo();
  EXPECT_EQ(before, lineWidth(first));
  EXPECT_EQ(11.0, lineWidth(second));

  // The redo writes 9.0 to both entities again, the changed one included. A new command for the
  // same value then finds nothing to do, and neither does one without entities.
  undoStack.redo();
  EXPECT_FALSE(SetPreferenceCommand(&store, rules, kelData::PLATFORM,
    Orvane::PrefsTool::prefsProviderFor(kelData::PLATFORM), {first, second},
    stack(kelData::PLATFORM, "trackPrefs.lineWidth"), QVariant(9.0)).hasEffect());
  EXPECT_FALSE(SetPreferenceCommand(&store, rules, kelData::PLATFORM,
    Orvane::PrefsTool::prefsProviderFor(kelData::PLATFORM), {}, stack(kelData::PLATFORM, "trackPrefs.lineWidth"),
    QVariant(1.0)).hasEffect());
}

TEST_F(SetPreferenceTest, CommonFieldsAreEnforcedInTheCommonPreferences)
{
  const std::deque<int> path = stack(kelData::ALL, "labelPrefs.draw");
  std::deque<int> rulePath = path;
  // The store's path starts inside the common preferences, while the rules keep it under the
  // common-preferences number. Enforcing the short path would mark something else, which the check
  // on path below rules out.
  rulePath.push_front(Orvane::PrefsTool::TAG_COMMONPREFS);
  // This entity is enforced before the command runs, so the undo must leave it enforced and
  // release just the first one.
  rules->enforcePrefValue(second, rulePath, true);
  const bool before = commonPrefs(first).labelprefs().draw();

  undoStack.push(new SetPreferenceCommand(&store, rules, kelData::ALL,
    Orvane::PrefsTool::prefsProviderFor(kelData::ALL), {first, second}, path, QVariant(!before)));
  EXPECT_EQ(!before, commonPrefs(first).labelprefs().draw());
  EXPECT_TRUE(rules->isPrefValueEnforced(first, rulePath));
  EXPECT_FALSE(rules->isPrefValueEnforced(first, path));

  undoStack.undo();
  EXPECT_EQ(before, commonPrefs(first).labelprefs().draw());
  EXPECT_FALSE(rules->isPrefValueEnforced(first, rulePath));
  EXPECT_TRUE(rules->isPrefValueEnforced(second, rulePath));
}

TEST_F(SetPreferenceTest, AScriptAppliedInTheLabelCodeEditorSetsTheSelection)
{
  auto tab = std::make_unique<PropertyLookupTab>(&selections, filter);
  tab->setPrefsProvider(Orvane::PrefsTool::prefsProviderFor(kelData::ALL));
  tab->setValueChangeStrategy(strategy);
  tab->appendLabelPrefs();
  page.reset(tab->addMessageFields(&store, kelData::ALL));
  QtVariantProperty* code = tab->property("labelPrefs.displayFields.labelCode");
  ASSERT_NE(nullptr, code);
  const Orvane::Dictionary::FieldDictionary::Field* field =
    Orvane::Dictionary::FieldDictionary::instance()->field("labelPrefs.displayFields.labelCode");
  // Gets the editor factory for this browser from the field, and creates the editor by hand
  // instead of opening it in the tree.
  QtAbstractEditorFactoryBase* editors = field->guiAdapterFactory()->manager()->editorFactory(tab->browser());
  ASSERT_NE(nullptr, editors);

  QWidget parent;
  auto* editor = qobject_cast<Orvane::Dictionary::PythonLabelCodeEditor*>(editors->createEditor(code, &parent));
  ASSERT_NE(nullptr, editor);
  // The editor counts the ids of the selections object, here both platforms.
  EXPECT_EQ("2 selections", editor->form().selectedEntityLabel->text());
  // In the script the quote is preceded by one backslash. It must arrive in the store unchanged,
  // neither dropped nor doubled.
  editor->form().codeEditorWidget->setText("return 'Tag: ' + genericData('O\\'Brien')");
  editor->form().codeEditorWidget->setModified(true);
  // Pressing OK applies the script through the tab's strategy, so both entities change in a single
  // command.
  editor->form().buttonBox->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ("return 'Tag: ' + genericData('O\\'Brien')", commonPrefs(first).labelprefs().displayfields().labelcode());
  EXPECT_EQ("return 'Tag: ' + genericData('O\\'Brien')", commonPrefs(second).labelprefs().displayfields().labelcode());
  ASSERT_EQ(1, undoStack.count());
  undoStack.undo();
  EXPECT_EQ("", commonPrefs(first).labelprefs().displayfields().labelcode());
  delete editor;
}

TEST_F(SetPreferenceTest, TheTabFollowsItsEntityUnlessTheWindowBlocks)
{
  const auto tab = platformTab();
  QtVariantProperty* width = tab->property("trackPrefs.lineWidth");
  // Makes second the entity that the tab follows. Changes to it in the store then show up without
  // a further call.
  tab->fillTab(&store, second);
  setLineWidth(second, 6.0);
  EXPECT_EQ(6.0, width->value().toDouble());
  // Another entity's change is not shown.
  setLineWidth(first, 8.0);
  EXPECT_EQ(6.0, width->value().toDouble());

  // While blocked, the change to 7.0 is not taken over and the tab keeps showing 6.0. The returned
  // state is used afterwards to put the filter back as it was.
  const bool previous = filter.setBlock(true);
  EXPECT_FALSE(previous);
  setLineWidth(second, 7.0);
  EXPECT_EQ(6.0, width->value().toDouble());
  EXPECT_TRUE(filter.setBlock(previous));

  // A rule's value shown in the tab is not applied.
  EXPECT_EQ(0, tab->fillValue("trackPrefs.lineWidth", QVariant(12.0)));
  // fillValue changes just the display: the tab shows 12.0 while the store keeps 7.0. It returns 0
  // for a field the tab has and 1 for one it lacks.
  EXPECT_EQ(12.0, width->value().toDouble());
  EXPECT_EQ(7.0, lineWidth(second));
  EXPECT_EQ(1, tab->fillValue("noSuchField", QVariant(1.0)));
  // Neither the changes in the store nor the filled value counted as an edit by the user.
  EXPECT_EQ(0, undoStack.count());
}

}
