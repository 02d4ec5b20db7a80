/*
 * Exercises path lookup, recursive walks, tag-stack lookup, default filling and field copying on
 * protobuf messages of generated test types. The expectations are tied to the schema: field
 * numbers appear as literal stacks, and ALL_PREFS_FIELDS fixes the order in which a walk reaches
 * the leaf fields, so a change to the message definitions shifts several indices below. Recording
 * visitors turn a walk into vectors, which the tests compare whole or by position. The tests build
 * their own messages, so they can run in any order.
 */
#include "utils/records/ProtobufUtils.h"

#include <sstream>
#include <utility>

#include <gtest/gtest.h>

#include "records/test/TestMessages.pb.h"

namespace
{

using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using kelUtilsTest::Common;
using kelUtilsTest::Label;
using kelUtilsTest::Node;
using kelUtilsTest::Other;
using kelUtilsTest::Prefs;
using UTILS::protobuf::MessageVisitor;
using Stack = std::deque<int>;

// Gives null for a name the type does not have, so a misspelt name would turn an expectation into
// a comparison with null. Descriptors of generated types are unique and long-lived, which is why
// the tests may compare them by address.
const FieldDescriptor* field(const google::protobuf::Descriptor* descriptor, const char* name)
{
  return descriptor->FindFieldByName(name);
}

// ---- field paths

TEST(ProtobufUtilsTest, ExtraSeparatorsNameTheSameField)
{
  // Empty parts between dots count for nothing: "..label..size.." comes down to the two steps
  // label and size.
  for (const char* path : { "label.size", "..label..size..", ".label.size", "label.size." })
  {
    Prefs prefs;
    Message* owner = nullptr;
    EXPECT_EQ(field(Label::descriptor(), "size"), UTILS::protobuf::getOrCreateField(prefs, path, &owner)) << path;
    // Once label exists, mutable_label() returns that same object, so equal addresses show that
    // owner is the part held by prefs and not a copy.
    EXPECT_EQ(prefs.mutable_label(), owner) << path;
  }
}

TEST(ProtobufUtilsTest, GetOrCreateFieldReturnsAnUnsetFieldWithoutSettingIt)
{
  Prefs prefs;
  Message* owner = nullptr;
  // A path of one part ends in the root message, so the owner is prefs itself.
  EXPECT_EQ(field(Prefs::descriptor(), "d"), UTILS::protobuf::getOrCreateField(prefs, "d", &owner));
  EXPECT_EQ(&prefs, owner);
  EXPECT_FALSE(prefs.has_d());

  EXPECT_EQ(field(Common::descriptor(), "id"), UTILS::protobuf::getOrCreateField(prefs, "common.id", &owner));
  EXPECT_EQ(prefs.mutable_common(), owner);
  // The way to the leaf has been created by now, but the leaf has not: common is there while its
  // id is still unset.
  EXPECT_FALSE(prefs.common().has_id());
}

TEST(ProtobufUtilsTest, PathEndingAtAMessageCreatesItButGivesNothing)
{
  Prefs prefs;
  // Starts non-null, so the check below shows that the call resets it when it gives no field.
  Message* owner = &prefs;
  EXPECT_EQ(nullptr, UTILS::protobuf::getOrCreateField(prefs, "common.label", &owner));
  EXPECT_EQ(nullptr, owner);
  EXPECT_TRUE(prefs.has_common());
  EXPECT_TRUE(prefs.common().has_label());
}

TEST(ProtobufUtilsTest, GetOrCreateFieldRefusesPathsItCannotFollow)
{
  // The reasons differ: no parts at all, a step through a scalar, a name in the wrong case, an
  // unknown name, a repeated field inside or at the end of the path, and an unknown name in the
  // middle.
  for (const char* path : { "", "...", "i32.size", "Label.size", "nosuch", "labels.size", "labels", "label.nosuch.size" })
  {
    Prefs prefs;
    Message* owner = &prefs;
    EXPECT_EQ(nullptr, UTILS::protobuf::getOrCreateField(prefs, path, &owner)) << path;
    EXPECT_EQ(nullptr, owner) << path;
    // Trying to step through the repeated field must not add an element to it.
    EXPECT_EQ(0, prefs.labels_size()) << path;
  }
  // Sub-messages made before the path failed stay made.
  Prefs prefs;
  Message* owner = nullptr;
  EXPECT_EQ(nullptr, UTILS::protobuf::getOrCreateField(prefs, "common.label.nosuch", &owner));
  EXPECT_TRUE(prefs.common().has_label());
}

TEST(ProtobufUtilsTest, GetMessageFindsOnlyPresentSubMessages)
{
  Prefs prefs;
  // This lookup does not create what is missing, so the path fails first at common and, once
  // common exists, at label.
  EXPECT_EQ(nullptr, UTILS::protobuf::getMessage(prefs, "common.label"));
  prefs.mutable_common();
  EXPECT_EQ(nullptr, UTILS::protobuf::getMessage(prefs, "common.label"));
  prefs.mutable_common()->mutable_label();
  // The address is compared, so the result has to be the stored sub-message itself. Extra dots are
  // ignored here too.
  EXPECT_EQ(&prefs.common().label(), UTILS::protobuf::getMessage(prefs, ".common..label."));
  EXPECT_EQ(&prefs.common(), UTILS::protobuf::getMessage(prefs, "common"));

  // With an element present, "labels" is refused for being repeated and not for being empty.
  prefs.add_labels();
  for (const char* path : { "", ".", "i32", "labels", "common.id", "nosuch", "common.label.size" })
    EXPECT_EQ(nullptr, UTILS::protobuf::getMessage(prefs, path)) << path;
  EXPECT_FALSE(prefs.has_label());
}

// ---- walks

/// Records each visited field as "full name" and the message holding it.
class RecordingVisitor : public MessageVisitor::Visitor
{
public:
  void visit(const Message& message, const FieldDescriptor& field, const std::string& fullName) override
  {
    // Holds only if message is the direct holder of the field; passing the root of the walk for a
    // nested field would fail here.
    EXPECT_EQ(message.GetDescriptor(), field.containing_type());
    names.push_back(fullName);
    owners.push_back(&message);
  }
  std::vector<std::string> names;
  // Bare addresses, valid as long as the walked message lives; an unset sub-message is represented
  // by its type's default instance.
  std::vector<const Message*> owners;
};

// Leaf paths in walk order for an empty Prefs. Singular message fields appear only through their
// own fields, and the repeated message field labels is absent because it has no elements, while
// repeated scalars such as numbers are listed once even when empty. Positions 0 to 9 are the
// direct scalars, 10 to 13 label, 14 numbers and 15 to 19 common.
const std::vector<std::string> ALL_PREFS_FIELDS = {
  "i32", "u32", "i64", "u64", "d", "f", "flag", "shade", "name", "raw",
  "label.size", "label.text", "label.shade", "label.offsets",
  "numbers",
  "common.label.size", "common.label.text", "common.label.shade", "common.label.offsets", "common.id",
};

TEST(ProtobufUtilsTest, VisitReachesEveryFieldOfAnEmptyMessage)
{
  const Prefs prefs;
  RecordingVisitor visitor;
  MessageVisitor::visit(prefs, visitor, "");
  EXPECT_EQ(ALL_PREFS_FIELDS, visitor.names);
  EXPECT_EQ(&prefs, visitor.owners.front());
  // Position 10 is label.size. The label is unset, so the walk goes through the default instance,
  // and the const message stays unchanged.
  EXPECT_EQ(&Label::default_instance(), visitor.owners[10]);

  RecordingVisitor prefixed;
  MessageVisitor::visit(prefs, prefixed, "top");
  // A non-empty start name is joined to the field names with a dot, while the empty one above adds
  // no leading dot.
  EXPECT_EQ("top.i32", prefixed.names.front());
  EXPECT_EQ("top.common.id", prefixed.names.back());
}

TEST(ProtobufUtilsTest, VisitRepeatsTheFieldsOfEachElement)
{
  Prefs prefs;
  for (int index = 0; index < 3; ++index)
    prefs.add_labels()->set_size(index);
  RecordingVisitor visitor;
  MessageVisitor::visit(prefs, visitor, "");
  const std::vector<std::string> elementFields = { "labels.size", "labels.text", "labels.shade", "labels.offsets" };
  // The 14 names up to label.offsets come before labels. Its three elements add four names each,
  // so numbers moves from position 14 to 26.
  std::vector<std::string> expected(ALL_PREFS_FIELDS.begin(), ALL_PREFS_FIELDS.begin() + 14);
  for (int index = 0; index < 3; ++index)
    expected.insert(expected.end(), elementFields.begin(), elementFields.end());
  expected.insert(expected.end(), ALL_PREFS_FIELDS.begin() + 14, ALL_PREFS_FIELDS.end());
  EXPECT_EQ(expected, visitor.names);
  // Names carry no element index, so only the owner tells elements apart. Skipping elements 0 and
  // 1, at four fields each, leads to the first field of element 2.
  EXPECT_EQ(&prefs.labels(2), visitor.owners[14 + 8]);
}

/// Records each typed call as "full name=value (set)".
class RecordingDataVisitor : public MessageVisitor::DataVisitor
{
public:
  void visitInt32(const FieldDescriptor&, const std::string& n, bool s, int32_t v) override { record(n, s, v); }
  void visitUInt32(const FieldDescriptor&, const std::string& n, bool s, uint32_t v) override { record(n, s, v); }
  void visitInt64(const FieldDescriptor&, const std::string& n, bool s, int64_t v) override { record(n, s, v); }
  void visitUInt64(const FieldDescriptor&, const std::string& n, bool s, uint64_t v) override { record(n, s, v); }
  void visitDouble(const FieldDescriptor&, const std::string& n, bool s, double v) override { record(n, s, v); }
  void visitFloat(const FieldDescriptor&, const std::string& n, bool s, float v) override { record(n, s, v); }
  void visitBool(const FieldDescriptor&, const std::string& n, bool s, bool v) override { record(n, s, v); }
  void visitEnum(const FieldDescriptor&, const std::string& n, bool s, const EnumValueDescriptor* v) override
  {
    // An enum arrives as its value descriptor, which is dereferenced without a check, so the walk
    // has to supply one for unset fields as well.
    record(n, s, v->name());
  }
  void visitString(const FieldDescriptor&, const std::string& n, bool s, const std::string& v) override { record(n, s, v); }

  std::vector<std::string> calls;

private:
  // Gives all the typed calls one text form: an unset u32 of 0 becomes "u32=0", and a set flag of
  // false becomes "flag=false (set)".
  template <typename T>
  void record(const std::string& name, bool isSet, const T& value)
  {
    std::ostringstream text;
    // A new stream takes the global locale, which could group digits or change the decimal point;
    // the classic one keeps 4000000000 and 2.5 as written in the expectations.
    text.imbue(std::locale::classic());
    text << std::boolalpha << name << "=" << value << (isSet ? " (set)" : "");
    calls.push_back(text.str());
  }
};

TEST(ProtobufUtilsTest, DataVisitorPassesDefaultsOfUnsetFields)
{
  const Prefs prefs;
  RecordingDataVisitor visitor;
  MessageVisitor::visit(prefs, visitor, "");
  // There are 17 calls for 20 field names, since the repeated fields label.offsets, numbers and
  // common.label.offsets get no typed call. A field without a declared default shows its type's
  // own: 0, an empty string or, for shade, LIGHT.
  const std::vector<std::string> expected = {
    "i32=-3", "u32=0", "i64=-4000000000", "u64=0", "d=2.5", "f=0.25", "flag=true", "shade=LIGHT", "name=unnamed", "raw=",
    "label.size=12", "label.text=", "label.shade=DARK",
    "common.label.size=12", "common.label.text=", "common.label.shade=DARK", "common.id=7",
  };
  EXPECT_EQ(expected, visitor.calls);
}

TEST(ProtobufUtilsTest, DataVisitorPassesSetValues)
{
  Prefs prefs;
  // This value is above the int32 range and the next one above the int64 range, so passing either
  // through a signed type would change the text.
  prefs.set_u32(4000000000u);
  prefs.set_u64(18000000000000000000u);
  // The default of flag is true, so an explicit false has to arrive as a set value and not as an
  // unset field.
  prefs.set_flag(false);
  prefs.set_shade(kelUtilsTest::DARK);
  // The explicit length keeps the zero byte, at which a plain literal would end.
  prefs.set_raw(std::string("a\0b", 3));
  prefs.mutable_common()->set_id(9);
  prefs.add_numbers(1);
  RecordingDataVisitor visitor;
  MessageVisitor::visit(prefs, visitor, "p");
  EXPECT_EQ("p.u32=4000000000 (set)", visitor.calls[1]);
  EXPECT_EQ("p.u64=18000000000000000000 (set)", visitor.calls[3]);
  EXPECT_EQ("p.flag=false (set)", visitor.calls[6]);
  EXPECT_EQ("p.shade=DARK (set)", visitor.calls[7]);
  // The length counts 6 characters for "p.raw=", 3 for the value and 6 for " (set)".
  EXPECT_EQ(std::string("p.raw=a\0b (set)", 15), visitor.calls[9]);
  EXPECT_EQ("p.common.id=9 (set)", visitor.calls.back());
  // The element added to numbers brings no call, so the count is the same as for an empty message.
  EXPECT_EQ(17u, visitor.calls.size());
}

/// Records each tag stack with its full name.
class RecordingTagStackVisitor : public MessageVisitor::TagStackVisitor
{
public:
  void visit(const Stack& tagStack, const std::string& fullName, const FieldDescriptor& field) override
  {
    // The stack runs from the outermost field to the visited one, whose own number is therefore at
    // the back.
    EXPECT_EQ(field.number(), tagStack.back());
    // The pair holds a copy of the stack, so later changes by the walk cannot alter what was
    // recorded.
    visits.emplace_back(fullName, tagStack);
  }
  std::vector<std::pair<std::string, Stack>> visits;
};

TEST(ProtobufUtilsTest, TagStackVisitHandsTheNumbersOfTheWay)
{
  Prefs prefs;
  prefs.add_labels();
  prefs.add_labels();
  RecordingTagStackVisitor visitor;
  MessageVisitor::visit(prefs, visitor, "");
  // Two elements of labels add 2 × 4 visits to the 20 of an empty message.
  ASSERT_EQ(ALL_PREFS_FIELDS.size() + 8, visitor.visits.size());
  EXPECT_EQ(std::make_pair(std::string("i32"), Stack{ 1 }), visitor.visits[0]);
  EXPECT_EQ(std::make_pair(std::string("label.size"), Stack{ 11, 1 }), visitor.visits[10]);
  EXPECT_EQ(std::make_pair(std::string("labels.size"), Stack{ 12, 1 }), visitor.visits[14]);
  // The stack has no element index either, so the first field of element 0 and that of element 1,
  // four visits later, are recorded alike.
  EXPECT_EQ(visitor.visits[14], visitor.visits[18]);
  EXPECT_EQ(std::make_pair(std::string("numbers"), Stack{ 13 }), visitor.visits[22]);
  // After numbers at 22 come the four fields of common.label at 23 to 26. The stack reads common
  // 14, label 1, offsets 4.
  EXPECT_EQ(std::make_pair(std::string("common.label.offsets"), Stack{ 14, 1, 4 }), visitor.visits[26]);
}

TEST(ProtobufUtilsTest, WalksOfASelfContainingTypeStopAtTheDepthLimit)
{
  // Node has a child of its own type, so going through default instances would never end without
  // the limit, even for an empty message.
  const Node node;
  RecordingVisitor visitor;
  MessageVisitor::visit(node, visitor, "");
  // One value for the root and one for each of the MAX_DEPTH levels below it.
  ASSERT_EQ(MessageVisitor::MAX_DEPTH + 1, visitor.names.size());
  EXPECT_EQ("value", visitor.names.front());
  std::string deepest;
  for (size_t level = 0; level < MessageVisitor::MAX_DEPTH; ++level)
    deepest += "child.";
  EXPECT_EQ(deepest + "value", visitor.names.back());

  RecordingTagStackVisitor stacks;
  MessageVisitor::visit(node, stacks, "");
  ASSERT_EQ(MessageVisitor::MAX_DEPTH + 1, stacks.visits.size());
  // At the deepest level the stack holds MAX_DEPTH child numbers and then the number of value.
  EXPECT_EQ(MessageVisitor::MAX_DEPTH + 1, stacks.visits.back().second.size());

  Node defaulted;
  MessageVisitor::setFieldsToDefault(defaulted);
  size_t depth = 0;
  // The body runs for nodes that have a child, so depth counts the created children; the last node
  // ends the loop and its value is not checked.
  for (const Node* level = &defaulted; level->has_child(); level = &level->child())
  {
    EXPECT_TRUE(level->has_value());
    ++depth;
  }
  EXPECT_EQ(MessageVisitor::MAX_DEPTH, depth);
}

// ---- tag stacks

TEST(ProtobufUtilsTest, FieldFullNameFollowsTheStack)
{
  const Prefs prefs;
  // A stack may end at a message field, repeated or not, and the empty stack succeeds with an
  // empty name, whereas findField refuses it.
  const std::pair<Stack, std::string> resolved[] = {
    { { 11, 1 }, "label.size" }, { { 11 }, "label" }, { {}, "" }, { { 12 }, "labels" }, { { 14, 1, 2 }, "common.label.text" },
  };
  for (const auto& [stack, name] : resolved)
  {
    std::string fullName = "old";
    EXPECT_EQ(0, MessageVisitor::fieldFullName(prefs, stack, fullName));
    EXPECT_EQ(name, fullName);
  }
  // In turn: a step through a repeated field, a step through a scalar, an unknown number at the
  // top and an unknown number inside label.
  for (const Stack& stack : { Stack{ 12, 1 }, Stack{ 1, 2 }, Stack{ 99 }, Stack{ 11, 99 } })
  {
    std::string fullName = "old";
    EXPECT_EQ(1, MessageVisitor::fieldFullName(prefs, stack, fullName));
    // A failure leaves the caller's text alone, while a success replaces it.
    EXPECT_EQ("old", fullName);
  }
}

TEST(ProtobufUtilsTest, FindFieldReadsThroughDefaultInstances)
{
  const Prefs prefs;
  const Message* owner = nullptr;
  const FieldDescriptor* found = nullptr;
  // With the last argument false nothing is created, so the owner of the unset label's field is
  // the shared default instance.
  EXPECT_EQ(0, MessageVisitor::findField(&prefs, { 11, 1 }, &owner, &found, false));
  EXPECT_EQ(&Label::default_instance(), owner);
  EXPECT_EQ(field(Label::descriptor(), "size"), found);
  EXPECT_FALSE(prefs.has_label());

  // A stack ending at a message field gives that field and the message holding it.
  EXPECT_EQ(0, MessageVisitor::findField(&prefs, { 14 }, &owner, &found, false));
  EXPECT_EQ(&prefs, owner);
  EXPECT_EQ(field(Prefs::descriptor(), "common"), found);
}

TEST(ProtobufUtilsTest, FindFieldWriteFormCreatesTheWay)
{
  Prefs prefs;
  Message* owner = nullptr;
  const FieldDescriptor* found = nullptr;
  // The form with a mutable owner takes no flag here and creates each sub-message on the way,
  // first common and then its label.
  EXPECT_EQ(0, MessageVisitor::findField(&prefs, { 14, 1, 1 }, &owner, &found));
  EXPECT_EQ(prefs.mutable_common()->mutable_label(), owner);
  EXPECT_EQ(field(Label::descriptor(), "size"), found);

  const Message* readOwner = nullptr;
  Prefs other;
  // With the last argument true the form with a const owner creates the way too.
  EXPECT_EQ(0, MessageVisitor::findField(&other, { 11, 2 }, &readOwner, &found, true));
  EXPECT_TRUE(other.has_label());
}

TEST(ProtobufUtilsTest, FindFieldFailures)
{
  Prefs prefs;
  const Message* owner = &prefs;
  const FieldDescriptor* found = field(Prefs::descriptor(), "d");
  // An empty stack fails without touching the outputs, unlike the failures in the loop below,
  // which set both to null.
  EXPECT_EQ(1, MessageVisitor::findField(&prefs, {}, &owner, &found, false));
  EXPECT_EQ(&prefs, owner);
  EXPECT_EQ(field(Prefs::descriptor(), "d"), found);

  for (const Stack& stack : { Stack{ 12, 1 }, Stack{ 1, 2 }, Stack{ 99 }, Stack{ 11, 99 } })
  {
    // Filled again on each pass, because the pass before left both null.
    owner = &prefs;
    found = field(Prefs::descriptor(), "d");
    EXPECT_EQ(1, MessageVisitor::findField(&prefs, stack, &owner, &found, false));
    EXPECT_EQ(nullptr, owner);
    EXPECT_EQ(nullptr, found);
  }
}

TEST(ProtobufUtilsTest, SetFieldsToDefaultFillsOnlyUnsetDeclaredDefaults)
{
  Prefs prefs;
  // The default of d is 2.5, so 7.0 shows that a value already set survives.
  prefs.set_d(7.0);
  // One element has its own size and the other has none, so the fill must reach into each element
  // and still keep the 3.
  prefs.add_labels()->set_size(3);
  prefs.add_labels();
  MessageVisitor::setFieldsToDefault(prefs);

  EXPECT_TRUE(prefs.has_i32());
  EXPECT_EQ(-3, prefs.i32());
  EXPECT_EQ(-4000000000, prefs.i64());
  EXPECT_EQ(7.0, prefs.d());
  EXPECT_EQ(0.25f, prefs.f());
  EXPECT_TRUE(prefs.has_flag());
  EXPECT_EQ("unnamed", prefs.name());
  EXPECT_TRUE(prefs.has_name());
  // These fields declare no default, so they stay unset although reading them gives a value.
  EXPECT_FALSE(prefs.has_u32());
  EXPECT_FALSE(prefs.has_shade());
  EXPECT_FALSE(prefs.has_raw());
  // The label was never set: singular sub-messages are created so that their defaults can be
  // filled in.
  EXPECT_TRUE(prefs.label().has_size());
  EXPECT_EQ(kelUtilsTest::DARK, prefs.label().shade());
  EXPECT_TRUE(prefs.label().has_shade());
  EXPECT_FALSE(prefs.label().has_text());
  EXPECT_TRUE(prefs.common().has_label());
  EXPECT_TRUE(prefs.common().has_id());
  EXPECT_EQ(3, prefs.labels(0).size());
  EXPECT_EQ(12, prefs.labels(1).size());
  EXPECT_TRUE(prefs.labels(1).has_size());
  EXPECT_EQ(0, prefs.numbers_size());
}

TEST(ProtobufUtilsTest, CopyFieldCopiesSingularValues)
{
  Prefs source;
  source.set_i64(-9);
  source.set_shade(kelUtilsTest::DARK);
  source.set_name("alpha");
  source.mutable_common()->mutable_label()->set_text("deep");
  Prefs target;
  target.set_u32(5);
  // The stacks name i64, shade, name, common.label.text and u32. The fourth leads into a
  // sub-message the target does not have yet, so the copy has to create it.
  for (const Stack& stack : { Stack{ 3 }, Stack{ 8 }, Stack{ 9 }, Stack{ 14, 1, 2 }, Stack{ 2 } })
    EXPECT_EQ(0, MessageVisitor::copyField(source, target, stack));
  EXPECT_EQ(-9, target.i64());
  EXPECT_EQ(kelUtilsTest::DARK, target.shade());
  EXPECT_EQ("alpha", target.name());
  EXPECT_EQ("deep", target.common().label().text());
  EXPECT_FALSE(target.has_u32()) << "an unset source field clears the target's";
}

TEST(ProtobufUtilsTest, CopyFieldReplacesListsAndWholeSubMessages)
{
  Prefs source;
  source.add_numbers(1);
  source.add_numbers(2);
  source.mutable_label()->set_size(4);
  source.add_labels()->set_text("one");
  Prefs target;
  // Three old values against two new ones: appending would leave five, and overwriting one by one
  // would leave three.
  target.add_numbers(9);
  target.add_numbers(9);
  target.add_numbers(9);
  // Merging the source's label into this one would keep the text beside the new size; replacing it
  // drops the text.
  target.mutable_label()->set_text("stale");
  target.add_labels();
  target.add_labels();

  EXPECT_EQ(0, MessageVisitor::copyField(source, target, { 13 }));
  EXPECT_EQ(0, MessageVisitor::copyField(source, target, { 11 }));
  EXPECT_EQ(0, MessageVisitor::copyField(source, target, { 12 }));
  EXPECT_EQ((std::vector<int>{ 1, 2 }), std::vector<int>(target.numbers().begin(), target.numbers().end()));
  EXPECT_EQ(4, target.label().size());
  EXPECT_FALSE(target.label().has_text());
  ASSERT_EQ(1, target.labels_size());
  EXPECT_EQ("one", target.labels(0).text());

  // An empty source field is copied as well: the list becomes empty and the sub-message is
  // removed.
  const Prefs empty;
  EXPECT_EQ(0, MessageVisitor::copyField(empty, target, { 13 }));
  EXPECT_EQ(0, target.numbers_size());
  EXPECT_EQ(0, MessageVisitor::copyField(empty, target, { 11 }));
  EXPECT_FALSE(target.has_label());
}

TEST(ProtobufUtilsTest, CopyFieldRefusesWhatItCannotCopy)
{
  // Both types have an i32, yet the copy between different message types is refused and the target
  // keeps its 8.
  Other other;
  other.set_i32(4);
  Prefs target;
  target.set_i32(8);
  EXPECT_EQ(1, MessageVisitor::copyField(other, target, { 1 }));
  EXPECT_EQ(8, target.i32());
  // The other refusals are an empty stack, a step through a repeated field and an unknown number.
  EXPECT_EQ(1, MessageVisitor::copyField(Prefs(), target, {}));
  EXPECT_EQ(1, MessageVisitor::copyField(Prefs(), target, { 12, 1 }));
  EXPECT_EQ(1, MessageVisitor::copyField(Prefs(), target, { 99 }));
  EXPECT_EQ(8, target.i32());
}

TEST(ProtobufUtilsTest, CopyFieldOntoItselfKeepsTheValue)
{
  Prefs prefs;
  prefs.add_numbers(3);
  prefs.mutable_label()->set_size(6);
  // Source and target are the same object, so clearing the target before reading the source would
  // lose the value.
  EXPECT_EQ(0, MessageVisitor::copyField(prefs, prefs, { 13 }));
  EXPECT_EQ(0, MessageVisitor::copyField(prefs, prefs, { 11 }));
  ASSERT_EQ(1, prefs.numbers_size());
  EXPECT_EQ(3, prefs.numbers(0));
  EXPECT_EQ(6, prefs.label().size());
}

}
