/*
 * Checks how a settings group turns the names its callers use into full keys of the settings
 * behind it, and turns them back for observers. The forwarding tests put a mock behind the group,
 * so that the exact key string of a call can be pinned down. The fixture tests put a real model
 * behind it, because translated notifications, repeated registrations and mementos need a working
 * store to show. There a test usually writes to the model under the full key and compares what a
 * recording observer heard. The group is handed a plain pointer, so the settings are declared
 * before the group and outlive it.
 */
#include <memory>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QWidget>
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsGroupMemento.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/settings/test/SettingsTestSupport.h"

using kelQt::Settings;
using kelQt::SettingsGroup;
using kelQt::SettingsGroupMemento;
using kelQt::SettingsModel;
using kelQtTest::RecordingObserver;
using ::testing::_;
using ::testing::Return;
typedef Settings::MetaData MetaData;
typedef Settings::ObserverPtr ObserverPtr;
typedef std::vector<RecordingObserver::Change> Changes;

namespace {

/// Settings that record how the group forwards each call.
class MockSettings : public Settings
{
public:
  MOCK_METHOD(void, clear, (), (override));
  // Overloads are mocked one by one. The override mark makes the build fail when a signature no
  // longer matches the interface, instead of leaving a mock method that nothing calls.
  MOCK_METHOD(void, resetDefaults, (), (override));
  MOCK_METHOD(void, resetDefaults, (const QString&), (override));
  MOCK_METHOD(void, setValue, (const QString&, const QVariant&), (override));
  MOCK_METHOD(void, setValue, (const QString&, const QVariant&, const MetaData&, ObserverPtr), (override));
  MOCK_METHOD(void, setValue, (const QString&, const QVariant&, ObserverPtr), (override));
  MOCK_METHOD(QVariant, value, (const QString&), (const, override));
  MOCK_METHOD(QVariant, value, (const QString&, const MetaData&, ObserverPtr), (override));
  MOCK_METHOD(QVariant, value, (const QString&, ObserverPtr), (override));
  MOCK_METHOD(bool, contains, (const QString&), (const, override));
  MOCK_METHOD(void, saveWidget, (QWidget*), (override));
  MOCK_METHOD(void, loadWidget, (QWidget*), (override));
  MOCK_METHOD(QStringList, allNames, (), (const, override));
  MOCK_METHOD(int, setMetaData, (const QString&, const MetaData&), (override));
  MOCK_METHOD(int, metaData, (const QString&, MetaData&), (const, override));
  MOCK_METHOD(int, addObserver, (const QString&, ObserverPtr), (override));
  MOCK_METHOD(int, removeObserver, (const QString&, ObserverPtr), (override));
  MOCK_METHOD(void, addObserver, (ObserverPtr), (override));
  MOCK_METHOD(int, removeObserver, (ObserverPtr), (override));
  MOCK_METHOD(QString, fileName, (), (const, override));
  MOCK_METHOD(Memento*, createMemento, (), (const, override));
};

/// Settings groups over one settings model.
class SettingsGroupTest : public ::testing::Test
{
protected:
  // As a fixture member the model outlives the groups created in a test body. A group still needs
  // it while being destroyed, because it then takes its observers off the model.
  SettingsModel model;
  std::shared_ptr<RecordingObserver> observer = RecordingObserver::create();
};

}

TEST(SettingsGroupForwarding, NamesBecomeFullKeys)
{
  // One slash joins group and name, whether or not the group brings its own. An empty group adds
  // nothing. A leading slash makes the name start at the root: group "Main Window" with
  // "/Display/Frame Rate" gives "Display/Frame Rate", without group and without slash.
  struct Case
  {
    const char* group;
    const char* name;
    const char* fullKey;
  };
  const Case cases[] = {
    {"Main Window", "Frame Rate", "Main Window/Frame Rate"},
    {"Main Window/", "Frame Rate", "Main Window/Frame Rate"},
    {"", "Frame Rate", "Frame Rate"},
    {"Main Window", "/Display/Frame Rate", "Display/Frame Rate"},
    {"", "/Display/Frame Rate", "Display/Frame Rate"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.group) + " + " + c.name);
    // A new mock for each row, so its expectation is verified when the row ends and cannot be met
    // by another row's call.
    MockSettings settings;
    SettingsGroup group(&settings, c.group);
    // The expectation matches one exact key, so a wrongly joined name would not get the 4 back.
    // One call thus checks both the way in and the way out.
    EXPECT_CALL(settings, value(QString(c.fullKey))).WillOnce(Return(QVariant(4)));
    EXPECT_EQ(QVariant(4), group.value(c.name));
  }
}

TEST(SettingsGroupForwarding, KeyOperationsTakeTheFullKeyAndOthersPassUnchanged)
{
  // The expectations must all be set before the first call to the group. No sequence is declared,
  // so their order here does not matter.
  MockSettings settings;
  SettingsGroup group(&settings, "G");
  const MetaData metaData = MetaData::makeBoolean(true, "tip", Settings::STANDARD);
  QWidget widget;
  EXPECT_CALL(settings, clear());
  EXPECT_CALL(settings, resetDefaults());
  EXPECT_CALL(settings, resetDefaults(QString("G/k")));
  EXPECT_CALL(settings, setValue(QString("G/k"), QVariant(1)));
  // A null observer has to arrive as null and not as some wrapper around nothing.
  EXPECT_CALL(settings, setValue(QString("G/k"), QVariant(2), metaData, ObserverPtr()));
  EXPECT_CALL(settings, value(QString("G/k"), metaData, ObserverPtr())).WillOnce(Return(QVariant(3)));
  EXPECT_CALL(settings, contains(QString("G/k"))).WillOnce(Return(true));
  EXPECT_CALL(settings, saveWidget(&widget));
  EXPECT_CALL(settings, loadWidget(&widget));
  // The name lies outside group "G" on purpose: the list is handed back as it is, neither filtered
  // nor shortened.
  EXPECT_CALL(settings, allNames()).WillOnce(Return(QStringList{"Other/x"}));
  EXPECT_CALL(settings, setMetaData(QString("G/k"), metaData)).WillOnce(Return(0));
  // The wildcard stands for the output parameter, whose content does not matter here. Returning 1,
  // while setMetaData returns 0, shows that the status comes from the settings and is not made up
  // by the group.
  EXPECT_CALL(settings, metaData(QString("G/k"), _)).WillOnce(Return(1));
  EXPECT_CALL(settings, fileName()).WillOnce(Return(QString("file.ini")));

  group.clear();
  group.resetDefaults();
  group.resetDefaults("k");
  group.setValue("k", 1);
  group.setValue("k", 2, metaData, nullptr);
  EXPECT_EQ(QVariant(3), group.value("k", metaData, nullptr));
  EXPECT_TRUE(group.contains("k"));
  group.saveWidget(&widget);
  group.loadWidget(&widget);
  EXPECT_EQ((QStringList{"Other/x"}), group.allNames());
  EXPECT_EQ(0, group.setMetaData("k", metaData));
  MetaData out;
  EXPECT_EQ(1, group.metaData("k", out));
  EXPECT_EQ("file.ini", group.fileName());
}

TEST(SettingsGroupForwarding, EmptyGroupPassesObserverNamesWithTheirSlash)
{
  MockSettings settings;
  SettingsGroup group(&settings, "");
  const ObserverPtr observer = RecordingObserver::create();
  // With an empty group there is nothing to translate back, so the caller's own observer object is
  // passed on and the name keeps its slash: "/a" arrives as "/a".
  EXPECT_CALL(settings, addObserver(QString("/a"), observer)).WillOnce(Return(0));
  EXPECT_CALL(settings, removeObserver(QString("/a"), observer)).WillOnce(Return(0));
  EXPECT_CALL(settings, setValue(QString("/a"), QVariant(1), observer));
  EXPECT_CALL(settings, addObserver(observer));
  EXPECT_CALL(settings, removeObserver(observer)).WillOnce(Return(0));
  // A plain read follows the usual joining rule even here, so "/a" arrives as "a".
  EXPECT_CALL(settings, value(QString("a"))).WillOnce(Return(QVariant()));

  EXPECT_EQ(0, group.addObserver("/a", observer));
  EXPECT_EQ(0, group.removeObserver("/a", observer));
  group.setValue("/a", 1, observer);
  group.addObserver(observer);
  EXPECT_EQ(0, group.removeObserver(observer));
  EXPECT_EQ(QVariant(), group.value("/a"));
}

TEST(SettingsGroupForwarding, WithoutSettingsEverythingIsNeutral)
{
  // A group may be built over null. Writes then do nothing, reads give an invalid variant or an
  // empty result, and the calls that return a status answer 1, the same code as for an unknown
  // key.
  SettingsGroup group(nullptr, "G");
  const ObserverPtr observer = RecordingObserver::create();
  MetaData metaData;
  group.clear();
  group.resetDefaults();
  group.resetDefaults("k");
  group.setValue("k", 1);
  group.setValue("k", 1, metaData, observer);
  group.setValue("k", 1, observer);
  group.saveWidget(nullptr);
  group.loadWidget(nullptr);
  group.addObserver(observer);
  EXPECT_EQ(QVariant(), group.value("k"));
  EXPECT_EQ(QVariant(), group.value("k", metaData, observer));
  EXPECT_EQ(QVariant(), group.value("k", observer));
  EXPECT_FALSE(group.contains("k"));
  EXPECT_TRUE(group.allNames().isEmpty());
  EXPECT_EQ(1, group.setMetaData("k", metaData));
  EXPECT_EQ(1, group.metaData("k", metaData));
  EXPECT_EQ(1, group.addObserver("k", observer));
  EXPECT_EQ(1, group.removeObserver("k", observer));
  EXPECT_EQ(1, group.removeObserver(observer));
  EXPECT_TRUE(group.fileName().isEmpty());
  // The caller owns the returned memento, hence the unique_ptr. Even without settings it is an
  // object and not null, but it holds no values.
  std::unique_ptr<Settings::Memento> memento(group.createMemento());
  // Has to come first as an assertion, since the static_cast below relies on the type being right.
  ASSERT_NE(nullptr, dynamic_cast<SettingsGroupMemento*>(memento.get()));
  EXPECT_TRUE(static_cast<SettingsGroupMemento*>(memento.get())->values().empty());
}

TEST_F(SettingsGroupTest, ObserversHearNamesInTheFormTheyRegistered)
{
  SettingsGroup group(&model, "Main Window");
  auto rooted = RecordingObserver::create();
  EXPECT_EQ(0, group.addObserver("Frame Rate", observer));
  EXPECT_EQ(0, group.addObserver("/Display/Frame Rate", rooted));
  // Both writes go to the model under full keys, so the short names can come only from the group's
  // translation. "Main Window/Frame Rate" is heard as "Frame Rate", while the rooted registration
  // gets its leading slash back.
  model.setValue("Main Window/Frame Rate", 30);
  model.setValue("Display/Frame Rate", 60);
  EXPECT_EQ((Changes{{"Frame Rate", 30}}), observer->changes);
  EXPECT_EQ((Changes{{"/Display/Frame Rate", 60}}), rooted->changes);
}

TEST_F(SettingsGroupTest, EachRegistrationIsHeardAndRemovedOnItsOwn)
{
  SettingsGroup group(&model, "G");
  group.addObserver("k", observer);
  // A second registration of the same observer under the same name counts as its own, so one write
  // is heard twice. The model itself differs: there a repeated registration is heard once.
  group.addObserver("k", observer);
  model.setValue("G/k", 1);
  EXPECT_EQ(2u, observer->changes.size());
  // Takes away one of the two registrations. The next write adds one change to the two already
  // recorded, which makes 3.
  EXPECT_EQ(0, group.removeObserver("k", observer));
  model.setValue("G/k", 2);
  EXPECT_EQ(3u, observer->changes.size());
  EXPECT_EQ(0, group.removeObserver("k", observer));
  // Both registrations are used up, so the third removal reports 1, as does one under a name that
  // was not registered.
  EXPECT_EQ(1, group.removeObserver("k", observer));
  EXPECT_EQ(1, group.removeObserver("other", observer));
  model.setValue("G/k", 3);
  EXPECT_EQ(3u, observer->changes.size());
}

TEST_F(SettingsGroupTest, SetValueSkipsOnlyAnObserverRegisteredUnderThatName)
{
  // Gives the key a value before anyone listens, so the writes below change an existing key and
  // the records start empty.
  model.setValue("G/k", 0);
  SettingsGroup group(&model, "G");
  auto other = RecordingObserver::create();
  group.addObserver("k", observer);
  group.addObserver("k", other);
  // In this overload the observer is the one to leave out, typically the writer itself. It must be
  // registered through the group under the same name to be found.
  group.setValue("k", 1, observer);
  EXPECT_TRUE(observer->changes.empty());
  EXPECT_EQ((Changes{{"k", 1}}), other->changes);

  // Never registered through the group under this name: everybody hears of it.
  auto stranger = RecordingObserver::create();
  // Registered at the model and not through the group, so the group has no registration to match
  // and the write of 2 reaches this observer too, under the full key.
  model.addObserver("G/k", stranger);
  group.setValue("k", 2, stranger);
  EXPECT_EQ(QVariant(2), model.value("G/k"));
  EXPECT_EQ((Changes{{"G/k", 2}}), stranger->changes);
  EXPECT_EQ((Changes{{"k", 2}}), observer->changes);
  group.setValue("k", 3, nullptr);
  // Of the three writes through the group, 1 was skipped for this observer, while 2 and 3 were
  // heard.
  EXPECT_EQ(2u, observer->changes.size());
}

TEST_F(SettingsGroupTest, DeclaringObserverHearsOnlyLaterWrites)
{
  SettingsGroup group(&model, "G");
  // Here the observer is one to attach, not to skip. Through the group it does not hear the write
  // that declares it, whereas the model's own overload does notify it.
  group.setValue("k", 1, MetaData(), observer);
  EXPECT_TRUE(observer->changes.empty());
  EXPECT_EQ(QVariant(1), model.value("G/k"));
  model.setValue("G/k", 2);
  EXPECT_EQ((Changes{{"k", 2}}), observer->changes);

  const MetaData declared = MetaData::makeInteger(7, QString(), Settings::STANDARD, QVariant(), QVariant());
  auto reader = RecordingObserver::create();
  // The key does not exist yet, so the declared default 7 is stored and returned. The reader is
  // attached without hearing of that and records just the 8 written later.
  EXPECT_EQ(QVariant(7), group.value("n", declared, reader));
  model.setValue("G/n", 8);
  EXPECT_EQ((Changes{{"n", 8}}), reader->changes);
}

TEST_F(SettingsGroupTest, ReadingWithObserverDoesNotCreateTheKey)
{
  SettingsGroup group(&model, "G");
  // Reading through the group leaves the model without the key, while the same read on the model
  // creates it. The observer waits for the key and hears the write that creates it.
  EXPECT_EQ(QVariant(), group.value("later", observer));
  EXPECT_FALSE(model.contains("G/later"));
  model.setValue("G/later", 5);
  EXPECT_EQ((Changes{{"later", 5}}), observer->changes);
}

TEST_F(SettingsGroupTest, GlobalObserverHearsOnlyTheGroupsKeys)
{
  // The trailing slash makes no difference: "A/" covers the same keys as "A".
  SettingsGroup group(&model, "A/");
  // An observer without a name hears changes below the group, with the group cut off: "A/x"
  // arrives as "x", and "B/x" is dropped.
  group.addObserver(observer);
  model.setValue("A/x", 1);
  model.setValue("B/x", 1);
  EXPECT_EQ((Changes{{"x", 1}}), observer->changes);
  EXPECT_EQ(0, group.removeObserver(observer));
  EXPECT_EQ(1, group.removeObserver(observer));
  model.setValue("A/x", 2);
  EXPECT_EQ(1u, observer->changes.size());
}

TEST_F(SettingsGroupTest, AllNamesListsEveryKeyInFullForm)
{
  model.setValue("A/x", 1);
  model.setValue("B/y", 1);
  SettingsGroup group(&model, "A");
  // The group does not narrow this list or shorten its names, so callers who want the group's keys
  // must filter it themselves.
  EXPECT_EQ((QStringList{"A/x", "B/y"}), group.allNames());
}

TEST_F(SettingsGroupTest, MementoHoldsTheGroupsKeysAsRootPathsAndRestoresThem)
{
  model.setValue("A/x", 1);
  model.setValue("A/y", 2);
  model.setValue("B/z", 3);
  SettingsGroup group(&model, "A");
  std::unique_ptr<Settings::Memento> memento(group.createMemento());
  const auto* values = dynamic_cast<SettingsGroupMemento*>(memento.get());
  ASSERT_NE(nullptr, values);
  // The leading slash marks the keys as starting at the root. Without it, restoring through group
  // "A" would join the group on again and write "A/A/x".
  EXPECT_EQ((std::map<QString, QVariant>{{"/A/x", 1}, {"/A/y", 2}}), values->values());

  model.setValue("A/x", 10);
  // Attached after the write of 10, so the one recorded change is the restored 1.
  group.addObserver("x", observer);
  EXPECT_EQ(0, memento->restore(group));
  EXPECT_EQ(QVariant(1), model.value("A/x"));
  EXPECT_EQ((Changes{{"x", 1}}), observer->changes);
}

TEST_F(SettingsGroupTest, MementoOfEmptyGroupRestoresEveryKeyInPlace)
{
  model.setValue("A/x", 1);
  model.setValue("B/z", 3);
  // An empty group covers the whole model, so its memento holds the keys of both "A" and "B".
  SettingsGroup group(&model, "");
  std::unique_ptr<Settings::Memento> memento(group.createMemento());
  model.setValue("A/x", 5);
  model.setValue("B/z", 6);
  // Restored straight into the model and not through a group. The model ignores a leading slash,
  // so "/A/x" finds "A/x" and no extra keys appear.
  EXPECT_EQ(0, memento->restore(model));
  EXPECT_EQ(QVariant(1), model.value("A/x"));
  EXPECT_EQ(QVariant(3), model.value("B/z"));
  EXPECT_EQ((QStringList{"A/x", "B/z"}), model.allNames());
}

TEST_F(SettingsGroupTest, DestroyedGroupRemovesItsObservers)
{
  auto global = RecordingObserver::create();
  {
    // Lives just for the inner block, so its destructor has run before the last two writes. These
    // would otherwise add two changes to one observer and one to the other.
    SettingsGroup group(&model, "G");
    group.addObserver("k", observer);
    group.addObserver("/Root/k", observer);
    group.addObserver(global);
    model.setValue("G/k", 1);
    model.setValue("Root/k", 1);
    EXPECT_EQ(2u, observer->changes.size());
    // The global observer missed "Root/k", which lies outside the group, though the named
    // registration with the leading slash heard it.
    EXPECT_EQ(1u, global->changes.size());
  }
  model.setValue("G/k", 2);
  model.setValue("Root/k", 2);
  EXPECT_EQ(2u, observer->changes.size());
  EXPECT_EQ(1u, global->changes.size());
}
