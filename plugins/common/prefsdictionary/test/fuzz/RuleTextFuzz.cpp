/*
 * Feeds one arbitrary text per call to three groups of checks and aborts the process when a rule
 * is broken. Tables of converters and dictionaries are built on the first call and reused for
 * later ones, so a check must not leave state in them that changes the next. Converters are
 * checked by a round trip from text to value to text to value, dictionaries by finding a value
 * again through its own rule string. The list edits work on a fresh message each time, and there
 * only the success of the edit is checked, not the resulting entries.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>
#include <QStringList>
#include "plugins/common/prefsdictionary/EnumDictionary.h"
#include "plugins/common/prefsdictionary/QtProtobuf.h"
#include "plugins/common/prefsdictionary/ToRuleString.h"
#include "kelData/kelData.pb.h"

// Runs rule-file value texts through every kind of rule-string converter of
// the field catalogue, each over a field of its kind, and through the enum
// dictionaries. A text either fails validation or converts; the rule text
// written back from the converted value validates again and converts to the
// same value (for angles, to a value written as the same text, since degrees
// are written with six significant digits). The text also goes through the
// string-list edits of the bridge.

namespace
{

namespace D = Orvane::Dictionary;
using Converter = std::shared_ptr<D::FieldDictionary::RuleStringConverter>;

/// A converter with the message and tag stack of one field that it converts.
struct Target
{
  const char* name;
  Converter converter;
  // Not owned. It points to one of the constant messages below, which live as long as the process
  // and so outlast the static table of targets.
  const google::protobuf::Message* message;
  // Field numbers from the message down to the field, outermost first: {6, 8} is field 8 of the
  // message held in field 6, and {70, 12, 1} goes one level deeper.
  std::deque<int> tagStack;
  // True when the value must survive the round trip unchanged; false when only its written text
  // must.
  bool exactValue;
};

// These stay empty: they give the converters a message type in which the tag stacks are resolved,
// and the checks only read them.
const kelData::CommonPrefs COMMON;
const kelData::PlatformPrefs PLATFORM;
const kelData::BeamPrefs BEAM;
const kelData::GatePrefs GATE;

// Some dictionaries, such as those for polarity and antenna patterns, have no row in targets(), so
// checkDictionary is the only check that reaches them. A new dictionary has to be added here by
// hand.
std::vector<std::shared_ptr<D::EnumDictionary>> dictionaries()
{
  return {std::make_shared<D::AngleUnitEnumDictionary>(), std::make_shared<D::AntennaAlgorithmEnumDictionary>(),
    std::make_shared<D::AntennaPatternEnumDictionary>(), std::make_shared<D::AntennaFileFormatEnumDictionary>(),
    std::make_shared<D::BeamDrawModeEnumDictionary>(), std::make_shared<D::BeamTypeEnumDictionary>(),
    std::make_shared<D::CoordinateSystemEnumDictionary>(), std::make_shared<D::DistanceUnitEnumDictionary>(),
    std::make_shared<D::GateFillPatternEnumDictionary>(), std::make_shared<D::GateDrawModeEnumDictionary>(),
    std::make_shared<D::GeodeticUnitEnumDictionary>(), std::make_shared<D::LocalGridTypeEnumDictionary>(),
    std::make_shared<D::MagneticVarianceEnumDictionary>(), std::make_shared<D::OutlinePlacementEnumDictionary>(),
    std::make_shared<D::OutlineWidthEnumDictionary>(), std::make_shared<D::AlignmentEnumDictionary>(),
    std::make_shared<D::PlatformDrawModeEnumDictionary>(), std::make_shared<D::PlatformIconRotationEnumDictionary>(),
    std::make_shared<D::PolarityEnumDictionary>(), std::make_shared<D::SpeedUnitEnumDictionary>(),
    std::make_shared<D::TimeUnitEnumDictionary>(), std::make_shared<D::TrackTypeEnumDictionary>(),
    std::make_shared<D::TimeTickEnumDictionary>(), std::make_shared<D::VerticalDatumEnumDictionary>(),
    std::make_shared<D::LabelUseValueEnumDictionary>(), std::make_shared<D::CircleHighlightShapeEnumDictionary>()};
}

// Keeps the address of the message, so pass one of the constants above; a temporary would leave
// the target with a dangling pointer. Enumeration values are whole numbers, so the round trip has
// to be exact.
Target enumTarget(const char* name, std::shared_ptr<D::EnumDictionary> dictionary,
  const google::protobuf::Message& message, std::deque<int> tagStack)
{
  return {name, std::make_shared<D::EnumToRuleString>(std::move(dictionary)), &message, std::move(tagStack), true};
}

// A row is right only if its tag stack leads, within its message, to a field of the kind that the
// converter handles. "degrees" is the one row compared by text. Tag 14 in the "empty" row is the
// repeated gogFile that checkListEdits changes too.
std::vector<Target> targets()
{
  const Converter plain = std::make_shared<D::FieldDictionary::RuleStringConverter>();
  return {
    {"plain", plain, &COMMON, {3}, true},
    {"string", std::make_shared<D::StringToRuleString>(), &COMMON, {5}, true},
    {"empty", std::make_shared<D::EmptyToRuleString>(), &PLATFORM, {14}, true},
    {"uint", std::make_shared<D::UintToRuleString>(), &COMMON, {12}, true},
    {"int", std::make_shared<D::IntToRuleString>(), &COMMON, {6, 8}, true},
    {"precision", std::make_shared<D::LimitedIntToRuleString>(0, 16), &COMMON, {6, 25}, true},
    {"double", std::make_shared<D::DoubleToRuleString>(), &COMMON, {6, 12}, true},
    {"bool", std::make_shared<D::BoolToRuleString>(), &COMMON, {6, 1}, true},
    {"lob clamp", std::make_shared<D::LobClampToRuleString>(), &COMMON, {2}, true},
    {"hex", std::make_shared<D::HexToRuleString>(0, 65535, 4), &BEAM, {10}, true},
    {"degrees", std::make_shared<D::DegreesToRuleString>(), &BEAM, {29}, false},
    {"colour", std::make_shared<D::ColorToRuleString>(), &COMMON, {8}, true},
    {"coordinate system", std::make_shared<D::CoordinateSystemToRuleString>(), &COMMON, {6, 18}, true},
    enumTarget("angle units", std::make_shared<D::AngleUnitEnumDictionary>(), COMMON, {6, 23}),
    enumTarget("beam draw mode", std::make_shared<D::BeamDrawModeEnumDictionary>(), BEAM, {4}),
    enumTarget("beam type", std::make_shared<D::BeamTypeEnumDictionary>(), BEAM, {6}),
    enumTarget("distance units", std::make_shared<D::DistanceUnitEnumDictionary>(), COMMON, {6, 21}),
    enumTarget("gate fill pattern", std::make_shared<D::GateFillPatternEnumDictionary>(), GATE, {2}),
    enumTarget("gate draw mode", std::make_shared<D::GateDrawModeEnumDictionary>(), GATE, {7}),
    enumTarget("geodetic units", std::make_shared<D::GeodeticUnitEnumDictionary>(), COMMON, {6, 27}),
    enumTarget("local grid type", std::make_shared<D::LocalGridTypeEnumDictionary>(), COMMON, {13, 1}),
    enumTarget("magnetic variance", std::make_shared<D::MagneticVarianceEnumDictionary>(), COMMON, {6, 20}),
    enumTarget("outline placement", std::make_shared<D::OutlinePlacementEnumDictionary>(), COMMON, {6, 4}),
    enumTarget("outline width", std::make_shared<D::OutlineWidthEnumDictionary>(), COMMON, {6, 3}),
    enumTarget("alignment", std::make_shared<D::AlignmentEnumDictionary>(), COMMON, {6, 10}),
    enumTarget("platform draw mode", std::make_shared<D::PlatformDrawModeEnumDictionary>(), PLATFORM, {13}),
    enumTarget("icon rotation", std::make_shared<D::PlatformIconRotationEnumDictionary>(), PLATFORM, {15}),
    enumTarget("speed units", std::make_shared<D::SpeedUnitEnumDictionary>(), COMMON, {6, 24}),
    enumTarget("time units", std::make_shared<D::TimeUnitEnumDictionary>(), PLATFORM, {47}),
    enumTarget("track type", std::make_shared<D::TrackTypeEnumDictionary>(), PLATFORM, {70, 11}),
    enumTarget("time tick", std::make_shared<D::TimeTickEnumDictionary>(), PLATFORM, {70, 12, 1}),
    enumTarget("vertical datum", std::make_shared<D::VerticalDatumEnumDictionary>(), COMMON, {6, 19}),
    enumTarget("label use value", std::make_shared<D::LabelUseValueEnumDictionary>(), COMMON, {6, 13}),
    enumTarget("circle highlight shape", std::make_shared<D::CircleHighlightShapeEnumDictionary>(), PLATFORM, {7}),
  };
}

[[noreturn]] void fail(const char* what, const char* name, const std::string& text)
{
  // std::cerr is unbuffered, so the message is out before std::abort, which does not flush
  // streams. The abort is what makes the fuzzer record the input as failing. The text is written
  // raw and may hold unprintable bytes.
  std::cerr << name << ": " << what << " for the text \"" << text << "\"\n";
  std::abort();
}

void checkConverter(const Target& target, const std::string& text)
{
  D::FieldDictionary::RuleStringConverter& converter = *target.converter;
  // A refused text is a valid outcome. It ends the check here, so fromString is only given texts
  // that passed validation.
  if (!converter.isValidValueString(text))
    return;
  const QVariant value = converter.fromString(text, target.message, target.tagStack);
  // The written text may differ from the input, as a value can have several spellings; it is
  // therefore never compared with the input, only validated and converted again.
  const std::string written = converter.toString(value, target.message, target.tagStack);
  if (!converter.isValidValueString(written))
    fail("the written-back text does not validate", target.name, text);
  const QVariant again = converter.fromString(written, target.message, target.tagStack);
  // With degrees, an input of 1.23456789 is written as 1.23457. Reading that back gives a slightly
  // different value, so comparing values would fail, but the second value is again written as
  // 1.23457 and passes.
  if (target.exactValue ? again != value : converter.toString(again, target.message, target.tagStack) != written)
    fail("the written-back text converts to another value", target.name, text);
}

void checkDictionary(const D::EnumDictionary& dictionary, const std::string& text)
{
  // Both lookups run before the text is known to be found, so getEnumValue has to cope with any
  // text and getLabelString with whatever number comes back. The label itself is not checked.
  const int value = dictionary.getEnumValue(text);
  dictionary.getLabelString(value);
  if (!dictionary.foundRuleString(text))
    return;
  const std::string ruleString = dictionary.getRuleString(value);
  // Values are compared and not texts, so a dictionary may accept several texts for one value as
  // long as the rule string it writes leads back to that value.
  if (!dictionary.foundRuleString(ruleString) || dictionary.getEnumValue(ruleString) != value)
    fail("the rule string of a found value does not find it again", typeid(dictionary).name(), text);
}

void checkListEdits(const std::string& text)
{
  // The explicit length keeps zero bytes inside the text. Bytes that are not valid UTF-8 become
  // replacement characters, so the value can differ from the raw input.
  const QVariant value(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
  kelData::PlatformPrefs prefs;
  prefs.add_gogfile("a.gog");
  const std::deque<int> gogFile = {14};
  // The order matters: the set meets a list that already has an entry, the same value is then
  // added twice so that the removal runs after a repeated add, and the last edit clears what
  // remains.
  for (D::FieldDictionary::EditType type : {D::FieldDictionary::SET_VALUE, D::FieldDictionary::ADD_ENTRY,
         D::FieldDictionary::ADD_ENTRY, D::FieldDictionary::REMOVE_ENTRY, D::FieldDictionary::REMOVE_ALL_ENTRIES})
  {
    // Zero means that the field was found and edited. The tag stack is fixed, so no input text may
    // change this result.
    if (D::QtProtobuf::setMessageValue(&prefs, gogFile, value, type) != 0)
      fail("the list edit did not find its field", "gogFile", text);
  }
  // The result is dropped: this only runs the text through the conversion to a string list and
  // back.
  D::QtProtobuf::toQtVariantPropertyValue(D::QtProtobuf::fromQtVariantPropertyValue(value, QVariant::StringList));
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // Function-local statics are built once, on the first call, which spares each input the cost of
  // making all converters and dictionaries.
  static const std::vector<Target> converters = targets();
  static const std::vector<std::shared_ptr<D::EnumDictionary>> enumDictionaries = dictionaries();
  // The input has no terminating zero and may contain zero bytes, so the length is passed along.
  // An empty input becomes an empty text and is checked like the others.
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const Target& target : converters)
    checkConverter(target, text);
  for (const auto& dictionary : enumDictionaries)
    checkDictionary(*dictionary, text);
  checkListEdits(text);
  // libFuzzer expects 0 for an input that was processed normally; failures leave through fail()
  // instead.
  return 0;
}
