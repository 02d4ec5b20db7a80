/*
 * Checks the run-time type information that Qt's moc generates for the settings classes, which
 * callers depend on when they cast or call slots by name. A constant table holds the expected
 * class name, base and own methods of each class, and the first test walks it row by row against
 * the live meta-objects. The second test creates typed settings on a shared model and goes through
 * the same information in use: casts by class name, then slots invoked by name, whose effect is
 * read back from the model and from the change signal.
 */
#include <gtest/gtest.h>
#include <QMetaMethod>
#include <QMetaObject>
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundColorSetting.h"
#include "qttoolkit/settings/BoundDoubleSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/settings/BoundStringListSetting.h"
#include "qttoolkit/settings/BoundStringSetting.h"
#include "qttoolkit/settings/BoundVariantMapSetting.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/ToolTipUpdater.h"
#include "testing/QtTestApplication.h"

namespace {

/// One method a class declares itself, in table order.
struct Method
{
  QMetaMethod::MethodType type;
  QMetaMethod::Access access;
  // Normalized form, as methodSignature() returns it: no space after a comma, and a const
  // reference written as a plain value, so "setValue(QString)" also stands for a slot that takes
  // const QString&. The const of a pointer's target stays, as in "actionRemoved(const
  // kelQt::Action*)".
  const char* signature;
  // Names joined by a comma without a space, such as "fromAction,hotkey"; empty for a method
  // without parameters. Renaming a parameter in a header therefore needs a change here.
  const char* parameterNames;
};

// What the meta-object of one class must report. An empty method list states that the class adds
// no signal or slot of its own, as for kelQt::BoundSetting.
struct ClassInterface
{
  const QMetaObject* metaObject;
  const char* className;
  // The direct base only; a class put in between changes this name.
  const char* baseName;
  std::vector<Method> methods;
};

const QMetaMethod::MethodType SIGNAL_METHOD = QMetaMethod::Signal;
const QMetaMethod::MethodType SLOT_METHOD = QMetaMethod::Slot;
const QMetaMethod::Access PUBLIC = QMetaMethod::Public;
// moc records private slots too, so updateToolTips_() needs its row like the public ones.
const QMetaMethod::Access PRIVATE = QMetaMethod::Private;

// Qt spells QMap<QString, QVariant> by its name QVariantMap in signatures.
const ClassInterface INTERFACES[] = {
  {&kelQt::BoundSetting::staticMetaObject, "kelQt::BoundSetting", "QObject", {}},
  {&kelQt::BoundBooleanSetting::staticMetaObject, "kelQt::BoundBooleanSetting", "kelQt::BoundSetting",
    {{SIGNAL_METHOD, PUBLIC, "valueChanged(bool)", "v"}, {SLOT_METHOD, PUBLIC, "setValue(bool)", "v"}}},
  {&kelQt::BoundIntegerSetting::staticMetaObject, "kelQt::BoundIntegerSetting", "kelQt::BoundSetting",
    {{SIGNAL_METHOD, PUBLIC, "valueChanged(int)", "v"}, {SLOT_METHOD, PUBLIC, "setValue(int)", "v"}}},
  {&kelQt::BoundDoubleSetting::staticMetaObject, "kelQt::BoundDoubleSetting", "kelQt::BoundSetting",
    {{SIGNAL_METHOD, PUBLIC, "valueChanged(double)", "v"}, {SLOT_METHOD, PUBLIC, "setValue(double)", "v"}}},
  {&kelQt::BoundColorSetting::staticMetaObject, "kelQt::BoundColorSetting", "kelQt::BoundSetting",
    {{SIGNAL_METHOD, PUBLIC, "valueChanged(QColor)", "v"}, {SLOT_METHOD, PUBLIC, "setValue(QColor)", "v"}}},
  {&kelQt::BoundStringSetting::staticMetaObject, "kelQt::BoundStringSetting", "kelQt::BoundSetting",
    {{SIGNAL_METHOD, PUBLIC, "valueChanged(QString)", "v"}, {SLOT_METHOD, PUBLIC, "setValue(QString)", "v"}}},
  {&kelQt::BoundStringListSetting::staticMetaObject, "kelQt::BoundStringListSetting", "kelQt::BoundSetting",
    {{SIGNAL_METHOD, PUBLIC, "valueChanged(QStringList)", "v"}, {SLOT_METHOD, PUBLIC, "setValue(QStringList)", "v"}}},
  {&kelQt::BoundVariantMapSetting::staticMetaObject, "kelQt::BoundVariantMapSetting", "kelQt::BoundSetting",
    {{SIGNAL_METHOD, PUBLIC, "valueChanged(QVariantMap)", "value"},
      {SLOT_METHOD, PUBLIC, "setValue(QVariantMap)", "v"},
      {SLOT_METHOD, PUBLIC, "mergeValues(QVariantMap)", "v"}}},
  {&kelQt::ActionRegistry::staticMetaObject, "kelQt::ActionRegistry", "QObject",
    {{SIGNAL_METHOD, PUBLIC, "actionAdded(kelQt::Action*)", "action"},
      {SIGNAL_METHOD, PUBLIC, "actionRemoved(const kelQt::Action*)", "action"},
      {SIGNAL_METHOD, PUBLIC, "hotKeysChanged(kelQt::Action*)", "action"},
      {SIGNAL_METHOD, PUBLIC, "hotKeyLost(const kelQt::Action*,QKeySequence)", "fromAction,hotkey"}}},
  {&kelQt::ToolTipUpdater::staticMetaObject, "kelQt::ToolTipUpdater", "QObject",
    {{SLOT_METHOD, PUBLIC, "addPending(kelQt::Action*)", "action"},
      {SLOT_METHOD, PUBLIC, "removeAction(const kelQt::Action*)", "action"},
      {SLOT_METHOD, PRIVATE, "updateToolTips_()", ""}}},
};

}

TEST(MetaObjectInterfaceTest, ClassesDeclareExactlyTheirSignalsAndSlotsInOrder)
{
  for (const ClassInterface& expected : INTERFACES)
  {
    const QMetaObject& metaObject = *expected.metaObject;
    // The checks below are the same lines for each row, so a failure has to name the class.
    SCOPED_TRACE(expected.className);
    EXPECT_STREQ(expected.className, metaObject.className());
    // A row needs a class that has a base: superClass() is null for QObject itself.
    EXPECT_STREQ(expected.baseName, metaObject.superClass()->className());
    // The offset counts the inherited entries and the count includes them, so equal numbers mean
    // that the class declares none itself. The next two checks work alike.
    EXPECT_EQ(metaObject.propertyOffset(), metaObject.propertyCount());
    EXPECT_EQ(metaObject.enumeratorOffset(), metaObject.enumeratorCount());
    EXPECT_EQ(metaObject.classInfoOffset(), metaObject.classInfoCount());
    // Stops the test on a mismatch, since the loop below indexes by the table's size. A default
    // argument also counts: moc adds a further entry for the shorter call.
    ASSERT_EQ(static_cast<int>(expected.methods.size()), metaObject.methodCount() - metaObject.methodOffset());
    for (size_t index = 0; index < expected.methods.size(); ++index)
    {
      // Index 0 is the first method after the inherited ones. moc lists signals before slots, each
      // in declaration order, so the rows must keep that order.
      const QMetaMethod method = metaObject.method(metaObject.methodOffset() + static_cast<int>(index));
      const Method& wanted = expected.methods[index];
      EXPECT_EQ(wanted.signature, method.methodSignature().toStdString());
      EXPECT_EQ(wanted.type, method.methodType()) << wanted.signature;
      EXPECT_EQ(wanted.access, method.access()) << wanted.signature;
      EXPECT_EQ(wanted.parameterNames, method.parameterNames().join(',').toStdString()) << wanted.signature;
    }
  }
}

TEST(MetaObjectInterfaceTest, TypedSettingsAnswerToTheirBaseAndDispatchTheirSlotsByName)
{
  // Declared before the settings bound to it, so it is destroyed after them.
  kelQt::SettingsModel model;
  kelQt::BoundIntegerSetting setting(nullptr, model, "Key");
  EXPECT_NE(nullptr, setting.qt_metacast("kelQt::BoundIntegerSetting"));
  EXPECT_NE(nullptr, setting.qt_metacast("kelQt::BoundSetting"));
  // The lookup goes from the class up through its bases, so a sibling's name gives null.
  EXPECT_EQ(nullptr, setting.qt_metacast("kelQt::BoundDoubleSetting"));
  EXPECT_NE(nullptr, qobject_cast<kelQt::BoundSetting*>(&setting));

  int announced = 0;
  // Without a receiver object the lambda runs directly in the emitting thread, so the value is
  // there once the slot call returns.
  QObject::connect(&setting, &kelQt::BoundIntegerSetting::valueChanged, [&announced](int v) { announced = v; });
  // Gives false if no invokable method has this name and argument type; the checks after it would
  // then mean nothing.
  ASSERT_TRUE(QMetaObject::invokeMethod(&setting, "setValue", Q_ARG(int, 12)));
  EXPECT_EQ(QVariant(12), model.value("Key"));
  EXPECT_EQ(12, announced);

  kelQt::BoundVariantMapSetting map(nullptr, model, "Map");
  const QMap<QString, QVariant> entries{{"a", 1}};
  ASSERT_TRUE(QMetaObject::invokeMethod(&map, "mergeValues", Q_ARG(QVariantMap, entries)));
  // Nothing was stored under "Map" before, so the merged result equals the entries alone.
  EXPECT_EQ(QVariant(entries), model.value("Map"));
}
