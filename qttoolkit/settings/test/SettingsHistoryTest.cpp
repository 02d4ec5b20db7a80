/*
 * Checks the undo history of the settings model and the mementos that save and restore its
 * content. Edits that come in through setData, as from a view, are recorded; writes through the
 * settings interface are not. Undo and redo write a recorded value back and notify and signal as
 * the edit did. A memento carries its own copy of values and metadata, so it can outlive its model
 * and be restored into another one.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/settings/test/SettingsTestSupport.h"

using kelQt::Settings;
using kelQt::SettingsModel;
using kelQtTest::findIndex;
using kelQtTest::RecordingObserver;
typedef Settings::MetaData MetaData;
typedef std::vector<RecordingObserver::Change> Changes;

namespace {

class SettingsHistoryTest : public ::testing::Test
{
protected:
  // Uses setValue, which records nothing, so the history starts empty. The flag is stored as text
  // so that ticking it shows a change of type.
  SettingsHistoryTest()
  {
    model.setValue("A/x", 1);
    model.setValue("A/flag", "false");
  }

  /// Edits the value column of the key as a view would.
  bool edit(const QString& path, const QVariant& value, int role = Qt::EditRole)
  {
    // Column 1 holds the value. The result is false when the model did not take the call as a
    // change, which the tests use to tell ignored edits.
    return model.setData(findIndex(model, path, 1), value, role);
  }

  SettingsModel model;
};

}

TEST_F(SettingsHistoryTest, EditsAreRecordedUndoneAndRedone)
{
  QSignalSpy changed(&model, &SettingsModel::settingChanged);
  EXPECT_FALSE(model.canUndo());
  ASSERT_TRUE(edit("A/x", 2));
  EXPECT_EQ(QVariant(2), model.value("A/x"));
  EXPECT_TRUE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
  EXPECT_EQ(1, changed.count());

  model.undo();
  EXPECT_EQ(QVariant(1), model.value("A/x"));
  EXPECT_FALSE(model.canUndo());
  EXPECT_TRUE(model.canRedo());
  model.redo();
  EXPECT_EQ(QVariant(2), model.value("A/x"));
  // One signal each for the edit, the undo and the redo.
  EXPECT_EQ(3, changed.count());

  // With nothing left to undo or redo, nothing happens.
  model.redo();
  model.undo();
  model.undo();
  EXPECT_EQ(QVariant(1), model.value("A/x"));
  // The extra redo and the second undo had nothing to work on, so just one signal was added to the
  // three.
  EXPECT_EQ(4, changed.count());
}

TEST_F(SettingsHistoryTest, EditToTheSameValueOrOtherRoleRecordsNothing)
{
  // The key already holds 1, so the edit is turned down and leaves no history entry that would
  // undo nothing.
  EXPECT_FALSE(edit("A/x", 1));
  EXPECT_FALSE(edit("A/x", 5, Qt::DisplayRole));
  EXPECT_FALSE(model.setData(QModelIndex(), 5));
  EXPECT_FALSE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
  EXPECT_EQ(QVariant(1), model.value("A/x"));
}

TEST_F(SettingsHistoryTest, TickingRecordsABoolean)
{
  // A view sends the check state as an integer, but the model must store a boolean, not the
  // number.
  ASSERT_TRUE(edit("A/flag", int(Qt::Checked), Qt::CheckStateRole));
  EXPECT_EQ(QMetaType::Bool, model.value("A/flag").userType());
  EXPECT_EQ(QVariant(true), model.value("A/flag"));
  ASSERT_TRUE(edit("A/flag", int(Qt::Unchecked), Qt::CheckStateRole));
  EXPECT_EQ(QVariant(false), model.value("A/flag"));
  model.undo();
  model.undo();
  // Two undos go back from false over true to the original text. The type is checked too, because
  // the text has to come back and not merely a false value.
  EXPECT_EQ(QMetaType::QString, model.value("A/flag").userType());
  EXPECT_EQ(QVariant("false"), model.value("A/flag"));
}

TEST_F(SettingsHistoryTest, UndoAndRedoNotifyEverybodyThenRefreshThenSignal)
{
  std::vector<QString> order;
  model.addObserver(std::make_shared<kelQtTest::TaggingObserver>(&order, "all keys"));
  model.addObserver("A/x", std::make_shared<kelQtTest::TaggingObserver>(&order, "key"));
  QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { order.push_back("row"); });
  QObject::connect(&model, &SettingsModel::settingChanged, [&] { order.push_back("signal"); });

  ASSERT_TRUE(edit("A/x", 2));
  // The write refreshes the row and notifies the observers, all-keys ones first. Then the row is
  // refreshed again, and settingChanged comes last, when the observers have already reacted. Undo
  // must keep the same order.
  const std::vector<QString> expected{"row", "all keys", "key", "row", "signal"};
  EXPECT_EQ(expected, order);
  order.clear();
  model.undo();
  EXPECT_EQ(expected, order);
}

TEST_F(SettingsHistoryTest, NewEditKeepsUndoneEditsForRedo)
{
  ASSERT_TRUE(edit("A/x", 2));
  model.undo();
  ASSERT_TRUE(edit("A/flag", "no"));
  // A new edit does not throw away the undone one, as many undo stacks would. The redo then brings
  // back 2 for "A/x" and leaves the newer "no" of the other key alone.
  EXPECT_TRUE(model.canRedo());
  model.redo();
  EXPECT_EQ(QVariant(2), model.value("A/x"));
  EXPECT_EQ(QVariant("no"), model.value("A/flag"));
}

TEST_F(SettingsHistoryTest, UndoAllRestoresTheStartAndRedoesFromTheEarliest)
{
  ASSERT_TRUE(edit("A/x", 2));
  ASSERT_TRUE(edit("A/x", 3));
  ASSERT_TRUE(edit("A/flag", "no"));
  QSignalSpy changed(&model, &SettingsModel::settingChanged);
  model.undoAll();
  // Each of the three edits is undone on its own, with its own signal.
  EXPECT_EQ(3, changed.count());
  EXPECT_EQ(QVariant(1), model.value("A/x"));
  EXPECT_EQ(QVariant("false"), model.value("A/flag"));
  EXPECT_FALSE(model.canUndo());
  // Redo starts with the earliest edit: "A/x" goes from 1 to 2, not straight to 3, and the flag
  // stays as it was.
  model.redo();
  EXPECT_EQ(QVariant(2), model.value("A/x"));
  EXPECT_EQ(QVariant("false"), model.value("A/flag"));
}

TEST_F(SettingsHistoryTest, ClearUndoHistoryForgetsEverythingSilently)
{
  ASSERT_TRUE(edit("A/x", 2));
  ASSERT_TRUE(edit("A/x", 3));
  // Leaves one edit to undo and one to redo, so clearing has to empty both sides.
  model.undo();
  QSignalSpy changed(&model, &SettingsModel::settingChanged);
  model.clearUndoHistory();
  EXPECT_FALSE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
  EXPECT_EQ(0, changed.count());
}

TEST_F(SettingsHistoryTest, SettingsInterfaceRecordsNothing)
{
  model.setValue("A/x", 7);
  // This read declares a new key and stores its default, which still does not count as an edit.
  model.value("B", MetaData::makeString("d", QString(), Settings::STANDARD), nullptr);
  model.resetDefaults();
  EXPECT_FALSE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
}

TEST_F(SettingsHistoryTest, ClearKeepsHistoryAndUndoRecreatesTheKey)
{
  ASSERT_TRUE(edit("A/x", 2));
  // Removes the keys but keeps the history, unlike clearUndoHistory.
  model.clear();
  EXPECT_TRUE(model.canUndo());
  // The key is gone, so undo creates it again with the old value. Its metadata is the placeholder
  // for undeclared keys: string type and unknown level, although the value is a number.
  model.undo();
  EXPECT_EQ(QVariant(1), model.value("A/x"));
  MetaData metaData;
  ASSERT_EQ(0, model.metaData("A/x", metaData));
  EXPECT_EQ(Settings::UNKNOWN, metaData.level());
  EXPECT_EQ(Settings::STRING, metaData.type());
}

TEST_F(SettingsHistoryTest, MementoRestoresRecordedValuesAndMetaData)
{
  const MetaData rate = MetaData::makeInteger(60, "rate", Settings::STANDARD, 1, 120);
  model.value("B/rate", rate, nullptr);
  // Creates a key that has no value, so the memento has none to give back for it.
  model.value("B/empty", nullptr);
  std::unique_ptr<Settings::Memento> memento(model.createMemento());

  model.setValue("A/x", 5);
  model.setValue("B/empty", "later");
  model.setMetaData("B/rate", MetaData());
  model.setValue("C/new", 1);
  auto observer = RecordingObserver::create();
  model.addObserver(observer);

  EXPECT_EQ(0, memento->restore(model));
  EXPECT_EQ(QVariant(1), model.value("A/x"));
  // Restoring writes just what the memento holds. The value given to "B/empty" later stays, and
  // the newer key "C/new" is not removed.
  EXPECT_EQ(QVariant("later"), model.value("B/empty"));
  EXPECT_EQ(QVariant(1), model.value("C/new"));
  MetaData metaData;
  model.metaData("B/rate", metaData);
  EXPECT_EQ(rate, metaData);
  // The rate was 60 all along, so its metadata is put back without a notification. "A/x" is the
  // one value that differed.
  EXPECT_EQ((Changes{{"A/x", 1}}), observer->changes);
  EXPECT_FALSE(model.canUndo());
}

TEST_F(SettingsHistoryTest, MementoRestoresAKeyAndTheKeysBelowIt)
{
  // Makes "A/x" a key with a value of its own and at the same time the parent of another key. Both
  // levels must be saved and restored.
  model.setValue("A/x/below", 2);
  std::unique_ptr<Settings::Memento> memento(model.createMemento());
  model.setValue("A/x", 5);
  model.setValue("A/x/below", 6);

  EXPECT_EQ(0, memento->restore(model));
  EXPECT_EQ(QVariant(1), model.value("A/x"));
  EXPECT_EQ(QVariant(2), model.value("A/x/below"));
}

TEST_F(SettingsHistoryTest, MementoIsIndependentOfItsModel)
{
  // Declared outside the block so that it outlives the model it was made from.
  std::unique_ptr<Settings::Memento> memento;
  {
    SettingsModel source;
    source.setValue("Group/key", 3);
    memento.reset(source.createMemento());
  }
  SettingsModel target;
  EXPECT_EQ(0, memento->restore(target));
  EXPECT_EQ((QStringList{"Group/key"}), target.allNames());
  EXPECT_EQ(QVariant(3), target.value("Group/key"));
}

TEST_F(SettingsHistoryTest, RestoredMetaDataThatDiffersIsSavedWithTheFile)
{
  const MetaData rate = MetaData::makeInteger(60, "rate", Settings::STANDARD, 1, 120);
  model.value("Display/Rate", rate, nullptr);
  model.setValue("Display/Rate", 30);
  std::unique_ptr<Settings::Memento> memento(model.createMemento());

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("settings.ini");
  {
    // Writes a file with the value but no metadata. The block ends the object, which brings the
    // value to disk before the file is opened again.
    QSettings written(file, QSettings::IniFormat);
    written.setValue("Display/Rate", 30);
  }
  {
    QSettings settings(file, QSettings::IniFormat);
    // No save is called here. The restored metadata must have reached the settings by the end of
    // the block, where the model is destroyed before the settings it was built on.
    SettingsModel loaded(nullptr, settings);
    // The value 30 already matches, so the metadata is the one difference, and that alone must be
    // enough for saving.
    EXPECT_EQ(0, memento->restore(loaded));
  }
  QSettings settings(file, QSettings::IniFormat);
  // Metadata is kept in the same file, under the key's full path with "_MetaData/" in front.
  EXPECT_EQ(rate, settings.value("_MetaData/Display/Rate").value<MetaData>());
}
