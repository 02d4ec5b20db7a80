// Choosing one entity by typed name, completion or dialog, and keeping the
// state choice of the offered entities in a setting.

#include <memory>
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include "core/time/ClockImpl.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/categoryfilter/CategoryFilterWidget.h"
#include "qttoolkit/entitylists/EntityDialog.h"
#include "qttoolkit/entitylists/EntityLineEdit.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"
#include "qttoolkit/entitylists/test/EntityStoreBuilder.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::EntityDialog;
using kelQt::EntityLineEdit;
using kelQt::EntityStateFilter;
using kelQtTest::EntityStoreBuilder;

namespace {

// Compared as a whole string with the field's style sheet, so the widget has to set exactly this
// text. An empty style sheet stands for the normal look.
const QString RED = "QLineEdit:enabled { color: red }";

/// A line edit over a store of three platforms and a beam.
class EntityLineEditTest : public ::testing::Test
{
protected:
  // The platform Alpha is added before the beam because its id is the beam's host. The model is
  // built over the filled store, so the four entities are there from the start and no test has to
  // wait for an insertion.
  EntityLineEditTest()
  {
    // QSignalSpy records arguments by meta type, so the name uint64_t has to be registered before
    // a spy watches a signal that carries an id.
    qRegisterMetaType<uint64_t>("uint64_t");
    alpha = build.add(kelData::PLATFORM, "Alpha");
    alpine = build.add(kelData::PLATFORM, "Alpine");
    bravo = build.add(kelData::PLATFORM, "Bravo");
    beam = build.add(kelData::BEAM, "Alpha beam", alpha);
    model = std::make_unique<kelQt::EntityTreeModel>(nullptr, &store);
    edit = std::make_unique<EntityLineEdit>(nullptr, model.get(), 127);
    // findChild() returns null when no child has this name, and the tests use the pointer
    // unchecked. The field belongs to the line edit and goes with it.
    field = edit->findChild<QLineEdit*>("lineEdit");
  }

  ~EntityLineEditTest() override
  {
    // The line edit works on the model and the model on the store, so they are destroyed in that
    // order while the store still exists.
    edit.reset();
    model.reset();
  }

  /// Types the text into the emptied field as the user would, then leaves it with Return.
  void typeAndConfirm(const QString& text)
  {
    // Without this the keys would be added to the old text: "Alpha" typed after "BravoX" would
    // give "BravoXAlpha".
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  /// The open dialog, or null.
  EntityDialog* dialog() const { return edit->findChild<EntityDialog*>(); }

  kelData::MemoryDataStore store;
  // Must stay below the store, since members are initialized in the order of declaration and the
  // builder keeps a reference to it.
  EntityStoreBuilder build{store};
  kelData::ObjectId alpha, alpine, bravo, beam;
  // Handed to the line edit only by the test of the state setting; the others run without a clock.
  kelCore::ClockImpl clock;
  std::unique_ptr<kelQt::EntityTreeModel> model;
  std::unique_ptr<EntityLineEdit> edit;
  QLineEdit* field = nullptr;
};

TEST_F(EntityLineEditTest, FormShowsTheFieldAndTheBrowseButton)
{
  EXPECT_EQ(edit->objectName(), "EntityLineEdit");
  EXPECT_EQ(edit->windowTitle(), "Select Entity");
  EXPECT_EQ(edit->placeholderText(), "Enter entity name...");
  EXPECT_TRUE(edit->includeDialogButton());
  edit->setIncludeDialogButton(false);
  EXPECT_FALSE(edit->includeDialogButton());
  edit->setTooltip("Pick one");
  EXPECT_EQ(field->toolTip(), "Pick one");
  // An id of 0 stands for no choice, and its name is empty.
  EXPECT_EQ(edit->selected(), 0u);
  EXPECT_EQ(edit->selectedName(), "");
}

TEST_F(EntityLineEditTest, CompletionOffersMatchingNamesAndChoosesOne)
{
  QSignalSpy chosen(edit.get(), &EntityLineEdit::itemSelected);
  QCompleter* completer = field->completer();
  ASSERT_NE(completer, nullptr);
  EXPECT_EQ(completer->caseSensitivity(), Qt::CaseInsensitive);
  // Setting the prefix directly needs no popup and no key events. The lower-case "al" matches
  // because the completer ignores case; "Bravo" is the one name left out.
  completer->setCompletionPrefix("al");
  ASSERT_EQ(completer->completionCount(), 3) << "Alpha, Alpine and the beam";
  // The row is searched by its text, so the test does not depend on the order of the completions.
  QModelIndex alpineRow;
  for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
  {
    const QModelIndex index = completer->completionModel()->index(row, 0);
    if (index.data().toString() == "Alpine")
      alpineRow = index;
  }
  ASSERT_TRUE(alpineRow.isValid());
  // Stands in for a click in the popup. Qt's activated() carries an index of completionModel(),
  // which is why the row was looked up there and not in the entity model.
  emit completer->activated(alpineRow);
  EXPECT_EQ(edit->selected(), alpine);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.front().at(0).toULongLong(), alpine);
  EXPECT_EQ(edit->selectedName(), "Alpine");
}

TEST_F(EntityLineEditTest, TypedNamesAreResolvedAndUnknownOnesShownRed)
{
  // Neither spy is cleared, so the counts below add up over all steps. itemSelected tells of a
  // changed choice, with 0 for a cleared one; reapplied tells of Return on a choice that stays.
  QSignalSpy chosen(edit.get(), &EntityLineEdit::itemSelected);
  QSignalSpy reapplied(edit.get(), &EntityLineEdit::reapplied);
  typeAndConfirm("Bravo");
  EXPECT_EQ(edit->selected(), bravo);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(field->styleSheet(), "");

  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(reapplied.count(), 1) << "Return on the unchanged choice";
  EXPECT_EQ(chosen.count(), 1);

  // The key is appended to "Bravo". The text no longer stands for the chosen entity, so the choice
  // drops to 0 and the count goes from 1 to 2.
  QTest::keyClick(field, Qt::Key_X);
  EXPECT_EQ(chosen.count(), 2) << "the first key clears the choice";
  EXPECT_EQ(chosen.back().at(0).toULongLong(), 0u);
  EXPECT_EQ(field->styleSheet(), "") << "not red while typing";
  // Return is what has the text judged. The choice is already 0, so a failed lookup changes
  // nothing and neither signal is sent.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->styleSheet(), RED) << "\"BravoX\" names no entity";
  EXPECT_EQ(edit->selected(), 0u);
  EXPECT_EQ(chosen.count(), 2) << "nothing was chosen before";
  EXPECT_EQ(reapplied.count(), 1);

  typeAndConfirm("Alpha");
  EXPECT_EQ(edit->selected(), alpha);
  EXPECT_EQ(field->styleSheet(), "");
}

TEST_F(EntityLineEditTest, AnUnavailableChoiceShowsRed)
{
  // The mark belongs to an id, not to the current choice, so it can be set first. The entity can
  // still be chosen; it is merely shown red.
  edit->setUnavailable(bravo);
  EXPECT_EQ(edit->setSelected(bravo), 0);
  EXPECT_EQ(edit->selected(), bravo);
  EXPECT_EQ(field->text(), "Bravo");
  EXPECT_EQ(field->styleSheet(), RED);
  // Passing 0 takes the mark away, and the colour follows at once without a new choice.
  edit->setUnavailable(0);
  EXPECT_EQ(field->styleSheet(), "");
  // setSelected() returns 0 when it applied the id and 1 when it did not, be it already chosen or
  // unknown. Choosing 0 is valid and empties the field.
  EXPECT_EQ(edit->setSelected(bravo), 1) << "already chosen";
  EXPECT_EQ(edit->setSelected(9999), 1) << "unknown";
  EXPECT_EQ(edit->setSelected(0), 0);
  EXPECT_EQ(field->text(), "");
}

TEST_F(EntityLineEditTest, FollowsRenamesAndRemovalsOfTheChoice)
{
  // Chosen before the spy is attached, so that the final count covers the rename and the removal
  // alone.
  edit->setSelected(alpha);
  QSignalSpy chosen(edit.get(), &EntityLineEdit::itemSelected);
  build.rename(alpha, "Alpha Prime");
  EXPECT_EQ(field->text(), "Alpha Prime");
  store.removeEntity(alpha);
  EXPECT_EQ(edit->selected(), 0u);
  EXPECT_EQ(field->text(), "Alpha Prime") << "the text stays";
  EXPECT_EQ(field->styleSheet(), RED);
  EXPECT_EQ(chosen.count(), 0) << "and nothing is told";
}

TEST_F(EntityLineEditTest, DialogOpensOnTheButtonOrADoubleClickOnTheEmptyField)
{
  // A double click in a field with text has to keep its usual meaning of selecting a word, so it
  // opens no dialog.
  field->setText("Alp");
  QTest::mouseDClick(field, Qt::LeftButton);
  EXPECT_EQ(dialog(), nullptr) << "the field holds text";
  field->clear();
  QTest::mouseDClick(field, Qt::LeftButton);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_TRUE(dialog()->isVisible());
  edit->closeEntityDialog();
  // Deferred deletions wait for the event loop, which does not run here. Without delivering them
  // by hand, dialog() would still find the closed dialog.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(dialog(), nullptr);

  edit->setSelected(alpine);
  edit->findChild<QToolButton*>("toolButton")->click();
  EntityDialog* opened = dialog();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->windowTitle(), "Select Entity");
  EXPECT_EQ(opened->entityList()->selectedItems(), QList<uint64_t>{alpine}) << "shows the choice";

  // Attached after alpine was chosen, so the one signal counted comes from the choice in the
  // dialog.
  QSignalSpy chosen(edit.get(), &EntityLineEdit::itemSelected);
  // The choice reaches the line edit at once, while the dialog is still open; no confirmation is
  // needed.
  opened->entityList()->setSelected(bravo);
  EXPECT_EQ(edit->selected(), bravo) << "a choice in the dialog";
  EXPECT_EQ(field->text(), "Bravo");
  EXPECT_EQ(chosen.count(), 1);
  opened->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(dialog(), nullptr) << "closing deletes it";
}

TEST_F(EntityLineEditTest, DialogShowsTypeButtonsOnlyForAllTypes)
{
  // The filters' panels, as the entity list's filter button shows them: the type buttons and the
  // category panel.
  const auto filterPanels = [](const EntityDialog& dialog) {
    // The click has to come first, as the panels are looked up among the children that the filter
    // button brings up. Only their presence is compared, not their visibility.
    dialog.entityList()->findChild<QToolButton*>("filterButton")->click();
    return std::make_pair(dialog.findChild<kelQt::EntityTypeFilterWidget*>() != nullptr,
                          dialog.findChild<kelQt::CategoryFilterWidget*>() != nullptr);
  };
  EntityDialog all(nullptr, model.get(), 127, nullptr, nullptr);
  EXPECT_EQ(filterPanels(all), std::make_pair(true, true));
  EntityDialog beams(nullptr, model.get(), kelData::BEAM, nullptr, nullptr);
  EXPECT_EQ(filterPanels(beams), std::make_pair(false, true)) << "the category panel for every mask";
  beams.setItemSelected(beam);
  EXPECT_EQ(beams.entityList()->selectedItems(), QList<uint64_t>{beam});
  // An id that the type mask excludes clears the earlier selection instead of leaving the beam
  // selected.
  beams.setItemSelected(alpha);
  EXPECT_TRUE(beams.entityList()->selectedItems().isEmpty()) << "not a beam: not listed";
  EXPECT_EQ(beams.stateFilter(), EntityStateFilter::BOTH) << "no clock, no state filter";
}

TEST_F(EntityLineEditTest, TheStateChoiceIsKeptInASettingAndReachesTheDialog)
{
  // The fixture built the line edit without a clock; setting the model again with one makes the
  // state filter available.
  edit->setModel(model.get(), 127, &clock);
  kelQt::SettingsModel settings;
  // The setting holds the filter as a number: 0 is ACTIVE, 1 NOT_ACTIVE and 2 BOTH. It is written
  // before the binding is made, because the binding takes its first state from it.
  settings.setValue("Entity State", 1);
  kelQt::BoundEntityLineEdit bound(edit.get(), settings, "Entity State");
  EXPECT_EQ(edit->stateFilter(), EntityStateFilter::NOT_ACTIVE) << "starts from the setting";

  edit->findChild<QToolButton*>("toolButton")->click();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->stateFilter(), EntityStateFilter::NOT_ACTIVE);
  // The dialog is still open here, so the change has to reach the setting and the dialog as well.
  edit->setStateFilter(EntityStateFilter::BOTH);
  EXPECT_EQ(settings.value("Entity State"), QVariant(2)) << "choices are written back";
  EXPECT_EQ(dialog()->stateFilter(), EntityStateFilter::BOTH);
  settings.setValue("Entity State", 0);
  EXPECT_EQ(edit->stateFilter(), EntityStateFilter::ACTIVE) << "and the setting drives the choice";

  const kelQt::Settings::MetaData metaData = kelQt::BoundEntityLineEdit::metaData();
  EXPECT_EQ(metaData.defaultValue(), QVariant(0));
  EXPECT_EQ(metaData.toolTip(), "Entities to display in various controls.");
}

}
