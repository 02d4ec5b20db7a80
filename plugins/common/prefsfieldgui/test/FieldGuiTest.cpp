// The editor kinds and factories of preference fields: the properties and
// attributes they make, the value conversions of the angle, diameter and
// hexadecimal kinds, and the tag stacks of the preference messages.

#include <limits>
#include <memory>
#include <QStringList>
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include "plugins/common/prefsdictionary/EnumDictionary.h"
#include "plugins/common/prefsfieldgui/FieldGuiFactory.h"
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"
#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"
#include "kelData/kelData.pb.h"

namespace
{

namespace D = Orvane::Dictionary;

const google::protobuf::FieldDescriptor& platformField(const char* name)
{
  return *kelData::PlatformPrefs::descriptor()->FindFieldByName(name);
}

TEST(FieldGuiTest, SpinBoxesSetTheirLimits)
{
  const auto plain = std::make_shared<D::PlainPropertyBrowserMgr>();
  const D::FieldGuiFactorySpinBox spin(plain, -90, 90);
  QtVariantProperty* property = spin.createProperty("Elevation", platformField("rcsElevation"));
  ASSERT_NE(nullptr, property);
  EXPECT_EQ("Elevation", property->propertyName());
  EXPECT_EQ(QVariant::Int, property->valueType());
  EXPECT_EQ(QVariant(-90), property->attributeValue("minimum"));
  EXPECT_EQ(QVariant(90), property->attributeValue("maximum"));
  EXPECT_EQ(plain->propertyManager(), property->propertyManager());

  const double largest = std::numeric_limits<double>::max();
  const D::FieldGuiFactoryDblSpinBox doubleSpin(plain, -largest, largest, 0.1, 3);
  property = doubleSpin.createProperty("Offset", platformField("losAltitudeOffset"));
  ASSERT_NE(nullptr, property);
  EXPECT_EQ(QVariant::Double, property->valueType());
  EXPECT_EQ(QVariant(-largest), property->attributeValue("minimum"));
  EXPECT_EQ(QVariant(largest), property->attributeValue("maximum"));
  EXPECT_EQ(QVariant(0.1), property->attributeValue("singleStep"));
  EXPECT_EQ(QVariant(3), property->attributeValue("decimals"));
}

TEST(FieldGuiTest, EnumerationListsShowLabelsInDeclarationOrder)
{
  const auto plain = std::make_shared<D::PlainPropertyBrowserMgr>();
  const D::FieldGuiFactoryEnum rotation(plain, std::make_shared<D::PlatformIconRotationEnumDictionary>());
  QtVariantProperty* property = rotation.createProperty("Icon Rotation", platformField("rotateIcons"));
  ASSERT_NE(nullptr, property);
  EXPECT_EQ(QtVariantPropertyManager::enumTypeId(), property->propertyType());
  EXPECT_EQ((QStringList{"Billboard Pointing Up", "Billboard With Yaw", "Follow Platform", "Flat Oriented North",
              "Flat With Yaw"}),
    property->attributeValue("enumNames").toStringList());

  // Values without a label show their own name.
  const D::FieldGuiFactoryEnum gates(plain, std::make_shared<D::GateDrawModeEnumDictionary>());
  property = gates.createProperty("Type", *kelData::GatePrefs::descriptor()->FindFieldByName("gateDrawMode"));
  ASSERT_NE(nullptr, property);
  const QStringList names = property->attributeValue("enumNames").toStringList();
  ASSERT_EQ(11, names.size());
  EXPECT_EQ("Guard", names[2]);
  EXPECT_EQ("TARGET", names[3]);
  EXPECT_EQ("Coverage", names[10]);
}

TEST(FieldGuiTest, DefaultPropertiesFollowTheFieldsType)
{
  const D::FieldGuiFactoryDefault plain(std::make_shared<D::PlainPropertyBrowserMgr>());
  const struct
  {
    const char* name;
    int type;
  } table[] = {{"brightness", QVariant::Int}, {"polygonStipple", QVariant::UInt}, {"scale", QVariant::Double},
    {"lighted", QVariant::Bool}, {"icon", QVariant::String}, {"gogFile", QVariant::String},
    {"drawMode", QtVariantPropertyManager::enumTypeId()}};
  for (const auto& row : table)
  {
    QtVariantProperty* property = plain.createProperty(row.name, platformField(row.name));
    ASSERT_NE(nullptr, property) << row.name;
    EXPECT_EQ(row.type, property->propertyType()) << row.name;
  }
  QtVariantProperty* mode = plain.createProperty("drawMode", platformField("drawMode"));
  EXPECT_EQ((QStringList{"SOLID", "WIREFRAME", "POINTS"}), mode->attributeValue("enumNames").toStringList());

  const D::FieldGuiFactoryBool checkBox(std::make_shared<D::PlainPropertyBrowserMgr>());
  EXPECT_EQ(QVariant::Bool, checkBox.createProperty("Lighting", platformField("lighted"))->valueType());
  const D::FieldGuiFactoryColor color(std::make_shared<D::PlainPropertyBrowserMgr>());
  EXPECT_EQ(QVariant::UInt, color.createProperty("Color", platformField("rcsColor"))->valueType());
  const D::FieldGuiFactoryString text(std::make_shared<D::PlainPropertyBrowserMgr>());
  EXPECT_EQ(QVariant::String, text.createProperty("Icon", platformField("icon"))->valueType());
}

TEST(FieldGuiTest, AnglesShowInDegreesWithinTheirRange)
{
  const double radiansPerDegree = 0.017453292519943295;
  const struct
  {
    double minimum;
    double maximum;
    bool keepMaximum;
    double degrees;
    double shown;
  } table[] = {{0, 360, true, 360, 360}, {0, 360, false, 360, 0}, {0, 360, false, 370, 10},
    {0, 360, false, -10, 350}, {0, 360, true, 720, 0}, {-180, 180, true, 180, 180}, {-180, 180, true, 190, -170},
    {-90, 90, true, -90, -90}, {-90, 90, true, 100, -80}, {0.01, 180, true, 180, 180}, {-360, 360, true, -360, -360},
    {0, 180, true, 45, 45}};
  for (const auto& row : table)
  {
    const D::RadiansPropertyBrowserMgr angle(row.minimum, row.maximum, row.keepMaximum);
    const double shown = angle.toEditorValue(QVariant(row.degrees * radiansPerDegree)).toDouble();
    EXPECT_NEAR(row.shown, shown, 1e-9) << row.minimum << ".." << row.maximum << " " << row.degrees;
  }
  const D::RadiansPropertyBrowserMgr angle(0, 360, true);
  EXPECT_EQ(90 * radiansPerDegree, angle.fromEditorValue(QVariant(90.0)).toDouble());
  EXPECT_EQ(57.29577951308232, angle.toEditorValue(QVariant(1.0)).toDouble());
}

TEST(FieldGuiTest, DiametersShowAsClampedRadii)
{
  const D::DiameterPropertyBrowserMgr diameter(1, 1000000);
  EXPECT_EQ(QVariant(10.0), diameter.toEditorValue(QVariant(20.0)));
  EXPECT_EQ(QVariant(1.0), diameter.toEditorValue(QVariant(0.5)));
  EXPECT_EQ(QVariant(1000000.0), diameter.toEditorValue(QVariant(5e6)));
  EXPECT_EQ(QVariant(30.0), diameter.fromEditorValue(QVariant(15.0)));
}

TEST(FieldGuiTest, HexValuesShowWithTheirPrefixAndDigits)
{
  const D::HexPropertyBrowserMgr hex(0, 65535, 4);
  EXPECT_EQ(QVariant(QString("0x0f0f")), hex.toEditorValue(QVariant(3855u)));
  EXPECT_EQ(QVariant(QString("0x0000")), hex.toEditorValue(QVariant(0)));
  EXPECT_EQ(QVariant(3855), hex.fromEditorValue(QVariant(QString("0x0f0f"))));
  EXPECT_EQ(QVariant(255), hex.fromEditorValue(QVariant(QString("FF"))));
  EXPECT_EQ(QVariant(65535), hex.fromEditorValue(QVariant(QString("0x12345"))));
  EXPECT_EQ(QVariant(0), hex.fromEditorValue(QVariant(QString("-5"))));
  EXPECT_EQ(QVariant(0), hex.fromEditorValue(QVariant(QString("zz"))));
}

TEST(FieldGuiTest, KindsKeepTheirArgumentsAndMakeTheirEditorsOnce)
{
  D::FilePropertyBrowserMgr file("Load RCS File", "Private/LastRcsFile", "$(ORVANE_DIR)/demos",
    kelQt::FileSelectorWidget::RCS_CONFIG_FILE_PATTERNS);
  EXPECT_EQ("Load RCS File", file.title());
  EXPECT_EQ("Private/LastRcsFile", file.settingsKey());
  EXPECT_EQ("$(ORVANE_DIR)/demos", file.defaultDirectory());
  EXPECT_EQ(kelQt::FileSelectorWidget::RCS_CONFIG_FILE_PATTERNS, file.filterOption());
  QtAbstractEditorFactoryBase* factory = file.editorFactory();
  EXPECT_NE(nullptr, dynamic_cast<UTILS::FileSelectorFactory*>(factory));
  EXPECT_EQ(factory, file.editorFactory());
  EXPECT_EQ(file.propertyManager(), file.propertyManager());

  D::PropertyBrowserMgrT<D::EmptyValueFactory, D::EmptyPropertyManager> empty;
  QtVariantProperty* clear = empty.propertyManager()->addProperty(QVariant::String, "Remove All GOGs");
  ASSERT_NE(nullptr, clear);
  EXPECT_EQ("Click to Clear", clear->valueText());
}

TEST(FieldGuiTest, StackMapsGiveTheTagStacksOfEachTypesPreferences)
{
  const auto common = D::FieldGuiUtils::getStackMap(kelData::ALL);
  EXPECT_EQ((std::deque<int>{6, 1}), common.at("labelPrefs.draw"));
  EXPECT_EQ((std::deque<int>{6, 14, 8}), common.at("labelPrefs.hoverDisplayFields.speed"));
  EXPECT_EQ((std::deque<int>{13, 14, 1}), common.at("localGrid.gridPositionOffset.x"));
  const auto platform = D::FieldGuiUtils::getStackMap(kelData::PLATFORM);
  EXPECT_EQ((std::deque<int>{14}), platform.at("gogFile"));
  EXPECT_EQ((std::deque<int>{70, 12, 9}), platform.at("trackPrefs.timeTicks.labelTimeFormat"));
  EXPECT_EQ((std::deque<int>{1, 6, 1}), platform.at("commonPrefs.labelPrefs.draw"));
  EXPECT_EQ((std::deque<int>{22, 3}), D::FieldGuiUtils::getStackMap(kelData::BEAM).at("antennaPattern.fileName"));
  EXPECT_EQ(0u, D::FieldGuiUtils::getStackMap(kelData::GATE).count("shaded"));
  EXPECT_EQ(1u, D::FieldGuiUtils::getStackMap(kelData::LOB_GROUP).count("lobwidth"));
  EXPECT_TRUE(D::FieldGuiUtils::getStackMap(kelData::NONE).empty());
}

TEST(FieldGuiTest, StackMapsAreBuiltOnceAndKeepTheFirstStackOfAPath)
{
  D::FieldGuiUtils::buildAllPrefs();
  const auto before = D::FieldGuiUtils::getStackMap(kelData::PLATFORM);
  D::FieldGuiUtils::buildAllPrefs();
  EXPECT_EQ(before, D::FieldGuiUtils::getStackMap(kelData::PLATFORM));
  // A field below a repeated message field enters no map; a repeated text field does.
  EXPECT_EQ(1u, before.count("gogFile"));

  D::GuiAdapterBuilder builder;
  const google::protobuf::FieldDescriptor& field = *kelData::PlatformPrefs::descriptor()->FindFieldByName("gogFile");
  builder.visit({14}, "gogFile", field);
  builder.visit({99}, "gogFile", field);
  EXPECT_EQ((std::deque<int>{14}), builder.getStackMap().at("gogFile"));
}

}
