/*
 * Turns a dotted path and a text into a typed change of a protobuf preference message, and back.
 * Both set() and get() open a transaction, let getProtobufField_() find the message and field
 * inside it, and then convert the value; only set() commits, so an early return drops whatever was
 * done on the way. getPreferenceList() needs no store: it walks a default message of the kind and
 * describes the fields its visitor is shown.
 */
#include "app/adapter/PreferenceManager.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include "utils/system/ConsoleLine.h"
#include "app/maplayers/PreferenceFieldText.h"
#include "kelData/kelData.pb.h"
#include "utils/records/ProtobufUtils.h"

namespace Orvane::Plugin {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

/// The path of the overlay files, which plug-ins load through their own call.
constexpr const char* GOG_FILE_FIELD = "gogFile";


/// The entity's mutable preference message of its kind; null for a kind without preferences.
Message* mutablePrefs(kelData::DataStore& store, uint64_t id, kelData::ObjectType kind,
  kelData::DataStore::Transaction* txn, bool* knownKind)
{
  *knownKind = true;
  // The flag separates two ways of getting null: false means the kind has no case here, true with
  // a null result means the store gave no message for this id. getProtobufField_() reports them as
  // different errors.
  switch (kind)
  {
  case kelData::PLATFORM: return store.mutable_platformPrefs(id, txn);
  case kelData::BEAM: return store.mutable_beamPrefs(id, txn);
  case kelData::GATE: return store.mutable_gatePrefs(id, txn);
  case kelData::LASER: return store.mutable_laserPrefs(id, txn);
  case kelData::PROJECTOR: return store.mutable_projectorPrefs(id, txn);
  case kelData::LOB_GROUP: return store.mutable_lobGroupPrefs(id, txn);
  case kelData::CUSTOM_RENDERING: return store.mutable_customRenderingPrefs(id, txn);
  default: *knownKind = false; return nullptr;
  }
}

/// A default preference message of the plug-in API's entity kind; null for a kind without preferences.
std::unique_ptr<Message> defaultPrefs(DOVeri::PIScenarioObjectType_t kind)
{
  // These are the same seven kinds as in mutablePrefs(). A kind added to only one of the two
  // switches could be listed but not set, or set but not listed.
  switch (kind)
  {
  case DOVeri::PI_OBJECT_PLATFORM: return std::make_unique<kelData::PlatformPrefs>();
  case DOVeri::PI_OBJECT_BEAM: return std::make_unique<kelData::BeamPrefs>();
  case DOVeri::PI_OBJECT_GATE: return std::make_unique<kelData::GatePrefs>();
  case DOVeri::PI_OBJECT_LASER: return std::make_unique<kelData::LaserPrefs>();
  case DOVeri::PI_OBJECT_PROJECTOR: return std::make_unique<kelData::ProjectorPrefs>();
  case DOVeri::PI_OBJECT_LOB: return std::make_unique<kelData::LobGroupPrefs>();
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING: return std::make_unique<kelData::CustomRenderingPrefs>();
  default: return nullptr;
  }
}

/// Whether the path names a colour, in any letter case.
bool isColorPath(std::string path)
{
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, and a plain char may be negative for non-ASCII text.
  for (char& c : path)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The word may stand anywhere in the path: "labelPrefs.textColor" becomes "labelprefs.textcolor"
  // and matches, and so would a field below a message with such a name.
  return path.find("color") != std::string::npos;
}

/// Appends one entry per field, with its type name and a sample value.
class GetPrefListVisitor : public UTILS::protobuf::MessageVisitor::Visitor
{
public:
  explicit GetPrefListVisitor(std::vector<PIORVANE::PISetPreferenceEntry>& entries) : entries_(entries) {}

  void visit(const Message&, const FieldDescriptor& field, const std::string& path) override
  {
    // The whole path is compared, so only a gogFile at the top level is left out of the list;
    // set() refuses that same path.
    if (path == GOG_FILE_FIELD)
      return;
    entries_.push_back({path, dataType(field, path), sample(field, path)});
  }

private:
  static std::string dataType(const FieldDescriptor& field, const std::string& path)
  {
    switch (field.type())
    {
    case FieldDescriptor::TYPE_DOUBLE: return "double";
    case FieldDescriptor::TYPE_FLOAT: return "float";
    case FieldDescriptor::TYPE_INT64: return "int64";
    case FieldDescriptor::TYPE_UINT64: return "unsigned int64";
    case FieldDescriptor::TYPE_INT32: return "int32";
    // A fixed32 may hold a colour or a plain number, and the type alone does not tell which, so
    // the path decides. sample() must make the same test: a path ending in "fillColor" gives "hex"
    // with "0xFF0000FF", one without the word gives "int32" with "2".
    case FieldDescriptor::TYPE_FIXED32: return isColorPath(path) ? "hex" : "int32";
    case FieldDescriptor::TYPE_BOOL: return "bool";
    case FieldDescriptor::TYPE_STRING: return field.is_repeated() ? "string list" : "string";
    case FieldDescriptor::TYPE_UINT32: return "unsigned int32";
    case FieldDescriptor::TYPE_ENUM: return "enum";
    // Types without a case take protobuf's own type name, so a bytes field is listed as "bytes"
    // with the sample "unknown".
    default: return field.type_name();
    }
  }

  static std::string sample(const FieldDescriptor& field, const std::string& path)
  {
    switch (field.type())
    {
    case FieldDescriptor::TYPE_DOUBLE: return "5.2";
    case FieldDescriptor::TYPE_FLOAT: return "5.1";
    case FieldDescriptor::TYPE_INT64: return "-5";
    case FieldDescriptor::TYPE_UINT64: return "5";
    case FieldDescriptor::TYPE_INT32: return "-5";
    case FieldDescriptor::TYPE_FIXED32: return isColorPath(path) ? "0xFF0000FF" : "2";
    case FieldDescriptor::TYPE_BOOL: return "True";
    case FieldDescriptor::TYPE_STRING: return field.is_repeated() ? "value1,value2,value3" : "A string value";
    case FieldDescriptor::TYPE_UINT32: return "5";
    case FieldDescriptor::TYPE_ENUM: return "1";
    default: return "unknown";
    }
  }

  // Refers to the caller's vector, which must outlive the visitor.
  std::vector<PIORVANE::PISetPreferenceEntry>& entries_;
};

}

PreferenceManager::PreferenceManager(kelData::DataStore* store, UTILS::AbstractConsole* console)
  : store_(store), console_(console)
{
}

PreferenceManager::~PreferenceManager() = default;

void PreferenceManager::error_(const std::string& text) const
{
  UTILS::writeErrorLine(console_, text);
}

int PreferenceManager::getProtobufField_(const std::string& caller, uint64_t id, const std::string& path,
  kelData::DataStore::Transaction& txn, Message** owner, const FieldDescriptor** field) const
{
  // The order of the checks matters: the store is dereferenced below, so null has to be ruled out
  // first. Callers may use the owner and the field only after a result of 0.
  if (path.empty())
  {
    error_(caller + " must specify a field.\n");
    return 1;
  }
  if (!store_)
  {
    error_(caller + " cannot access NULL data store.\n");
    return 1;
  }
  bool knownKind = false;
  // Reading asks for the mutable message too, since finding the field may create sub-messages
  // along the path. The owner found belongs to this message, so the transaction has to stay open
  // while it is used.
  Message* prefs = mutablePrefs(*store_, id, store_->objectType(id), &txn, &knownKind);
  if (!knownKind)
  {
    error_(caller + " invalid entity type.\n");
    return 1;
  }
  if (!prefs)
  {
    error_(caller + " invalid preference.\n");
    return 1;
  }
  *field = UTILS::protobuf::getOrCreateField(*prefs, path, owner);
  if (!*field)
  {
    error_(caller + " invalid field: " + path + "\n");
    return 1;
  }
  return 0;
}

int PreferenceManager::set(uint64_t id, const std::string& path, const std::string& value)
{
  if (path == GOG_FILE_FIELD)
  {
    error_("setPreference() the gogFile field not supported by this routine.  Instead use the routine "
           "PIORVANE::loadGOGFile(). \n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  Message* owner = nullptr;
  const FieldDescriptor* field = nullptr;
  if (getProtobufField_("setPreference()", id, path, txn, &owner, &field) != 0)
    return 1;
  std::string error;
  if (setFieldFromString(*owner, *field, value, error) != 0)
  {
    // A refused value stores nothing, not even the sub-messages the path created.
    error_(error);
    return 1;
  }
  txn.commit();
  return 0;
}

int PreferenceManager::get(uint64_t id, const std::string& path, std::string* value)
{
  if (!value)
  {
    error_("getPreference() value is NULL.\n");
    return 1;
  }
  // Cleared before the lookup, so a refused entity or path leaves an empty string and not the
  // caller's old content.
  value->clear();
  kelData::DataStore::Transaction txn;
  Message* owner = nullptr;
  const FieldDescriptor* field = nullptr;
  if (getProtobufField_("getPreference()", id, path, txn, &owner, &field) != 0)
    return 1;
  std::string error;
  if (getFieldAsString(*owner, *field, value, error) != 0)
  {
    error_(error);
    return 1;
  }
  return 0;  // released without a commit: reading changes nothing
}

int PreferenceManager::getPreferenceList(DOVeri::PIScenarioObjectType_t kind,
  std::vector<PIORVANE::PISetPreferenceEntry>& entries) const
{
  const std::unique_ptr<Message> prefs = defaultPrefs(kind);
  // Unlike the refusals in set() and get(), this one writes nothing to the console.
  if (!prefs)
    return 1;
  GetPrefListVisitor visitor(entries);
  // The empty prefix makes the paths start at the top-level field, which is the form set() and
  // get() take.
  UTILS::protobuf::MessageVisitor::visit(*prefs, visitor, std::string());
  return 0;
}


}
