/*
 * Checks the value side of bound settings, without widgets. A bound setting keeps a typed copy of
 * one key, writes new values through to the settings, and refreshes its copy and emits
 * valueChanged when the settings report a change. Tests drive either end and compare the cached
 * value, the stored variant, the signal counts and the changes seen by a RecordingObserver. Where
 * events are counted, spies and observers are attached after construction, so declaring the key
 * and reading its default do not count.
 */
#include <cmath>
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundColorSetting.h"
#include "qttoolkit/settings/BoundDoubleSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/settings/BoundStringListSetting.h"
#include "qttoolkit/settings/BoundStringSetting.h"
#include "qttoolkit/settings/BoundVariantMapSetting.h"
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/settings/test/SettingsTestSupport.h"

using kelQt::BoundBooleanSetting;
using kelQt::BoundColorSetting;
using kelQt::BoundDoubleSetting;
using kelQt::BoundIntegerSetting;
using kelQt::BoundStringListSetting;
using kelQt::BoundStringSetting;
using kelQt::BoundVariantMapSetting;
using kelQt::Settings;
using kelQt::SettingsModel;
using kelQtTest::RecordingObserver;
typedef Settings::MetaData MetaData;
typedef QMap<QString, QVariant> VariantMap;

namespace {

const QString GROUP_KEY = "Group/Key";

// The model is a fixture member and so outlives the bound settings, which tests create as locals
// or delete themselves.
class BoundSettingTest : public ::testing::Test
{
protected:
  BoundSettingTest()
    : observer(RecordingObserver::create())
  {
  }

  /// Starts recording the key's changes.
  void observeKey()
  {
    model.addObserver(GROUP_KEY, observer);
  }

  SettingsModel model;
  std::shared_ptr<RecordingObserver> observer;
};

}

TEST_F(BoundSettingTest, ConstructionWithMetadataDeclaresTheKeyAndCachesItsDefault)
{
  const MetaData metaData = MetaData::makeInteger(5, "How many", Settings::ADVANCED, 1, 10);
  BoundIntegerSetting setting(nullptr, model, GROUP_KEY, metaData);

  EXPECT_EQ(5, setting.value());
  EXPECT_EQ(QVariant(5), model.value(GROUP_KEY));
  MetaData declared;
  // metaData() returns 0 when it finds the key and fills its second argument.
  ASSERT_EQ(0, model.metaData(GROUP_KEY, declared));
  EXPECT_EQ(metaData, declared);
  EXPECT_EQ(&model, &setting.settings());
  EXPECT_EQ(GROUP_KEY, setting.variableName());
}

TEST_F(BoundSettingTest, ConstructionKeepsAStoredValueAndTakesTheDefaultForAnEmptyKey)
{
  model.setValue(GROUP_KEY, 8);
  // The key now exists but holds an invalid variant, which counts as having no value: the default
  // 5 applies. The 8 stored above wins over the same default.
  model.setValue("Group/Empty", QVariant());
  const MetaData metaData = MetaData::makeInteger(5, QString(), Settings::STANDARD, QVariant(), QVariant());

  BoundIntegerSetting stored(nullptr, model, GROUP_KEY, metaData);
  // The settings report the default to the key's observers while the setting reads it.
  BoundIntegerSetting empty(nullptr, model, "Group/Empty", metaData);

  EXPECT_EQ(8, stored.value());
  EXPECT_EQ(5, empty.value());
  QSignalSpy changed(&empty, &BoundIntegerSetting::valueChanged);
  model.setValue("Group/Empty", 6);
  // One write gives one signal, so the notice sent during construction has not left the setting
  // listening twice.
  EXPECT_EQ(1, changed.count());
}

TEST_F(BoundSettingTest, ConstructionWithoutMetadataReadsAMissingKeyAsTheEmptyValue)
{
  // Each setting is a temporary that ends with its statement, but the key it read stays behind in
  // the model.
  EXPECT_FALSE(BoundBooleanSetting(nullptr, model, "Missing/Bool").value());
  EXPECT_EQ(0, BoundIntegerSetting(nullptr, model, "Missing/Int").value());
  EXPECT_EQ(0.0, BoundDoubleSetting(nullptr, model, "Missing/Double").value());
  EXPECT_EQ(QColor(0, 0, 0, 0), BoundColorSetting(nullptr, model, "Missing/Color").value());
  EXPECT_EQ(QString(), BoundStringSetting(nullptr, model, "Missing/String").value());
  EXPECT_EQ(QStringList(), BoundStringListSetting(nullptr, model, "Missing/List").value());
  EXPECT_EQ(VariantMap(), BoundVariantMapSetting(nullptr, model, "Missing/Map").value());
  MetaData declared;
  // Reading has created the key, so the lookup succeeds, yet the type of the bound setting was not
  // declared for it.
  EXPECT_EQ(0, model.metaData("Missing/Bool", declared));
  EXPECT_NE(Settings::BOOLEAN, declared.type());
}

TEST_F(BoundSettingTest, SettingTheCachedValueWritesAndEmitsNothing)
{
  BoundStringSetting setting(nullptr, model, GROUP_KEY, MetaData::makeString("same", QString(), Settings::STANDARD));
  observeKey();
  QSignalSpy changed(&setting, &BoundStringSetting::valueChanged);

  // The value equals the cached one, so setValue() stops before it reaches the model.
  setting.setValue("same");

  EXPECT_TRUE(observer->changes.empty());
  EXPECT_EQ(0, changed.count());
}

TEST_F(BoundSettingTest, ANewValueIsWrittenOnceAndAnnouncedByEverySettingOfTheKey)
{
  BoundIntegerSetting first(nullptr, model, GROUP_KEY, MetaData::makeInteger(1, QString(), Settings::STANDARD, QVariant(), QVariant()));
  // Needs no metadata of its own, as the key has been declared by the first setting.
  BoundIntegerSetting second(nullptr, model, GROUP_KEY);
  observeKey();
  QSignalSpy firstChanged(&first, &BoundIntegerSetting::valueChanged);
  QSignalSpy secondChanged(&second, &BoundIntegerSetting::valueChanged);
  // The announcement follows the settings' change notice: the key already holds the value.
  QVariant storedWhenAnnounced;
  QObject::connect(&first, &BoundIntegerSetting::valueChanged, [&] { storedWhenAnnounced = model.value(GROUP_KEY); });

  // The write goes to the model once, and the model's notice then reaches both settings. That is
  // how second gets the value without being set itself.
  first.setValue(3);

  ASSERT_EQ(1u, observer->changes.size());
  EXPECT_EQ(QVariant(3), observer->changes[0].second);
  EXPECT_EQ(QVariant(3), storedWhenAnnounced);
  ASSERT_EQ(1, firstChanged.count());
  EXPECT_EQ(3, firstChanged[0][0].toInt());
  ASSERT_EQ(1, secondChanged.count());
  EXPECT_EQ(3, second.value());

  // Any other writer of the key is heard the same way.
  model.setValue(GROUP_KEY, 4);
  EXPECT_EQ(4, first.value());
  // The count runs on from above: one signal for 3 and one for 4.
  EXPECT_EQ(2, secondChanged.count());
}

TEST_F(BoundSettingTest, EveryTypeConvertsReportedValuesAndAnnouncesOnlyChanges)
{
  BoundBooleanSetting boolean(nullptr, model, "Bool");
  BoundDoubleSetting number(nullptr, model, "Double");
  BoundStringListSetting list(nullptr, model, "List");
  BoundVariantMapSetting map(nullptr, model, "Map");
  QSignalSpy booleanChanged(&boolean, &BoundBooleanSetting::valueChanged);
  QSignalSpy numberChanged(&number, &BoundDoubleSetting::valueChanged);
  QSignalSpy listChanged(&list, &BoundStringListSetting::valueChanged);
  QSignalSpy mapChanged(&map, &BoundVariantMapSetting::valueChanged);

  // Values are compared after conversion. The text "true" turns the cached false into true and
  // signals; the boolean true that follows changes nothing. The pair "2.5" and 2.5 works the same
  // way, while the two lists differ in their second entry and signal twice.
  model.setValue("Bool", "true");
  model.setValue("Bool", true);
  model.setValue("Double", "2.5");
  model.setValue("Double", 2.5);
  model.setValue("List", QStringList() << "a" << "b");
  model.setValue("List", QStringList() << "a" << "c");
  model.setValue("Map", VariantMap{{"x", 1}});

  EXPECT_EQ(1, booleanChanged.count());
  EXPECT_TRUE(boolean.value());
  EXPECT_EQ(1, numberChanged.count());
  EXPECT_EQ(2.5, number.value());
  EXPECT_EQ(2, listChanged.count());
  EXPECT_EQ(QStringList() << "a" << "c", list.value());
  EXPECT_EQ(1, mapChanged.count());
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ((VariantMap{{"x", 1}}), map.value());

  // The opposite direction comes after the counts have been checked, because these writes emit
  // further signals.
  list.setValue(QStringList() << "d");
  EXPECT_EQ(QVariant(QStringList() << "d"), model.value("List"));
  map.setValue(VariantMap{{"y", 2}});
  EXPECT_EQ(QVariant(VariantMap{{"y", 2}}), model.value("Map"));
  boolean.setValue(false);
  EXPECT_EQ(QVariant(false), model.value("Bool"));
}

TEST_F(BoundSettingTest, NaNCacheIsRewrittenOnEverySetAndAnnouncedOnEveryNotice)
{
  const double nan = std::nan("");
  BoundDoubleSetting setting(nullptr, model, GROUP_KEY, MetaData::makeDouble(nan, QString(), Settings::STANDARD, QVariant(), QVariant(), 2));
  ASSERT_TRUE(std::isnan(setting.value()));
  observeKey();
  QSignalSpy changed(&setting, &BoundDoubleSetting::valueChanged);

  // NaN is unequal even to itself, so the check for an unchanged value never holds. Two calls here
  // and one direct model write make three changes and three signals.
  setting.setValue(nan);
  setting.setValue(nan);
  model.setValue(GROUP_KEY, nan);

  EXPECT_EQ(3u, observer->changes.size());
  EXPECT_EQ(3, changed.count());
}

TEST_F(BoundSettingTest, ColorIsStoredAsUnsignedRgbaAndReadBackFromText)
{
  BoundColorSetting setting(nullptr, model, GROUP_KEY);
  const QColor halfRed(255, 0, 0, 128);

  setting.setValue(halfRed);
  // The type matters as well as the number: halfRed is 0x80FF0000, and an alpha of 128 or more
  // sets the top bit, which a signed integer would show as negative.
  EXPECT_EQ(QMetaType::UInt, model.value(GROUP_KEY).userType());
  EXPECT_EQ(halfRed.rgba(), model.value(GROUP_KEY).toUInt());
  EXPECT_EQ(halfRed, setting.value());

  // A settings file gives the number back as text.
  model.setValue(GROUP_KEY, QString::number(QColor(0, 0, 255).rgba()));
  EXPECT_EQ(QColor(0, 0, 255), setting.value());

  // Text that is no number, a type that does not convert to one, and no value at all: each has to
  // read as transparent black.
  const QVariant unusable[] = {QVariant("not a number"), QVariant(QSize(1, 2)), QVariant()};
  for (const QVariant& value : unusable)
  {
    // Back to blue before each case, so the expected colour cannot be left over from the previous
    // one.
    model.setValue(GROUP_KEY, QColor(0, 0, 255).rgba());
    model.setValue(GROUP_KEY, value);
    EXPECT_EQ(QColor(0, 0, 0, 0), setting.value()) << value.typeName();
  }
}

TEST_F(BoundSettingTest, MergeValuesWritesTheCachedMapWithTheEntriesReplaced)
{
  BoundVariantMapSetting setting(nullptr, model, GROUP_KEY);
  // Written through the model; its notice fills the cached map that mergeValues() starts from.
  model.setValue(GROUP_KEY, VariantMap{{"keep", 1}, {"replace", 2}});
  QSignalSpy changed(&setting, &BoundVariantMapSetting::valueChanged);

  // Neither an empty map nor an entry equal to the cached one alters the result, so nothing is
  // written or signalled.
  setting.mergeValues(VariantMap());
  setting.mergeValues(VariantMap{{"keep", 1}});
  EXPECT_EQ(0, changed.count());

  // Both entries go out in a single write with one signal, and "keep" comes along from the cached
  // map.
  setting.mergeValues(VariantMap{{"replace", 3}, {"add", 4}});
  ASSERT_EQ(1, changed.count());
  EXPECT_EQ((VariantMap{{"keep", 1}, {"replace", 3}, {"add", 4}}), setting.value());
  EXPECT_EQ(QVariant(setting.value()), model.value(GROUP_KEY));
}

TEST_F(BoundSettingTest, WorksThroughASettingsGroupAndStopsListeningWhenDestroyed)
{
  // The group puts its name in front of each key, so "Count" here is "Module/Count" in the model.
  kelQt::SettingsGroup group(&model, "Module");
  QObject parent;
  BoundIntegerSetting* setting = new BoundIntegerSetting(&parent, group, "Count",
    MetaData::makeInteger(2, QString(), Settings::STANDARD, QVariant(), QVariant()));
  EXPECT_EQ(QVariant(2), model.value("Module/Count"));

  model.setValue("Module/Count", 7);
  EXPECT_EQ(7, setting->value());
  setting->setValue(9);
  EXPECT_EQ(QVariant(9), model.value("Module/Count"));

  // Deleting a child also removes it from its parent, so parent will not delete it again.
  delete setting;
  // Were the setting still registered, this write would notify a destroyed object.
  model.setValue("Module/Count", 10);
  EXPECT_EQ(QVariant(10), group.value("Count"));
}
