// Freezes the record schema: every message's fields with their numbers,
// labels, types and defaults, and every enumeration's values. Preference
// files, rule files and tag-stack paths depend on them, so a change here must
// be deliberate: when the schema changes on purpose, the test writes the new
// listing beside the build and says how to accept it.

#include <charconv>
#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "kelData/FieldAccess.h"
#include "kelData/FieldPath.h"
#include "kelData/kelData.pb.h"
#include "testing/LineDiff.h"

namespace {

using kelTest::lineDiff;
using kelTest::splitLines;
using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;

// Without a precision argument, to_chars writes the shortest text that reads back as the same
// value, whatever the locale. The template keeps a float a float: 0.1f gives "0.1", where widening
// it to double would give 0.10000000149011612.
template <typename T>
std::string shortest(T value)
{
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // to_chars writes no terminating null, so the end has to come from the returned pointer.
  return std::string(buffer, result.ptr);
}

// Pads to eight digits, so 255 becomes 0x000000FF; with the prefix and the terminating null that
// takes 11 of the 16 bytes.
std::string hex32(uint32_t value)
{
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "0x%08X", value);
  return buffer;
}

// Switches on the C++ type because that decides which default accessor may be called; protobuf
// treats a call to the wrong one as a fatal error.
std::string defaultText(const FieldDescriptor& field)
{
  switch (field.cpp_type())
  {
  case FieldDescriptor::CPPTYPE_INT32:
    return std::to_string(field.default_value_int32());
  case FieldDescriptor::CPPTYPE_INT64:
    return std::to_string(field.default_value_int64());
  case FieldDescriptor::CPPTYPE_UINT32:
    // fixed32 and uint32 share one C++ type, so only the declared type tells which of them is
    // printed in hexadecimal.
    return field.type() == FieldDescriptor::TYPE_FIXED32 ? hex32(field.default_value_uint32())
                                                          : std::to_string(field.default_value_uint32());
  case FieldDescriptor::CPPTYPE_UINT64:
    return std::to_string(field.default_value_uint64());
  case FieldDescriptor::CPPTYPE_DOUBLE:
    return shortest(field.default_value_double());
  case FieldDescriptor::CPPTYPE_FLOAT:
    return shortest(field.default_value_float());
  case FieldDescriptor::CPPTYPE_BOOL:
    return field.default_value_bool() ? "true" : "false";
  case FieldDescriptor::CPPTYPE_ENUM:
    return field.default_value_enum()->name();
  case FieldDescriptor::CPPTYPE_STRING:
    // The quotes keep an explicitly empty default visible in the listing.
    return "\"" + field.default_value_string() + "\"";
  // Message fields cannot declare a default, so they end in the empty text below.
  case FieldDescriptor::CPPTYPE_MESSAGE:
    break;
  }
  return "";
}

// For enums and messages type_name() would give just the word "enum" or "message". Adding the full
// name makes the listing change when a field is pointed at another type.
std::string typeText(const FieldDescriptor& field)
{
  if (field.type() == FieldDescriptor::TYPE_ENUM)
    return "enum " + field.enum_type()->full_name();
  if (field.type() == FieldDescriptor::TYPE_MESSAGE)
    return "message " + field.message_type()->full_name();
  // This is the declared type, not the C++ one, so a switch from int32 to sint32 shows up; the two
  // encode negative numbers differently.
  return field.type_name();
}

const char* labelText(const FieldDescriptor& field)
{
  if (field.is_repeated())
    return "repeated";
  return field.is_required() ? "required" : "optional";
}

// Values appear in declaration order, so moving one changes the listing even when its number stays
// the same.
void listEnum(const EnumDescriptor& type, std::ostream& out)
{
  out << "enum " << type.full_name() << "\n";
  for (int i = 0; i < type.value_count(); ++i)
    out << "  " << type.value(i)->name() << " = " << type.value(i)->number() << "\n";
}

// Writes the fields, then the enums declared inside the message, then its nested messages by
// recursion. The indentation does not grow with depth; the full names show what is nested in what.
void listMessage(const Descriptor& type, std::ostream& out)
{
  out << "message " << type.full_name() << "\n";
  for (int i = 0; i < type.field_count(); ++i)
  {
    const FieldDescriptor& field = *type.field(i);
    out << "  " << field.number() << " " << labelText(field) << " " << typeText(field) << " " << field.name();
    // True only for a default written in the schema. A field without one gets no suffix, so adding
    // an explicit default of 0 changes the listing although the value read stays 0.
    if (field.has_default_value())
      out << " [default = " << defaultText(field) << "]";
    out << "\n";
  }
  for (int i = 0; i < type.enum_type_count(); ++i)
    listEnum(*type.enum_type(i), out);
  for (int i = 0; i < type.nested_type_count(); ++i)
    listMessage(*type.nested_type(i), out);
}

/// The whole schema file as one listing, in declaration order.
std::string schemaListing()
{
  // CommonPrefs is just a way in: the descriptor of any message in the schema file leads to the
  // same file descriptor.
  const google::protobuf::FileDescriptor& file = *kelData::CommonPrefs::descriptor()->file();
  std::ostringstream out;
  out << "file " << file.name() << " package " << file.package() << " syntax "
      << google::protobuf::FileDescriptor::SyntaxName(file.syntax()) << "\n";
  // Top-level enums come before all messages, so declaration order holds within each of the two
  // groups.
  for (int i = 0; i < file.enum_type_count(); ++i)
    listEnum(*file.enum_type(i), out);
  for (int i = 0; i < file.message_type_count(); ++i)
    listMessage(*file.message_type(i), out);
  return out.str();
}

TEST(SchemaGoldenTest, SchemaMatchesCheckedInListing)
{
  const std::string goldenPath = std::string(KELDATA_GOLDEN_DIR) + "/kelData-schema.txt";
  std::ifstream goldenFile(goldenPath);
  // Stops the test here, since comparing with an unread listing would report the whole schema as
  // added.
  ASSERT_TRUE(goldenFile.good()) << "cannot read " << goldenPath;
  std::ostringstream golden;
  golden << goldenFile.rdbuf();

  const std::string actual = schemaListing();
  // The comparison is of the exact text, so spacing and the final line break in the checked-in
  // file count too.
  if (actual == golden.str())
    return;
  const std::string actualPath = std::string(KELDATA_ACTUAL_DIR) + "/kelData-schema.txt";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the message below tells the reader to copy it.
  std::ofstream(actualPath) << actual;
  ADD_FAILURE() << "The record schema differs from " << goldenPath << ":\n"
                << lineDiff(splitLines(golden.str()), splitLines(actual))
                << "Stored preference files depend on the field numbers: never renumber or reuse one.\n"
                << "If the change is intended, copy " << actualPath << " over the listing.";
}

TEST(SchemaGoldenTest, LineDiffMarksRemovedAndAddedLines)
{
  // Common lines are left out and a replaced line shows as its removal followed by the addition: b
  // becomes x, and d is new at the end.
  EXPECT_EQ("-b\n+x\n+d\n", lineDiff({"a", "b", "c"}, {"a", "x", "c", "d"}));
  EXPECT_EQ("", lineDiff({"a"}, {"a"}));
}

// A preference file holds the preference messages as members of a oneof of a
// schema of its own that imports "kelData.proto"; the embedded messages must
// keep their encoding and their paths.
const char* const ENTITY_PREFS_SCHEMA = R"(
  name: "EntityPrefsFile.proto"
  package: "embedding"
  dependency: "kelData.proto"
  message_type {
    name: "OneEntityPrefs"
    field { name: "id" number: 1 label: LABEL_OPTIONAL type: TYPE_UINT64 }
    field { name: "platformPrefs" number: 2 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".kelData.PlatformPrefs" oneof_index: 0 }
    field { name: "beamPrefs" number: 3 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".kelData.BeamPrefs" oneof_index: 0 }
    field { name: "gatePrefs" number: 4 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".kelData.GatePrefs" oneof_index: 0 }
    field { name: "laserPrefs" number: 5 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".kelData.LaserPrefs" oneof_index: 0 }
    field { name: "lobPrefs" number: 6 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".kelData.LobGroupPrefs" oneof_index: 0 }
    field { name: "projectorPrefs" number: 7 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".kelData.ProjectorPrefs" oneof_index: 0 }
    field { name: "customRenderingPrefs" number: 8 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".kelData.CustomRenderingPrefs" oneof_index: 0 }
    oneof_decl { name: "prefs" }
  }
)";

// Builds the embedding schema at run time on top of the compiled one, so each test gets a message
// type that has no generated class but holds members that do.
class EmbeddingTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    google::protobuf::FileDescriptorProto schema;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(ENTITY_PREFS_SCHEMA, &schema));
    // BuildFile returns null when the schema has an error or its dependency cannot be found. The
    // import is resolved through the pool underneath, under the file name the compiled schema was
    // registered with.
    ASSERT_NE(nullptr, pool_.BuildFile(schema));
    type_ = pool_.FindMessageTypeByName("embedding.OneEntityPrefs");
    ASSERT_NE(nullptr, type_);
    // Makes embedded types from the generated pool use their compiled classes instead of dynamic
    // ones. It is set before the first prototype is requested, because the factory keeps the
    // prototypes it has built.
    factory_.SetDelegateToGeneratedFactory(true);
  }

  // The prototype belongs to the factory, while New() hands over a separate message that the
  // caller owns. That message must be destroyed before factory_ is, which holds for locals of a
  // test body.
  std::unique_ptr<google::protobuf::Message> newEntityPrefs()
  {
    return std::unique_ptr<google::protobuf::Message>(factory_.GetPrototype(type_)->New());
  }

  // Names not found in this pool are looked up in the generated one, so the embedded fields refer
  // to the very descriptors of the compiled classes. The pool is declared before the factory that
  // uses it, and so is destroyed after it.
  google::protobuf::DescriptorPool pool_{google::protobuf::DescriptorPool::generated_pool()};
  google::protobuf::DynamicMessageFactory factory_{&pool_};
  // Owned by pool_, and null until SetUp has found the type.
  const Descriptor* type_ = nullptr;
};

TEST_F(EmbeddingTest, EmbeddedPreferencesKeepTheirEncoding)
{
  kelData::PlatformPrefs prefs;
  prefs.mutable_commonprefs()->set_name("ship");
  prefs.mutable_commonprefs()->mutable_labelprefs()->set_draw(true);
  prefs.mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::RIBBON);
  const std::string prefsBytes = prefs.SerializeAsString();

  std::unique_ptr<google::protobuf::Message> entity = newEntityPrefs();
  const google::protobuf::Reflection* reflection = entity->GetReflection();
  reflection->SetUInt64(entity.get(), type_->FindFieldByName("id"), 7);
  reflection->MutableMessage(entity.get(), type_->FindFieldByName("platformPrefs"))->CopyFrom(prefs);

  // id 7 (field 1, varint), then field 2 holding the platform preferences unchanged.
  std::string expected = "\x08\x07\x12";
  // A tag byte is the field number times 8 plus the wire type: 1 * 8 + 0 is 0x08 and 2 * 8 + 2 is
  // 0x12. The length that follows is a varint, which fits in this single byte only up to 127; the
  // assertion below guards that.
  expected += static_cast<char>(prefsBytes.size());
  expected += prefsBytes;
  ASSERT_LT(prefsBytes.size(), 128u);
  EXPECT_EQ(expected, entity->SerializeAsString());

  // Parses the bytes put together by hand, so reading is checked independently of what the entity
  // wrote.
  std::unique_ptr<google::protobuf::Message> read = newEntityPrefs();
  ASSERT_TRUE(read->ParseFromString(expected));
  const google::protobuf::Message& readPrefs = reflection->GetMessage(*read, type_->FindFieldByName("platformPrefs"));
  EXPECT_EQ(prefs.SerializeAsString(), readPrefs.SerializeAsString());
  // Parsing field 2 must also select it as the member of the oneof that is set.
  EXPECT_EQ(type_->FindFieldByName("platformPrefs"),
    reflection->GetOneofFieldDescriptor(*read, type_->FindOneofByName("prefs")));
}

TEST_F(EmbeddingTest, PathsContinueIntoEmbeddedPreferences)
{
  const kelData::FieldPath path(*type_, "lobPrefs.commonPrefs.labelPrefs.legendDisplayFields.speed");
  ASSERT_TRUE(path.isValid());
  // The leading 6 is the number of lobPrefs in the embedding schema; 1, 6, 22 and 8 then follow
  // commonPrefs, labelPrefs, legendDisplayFields and speed through the compiled messages.
  EXPECT_EQ((std::deque<int>{6, 1, 6, 22, 8}), path.tags());

  std::unique_ptr<google::protobuf::Message> entity = newEntityPrefs();
  // The entity starts out empty, so the write has to create each sub-message on the path before it
  // can set the flag.
  ASSERT_TRUE(kelData::writeField(*entity, path, true));
  // The cast succeeds only if the embedded message is an object of the generated class; a dynamic
  // message with the same descriptor would give null.
  const auto* lob = dynamic_cast<const kelData::LobGroupPrefs*>(
    &entity->GetReflection()->GetMessage(*entity, type_->FindFieldByName("lobPrefs")));
  ASSERT_NE(nullptr, lob);
  EXPECT_TRUE(lob->commonprefs().labelprefs().legenddisplayfields().speed());
}

}
