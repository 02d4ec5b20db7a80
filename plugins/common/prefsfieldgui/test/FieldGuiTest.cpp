// The editor kinds and factories of preference fields: the properties and
// attributes they make, one manager and editor factory per browser reporting
// to the browser's first listener and gone with the browser, and the tag
// stacks of the preference messages.

#include <limits>
#include <memory>
#include <QLineEdit>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include "plugins/common/prefsdictionary/EnumDictionary.h"
#include "plugins/common/prefsdictionary/FieldAdapter.h"
#include "plugins/common/prefsdictionary/VariableToString.h"
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/FieldGuiFactory.h"
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"
#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"
#include "plugins/common/prefsfieldgui/test/RecordingListener.h"
#include "kelData/kelData.pb.h"
#include "qtpropertybrowser/QtTreePropertyBrowser.h"
#include "testing/QtTestApplication.h"

namespace
{

namespace D = Orvane::Dictionary;
using fieldGuiTest::RecordingListener;

// The name must be a field of PlatformPrefs: FindFieldByName returns null for any other, and the
// result is dereferenced unchecked. The reference stays valid for the whole run, as the
// descriptors of generated messages are never freed during it.
const google::protobuf::FieldDescriptor& platformField(const char* name)
{
  return *kelData::PlatformPrefs::descriptor()->FindFieldByName(name);
}

/// A dictionary field of a label and a tool tip.
D::FieldAdapter dictionaryField(const std::string& label, const std::string& tooltip = std::string())
{
  // The label is passed for the first two arguments alike, and the created property takes it as
  // its name.
  return D::FieldAdapter(label, label, tooltip, std::string(), nullptr,
    D::FieldDictionary::ProtobufToString(std::make_shared<D::SimpleVariableToString>()), nullptr, kelData::PLATFORM,
    D::FieldDictionary::SET_VALUE, false);
}

/// The field group manager, two trees and their listeners.
class FieldGuiTest : public ::testing::Test
{
protected:
  void SetUp() override { D::FieldGroupManager::create(); }
  void TearDown() override
  {
    // Both trees go while the group manager still exists, so their groups can be dropped through
    // it. The listeners are members and outlive the trees.
    first.reset();
    second.reset();
    D::FieldGroupManager::destroy();
  }

  /// A property of the factory in the first tree, under the group "Group".
  QtVariantProperty* create(const D::FieldGuiFactory& factory, const char* name)
  {
    // The name serves as both the label and the field looked up, so only fields of the platform
    // preferences can be made this way; other messages need createGuiAdapter called directly.
    return factory.createGuiAdapter(dictionaryField(name), first.get(), platformField(name), &listener, "Group");
  }

  std::unique_ptr<QtTreePropertyBrowser> first = std::make_unique<QtTreePropertyBrowser>();
  std::unique_ptr<QtTreePropertyBrowser> second = std::make_unique<QtTreePropertyBrowser>();
  RecordingListener listener;
  RecordingListener otherListener;
};

TEST_F(FieldGuiTest, SpinBoxesSetTheirLimits)
{
  // Both factories below share this kind, and with it one manager for the first tree.
  const auto plain = std::make_shared<D::PlainPropertyBrowserMgr>();
  const D::FieldGuiFactorySpinBox spin(plain, -90, 90);
  QtVariantProperty* property = create(spin, "rcsElevation");
  ASSERT_NE(nullptr, property);
  EXPECT_EQ("rcsElevation", property->propertyName());
  EXPECT_EQ(QVariant::Int, property->valueType());
  // The factory hands its limits to the property as attributes, which the manager keeps for each
  // property, so two properties of one manager can have different limits.
  EXPECT_EQ(QVariant(-90), property->attributeValue("minimum"));
  EXPECT_EQ(QVariant(90), property->attributeValue("maximum"));
  EXPECT_EQ(plain->propertyManager(first.get()), property->propertyManager());

  // The lower limit is the negated maximum because numeric_limits<double>::min() is the smallest
  // positive normal number, not the most negative one.
  const double largest = std::numeric_limits<double>::max();
  const D::FieldGuiFactoryDblSpinBox doubleSpin(plain, -largest, largest, 0.1, 3);
  property = create(doubleSpin, "losAltitudeOffset");
  ASSERT_NE(nullptr, property);
  EXPECT_EQ(QVariant::Double, property->valueType());
  EXPECT_EQ(QVariant(-largest), property->attributeValue("minimum"));
  EXPECT_EQ(QVariant(largest), property->attributeValue("maximum"));
  EXPECT_EQ(QVariant(0.1), property->attributeValue("singleStep"));
  EXPECT_EQ(QVariant(3), property->attributeValue("decimals"));
}

TEST_F(FieldGuiTest, EnumerationListsShowLabelsInDeclarationOrder)
{
  const auto plain = std::make_shared<D::PlainPropertyBrowserMgr>();
  const D::FieldGuiFactoryEnum rotation(plain, std::make_shared<D::PlatformIconRotationEnumDictionary>());
  QtVariantProperty* property = create(rotation, "rotateIcons");
  ASSERT_NE(nullptr, property);
  // An enumeration has a property type of its own, while its value is an integer index into the
  // names; valueType would not tell it from a plain integer.
  EXPECT_EQ(QtVariantPropertyManager::enumTypeId(), property->propertyType());
  EXPECT_EQ((QStringList{"Billboard Pointing Up", "Billboard With Yaw", "Follow Platform", "Flat Oriented North",
              "Flat With Yaw"}),
    property->attributeValue("enumNames").toStringList());

  // Values without a label show their own name.
  const D::FieldGuiFactoryEnum gates(plain, std::make_shared<D::GateDrawModeEnumDictionary>());
  // This field belongs to GatePrefs, so the fixture's create cannot look it up.
  property = gates.createGuiAdapter(dictionaryField("Type"), first.get(),
    *kelData::GatePrefs::descriptor()->FindFieldByName("gateDrawMode"), &listener, "Group");
  ASSERT_NE(nullptr, property);
  const QStringList names = property->attributeValue("enumNames").toStringList();
  // Asserted rather than expected, since the indexing below needs all 11 names to be present.
  ASSERT_EQ(11, names.size());
  EXPECT_EQ("Guard", names[2]);
  // This value has no label in the dictionary, so its declared name appears between the labelled
  // ones and keeps its position.
  EXPECT_EQ("TARGET", names[3]);
  EXPECT_EQ("Coverage", names[10]);

  // Without a dictionary there is nothing to list.
  EXPECT_EQ(nullptr, create(D::FieldGuiFactoryEnum(plain, nullptr), "rotateIcons"));
}

TEST_F(FieldGuiTest, DefaultPropertiesFollowTheFieldsType)
{
  // This factory gets no type or attributes of its own: the property's type comes from the field's
  // descriptor.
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
    QtVariantProperty* property = create(plain, row.name);
    ASSERT_NE(nullptr, property) << row.name;
    // The property type is compared because the value type of drawMode would be the same Int as
    // that of brightness.
    EXPECT_EQ(row.type, property->propertyType()) << row.name;
  }
  // Another property for a field that already has one in this tree: each call makes a new one.
  // Without a dictionary the list falls back to the declared value names.
  QtVariantProperty* mode = create(plain, "drawMode");
  EXPECT_EQ((QStringList{"SOLID", "WIREFRAME", "POINTS"}), mode->attributeValue("enumNames").toStringList());

  // A 64-bit integer is edited as text; a message field has no property and no group.
  const google::protobuf::FieldDescriptor& target = *kelData::BeamPrefs::descriptor()->FindFieldByName("targetId");
  // Guards the premise: if the field were no longer a 64-bit integer, the text type expected below
  // would prove nothing about such integers.
  ASSERT_EQ(google::protobuf::FieldDescriptor::CPPTYPE_UINT64, target.cpp_type());
  QtVariantProperty* id = plain.createGuiAdapter(dictionaryField("Target"), first.get(), target, &listener, "Group");
  ASSERT_NE(nullptr, id);
  EXPECT_EQ(QVariant::String, id->propertyType());
  // Made in the second tree, where no property has been added yet, so that anything found there
  // would come from this call.
  EXPECT_EQ(nullptr, plain.createGuiAdapter(dictionaryField("Common"), second.get(), platformField("commonPrefs"),
                       &listener, "Group"));
  // Asking for the group makes it if it is absent, so the evidence is its empty list of children;
  // value(0) of an empty list is null.
  EXPECT_EQ(nullptr, D::FieldGroupManager::instance()->groupProperty(second.get(), "Group")->subProperties().value(0));

  // These factories are given the plain kind on purpose: the property type follows from the
  // factory and the field, not from the special editors the kind could bring.
  const D::FieldGuiFactoryBool checkBox(std::make_shared<D::PlainPropertyBrowserMgr>());
  EXPECT_EQ(QVariant::Bool, create(checkBox, "lighted")->valueType());
  const D::FieldGuiFactoryColor color(std::make_shared<D::PlainPropertyBrowserMgr>());
  EXPECT_EQ(QVariant::UInt, create(color, "rcsColor")->valueType());
  const D::FieldGuiFactoryString text(std::make_shared<D::PlainPropertyBrowserMgr>());
  EXPECT_EQ(QVariant::String, create(text, "icon")->valueType());
}

TEST_F(FieldGuiTest, AnUnsignedValueAboveTheSignedRangeIsEditedAsItsTextAndKept)
{
  const auto plain = std::make_shared<D::PlainPropertyBrowserMgr>();
  QtVariantProperty* stipple = create(D::FieldGuiFactoryDefault(plain), "polygonStipple");
  ASSERT_NE(nullptr, stipple);
  // Above 2147483647, the largest signed 32-bit integer, so a spin box working with int could not
  // hold it.
  stipple->setValue(4000000000u);
  EXPECT_EQ(QVariant(4000000000u), stipple->value());
  // Owns the editor created below and deletes it at the end of the test, before the tree and its
  // factory go.
  QWidget parent;
  // The factory is asked directly, so no tree has to be shown. The cast gives null if the editor
  // is some other widget, such as a spin box.
  auto* line = qobject_cast<QLineEdit*>(plain->editorFactory(first.get())->createEditor(stipple, &parent));
  ASSERT_NE(nullptr, line);
  // The signal textEdited is emitted by hand below because QLineEdit sends it only for edits by
  // the user, not for setText.
  EXPECT_EQ("4000000000", line->text());
  // A text that is no unsigned number leaves the value as it was.
  emit line->textEdited("-1");
  EXPECT_EQ(QVariant(4000000000u), stipple->value());
  // The largest unsigned 32-bit number, 2^32 - 1, is still accepted.
  emit line->textEdited("4294967295");
  EXPECT_EQ(QVariant(4294967295u), stipple->value());
  emit line->textEdited("4294967296");
  // The text was one above that limit; it must be refused as a whole, not wrapped around to 0.
  EXPECT_EQ(QVariant(4294967295u), stipple->value());
}

TEST_F(FieldGuiTest, PropertiesTakeTheFieldsTooltipAndGoUnderTheirGroup)
{
  const D::FieldGuiFactoryString text(std::make_shared<D::PlainPropertyBrowserMgr>());
  QtVariantProperty* icon =
    text.createGuiAdapter(dictionaryField("Icon", "The model drawn"), first.get(), platformField("icon"), &listener,
      "Model\\Icon");
  ASSERT_NE(nullptr, icon);
  EXPECT_EQ("The model drawn", icon->toolTip());
  EXPECT_EQ("The model drawn", icon->whatsThis());
  // The same path finds the group the factory made, so its children show where the property went.
  QtProperty* group = D::FieldGroupManager::instance()->groupProperty(first.get(), "Model\\Icon");
  EXPECT_EQ((QList<QtProperty*>{icon}), group->subProperties());
  // Only the last part of the path names the group; Model is its parent.
  EXPECT_EQ("Icon", group->propertyName());
}

TEST_F(FieldGuiTest, EachBrowserGetsOnePairReportingToItsFirstListener)
{
  const auto plain = std::make_shared<D::PlainPropertyBrowserMgr>();
  const D::FieldGuiFactoryDefault factory(plain);
  // The first request for this tree makes its manager and editor factory and ties them to this
  // listener.
  QtVariantProperty* brightness = create(factory, "brightness");
  // A later request for the same browser names another listener, which hears nothing.
  QtVariantProperty* scale = factory.createGuiAdapter(dictionaryField("scale"), first.get(), platformField("scale"),
    &otherListener, "Group");
  QtVariantProperty* elsewhere = factory.createGuiAdapter(dictionaryField("scale"), second.get(),
    platformField("scale"), &otherListener, "Group");
  // The pointers are dereferenced from here on, so a null one has to end the test.
  ASSERT_TRUE(brightness && scale && elsewhere);
  EXPECT_EQ(brightness->propertyManager(), scale->propertyManager());
  EXPECT_NE(brightness->propertyManager(), elsewhere->propertyManager());
  EXPECT_EQ(plain->propertyManager(second.get()), elsewhere->propertyManager());
  EXPECT_NE(plain->editorFactory(first.get()), plain->editorFactory(second.get()));

  // The property was requested with the other listener, but the report goes out through the tree's
  // shared manager and so reaches the first one.
  scale->setValue(2.5);
  elsewhere->setValue(4.0);
  // The list was never emptied, so the count also shows that making the properties reported no
  // change.
  ASSERT_EQ(1, listener.changes.size());
  EXPECT_EQ(scale, listener.changes[0].first);
  EXPECT_EQ(QVariant(2.5), listener.changes[0].second);
  // Holds the change in the second tree alone; nothing from the first tree arrived here.
  ASSERT_EQ(1, otherListener.changes.size());
  EXPECT_EQ(elsewhere, otherListener.changes[0].first);
}

TEST_F(FieldGuiTest, ADestroyedBrowsersPairAndGroupsGo)
{
  const auto plain = std::make_shared<D::PlainPropertyBrowserMgr>();
  // A second kind with different classes, so that two independent pairs hang on one browser when
  // it is destroyed.
  const auto checkBoxes = std::make_shared<D::PropertyBrowserMgrT<D::CheckBoxFactory, D::BoolPropertyManager>>();
  const D::FieldGuiFactoryDefault factory(plain);
  const D::FieldGuiFactoryBool checkBox(checkBoxes);
  QtVariantProperty* brightness = create(factory, "brightness");
  ASSERT_NE(nullptr, create(checkBox, "lighted"));
  // A QPointer turns null when its object is deleted, so the deletion can be checked without
  // touching freed memory.
  QPointer<QtVariantPropertyManager> manager = plain->propertyManager(first.get());
  QPointer<QtAbstractEditorFactoryBase> editors = plain->editorFactory(first.get());
  QtProperty* group = D::FieldGroupManager::instance()->groupProperty(first.get(), "Group");
  EXPECT_EQ(brightness, group->subProperties().value(0));

  // Both kinds that served the browser forget it; the group manager hears of it from each.
  const QtTreePropertyBrowser* address = first.get();
  // Destroying the tree is the only trigger: nothing tells the kinds or the group manager to let
  // go of it.
  first.reset();
  EXPECT_TRUE(manager.isNull());
  EXPECT_TRUE(editors.isNull());
  // The old address serves only as a lookup key here and is never dereferenced.
  EXPECT_EQ(nullptr, plain->propertyManager(address));
  EXPECT_EQ(nullptr, checkBoxes->propertyManager(address));

  // A new browser gets a new pair and new groups, at whatever address.
  first = std::make_unique<QtTreePropertyBrowser>();
  // The new tree may be allocated at the old address, where an entry left behind would hand out a
  // deleted manager.
  QtVariantProperty* again = create(factory, "brightness");
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(plain->propertyManager(first.get()), again->propertyManager());
  // The group holds the new property alone; the one made for the former tree is gone from it.
  EXPECT_EQ((QList<QtProperty*>{again}),
    D::FieldGroupManager::instance()->groupProperty(first.get(), "Group")->subProperties());
  // The listener had no entries so far, so a single one shows that the new pair is connected, and
  // connected once.
  again->setValue(7);
  ASSERT_EQ(1, listener.changes.size());
  EXPECT_EQ(again, listener.changes[0].first);
}

TEST_F(FieldGuiTest, KindsMadeBeforeTheBrowserStillServeItAfterTheGroupManagerWent)
{
  // A browser that outlives the group manager is forgotten without it.
  const auto plain = std::make_shared<D::PlainPropertyBrowserMgr>();
  ASSERT_NE(nullptr, create(D::FieldGuiFactoryDefault(plain), "brightness"));
  // Destroyed early, so the tree's end has to cope with a null instance. TearDown then destroys
  // once more without one.
  D::FieldGroupManager::destroy();
  first.reset();
  // With the tree reset, null stands for no browser, and the lookup must find nothing for it.
  EXPECT_EQ(nullptr, plain->propertyManager(nullptr));
}

TEST_F(FieldGuiTest, KindsKeepTheirArgumentsAndMakeTheirEditorsPerBrowser)
{
  // The arguments are only kept here; they can be read back before any browser is served.
  const auto file = std::make_shared<D::FilePropertyBrowserMgr>("Load RCS File", "Private/LastRcsFile",
    "$(ORVANE_DIR)/demos", kelQt::FileSelectorWidget::RCS_CONFIG_FILE_PATTERNS);
  EXPECT_EQ("Load RCS File", file->title());
  EXPECT_EQ("Private/LastRcsFile", file->settingsKey());
  EXPECT_EQ("$(ORVANE_DIR)/demos", file->defaultDirectory());
  EXPECT_EQ(kelQt::FileSelectorWidget::RCS_CONFIG_FILE_PATTERNS, file->filterOption());
  // Looking up a browser that has not been served makes nothing: the factory appears only with the
  // first property created for it, below.
  EXPECT_EQ(nullptr, file->editorFactory(first.get()));
  ASSERT_NE(nullptr, create(D::FieldGuiFactoryString(file), "icon"));
  EXPECT_NE(nullptr, dynamic_cast<UTILS::FileSelectorFactory*>(file->editorFactory(first.get())));

  const auto empty = std::make_shared<D::PropertyBrowserMgrT<D::EmptyValueFactory, D::EmptyPropertyManager>>();
  QtVariantProperty* clear = create(D::FieldGuiFactoryString(empty), "icon");
  ASSERT_NE(nullptr, clear);
  // The text is there although no value was ever set: it does not depend on the value.
  EXPECT_EQ("Click to Clear", clear->valueText());
}

TEST(FieldGuiStackTest, StackMapsGiveTheTagStacksOfEachTypesPreferences)
{
  // The keys are dotted field paths and the values the field tags along them, outermost first:
  // labelPrefs.draw has 6 for labelPrefs, then 1 for draw inside it. A missing path makes at()
  // throw and fails the test.
  const auto common = D::FieldGuiUtils::getStackMap(kelData::ALL);
  EXPECT_EQ((std::deque<int>{6, 1}), common.at("labelPrefs.draw"));
  EXPECT_EQ((std::deque<int>{6, 14, 8}), common.at("labelPrefs.hoverDisplayFields.speed"));
  EXPECT_EQ((std::deque<int>{13, 14, 1}), common.at("localGrid.gridPositionOffset.x"));
  const auto platform = D::FieldGuiUtils::getStackMap(kelData::PLATFORM);
  EXPECT_EQ((std::deque<int>{14}), platform.at("gogFile"));
  EXPECT_EQ((std::deque<int>{70, 12, 9}), platform.at("trackPrefs.timeTicks.labelTimeFormat"));
  // The same field reached through the platform's own message: the tag 1 of commonPrefs goes in
  // front of the 6, 1 it has in the common map.
  EXPECT_EQ((std::deque<int>{1, 6, 1}), platform.at("commonPrefs.labelPrefs.draw"));
  EXPECT_EQ((std::deque<int>{22, 3}), D::FieldGuiUtils::getStackMap(kelData::BEAM).at("antennaPattern.fileName"));
  // Looked up with count, which can report an absent path as 0 where at() would throw.
  EXPECT_EQ(0u, D::FieldGuiUtils::getStackMap(kelData::GATE).count("shaded"));
  EXPECT_EQ(1u, D::FieldGuiUtils::getStackMap(kelData::LOB_GROUP).count("lobwidth"));
  // A type without preferences gives an empty map, not an error.
  EXPECT_TRUE(D::FieldGuiUtils::getStackMap(kelData::NONE).empty());
}

TEST(FieldGuiStackTest, StackMapsAreBuiltOnceAndKeepTheFirstStackOfAPath)
{
  // The maps were read in the test above without this call, so calling it here must leave them
  // usable and change nothing when repeated.
  D::FieldGuiUtils::buildAllPrefs();
  // Plain auto makes a copy even of a returned reference, so the comparison after the second build
  // is against the earlier contents and not the map with itself.
  const auto before = D::FieldGuiUtils::getStackMap(kelData::PLATFORM);
  D::FieldGuiUtils::buildAllPrefs();
  EXPECT_EQ(before, D::FieldGuiUtils::getStackMap(kelData::PLATFORM));
  // A field below a repeated message field enters no map; a repeated text field does.
  EXPECT_EQ(1u, before.count("gogFile"));

  // A builder of its own, so the made-up stacks below do not enter the shared maps.
  D::GuiAdapterBuilder builder;
  const google::protobuf::FieldDescriptor& field = *kelData::PlatformPrefs::descriptor()->FindFieldByName("gogFile");
  builder.visit({14}, "gogFile", field);
  // The path is already present, so the second stack, 99, is dropped and 14 remains.
  builder.visit({99}, "gogFile", field);
  EXPECT_EQ((std::deque<int>{14}), builder.getStackMap().at("gogFile"));
}

}
