// The integrity of the field catalogue over the real preference, properties
// and data-point messages: its figures, its kinds of fields, and that every
// variable name still names a field of its entity type's messages.

#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include "plugins/common/prefsdictionary/EnumDictionary.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsdictionary/ToRuleString.h"
#include "plugins/common/prefsdictionary/VariableToString.h"
#include "plugins/common/prefsfieldgui/FieldGuiFactory.h"
#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"
#include "plugins/common/prefsdictionary/test/RecordingFormatter.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "testing/NotifyCapture.h"

namespace
{

using Orvane::Dictionary::FieldDictionary;
using Field = FieldDictionary::Field;
namespace D = Orvane::Dictionary;

/// Builds the dictionary for one test and destroys it after.
class FieldCatalogueTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A null data store is enough here, because the tests of this fixture look at names, types and
    // editors and turn no value into text. The display test further down builds its own dictionary
    // over a real store.
    FieldDictionary::create(nullptr);
    dictionary_ = FieldDictionary::instance();
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the tests
    // can use dictionary_ without a null check.
    ASSERT_NE(nullptr, dictionary_);
  }

  // Destroying is what gives the next test a fresh dictionary: create() keeps an existing one, and
  // fields made for unknown names would still be in it and upset the totals, as 393 would have
  // become 400.
  void TearDown() override { FieldDictionary::destroy(); }

  /// Every field in iteration order.
  std::vector<const Field*> allFields() const
  {
    std::vector<const Field*> fields;
    // next() returns the current field and moves on, so the loop header has no step of its own.
    // The pointers belong to the dictionary and must not be used after destroy().
    for (FieldDictionary::Iterator it = dictionary_->begin(); it.hasNext();)
      fields.push_back(it.next());
    return fields;
  }

  /// The registered fields without the display settings.
  std::vector<const Field*> registrations() const
  {
    std::vector<const Field*> fields;
    for (const Field* field : allFields())
    {
      // Two spellings are needed because find() is case-sensitive: "displayFields." matches
      // labelPrefs.displayFields.xLat, and "DisplayFields." matches the legend, hover and hook
      // groups, as in labelPrefs.hookDisplayFields.late.
      if (field->variableName().find("DisplayFields.") == std::string::npos &&
          field->variableName().find("displayFields.") == std::string::npos)
        fields.push_back(field);
    }
    return fields;
  }

  // Borrowed from FieldDictionary and valid between SetUp and TearDown; the fixture must not
  // delete it.
  FieldDictionary* dictionary_ = nullptr;
};

// Accepts T and types derived from it, and answers false for a null object. Use exactly() where a
// derived type must not count.
template <class T, class U>
bool is(const U* object)
{
  return object && dynamic_cast<const T*>(object) != nullptr;
}

// Compares the dynamic type itself, so a derived converter does not match. kindOf() depends on
// this when it asks for the base RuleStringConverter, which a dynamic_cast would find in its
// derived converters too. Null gives false.
template <class T>
bool exactly(const FieldDictionary::RuleStringConverter* converter)
{
  return converter && typeid(*converter) == typeid(T);
}

// Looks through the field's text adapter at the converter it holds and compares exact types. The
// converter comes as a reference, so there is no null case to handle.
template <class T>
bool adapterIs(const Field& field)
{
  const FieldDictionary::VariableToString& converter = field.textAdapter().converter();
  return typeid(converter) == typeid(T);
}

/// The manager kind behind an editor factory.
template <class T>
bool managerIs(const D::FieldGuiFactory* factory)
{
  // The factory is tested before its manager is reached, so a field without an editor gives false.
  // Managers derived from T count as well.
  return factory && is<T>(factory->manager().get());
}

// FieldGuiFactoryDefault also carries the angle and font managers, so the factory type alone does
// not tell a plain editor. The manager's exact type decides.
bool plainDefault(const D::FieldGuiFactory* factory)
{
  // The operands must stay in this order: the factory and its manager are checked for null before
  // typeid dereferences the manager.
  return is<D::FieldGuiFactoryDefault>(factory) && factory->manager() &&
    typeid(*factory->manager()) == typeid(D::PlainPropertyBrowserMgr);
}

// Both bounds must match exactly. A null factory or another kind of editor makes the cast null and
// the answer false.
bool spin(const D::FieldGuiFactory* factory, int minimum, int maximum)
{
  const auto* box = dynamic_cast<const D::FieldGuiFactorySpinBox*>(factory);
  return box && box->minimum() == minimum && box->maximum() == maximum;
}

/// The field kind of a registration as the catalogue's lists name it; "spelled out" for the others.
std::string kindOf(const Field& field)
{
  // The holder stays in scope for the whole function, so the raw pointer taken from it on the next
  // line remains valid during the comparisons.
  const auto converterHolder = field.ruleStringConverter();
  const FieldDictionary::RuleStringConverter* rule = converterHolder.get();
  const D::FieldGuiFactory* editor = field.guiAdapterFactory();
  const bool simple = adapterIs<D::SimpleVariableToString>(field);
  // True when the field uses the base converter itself. The "text", "font", "file", "text choice"
  // and "shown" kinds build on this, while the other named kinds need a specific derived
  // converter.
  const bool plain = exactly<FieldDictionary::RuleStringConverter>(rule);
  const bool angleEditor = is<D::FieldGuiFactoryDefault>(editor) && managerIs<D::RadiansPropertyBrowserMgr>(editor);
  const bool enumEditor = is<D::FieldGuiFactoryEnum>(editor);
  const bool fileEditor = is<D::FieldGuiFactoryString>(editor) && managerIs<D::FilePropertyBrowserMgr>(editor);
  // The first operand also rejects a null editor, so the manager is not reached for a field
  // without one. The font manager is recognised by its exact template instance.
  const bool fontEditor = is<D::FieldGuiFactoryDefault>(editor) &&
    typeid(*editor->manager()) ==
      typeid(D::PropertyBrowserMgrT<UTILS::FontSelectorFactory, QtVariantPropertyManager>);
  // The largest 32-bit signed value, 2^31 - 1, serves as the upper bound for editors that are
  // meant to have no practical limit.
  const int largest = 2147483647;

  // From here the first match wins. A kind needs its rule converter, text adapter and editor to
  // agree; a field with two of the three right falls through, in the end to "spelled out".
  if (exactly<D::BoolToRuleString>(rule) && simple && is<D::FieldGuiFactoryBool>(editor))
    return "flag";
  if (exactly<D::ColorToRuleString>(rule) && adapterIs<D::ColorToString>(field) && is<D::FieldGuiFactoryColor>(editor))
    return "colour";
  if (exactly<D::EnumToRuleString>(rule) && simple && enumEditor)
    return "choice";
  if (plain && simple && enumEditor)
    return "text choice";
  if (exactly<D::CoordinateSystemToRuleString>(rule) && simple && enumEditor)
    return "coordinate system";
  if (exactly<D::DoubleToRuleString>(rule) && simple && plainDefault(editor))
    return "real";
  // Differs from "real" just in the text adapter: the rule file side and the editor are the same,
  // but the value is shown through MetersToString.
  if (exactly<D::DoubleToRuleString>(rule) && adapterIs<D::MetersToString>(field) && plainDefault(editor))
    return "length";
  if (exactly<D::DoubleToRuleString>(rule) && simple && is<D::FieldGuiFactoryDblSpinBox>(editor))
    return "real spin";
  // The value is a double in the rule string but is edited in an integer spin box, which is why it
  // is kept apart from "real spin".
  if (exactly<D::DoubleToRuleString>(rule) && simple && is<D::FieldGuiFactorySpinBox>(editor))
    return "real in integer spin";
  if (exactly<D::IntToRuleString>(rule) && simple && plainDefault(editor))
    return "integer";
  if (exactly<D::IntToRuleString>(rule) && simple && is<D::FieldGuiFactorySpinBox>(editor))
    return "integer spin";
  // Must come before "count spin", because a box from 0 to the largest int is a
  // FieldGuiFactorySpinBox as well and the broader test would take it.
  if (exactly<D::UintToRuleString>(rule) && simple && spin(editor, 0, largest))
    return "count";
  if (exactly<D::UintToRuleString>(rule) && simple && is<D::FieldGuiFactorySpinBox>(editor))
    return "count spin";
  if (exactly<D::UintToRuleString>(rule) && simple && plainDefault(editor))
    return "count, plain editor";
  // There is no broader fallback for this converter, so a LimitedIntToRuleString field with other
  // bounds ends as "spelled out".
  if (exactly<D::LimitedIntToRuleString>(rule) && simple && spin(editor, 0, largest))
    return "precision";
  if (exactly<D::DegreesToRuleString>(rule) && adapterIs<D::RadianToString>(field) && angleEditor)
    return "angle";
  if (exactly<D::StringToRuleString>(rule) && simple && plainDefault(editor))
    return "string";
  if (plain && simple && plainDefault(editor))
    return "text";
  if (plain && simple && fontEditor)
    return "font";
  // The persistent editor flag is part of the kind. A file editor without it would be counted as
  // "spelled out" and change two figures in the per-kind test.
  if (plain && simple && fileEditor && field.usePersistentEditor())
    return "file";
  // The "shown" kinds pair the base rule converter with an adapter that formats a unit, so they
  // differ from "length" and "angle" on the rule string side.
  if (plain && adapterIs<D::MetersToString>(field) && plainDefault(editor))
    return "shown length";
  if (plain && adapterIs<D::RadianToString>(field) && plainDefault(editor))
    return "shown angle";
  if (plain && adapterIs<D::IdToString>(field) && plainDefault(editor))
    return "entity reference";
  // Fields with no rule converter or no editor also arrive here, since the helpers answer false
  // for null instead of failing.
  return "spelled out";
}

/// The messages whose fields an entity type's fields name: preferences, properties and data points.
std::vector<const google::protobuf::Descriptor*> messagesOf(kelData::ObjectType type)
{
  using namespace kelData;
  // The order within a list matters to resolveForType(), which takes the first message that has
  // the path: preferences, then properties, then data points.
  switch (type)
  {
  case PLATFORM:
    return {PlatformPrefs::descriptor(), PlatformProperties::descriptor(), PlatformUpdate::descriptor()};
  case BEAM: return {BeamPrefs::descriptor(), BeamProperties::descriptor(), BeamUpdate::descriptor()};
  case GATE: return {GatePrefs::descriptor(), GateProperties::descriptor(), GateUpdate::descriptor()};
  case LASER: return {LaserPrefs::descriptor(), LaserProperties::descriptor(), LaserUpdate::descriptor()};
  case PROJECTOR:
    return {ProjectorPrefs::descriptor(), ProjectorProperties::descriptor(), ProjectorUpdate::descriptor()};
  case LOB_GROUP:
    return {LobGroupPrefs::descriptor(), LobGroupProperties::descriptor(), LobGroupUpdatePoint::descriptor()};
  // Custom renderings contribute two messages, with no data-point message in the list.
  case CUSTOM_RENDERING: return {CustomRenderingPrefs::descriptor(), CustomRenderingProperties::descriptor()};
  case ALL:
  {
    // The common preferences, and any entity's own records.
    std::vector<const google::protobuf::Descriptor*> messages = {CommonPrefs::descriptor()};
    // Calls this function again for the concrete types. ALL is not among them, so the recursion
    // stops after one level.
    for (ObjectType one : {PLATFORM, BEAM, GATE, LASER, PROJECTOR, LOB_GROUP, CUSTOM_RENDERING})
    {
      for (const google::protobuf::Descriptor* message : messagesOf(one))
        messages.push_back(message);
    }
    return messages;
  }
  // Other types, such as the NONE of unknown fields, get an empty list, so no path resolves for
  // them.
  default: return {};
  }
}

/// The non-message field that the dotted path names in the message type, or null.
const google::protobuf::FieldDescriptor* resolve(const google::protobuf::Descriptor* message, const std::string& path)
{
  // Takes one step per dotted part. For "labelPrefs.color" the first dot is at 10, so the first
  // step looks up "labelPrefs"; start becomes 11, and the second step finds no further dot and
  // looks up "color".
  size_t start = 0;
  while (message)
  {
    const size_t dot = path.find('.', start);
    // Without a further dot the length is npos - start, which substr() cuts to the end of the
    // path. The lookup is by exact name, so letter case counts.
    const google::protobuf::FieldDescriptor* field = message->FindFieldByName(path.substr(start, dot - start));
    if (!field)
      return nullptr;
    // A path that stops at a message, such as "labelPrefs" alone, names a group and not a value,
    // so it is refused.
    if (dot == std::string::npos)
      return field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE ? nullptr : field;
    // A path cannot say which element of a repeated field it means, so it may not pass through
    // one. A repeated field that is not a message is still accepted as the last step.
    if (field->is_repeated())
      return nullptr;
    // message_type() is null for a scalar field, so a path that goes on past a scalar ends the
    // loop and gives null.
    message = field->message_type();
    start = dot + 1;
  }
  return nullptr;
}

/// The field of the path in any of the type's messages, or null.
const google::protobuf::FieldDescriptor* resolveForType(kelData::ObjectType type, const std::string& path)
{
  // The first hit wins. For ALL that means the common preferences are searched before the records
  // of the concrete types.
  for (const google::protobuf::Descriptor* message : messagesOf(type))
  {
    if (const google::protobuf::FieldDescriptor* field = resolve(message, path))
      return field;
  }
  return nullptr;
}

TEST_F(FieldCatalogueTest, HasTheFiguresOfTheCatalogue)
{
  const std::vector<const Field*> fields = allFields();
  const std::vector<const Field*> registered = registrations();
  EXPECT_EQ(393u, fields.size());
  EXPECT_EQ(285u, registered.size());
  // The display settings are what registrations() leaves out: 393 - 285 = 108.
  EXPECT_EQ(108u, fields.size() - registered.size());

  size_t keyworded = 0;
  std::set<std::string> keywords;
  size_t keywordEntries = 0;
  for (const Field* field : fields)
  {
    if (field->ruleString().empty())
      continue;
    ++keywordEntries;
    // Comparing pointers works because both lists hold the dictionary's own objects, so the same
    // field has the same address in each.
    if (std::find(registered.begin(), registered.end(), field) != registered.end())
    {
      ++keyworded;
      keywords.insert(field->ruleString());
    }
  }
  EXPECT_EQ(230u, keyworded);
  // One less than the 230 fields with a keyword, because dataLimitTime and dataLimitPoints share
  // theirs.
  EXPECT_EQ(229u, keywords.size());
  // 338 - 230 = 108, so the display settings all have a keyword, while 285 - 230 = 55 registered
  // fields have none.
  EXPECT_EQ(338u, keywordEntries);

  std::set<std::string> foldedKeywords;
  for (const Field* field : fields)
  {
    if (!field->ruleString().empty())
    {
      std::string folded = field->ruleString();
      // tolower() is undefined for negative values, which a plain char can hold, hence the step
      // through unsigned char.
      for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      foldedKeywords.insert(folded);
    }
  }
  // Lookup by keyword ignores letter case, so two keywords that fold together would answer to the
  // same text. The 229 registered keywords and 108 display keywords must stay 337 after folding.
  EXPECT_EQ(229u + 108u, foldedKeywords.size()) << "no two keywords differ only in letter case";
}

TEST_F(FieldCatalogueTest, CountsFieldsPerEntityType)
{
  std::map<int, int> perType;
  for (const Field* field : registrations())
    ++perType[field->entityType()];
  // Whole maps are compared, so an entity type that is not listed fails the test too. The figures
  // add up to the 285 registrations; a new field means raising both.
  const std::map<int, int> expected = {{kelData::PLATFORM, 111}, {kelData::ALL, 87}, {kelData::BEAM, 39},
    {kelData::GATE, 14}, {kelData::LOB_GROUP, 13}, {kelData::CUSTOM_RENDERING, 8}, {kelData::PROJECTOR, 7},
    {kelData::LASER, 6}};
  EXPECT_EQ(expected, perType);
}

TEST_F(FieldCatalogueTest, CountsFieldsPerKind)
{
  std::map<std::string, int> perKind;
  for (const Field* field : registrations())
    ++perKind[kindOf(*field)];
  // These figures also add up to 285. When a field changes kind, two entries move, and a rise in
  // "spelled out" often means that one of its three parts no longer fits.
  const std::map<std::string, int> expected = {{"flag", 73}, {"choice", 32}, {"angle", 24}, {"colour", 18},
    {"real spin", 15}, {"real", 14}, {"text", 14}, {"length", 12}, {"count", 11}, {"shown length", 9},
    {"precision", 8}, {"file", 6}, {"text choice", 5}, {"real in integer spin", 5}, {"integer spin", 4},
    {"coordinate system", 3}, {"font", 3}, {"shown angle", 3}, {"count spin", 2}, {"entity reference", 2},
    {"integer", 2}, {"string", 1}, {"count, plain editor", 1}, {"spelled out", 18}};
  EXPECT_EQ(expected, perKind);
}

TEST_F(FieldCatalogueTest, SharesConvertersAdaptersAndEditors)
{
  // Collects addresses by role. A set with one address shows that the fields of that role share
  // one object instead of holding copies.
  std::map<std::string, std::set<const void*>> instances;
  std::map<std::string, int> users;
  for (const Field* field : allFields())
  {
    const auto rule = field->ruleStringConverter();
    if (rule && exactly<D::BoolToRuleString>(rule.get()))
    {
      instances["bool rule"].insert(rule.get());
      ++users["bool rule"];
    }
    if (is<D::FieldGuiFactoryBool>(field->guiAdapterFactory()))
    {
      instances["check box"].insert(field->guiAdapterFactory());
      ++users["check box"];
    }
    if (plainDefault(field->guiAdapterFactory()))
    {
      instances["plain editor"].insert(field->guiAdapterFactory());
      ++users["plain editor"];
    }
    if (adapterIs<D::SimpleVariableToString>(*field))
    {
      // Takes the address of the converter behind the adapter and not of the adapter, which
      // belongs to the field.
      instances["simple text"].insert(&field->textAdapter().converter());
      ++users["simple text"];
    }
  }
  // A role that no field uses has no entry here and would pass unseen; the user counts below catch
  // that case.
  for (const auto& [name, set] : instances)
    EXPECT_EQ(1u, set.size()) << name;
  // The display settings come on top of the registrations' shares.
  EXPECT_EQ(73 + 104, users["bool rule"]);
  // One more than the flags: a single registered field has the check box with a rule converter
  // other than BoolToRuleString. The 104 are display settings, which leaves four of the 108
  // without a check box.
  EXPECT_EQ(74 + 104, users["check box"]);
  // No display setting adds to this one. The named kinds with a plain editor come to 58, so four
  // of the "spelled out" fields have it too.
  EXPECT_EQ(62, users["plain editor"]);
  EXPECT_EQ(207 + 108, users["simple text"]);
}

TEST_F(FieldCatalogueTest, EveryVariableNameNamesAFieldOfItsTypesMessages)
{
  for (const Field* field : allFields())
  {
    // Resolves the variable name and not the dictionary name, since the two can differ: addGog has
    // the variable name gogFile. Renaming a message field without its catalogue entry fails here.
    EXPECT_NE(nullptr, resolveForType(field->entityType(), field->variableName()))
      << field->dictionaryName() << " (" << field->variableName() << ", type " << field->entityType() << ")";
  }
}

TEST_F(FieldCatalogueTest, ChoiceDictionariesHoldOnlyValuesOfTheirEnumerations)
{
  for (const Field* field : allFields())
  {
    const auto* list = dynamic_cast<const D::FieldGuiFactoryEnum*>(field->guiAdapterFactory());
    if (!list)
      continue;
    const google::protobuf::FieldDescriptor* descriptor = resolveForType(field->entityType(), field->variableName());
    ASSERT_NE(nullptr, descriptor) << field->variableName();
    // enum_type() is null for a field that is not an enumeration. Stopping here keeps the loop
    // below from dereferencing it.
    ASSERT_NE(nullptr, descriptor->enum_type()) << field->variableName();
    // The dictionary is probed by number, and an empty label means the number has no entry. Labels
    // outside -1 to 199 go unnoticed, so widen the range if an enumeration grows beyond it.
    for (int value = -1; value < 200; ++value)
    {
      if (!list->dictionary()->getLabelString(value).empty())
      {
        // The check runs one way: a label needs an enumeration value, but an enumeration value
        // without a label passes.
        EXPECT_NE(nullptr, descriptor->enum_type()->FindValueByNumber(value)) << field->variableName() << " " << value;
      }
    }
  }
}

TEST_F(FieldCatalogueTest, PersistentEditorsAreTheSixFileFields)
{
  std::set<std::string> persistent;
  for (const Field* field : allFields())
  {
    if (field->usePersistentEditor())
      persistent.insert(field->dictionaryName());
  }
  // These are dictionary names. Of the four entries for the overlay file list, addGog alone has a
  // persistent editor.
  const std::set<std::string> expected = {"antennaPattern.fileName", "arepsFile", "icon", "addGog", "rcsFile",
    "rasterFile"};
  EXPECT_EQ(expected, persistent);
}

TEST_F(FieldCatalogueTest, SilentUnknownNamesCreateFieldsWithoutAMessage)
{
  // The capture has to exist before the lookups, because the message for an unknown name would
  // come at its first lookup.
  kelTest::NotifyCapture capture;
  for (const char* name : {"commonPrefs.labelPrefs.backdropImplementation", "drawBox", "wireFrame", "extrapolatePos",
         "useOffsetPlatform", "gateBlending", "renderer"})
  {
    const Field* field = dictionary_->field(name);
    EXPECT_EQ(kelData::NONE, field->entityType()) << name;
    EXPECT_EQ(name, field->variableName());
  }
  // Other unknown names give a debug message when their field is created; these seven must not.
  EXPECT_EQ("", capture.text());
  // Created fields join the iteration, so the total grows from 393 to 400.
  EXPECT_EQ(393u + 7u, allFields().size());
}

TEST_F(FieldCatalogueTest, TheOverlayFileListHasFourEntries)
{
  // Four dictionary names stand for one variable, gogFile. The edit type tells whether an entry
  // sets, adds to, removes from or empties the list.
  const std::vector<std::pair<std::string, FieldDictionary::EditType>> entries = {
    {"gogFile", FieldDictionary::SET_VALUE}, {"addGog", FieldDictionary::ADD_ENTRY},
    {"removeGog", FieldDictionary::REMOVE_ENTRY}, {"removeAllGog", FieldDictionary::REMOVE_ALL_ENTRIES}};
  for (const auto& [name, editType] : entries)
  {
    const Field* field = dictionary_->field(name);
    EXPECT_EQ("gogFile", field->variableName()) << name;
    EXPECT_EQ(name, field->dictionaryName());
    EXPECT_EQ(editType, field->editType()) << name;
    EXPECT_EQ(kelData::PLATFORM, field->entityType()) << name;
  }
  EXPECT_EQ("GogFilePref", dictionary_->field("gogFile")->ruleString());
  EXPECT_TRUE(exactly<D::EmptyToRuleString>(dictionary_->field("removeAllGog")->ruleStringConverter().get()));
}

TEST_F(FieldCatalogueTest, FieldsKeepTheirCataloguedValues)
{
  struct Expected
  {
    const char* name;
    const char* keyword;
    const char* friendlyName;
    // Null means the tooltip is not checked in that row, whereas an empty string, as for "fov",
    // demands an empty tooltip.
    const char* tooltip;
    kelData::ObjectType type;
  };
  // The texts are compared character by character, including spelling and letter case, so a row
  // must match the catalogue exactly as it stands.
  const Expected table[] = {
    {"name", "", "Name", "Entity name.  Disabled in Filter-Editing mode.", kelData::ALL},
    {"labelPrefs.backdropType", "OutlinePlacement", "Text Outline Placement", nullptr, kelData::ALL},
    {"labelPrefs.overlayFontPointSize", "FontSizePref", "Text Font Size", nullptr, kelData::ALL},
    {"localGrid.speedLine", "LocalGridSpeedRingOnlyDisplayLine", "Speed Line", "N/A", kelData::ALL},
    {"targetId", "", "Target", "Name/Alias of the target", kelData::ALL},
    {"laserWidth", "", "Width", "Laser Width", kelData::ALL},
    {"shaded", "BeamsLighted", "Lighted", nullptr, kelData::BEAM},
    {"fillPattern", "GatesDrawMode", "Draw Mode", nullptr, kelData::GATE},
    {"gateDrawMode", "GateTypePref", "Type", nullptr, kelData::GATE},
    {"trackPrefs.timeTicks.labelTimeFormat", "TimeTIcksLabelTimeFormat", "Tick Time Format", nullptr,
      kelData::PLATFORM},
    {"trackPrefs.trackColor", "TrackColorPref", "Track Color", nullptr, kelData::PLATFORM},
    {"lobwidth", "", "LOB Width", "Width", kelData::LOB_GROUP},
    {"coordinateFrame.tangentPlaneOffset.angle", "", "Tangent Planet Angle",
      "Clockwise Rotation angle, applied after translation (deg)", kelData::PLATFORM},
    {"fov", "", "Field of View", "", kelData::PROJECTOR},
    {"type", "", "Type", "Type", kelData::BEAM},
  };
  for (const Expected& expected : table)
  {
    const Field* field = dictionary_->field(expected.name);
    EXPECT_EQ(expected.keyword, field->ruleString()) << expected.name;
    EXPECT_EQ(expected.friendlyName, field->friendlyName()) << expected.name;
    // The guard is needed because comparing a null char pointer with a std::string is undefined.
    if (expected.tooltip)
    {
      EXPECT_EQ(expected.tooltip, field->tooltip()) << expected.name;
    }
    EXPECT_EQ(expected.type, field->entityType()) << expected.name;
  }
}

TEST_F(FieldCatalogueTest, EditorsCarryTheCataloguedConstants)
{
  const auto* stipple = dynamic_cast<const D::HexPropertyBrowserMgr*>(
    dictionary_->field("pulseStipple")->guiAdapterFactory()->manager().get());
  ASSERT_NE(nullptr, stipple);
  EXPECT_EQ(0, stipple->minimum());
  // 65535 is 0xffff, the largest value that fits the four hexadecimal digits checked next.
  EXPECT_EQ(65535, stipple->maximum());
  EXPECT_EQ(4, stipple->digits());

  const auto* size = dynamic_cast<const D::DiameterPropertyBrowserMgr*>(
    dictionary_->field("localGrid.size")->guiAdapterFactory()->manager().get());
  ASSERT_NE(nullptr, size);
  EXPECT_EQ(1, size->minimum());
  EXPECT_EQ(1000000, size->maximum());

  struct AngleRange
  {
    const char* name;
    double minimum;
    double maximum;
    bool keepMaximum;
  };
  // The bounds are in degrees although the manager is for radians. They are compared exactly, so
  // 0.01 must come back as it was given, without a round trip through radians.
  for (const AngleRange& range : {AngleRange{"azimuthOffset", 0, 360, false}, AngleRange{"fieldOfView", 0, 360, true},
         AngleRange{"verticalWidth", 0, 180, true}, AngleRange{"overrideFovAngle", 0.01, 180, true},
         AngleRange{"localGrid.gridOrientationOffset.yaw", -360, 360, true},
         AngleRange{"elevation", -180, 180, true}, AngleRange{"orientation.pitch", -90, 90, true}})
  {
    const auto* angle = dynamic_cast<const D::RadiansPropertyBrowserMgr*>(
      dictionary_->field(range.name)->guiAdapterFactory()->manager().get());
    ASSERT_NE(nullptr, angle) << range.name;
    EXPECT_EQ(range.minimum, angle->minimum()) << range.name;
    EXPECT_EQ(range.maximum, angle->maximum()) << range.name;
    EXPECT_EQ(range.keepMaximum, angle->keepMaximum()) << range.name;
  }

  struct FileEditor
  {
    const char* name;
    const char* title;
    const char* key;
    const char* directory;
    int filter;
  };
  // These are the six fields with persistent editors, and each has a settings key of its own. The
  // directories are expected with $(ORVANE_DIR) still unexpanded.
  for (const FileEditor& expected : {FileEditor{"rasterFile", "Load Raster File", "Private/LastProjectorRasterFile",
         "$(ORVANE_DIR)", 2}, FileEditor{"antennaPattern.fileName", "Load Antenna File", "Private/LastAntennaFile",
         "$(ORVANE_DIR)/demos/ORVANE/import", 17}, FileEditor{"arepsFile", "Load AREPS File", "Private/LastArepsFile",
         "$(ORVANE_DIR)/demos/RFProp", 24}, FileEditor{"icon", "Load Icon Model File", "Private/LastIconFile",
         "$(ORVANE_DIR)/data/models", 13}, FileEditor{"rcsFile", "Load RCS File", "Private/LastRcsFile",
         "$(ORVANE_DIR)/demos/ORVANE/import", 26}, FileEditor{"addGog", "Find GOG File", "Private/LastAddGogFile",
         "$(ORVANE_DIR)/data/GOG", 18}})
  {
    const auto* file = dynamic_cast<const D::FilePropertyBrowserMgr*>(
      dictionary_->field(expected.name)->guiAdapterFactory()->manager().get());
    ASSERT_NE(nullptr, file) << expected.name;
    EXPECT_EQ(expected.title, file->title().toStdString());
    EXPECT_EQ(expected.key, file->settingsKey().toStdString());
    EXPECT_EQ(expected.directory, file->defaultDirectory().toStdString());
    EXPECT_EQ(expected.filter, file->filterOption()) << expected.name;
  }
}

// Does without the fixture, because the host's name can be shown only with a dictionary that was
// created over a filled data store.
TEST(FieldCatalogueDisplayTest, FieldsShowTheirValuesThroughTheirAdapters)
{
  kelData::MemoryDataStore store;
  kelData::DataStore::Transaction txn;
  const kelData::ObjectId host = store.addPlatform(&txn)->id();
  store.mutable_commonPrefs(host, &txn)->set_name("alpha");
  // The name is committed before the dictionary is asked for it, so that the "hostId" row can give
  // "alpha".
  txn.commit();
  FieldDictionary::create(&store);
  const FieldDictionary& dictionary = *FieldDictionary::instance();
  const Orvane::Dictionary::Test::RecordingFormatter formatter;

  kelData::BeamProperties properties;
  properties.set_hostid(host);
  kelData::BeamPrefs beam;
  beam.set_pulsestipple(0x0f0f);
  beam.set_azimuthoffset(0.5);
  beam.mutable_commonprefs()->mutable_localgrid()->set_size(20);
  // The colour is packed as red, green, blue, alpha from the highest byte down: ff is 255, 80 is
  // 128, 00 is 0 and 11 is 17, which gives rgba(255,128,0,17).
  beam.mutable_commonprefs()->mutable_labelprefs()->set_color(0xff800011u);
  kelData::BeamUpdate update;
  update.set_time(5);
  update.set_range(7);
  kelData::LaserPrefs laser;
  laser.set_laserwidth(3);
  kelData::PlatformProperties platform;
  platform.mutable_coordinateframe()->mutable_referencella()->set_lat(0.25);

  // Each row points at the message that directly holds the field, such as the localgrid part for
  // "localGrid.size". The expected text names the formatter call and its arguments; the last row
  // shows that an unset field gives an empty text.
  const struct
  {
    const char* name;
    const google::protobuf::Message* message;
    const char* text;
  } table[] = {
    {"hostId", &properties, "alpha"},
    {"pulseStipple", &beam, "0x0f0f"},
    {"azimuthOffset", &beam, "angle(0.5,0,0)"},
    {"localGrid.size", &beam.commonprefs().localgrid(), "double(20)"},
    {"labelPrefs.color", &beam.commonprefs().labelprefs(), "rgba(255,128,0,17)"},
    {"time", &update, "time(5)"},
    {"range", &update, "distance(7)"},
    {"laserWidth", &laser, "distance(3)"},
    {"coordinateFrame.referenceLla.lat", &platform.coordinateframe().referencella(), "lat(0.25,0,0)"},
    {"beamDrawMode", &beam, ""},
  };
  for (const auto& row : table)
  {
    const std::string name = row.name;
    // Keeps the part after the last dot: "localGrid.size" becomes "size". Without a dot rfind()
    // gives npos, and npos + 1 wraps to 0, so "hostId" stays whole.
    const std::string leaf = name.substr(name.rfind('.') + 1);
    const google::protobuf::FieldDescriptor* descriptor = row.message->GetDescriptor()->FindFieldByName(leaf);
    ASSERT_NE(nullptr, descriptor) << row.name;
    // The full name finds the catalogue entry, while the leaf's descriptor says which field of the
    // given message to read.
    EXPECT_EQ(row.text, dictionary.field(row.name)->textAdapter().toString(*row.message, *descriptor, formatter))
      << row.name;
  }
  // The dictionary was given a pointer to the local store, so it is destroyed before the store
  // goes out of scope.
  FieldDictionary::destroy();
}

}
