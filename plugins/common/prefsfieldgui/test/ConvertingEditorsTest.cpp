// The editor kinds that show a stored value otherwise than it is stored, in a
// real property tree: angles stored in radians and shown in degrees, integers
// in hexadecimal, sizes stored as a diameter and shown as a radius. The tree's
// cells show the converted text; the editors show the converted value and store
// their edits converted back; values set while an editor is open are shown in
// it without being written back.

#include <cmath>
#include <memory>
#include <QDoubleSpinBox>
#include <QPair>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "kelData/kelData.pb.h"
#include "plugins/common/prefsdictionary/FieldAdapter.h"
#include "plugins/common/prefsdictionary/VariableToString.h"
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/FieldGuiFactory.h"
#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"
#include "plugins/common/prefsfieldgui/test/RecordingListener.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/KvsTreePropertyBrowser.h"

namespace
{

namespace D = Orvane::Dictionary;
using fieldGuiTest::RecordingListener;

// Stored angles are compared exactly below, so the expected values have to use the very factor the
// editor multiplies by; one that differs in its last digit could fail them.
constexpr double DEGREES_TO_RADIANS = kelCore::DEG2RAD;
// Computed instead of taken from the code under test; it is const because std::acos is not a
// constant expression in standard C++ of every version.
const double PI = std::acos(-1.0);

/// A shown preference tree; each field gets its property from the kind given, under the group "Group".
class ConvertingEditorsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The group manager has to exist before any property is added, since each one is placed under
    // a group of the tree.
    D::FieldGroupManager::create();
    browser = std::make_unique<UTILS::KvsTreePropertyBrowser>();
    browser->resize(400, 300);
    browser->show();
  }

  void TearDown() override
  {
    // The tree goes first, while the group manager is still there to drop the tree's groups.
    browser.reset();
    D::FieldGroupManager::destroy();
  }

  /// The property of the field of the message in the tree (or another browser), edited by the kind.
  QtVariantProperty* add(const std::shared_ptr<D::PropertyBrowserMgr>& kind,
    const google::protobuf::Descriptor& message, const char* name, QtAbstractPropertyBrowser* in = nullptr)
  {
    // The field's own name is also its label, so it becomes the property name that cellText
    // searches for.
    const D::FieldAdapter field(name, name, std::string(), std::string(), nullptr,
      D::FieldDictionary::ProtobufToString(std::make_shared<D::SimpleVariableToString>()), nullptr,
      kelData::PLATFORM, D::FieldDictionary::SET_VALUE, false);
    // The factory is a temporary; the kind stays alive through the caller's shared pointer. The
    // name must be a field of the message, because FindFieldByName returns null for an unknown one
    // and the result is dereferenced here.
    return D::FieldGuiFactoryDefault(kind).createGuiAdapter(field, in ? in : browser.get(),
      *message.FindFieldByName(name), &listener, "Group");
  }

  /// The text of the property's value cell in the tree.
  QString cellText(const QtProperty* property) const
  {
    // Walks all rows, groups included, and takes the first whose name matches. Two properties of
    // one name in the tree would therefore make the later one unreachable.
    for (QTreeWidgetItemIterator it(browser->findChild<QTreeWidget*>("Tree")); *it; ++it)
    {
      if ((*it)->text(0) == property->propertyName())
        return (*it)->text(1);
    }
    // Differs from any expected text, so a missing row is not mistaken for an empty cell.
    return "no row";
  }

  /// The editor the tree opens on the property.
  template <class Editor>
  Editor* open(QtProperty* property)
  {
    // The editor is then looked up by its type among all descendants of the tree widget, so an
    // editor of the same type left from an earlier call could be returned instead of the new one.
    browser->editItem(browser->items(property).value(0));
    return browser->findChild<QTreeWidget*>("Tree")->findChild<Editor*>();
  }

  std::unique_ptr<UTILS::KvsTreePropertyBrowser> browser;
  // Declared after the browser and so destroyed before it, but TearDown has already deleted the
  // browser by then, so no property reports to a dead listener.
  RecordingListener listener;
};

TEST_F(ConvertingEditorsTest, AnglesReadInDegreesWrappedIntoTheirRange)
{
  // Wrapping adds or subtracts whole widths of the range. 100 degrees in -90..90 gives 100 - 180 =
  // -80; 0 in 0.01..180 lies below the minimum and gives 0 + 179.99 = 179.99. The kept maximum
  // covers only values at the maximum itself: 360 stays 360, but 720 becomes 0. The text has six
  // significant digits, hence 57.2958 for one radian.
  const struct
  {
    double minimum;
    double maximum;
    bool keepMaximum;
    double radians;
    const char* text;
  } table[] = {{0, 360, true, 2 * PI, "360 deg"}, {0, 360, false, 2 * PI, "0 deg"},
    {0, 360, true, -PI / 2, "270 deg"}, {0, 360, false, -PI / 2, "270 deg"}, {-180, 180, true, PI, "180 deg"},
    {-180, 180, true, -PI, "-180 deg"}, {0, 360, false, 370 * DEGREES_TO_RADIANS, "10 deg"},
    {0, 360, true, 720 * DEGREES_TO_RADIANS, "0 deg"}, {-90, 90, true, 100 * DEGREES_TO_RADIANS, "-80 deg"},
    {0, 360, false, -2 * PI, "0 deg"}, {0, 360, false, 1.0, "57.2958 deg"}, {0.01, 180, true, 0, "179.99 deg"}};
  for (const auto& row : table)
  {
    // The range is fixed when a kind is made, so each row needs its own.
    const auto kind = std::make_shared<D::RadiansPropertyBrowserMgr>(row.minimum, row.maximum, row.keepMaximum);
    QtVariantProperty* angle = add(kind, *kelData::BeamPrefs::descriptor(), "azimuthOffset");
    ASSERT_NE(nullptr, angle);
    angle->setValue(row.radians);
    EXPECT_EQ(row.text, cellText(angle)) << row.minimum << ".." << row.maximum << " " << row.radians;
    // An exact comparison: wrapping is done for the text alone, so -PI / 2 stays negative in the
    // property while its cell reads 270.
    EXPECT_EQ(row.radians, angle->value().toDouble()) << "the property holds the stored radians";
    // Each row adds a property of the same name, and cellText would keep finding the first one if
    // it were left in the tree.
    delete angle;
  }
}

TEST_F(ConvertingEditorsTest, AngleEditorsShowDegreesAndStoreTheTypedDegreesInRadiansUnwrapped)
{
  const auto kind = std::make_shared<D::RadiansPropertyBrowserMgr>(0, 360, false);
  QtVariantProperty* angle = add(kind, *kelData::BeamPrefs::descriptor(), "azimuthOffset");
  ASSERT_NE(nullptr, angle);
  // Stored as -90 degrees, which the range 0..360 shows as 270.
  angle->setValue(-PI / 2);
  // Setting the value was itself reported; the list is emptied so that only a change caused by
  // opening the editor could appear in it.
  listener.changes.clear();
  auto* spin = open<QDoubleSpinBox>(angle);
  ASSERT_NE(nullptr, spin);
  EXPECT_DOUBLE_EQ(270, spin->value());
  EXPECT_EQ(0, spin->minimum());
  EXPECT_EQ(360, spin->maximum());
  EXPECT_EQ(" deg", spin->suffix());
  EXPECT_EQ(3, spin->decimals());
  // Without keyboard tracking the spin box does not emit a value for every key typed, only once
  // the entry is finished, so half-typed numbers are not stored.
  EXPECT_FALSE(spin->keyboardTracking());
  EXPECT_EQ(Qt::AlignLeft, spin->alignment()) << "the tree aligns its spin boxes left";
  EXPECT_TRUE(listener.changes.isEmpty()) << "opening the editor changes nothing";

  // The spin box's own limits bound a typed value; the maximum is stored as it is, not wrapped
  // (the editor then shows it wrapped, as 0).
  for (const double typed : {45.5, 360.0, 10.0, 400.0})
  {
    // Setting the spin box's value emits the same signal as finishing a typed entry. The box
    // clamps first, so 400 arrives as 360.
    spin->setValue(typed);
    const double expected = std::fmin(typed, 360.0) * DEGREES_TO_RADIANS;
    // The list is not emptied between rounds, so the last entry proves something only because
    // neighbouring values differ: 45.5, 360, 10, then 360 again for the typed 400.
    ASSERT_FALSE(listener.changes.isEmpty()) << typed;
    EXPECT_EQ(angle, listener.changes.last().first);
    EXPECT_EQ(expected, listener.changes.last().second.toDouble()) << typed;
    EXPECT_EQ(expected, angle->value().toDouble()) << typed;
  }
  EXPECT_EQ("0 deg", cellText(angle)) << "360 stored, shown wrapped";

  // A value set while the editor is open is shown in it, wrapped and rounded, and kept as set.
  listener.changes.clear();
  // One full turn below 7.123456789 degrees: wrapping brings it back into 0..360, and the box's
  // three decimals cut it to 7.123.
  const double stored = 7.123456789 * DEGREES_TO_RADIANS - 2 * PI;
  angle->setValue(stored);
  EXPECT_DOUBLE_EQ(7.123, spin->value());
  // Were the rounded 7.123 reported back as an edit, the property would now hold it in place of
  // the finer value and lose its full turn.
  EXPECT_EQ(stored, angle->value().toDouble());
  // The single entry is the report of setValue itself.
  EXPECT_EQ(1, listener.changes.size());
}

TEST_F(ConvertingEditorsTest, HexadecimalValuesReadZeroFilledAndEditWithoutPadding)
{
  // Limits 0 to 65535 for the editor, and four digits for the cell's padding.
  const auto kind = std::make_shared<D::HexPropertyBrowserMgr>(0, 65535, 4);
  QtVariantProperty* stipple = add(kind, *kelData::BeamPrefs::descriptor(), "pulseStipple");
  ASSERT_NE(nullptr, stipple);
  const struct
  {
    unsigned int value;
    const char* cell;
    const char* editor;
  } table[] = {{0, "0x0000", "0x0"}, {65535, "0xffff", "0xffff"}, {255, "0x00ff", "0xff"}, {0x0f0f, "0x0f0f", "0xf0f"}};
  for (const auto& row : table)
  {
    // Only the cell pads: 255 reads 0x00ff there but 0xff in the spin box, and 0x0f0f loses its
    // leading zero in the box.
    stipple->setValue(row.value);
    EXPECT_EQ(row.cell, cellText(stipple)) << row.value;
    auto* spin = open<QSpinBox>(stipple);
    ASSERT_NE(nullptr, spin);
    EXPECT_EQ(row.editor, spin->text()) << row.value;
    EXPECT_EQ(16, spin->displayIntegerBase());
    EXPECT_EQ(0, spin->minimum());
    EXPECT_EQ(65535, spin->maximum());
    EXPECT_FALSE(spin->keyboardTracking());
    // Otherwise the next open could find this spin box, still among the tree's children, instead
    // of the new one.
    delete spin;
  }

  // Opened anew on the last row's value, 0x0f0f, so the edit to 0xabc below is a real change.
  auto* spin = open<QSpinBox>(stipple);
  ASSERT_NE(nullptr, spin);
  listener.changes.clear();
  spin->setValue(0xabc);
  ASSERT_EQ(1, listener.changes.size());
  // The spin box works with signed integers, yet the listener must get a value that reads as the
  // same unsigned number.
  EXPECT_EQ(0xabcu, listener.changes[0].second.toUInt());
  EXPECT_EQ("0x0abc", cellText(stipple));
  // The box clamps 70000 to 65535 before it emits, so the property never sees the larger number.
  spin->setValue(70000);
  EXPECT_EQ(65535u, stipple->value().toUInt()) << "the editor's limits bound the value";
}

TEST_F(ConvertingEditorsTest, DiametersReadAndEditAsClampedRadiiAndStoreTwiceTheRadius)
{
  // The limits apply to the radius, not to the stored diameter.
  const auto kind = std::make_shared<D::DiameterPropertyBrowserMgr>(1, 1000000);
  QtVariantProperty* size = add(kind, *kelData::LocalGridPrefs::descriptor(), "size");
  ASSERT_NE(nullptr, size);
  const struct
  {
    double diameter;
    const char* cell;
    double radius;
  } table[] = {{0, "1", 1}, {10, "5", 5}, {2.5, "1.25", 1.25}, {2000000, "1e+06", 1000000}, {5e6, "1e+06", 1000000}};
  // The diameter is halved, then clamped: 0 gives radius 0, raised to 1; 2000000 gives exactly the
  // upper limit; 5e6 gives 2500000, lowered to 1000000. Six significant digits turn that limit
  // into 1e+06 in the cell.
  for (const auto& row : table)
  {
    size->setValue(row.diameter);
    EXPECT_EQ(row.cell, cellText(size)) << row.diameter;
    auto* spin = open<QDoubleSpinBox>(size);
    ASSERT_NE(nullptr, spin);
    EXPECT_EQ(row.radius, spin->value()) << row.diameter;
    // An editor that wrote back its clamped radius would turn the stored 0 into 2 and 5e6 into
    // 2000000 merely by being opened.
    EXPECT_EQ(row.diameter, size->value().toDouble()) << "opening keeps the stored diameter";
    delete spin;
  }

  auto* spin = open<QDoubleSpinBox>(size);
  ASSERT_NE(nullptr, spin);
  EXPECT_EQ(1, spin->minimum());
  EXPECT_EQ(1000000, spin->maximum());
  EXPECT_EQ(2, spin->decimals());
  EXPECT_EQ("", spin->suffix());
  EXPECT_EQ(Qt::AlignLeft, spin->alignment());
  listener.changes.clear();
  // Stored as 2 * 7.25 = 14.5; both numbers are exact in binary, so they can be compared without a
  // tolerance.
  spin->setValue(7.25);
  ASSERT_EQ(1, listener.changes.size());
  EXPECT_EQ(14.5, listener.changes[0].second.toDouble());
  EXPECT_EQ("7.25", cellText(size));
  size->setValue(30.0);
  EXPECT_EQ(15, spin->value());
  // One entry is the edit to 7.25, the other the report of setValue(30.0).
  EXPECT_EQ(2, listener.changes.size()) << "the editor does not write back what it was shown";
}

TEST_F(ConvertingEditorsTest, EachBrowserGetsItsOwnConvertingManagerAndFactory)
{
  // A single kind serves both trees, so any difference between their managers comes from the
  // browser asked for.
  const auto kind = std::make_shared<D::RadiansPropertyBrowserMgr>(-180, 180, true);
  ASSERT_NE(nullptr, add(kind, *kelData::BeamPrefs::descriptor(), "azimuthOffset"));
  UTILS::KvsTreePropertyBrowser other;
  QtVariantProperty* elsewhere = add(kind, *kelData::BeamPrefs::descriptor(), "azimuthOffset", &other);
  ASSERT_NE(nullptr, elsewhere);
  EXPECT_NE(nullptr, dynamic_cast<D::RadiansToDegreesFactory*>(kind->editorFactory(browser.get())));
  EXPECT_NE(kind->editorFactory(browser.get()), kind->editorFactory(&other));
  EXPECT_NE(kind->propertyManager(browser.get()), kind->propertyManager(&other));
  // Read from the property directly, since cellText looks only in the fixture's tree.
  elsewhere->setValue(PI);
  EXPECT_EQ("180 deg", elsewhere->valueText());
}

}
