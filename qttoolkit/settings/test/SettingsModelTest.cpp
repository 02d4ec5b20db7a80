/*
 * Checks the settings model from both sides: as a tree that item views read by index and role, and
 * as a store that programs use by name, metadata and observer. A name with slashes becomes a path
 * of nodes, created when needed, with the name in column 0 and the value in column 1. Tests often
 * write on one side and read on the other. Recorded changes tell who was notified, how often and
 * under which spelling of the name. These records grow throughout a test, so some tests clear them
 * before the step that matters.
 */
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/settings/test/SettingsTestSupport.h"
#include "testing/NotifyCapture.h"

using kelQt::Settings;
using kelQt::SettingsModel;
using kelQtTest::findIndex;
using kelQtTest::RecordingObserver;
typedef Settings::MetaData MetaData;
typedef std::vector<RecordingObserver::Change> Changes;

namespace {

// Expected record of a key first written without metadata: string type whatever the value, no
// default, unknown level. A key created without a value reports DEFAULT_METADATA instead.
const MetaData UNKNOWN_KEY_METADATA(Settings::STRING, QVariant(), QString(), Settings::UNKNOWN);

class SettingsModelTest : public ::testing::Test
{
protected:
  // Attaches just the all-keys observer, which therefore hears from the first write on. The other
  // one waits until a test attaches it to a key.
  SettingsModelTest()
    : global(RecordingObserver::create()),
      key(RecordingObserver::create())
  {
    model.addObserver(global);
  }

  /// The model's metadata of a key; fails the test when the key is unknown.
  MetaData metaDataOf(const QString& name) const
  {
    MetaData metaData;
    // A fatal assertion would not compile in a function that returns a value. On failure the test
    // goes on with the default record.
    EXPECT_EQ(0, model.metaData(name, metaData)) << name.toStdString();
    return metaData;
  }

  SettingsModel model;
  std::shared_ptr<RecordingObserver> global;
  std::shared_ptr<RecordingObserver> key;
};

}

TEST_F(SettingsModelTest, KeysBuildGroupsAndListDepthFirst)
{
  model.setValue("Private/Entity Tree/Show Tree View", true);
  model.setValue("Display/Frame Rate", 30);
  model.setValue("Private/Other", "x");

  // Rows stand in the order of their creation, not sorted, so "Private" comes before "Display".
  // The list of names follows the tree: "Private/Other" was written last but is named before
  // "Display/Frame Rate".
  ASSERT_EQ(2, model.rowCount());
  EXPECT_EQ("Private", model.index(0, 0).data().toString());
  EXPECT_EQ("Display", model.index(1, 0).data().toString());
  const QModelIndex entityTree = findIndex(model, "Private/Entity Tree");
  ASSERT_TRUE(entityTree.isValid());
  EXPECT_EQ(model.index(0, 0), entityTree.parent());
  EXPECT_EQ(QModelIndex(), model.index(0, 0).parent());
  EXPECT_EQ(QVariant(true), findIndex(model, "Private/Entity Tree/Show Tree View", 1).data());
  // Children hang on column 0, so the value cell of a group has no rows.
  EXPECT_EQ(0, model.rowCount(model.index(0, 1)));
  EXPECT_EQ(2, model.columnCount());
  EXPECT_EQ((QStringList{"Private/Entity Tree/Show Tree View", "Private/Other", "Display/Frame Rate"}), model.allNames());
  // A group counts as contained although it holds no value. Names are compared with regard to
  // case, and the empty name matches nothing.
  EXPECT_TRUE(model.contains("Private/Entity Tree"));
  EXPECT_FALSE(model.contains("private/Other"));
  EXPECT_FALSE(model.contains(""));
  EXPECT_EQ(QVariant(), model.value("Private"));
  EXPECT_EQ(QVariant(), model.value("Missing/Key"));

  // The tester aborts the test program on any inconsistency of the model.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // This write changes a row and the next one inserts two nodes, so the tester sees both kinds of
  // signals.
  model.setValue("Display/Frame Rate", 60);
  model.setValue("Display/New/Key", 1);
}

TEST_F(SettingsModelTest, AKeyThatHoldsKeysBelowItIsNamedBeforeThem)
{
  // The lower key is written first, which creates "A/x" as a mere group. It still comes first in
  // the list once it has its own value. "A/empty" is listed without a value, whereas the plain
  // group "A" is not.
  model.setValue("A/x/below", 2);
  model.setValue("A/x", 1);
  model.value("A/empty", nullptr);
  EXPECT_EQ((QStringList{"A/x", "A/x/below", "A/empty"}), model.allNames());
}

TEST_F(SettingsModelTest, RowsAreAnnouncedForEveryNewNode)
{
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  model.setValue("A/b/c", 1);
  // One insertion for each of "A", "b" and "c". The next key shares "A/b" and adds just "d", which
  // makes 4.
  EXPECT_EQ(3, inserted.count());
  model.setValue("A/b/d", 1);
  EXPECT_EQ(4, inserted.count());
}

TEST_F(SettingsModelTest, UnderscoresShowAsBlanksButKeysKeepThem)
{
  model.setValue("My_Group/Some_Key", 1);
  const QModelIndex index = findIndex(model, "My_Group/Some_Key");
  ASSERT_TRUE(index.isValid());
  // The blanks exist for display alone. Code that needs the key must take it from the path role,
  // because the shown text cannot be turned back reliably.
  EXPECT_EQ("Some Key", index.data().toString());
  EXPECT_EQ("My Group", index.parent().data().toString());
  EXPECT_EQ("My_Group/Some_Key", index.data(SettingsModel::FULL_PATH_ROLE).toString());
  EXPECT_EQ((QStringList{"My_Group/Some_Key"}), model.allNames());
}

TEST_F(SettingsModelTest, LeadingAndDoubledSlashesNameTheSameKey)
{
  model.setValue("/FilterSettings/Button", 1);
  EXPECT_EQ(QVariant(1), model.value("FilterSettings/Button"));
  // Empty parts between slashes are skipped when a name is looked up, so this overwrites the 1 and
  // makes no second key.
  model.setValue("FilterSettings//Button", 2);
  EXPECT_EQ(QVariant(2), model.value("/FilterSettings/Button"));
  EXPECT_EQ((QStringList{"FilterSettings/Button"}), model.allNames());
  // A single top row shows that the leading slash did not create a node without a name.
  EXPECT_EQ(1, model.rowCount());
  EXPECT_EQ("FilterSettings", model.index(0, 0).data().toString());
  // The all-keys observers hear the name as it was written.
  EXPECT_EQ((Changes{{"/FilterSettings/Button", 1}, {"FilterSettings//Button", 2}}), global->changes);
}

TEST_F(SettingsModelTest, FlagsFollowNodeKindAndType)
{
  model.setValue("Group/Text", "a");
  model.setValue("Group/Flag", false, MetaData::makeBoolean(false, QString(), Settings::STANDARD), nullptr);
  const Qt::ItemFlags plain = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  struct Case
  {
    const char* path;
    int column;
    Qt::ItemFlags flags;
  };
  // Only the value column of a key can be changed. Boolean metadata makes it checkable in place of
  // editable, so a view offers a tick box and no text editor.
  const Case cases[] = {
    {"Group", 0, plain},
    {"Group", 1, plain},
    {"Group/Text", 0, plain},
    {"Group/Text", 1, plain | Qt::ItemIsEditable},
    {"Group/Flag", 1, plain | Qt::ItemIsUserCheckable},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.flags, model.flags(findIndex(model, c.path, c.column)));
  }
  EXPECT_EQ(Qt::NoItemFlags, model.flags(QModelIndex()));

  // Applied metadata rebuilds the flags.
  model.setMetaData("Group/Text", MetaData::makeBoolean(true, QString(), Settings::STANDARD));
  EXPECT_EQ(plain | Qt::ItemIsUserCheckable, model.flags(findIndex(model, "Group/Text", 1)));
}

TEST_F(SettingsModelTest, HeaderNamesTheTwoColumnsOnly)
{
  // Runs twice because the headers must not depend on content. The write at the end of the first
  // pass supplies the key for the second.
  for (int pass = 0; pass < 2; ++pass)
  {
    SCOPED_TRACE(pass == 0 ? "empty model" : "model with keys");
    EXPECT_EQ(QVariant("Name"), model.headerData(0, Qt::Horizontal));
    EXPECT_EQ(QVariant("Value"), model.headerData(1, Qt::Horizontal));
    EXPECT_EQ(QVariant(), model.headerData(2, Qt::Horizontal));
    EXPECT_EQ(QVariant(), model.headerData(0, Qt::Vertical));
    EXPECT_EQ(QVariant(), model.headerData(0, Qt::Horizontal, Qt::ToolTipRole));
    model.setValue("A", 1);
  }
}

TEST_F(SettingsModelTest, RolesReportToolTipCheckStateLevelPathAndMetaData)
{
  const MetaData boolean = MetaData::makeBoolean(false, "Shows the tree", Settings::ADVANCED);
  model.setValue("View/Show Tree", true, boolean, nullptr);
  model.setValue("View/Plain", "text");
  const QModelIndex group = findIndex(model, "View");
  const QModelIndex showTree = findIndex(model, "View/Show Tree", 1);
  const QModelIndex plain = findIndex(model, "View/Plain", 1);

  EXPECT_EQ("Shows the tree", showTree.data(Qt::ToolTipRole).toString());
  // Without a description the tool tip falls back to the full path, for keys and groups alike.
  EXPECT_EQ("View/Plain", plain.data(Qt::ToolTipRole).toString());
  EXPECT_EQ("View", group.data(Qt::ToolTipRole).toString());
  EXPECT_EQ(QVariant(int(Qt::Checked)), showTree.data(Qt::CheckStateRole));
  EXPECT_EQ(QVariant(), plain.data(Qt::CheckStateRole));
  // Check state and edit value belong to the value column, so the name cell of the same row
  // answers with an invalid variant.
  EXPECT_EQ(QVariant(), showTree.sibling(showTree.row(), 0).data(Qt::CheckStateRole));
  EXPECT_EQ(QVariant(true), showTree.data(Qt::EditRole));
  EXPECT_EQ(QVariant(), showTree.sibling(showTree.row(), 0).data(Qt::EditRole));
  EXPECT_EQ(QVariant(int(Settings::ADVANCED)), showTree.data(SettingsModel::LEVEL_ROLE));
  EXPECT_EQ(QVariant(int(Settings::UNKNOWN)), plain.data(SettingsModel::LEVEL_ROLE));
  EXPECT_EQ("View/Show Tree", showTree.data(SettingsModel::FULL_PATH_ROLE).toString());
  EXPECT_EQ(boolean, showTree.data(SettingsModel::METADATA_ROLE).value<MetaData>());
  EXPECT_EQ(QVariant(), showTree.data(Qt::UserRole + 10));
  EXPECT_EQ(QVariant(), model.data(QModelIndex()));

  model.setValue("View/Show Tree", false);
  // Reads through the index taken before the write: changing a value leaves the node in its place.
  EXPECT_EQ(QVariant(int(Qt::Unchecked)), showTree.data(Qt::CheckStateRole));
}

TEST_F(SettingsModelTest, GroupsShowTheFolderIconAndKeysNone)
{
  model.setValue("Group/Key", 1);
  // The icon marks groups in the name column. Their value cell returns no variant at all, while a
  // key's name cell gives a null icon.
  EXPECT_FALSE(findIndex(model, "Group").data(Qt::DecorationRole).value<QIcon>().isNull());
  EXPECT_TRUE(findIndex(model, "Group/Key").data(Qt::DecorationRole).value<QIcon>().isNull());
  EXPECT_EQ(QVariant(), findIndex(model, "Group", 1).data(Qt::DecorationRole));
}

TEST_F(SettingsModelTest, PrivateGroupsInAnyCaseAndMetaDataKeysReportPrivateLevel)
{
  const MetaData standard = MetaData::makeString("a", QString(), Settings::STANDARD);
  // A group called private makes the keys below it private, in any spelling of case and at any
  // depth, and so does the metadata group. The declared STANDARD level is overruled in the role.
  const char* const paths[] = {"PRIVATE/Deep/Key", "private/Key", "Outer/Private/Key", "_MetaData/Key"};
  for (const char* path : paths)
  {
    SCOPED_TRACE(path);
    model.setValue(path, "v", standard, nullptr);
    EXPECT_EQ(QVariant(int(Settings::PRIVATE)), findIndex(model, path).data(SettingsModel::LEVEL_ROLE));
  }
  model.setValue("Public/Key", "v", standard, nullptr);
  EXPECT_EQ(QVariant(int(Settings::STANDARD)), findIndex(model, "Public/Key").data(SettingsModel::LEVEL_ROLE));

  // Only the metadata group also reports the metadata group's own record.
  EXPECT_EQ(kelQt::METADATA_METADATA, metaDataOf("_MetaData/Key"));
  // The private level is worked out when asked for. The declared record itself stays unchanged.
  EXPECT_EQ(standard, metaDataOf("PRIVATE/Deep/Key"));
}

TEST_F(SettingsModelTest, SetMetaDataChangesRolesAtOnceWithoutDataChanged)
{
  model.setValue("Key", "v");
  const QModelIndex index = findIndex(model, "Key", 1);
  // Created after the first write, so it counts just what setMetaData causes.
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  const MetaData declared = MetaData::makeBoolean(true, "tip", Settings::ADVANCED);
  EXPECT_EQ(0, model.setMetaData("Key", declared));
  EXPECT_EQ("tip", index.data(Qt::ToolTipRole).toString());
  // The stored text "v" now reads as a boolean. Qt converts text to true unless it is empty, "0"
  // or "false".
  EXPECT_EQ(QVariant(int(Qt::Checked)), index.data(Qt::CheckStateRole));
  EXPECT_EQ(QVariant(int(Settings::ADVANCED)), index.data(SettingsModel::LEVEL_ROLE));
  EXPECT_EQ(declared, index.data(SettingsModel::METADATA_ROLE).value<MetaData>());
  // Views are not told about new metadata. They show the new tool tip, level and tick when they
  // next ask for the data.
  EXPECT_EQ(0, changed.count());
  EXPECT_TRUE(global->changes.size() == 1);

  // Filled with unusual content so that an output parameter left alone can be told from one
  // overwritten with defaults.
  MetaData untouched = MetaData::makeHex(1, "x", Settings::PRIVATE, QVariant(), QVariant());
  const MetaData before = untouched;
  EXPECT_EQ(1, model.setMetaData("Missing", declared));
  EXPECT_EQ(1, model.metaData("Missing", untouched));
  EXPECT_EQ(before, untouched);
  EXPECT_FALSE(model.contains("Missing"));
}

TEST_F(SettingsModelTest, KeyFirstWrittenWithoutMetaDataGetsUnknownPlaceholder)
{
  model.setValue("Key", 5);
  EXPECT_EQ(UNKNOWN_KEY_METADATA, metaDataOf("Key"));
  const MetaData declared = MetaData::makeInteger(1, QString(), Settings::STANDARD, 0, 9);
  // The stored 5 wins over the declared default 1, but the declaration replaces the placeholder
  // record.
  EXPECT_EQ(QVariant(5), model.value("Key", declared, nullptr));
  EXPECT_EQ(declared, metaDataOf("Key"));
}

TEST_F(SettingsModelTest, KeyCreatedWithoutValueReportsDefaultMetaData)
{
  // A read with an observer creates the missing key so there is something to attach to. The key
  // has no value, and nobody is notified.
  EXPECT_EQ(QVariant(), model.value("Key", key));
  EXPECT_TRUE(model.contains("Key"));
  EXPECT_EQ(kelQt::DEFAULT_METADATA, metaDataOf("Key"));
  EXPECT_EQ(QVariant(int(Settings::ADVANCED)), findIndex(model, "Key").data(SettingsModel::LEVEL_ROLE));
  EXPECT_TRUE(global->changes.empty());
}

TEST_F(SettingsModelTest, SetValueNotifiesAllKeysObserversFirstThenKeyObserversExceptSkipped)
{
  model.setValue("A/b", 1, MetaData(), key);
  auto skipped = RecordingObserver::create();
  model.addObserver("A/b", skipped);
  // Registered both for the key and for all keys, so the write has to leave it out of both lists.
  model.addObserver(skipped);
  global->changes.clear();
  key->changes.clear();

  std::vector<QString> order;
  model.addObserver("A/b", std::make_shared<kelQtTest::TaggingObserver>(&order, "key"));
  // Registered after the key's observer but heard before it: the order follows the kind of
  // registration, not the time.
  model.addObserver(std::make_shared<kelQtTest::TaggingObserver>(&order, "all keys"));
  QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { order.push_back("row"); });

  // The leading slash shows the two spellings: all-keys observers hear "/A/b" as written, key
  // observers hear the plain path "A/b".
  model.setValue("/A/b", 2, skipped);
  EXPECT_EQ((std::vector<QString>{"row", "all keys", "key"}), order);
  EXPECT_EQ((Changes{{"/A/b", 2}}), global->changes);
  EXPECT_EQ((Changes{{"A/b", 2}}), key->changes);
  EXPECT_TRUE(skipped->changes.empty());
  EXPECT_TRUE(model.value("A/b") == QVariant(2));
}

TEST_F(SettingsModelTest, WritingAnEqualValueDoesNothing)
{
  model.setValue("Key", 1, MetaData(), key);
  global->changes.clear();
  key->changes.clear();
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.setValue("Key", 1);
  // Declaring again with the same metadata and value is just as silent as the plain write.
  model.setValue("Key", 1, MetaData(), key);
  EXPECT_EQ(0, changed.count());
  EXPECT_TRUE(global->changes.empty());
  EXPECT_TRUE(key->changes.empty());
}

TEST_F(SettingsModelTest, DeclaringSetValueNotifiesEverybodyIncludingNewObserver)
{
  auto early = RecordingObserver::create();
  // Registering for a key that does not exist yet succeeds with 0. The observer is kept aside and
  // joins the key when it is created.
  EXPECT_EQ(0, model.addObserver("Key", early));
  const MetaData first = MetaData::makeInteger(0, QString(), Settings::STANDARD, QVariant(), QVariant());
  // With metadata the observer is one to attach, not to skip, so it hears this very write, as do
  // the all-keys observer and the one that was waiting.
  model.setValue("Key", 3, first, key);
  EXPECT_EQ((Changes{{"Key", 3}}), global->changes);
  EXPECT_EQ((Changes{{"Key", 3}}), key->changes);
  EXPECT_EQ((Changes{{"Key", 3}}), early->changes);

  // New metadata with an equal value: the record is replaced, nobody hears of it.
  const MetaData second = MetaData::makeInteger(0, "tip", Settings::ADVANCED, QVariant(), QVariant());
  model.setValue("Key", 3, second, key);
  EXPECT_EQ(second, metaDataOf("Key"));
  EXPECT_EQ(1u, global->changes.size());

  model.setValue("Key", 4, second, key);
  EXPECT_EQ((Changes{{"Key", 3}, {"Key", 4}}), key->changes);
  EXPECT_EQ(2u, early->changes.size());
}

TEST_F(SettingsModelTest, DeclaringValueOfNewKeyStoresDefaultSilently)
{
  auto early = RecordingObserver::create();
  model.addObserver("Display/Rate", early);
  const MetaData declared = MetaData::makeInteger(60, QString(), Settings::STANDARD, 1, 120);
  // Storing the default 60 for a new key is not treated as a change, so even the observer that was
  // waiting hears nothing.
  EXPECT_EQ(QVariant(60), model.value("Display/Rate", declared, key));
  EXPECT_EQ(QVariant(60), model.value("Display/Rate"));
  EXPECT_EQ(declared, metaDataOf("Display/Rate"));
  EXPECT_TRUE(global->changes.empty());
  EXPECT_TRUE(early->changes.empty());
  EXPECT_TRUE(key->changes.empty());

  // The observers were attached: later writes reach both.
  model.setValue("Display/Rate", 30);
  EXPECT_EQ((Changes{{"Display/Rate", 30}}), early->changes);
  EXPECT_EQ((Changes{{"Display/Rate", 30}}), key->changes);
}

TEST_F(SettingsModelTest, RedeclaringWithEqualMetaDataReturnsStoredValueAndAddsObserver)
{
  const MetaData declared = MetaData::makeInteger(60, QString(), Settings::STANDARD, 1, 120);
  model.setValue("Rate", 25);
  EXPECT_EQ(QVariant(25), model.value("Rate", declared, nullptr));
  global->changes.clear();
  // Nothing about the key changes, yet the observer must still be attached, which the write of 26
  // proves.
  EXPECT_EQ(QVariant(25), model.value("Rate", declared, key));
  EXPECT_TRUE(global->changes.empty());
  model.setValue("Rate", 26);
  EXPECT_EQ((Changes{{"Rate", 26}}), key->changes);
}

TEST_F(SettingsModelTest, LaterDeclarationFillsKeyWithoutValueAndSkipsOnlyItsObserverAmongAllKeys)
{
  // Leaves a key without a value and with one observer, the starting point that makes the next
  // declaration store a default into an existing key.
  EXPECT_EQ(QVariant(), model.value("Key", key));
  auto second = RecordingObserver::create();
  model.addObserver(second);
  const MetaData declared = MetaData::makeString("default", QString(), Settings::STANDARD);
  // Unlike for a new key, filling an empty one does notify. The passed observer is left out of the
  // all-keys round but is attached to the key first, so it hears the default once and not twice.
  EXPECT_EQ(QVariant("default"), model.value("Key", declared, second));
  EXPECT_EQ((Changes{{"Key", "default"}}), global->changes);
  EXPECT_TRUE(second->changes.size() == 1);  // as a key observer only
  EXPECT_EQ((Changes{{"Key", "default"}}), key->changes);
}

TEST_F(SettingsModelTest, PendingObserverHearsCreationBySetValueOnly)
{
  auto pending = RecordingObserver::create();
  model.addObserver("/Later/Key", pending);
  model.setValue("Later/Key", 1);
  // The waiting name is tidied like a key, so the registration for "/Later/Key" matches and is
  // heard without the slash.
  EXPECT_EQ((Changes{{"Later/Key", 1}}), pending->changes);
}

TEST_F(SettingsModelTest, RemovingObservers)
{
  auto pending = RecordingObserver::create();
  model.addObserver("Later", pending);
  // A registration that still waits for its key can be withdrawn, and a second try finds nothing
  // and returns 1.
  EXPECT_EQ(0, model.removeObserver("Later", pending));
  EXPECT_EQ(1, model.removeObserver("Later", pending));
  model.setValue("Later", 1);
  EXPECT_TRUE(pending->changes.empty());

  model.addObserver("Later", key);
  // A repeated registration is ignored: one write gives one change, and one removal is enough.
  model.addObserver("Later", key);
  model.setValue("Later", 2);
  EXPECT_EQ(1u, key->changes.size());
  EXPECT_EQ(0, model.removeObserver("Later", key));
  EXPECT_EQ(1, model.removeObserver("Later", key));
  // With a null observer the call reports 0 even though no registration is left.
  EXPECT_EQ(0, model.removeObserver("Later", nullptr));
  model.setValue("Later", 3);
  EXPECT_EQ(1u, key->changes.size());

  // The fixture already registered this observer, so this adds nothing and a single removal ends
  // it.
  model.addObserver(global);
  EXPECT_EQ(0, model.removeObserver(global));
  EXPECT_EQ(1, model.removeObserver(global));
  model.setValue("Later", 4);
  // Heard the writes of 1, 2 and 3, but not the 4 that followed its removal.
  EXPECT_EQ(3u, global->changes.size());
}

TEST_F(SettingsModelTest, ObserverMayRemoveItselfWhileNotified)
{
  // Takes itself off the key in the middle of a notification, so the model's walk over its
  // observers must cope with a list that shrinks.
  struct SelfRemoving : Settings::Observer
  {
    SettingsModel* model = nullptr;
    // Weak, because a shared pointer to itself would keep the object alive forever.
    std::weak_ptr<Settings::Observer> self;
    int calls = 0;
    void onSettingChange(const QString& name, const QVariant&) override
    {
      ++calls;
      model->removeObserver(name, self.lock());
    }
  };
  auto observer = std::make_shared<SelfRemoving>();
  observer->model = &model;
  observer->self = observer;
  model.setValue("Key", 1, MetaData(), observer);
  model.addObserver("Key", key);
  model.setValue("Key", 2);
  model.setValue("Key", 3);
  EXPECT_EQ(1, observer->calls);
  // The other observer came after the first write and hears 2 and 3. The removal during the 2 must
  // not make it miss that one.
  EXPECT_EQ(2u, key->changes.size());
}

TEST_F(SettingsModelTest, ResetDefaultsStoresDefaultsAndNotifiesWithFullPath)
{
  model.setValue("G/With", 5, MetaData::makeInteger(1, QString(), Settings::STANDARD, QVariant(), QVariant()), key);
  model.setValue("G/Without", "x", MetaData(), nullptr);
  model.setValue("H/Other", 7, MetaData::makeInteger(2, QString(), Settings::STANDARD, QVariant(), QVariant()), nullptr);
  global->changes.clear();
  key->changes.clear();
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

  model.resetDefaults("/G");
  EXPECT_EQ(QVariant(1), model.value("G/With"));
  // This key's metadata has no default, so the reset replaces "x" by an invalid variant, and that
  // counts as a change.
  EXPECT_EQ(QVariant(), model.value("G/Without"));
  EXPECT_EQ(QVariant(7), model.value("H/Other"));
  EXPECT_EQ((Changes{{"G/With", 1}, {"G/Without", QVariant()}}), global->changes);
  EXPECT_EQ((Changes{{"G/With", 1}}), key->changes);
  // Observers hear of a reset, but views get no dataChanged from it.
  EXPECT_EQ(0, changed.count());

  model.resetDefaults();
  EXPECT_EQ(QVariant(2), model.value("H/Other"));
  // The keys below "G" already hold their defaults, so the full reset adds just the change of
  // "H/Other" to the two before.
  EXPECT_EQ(3u, global->changes.size());
}

TEST_F(SettingsModelTest, ResetDefaultsResetsAKeyAndTheKeysBelowIt)
{
  model.setValue("A/x", 5, MetaData::makeInteger(1, QString(), Settings::STANDARD, QVariant(), QVariant()), nullptr);
  model.setValue("A/x/below", 6, MetaData::makeInteger(2, QString(), Settings::STANDARD, QVariant(), QVariant()), nullptr);
  global->changes.clear();

  model.resetDefaults();
  EXPECT_EQ(QVariant(1), model.value("A/x"));
  EXPECT_EQ(QVariant(2), model.value("A/x/below"));
  // A reset covers a key's own value as well as the keys below it, the upper one first.
  EXPECT_EQ((Changes{{"A/x", 1}, {"A/x/below", 2}}), global->changes);
}

TEST_F(SettingsModelTest, ResetDefaultsOfUnknownNameReportsError)
{
  // Must exist before the call, since it collects the messages sent while it lives.
  kelTest::NotifyCapture capture;
  model.resetDefaults("Missing");
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  EXPECT_EQ("rootNode is NULL, cannot reset defaults for a NULL node", capture.messages()[0].text);
}

TEST_F(SettingsModelTest, EmptyNamesReportFailureAndCreateNothing)
{
  kelTest::NotifyCapture capture;
  model.setValue("", 1);
  // A name made of slashes alone has no parts left and is treated like an empty one.
  model.setValue("/", 1, MetaData(), key);
  EXPECT_EQ(QVariant(), model.value("", MetaData::makeString("d", QString(), Settings::STANDARD), key));
  EXPECT_EQ(QVariant(), model.value("", key));
  EXPECT_EQ(0, model.rowCount());
  EXPECT_TRUE(global->changes.empty());
  // One error for each of the two writes and two reads. Nothing is thrown, so the message is what
  // tells of the failed writes.
  ASSERT_EQ(4u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  // The two blanks are right: the empty name stands between them.
  EXPECT_EQ("Attempt to add key  to settings model tree failed.", capture.messages()[0].text);
  EXPECT_EQ("Attempt to add key / to settings model tree failed.", capture.messages()[1].text);
}

TEST_F(SettingsModelTest, ClearEmptiesTreeAndObservers)
{
  model.setValue("A/b", 1, MetaData(), key);
  // Adds a waiting registration, so all three kinds of observers are present when the model is
  // cleared.
  model.addObserver("Pending", key);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  model.clear();
  EXPECT_EQ(1, reset.count());
  EXPECT_EQ(0, model.rowCount());
  EXPECT_TRUE(model.allNames().isEmpty());
  global->changes.clear();
  key->changes.clear();
  // Both names are written again to show that the old registrations do not come back with their
  // keys.
  model.setValue("A/b", 2);
  model.setValue("Pending", 2);
  EXPECT_TRUE(global->changes.empty());
  EXPECT_TRUE(key->changes.empty());
}

TEST_F(SettingsModelTest, ModelWithoutFileIsReadOnlyAndNamesNoFile)
{
  EXPECT_TRUE(model.isReadOnly());
  EXPECT_TRUE(model.fileName().isEmpty());
  // There is no file to write to, so saving reports failure with 1.
  EXPECT_EQ(1, model.save());
}

TEST_F(SettingsModelTest, MetaCastAnswersSettingsInterface)
{
  // The cast answers with an untyped pointer, and a class with several bases can hold them at
  // different addresses. The result may be cast to Settings only because this name yields the
  // address of exactly that base.
  EXPECT_EQ(static_cast<Settings*>(&model), static_cast<Settings*>(model.qt_metacast("Settings")));
  EXPECT_EQ(static_cast<QObject*>(&model), static_cast<QObject*>(model.qt_metacast("kelQt::SettingsModel")));
  EXPECT_EQ(nullptr, model.qt_metacast("Unrelated"));
}
