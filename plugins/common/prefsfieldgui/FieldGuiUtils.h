#pragma once

#include <deque>
#include <map>
#include <string>
#include "kelData/ObjectType.h"
#include "utils/records/ProtobufUtils.h"

namespace Orvane::Dictionary
{

/// Records the tag stack of every field a message walk reports, keyed by its variable path; the first stack of a path stays.
class GuiAdapterBuilder : public UTILS::protobuf::MessageVisitor::TagStackVisitor
{
public:
  ~GuiAdapterBuilder() override;
  void visit(const std::deque<int>& tagStack, const std::string& fullName,
    const google::protobuf::FieldDescriptor& field) override;
  /// A copy of the recorded map.
  std::map<std::string, std::deque<int>> getStackMap() const { return stacks_; }

private:
  std::map<std::string, std::deque<int>> stacks_;
};

/// Tag stacks of the preference fields, derived once per process from the preference messages' schemas.
class FieldGuiUtils
{
public:
  FieldGuiUtils() = delete;

  /// Builds the tag stacks of every preference message; later calls change nothing.
  static void buildAllPrefs();
  /// The tag stack of every field of the entity type's preference message (127: the common preferences), keyed by its variable name; empty for any other type. Builds the maps first when nobody has.
  static std::map<std::string, std::deque<int>> getStackMap(kelData::ObjectType type);

private:
  static std::map<kelData::ObjectType, std::map<std::string, std::deque<int>>> stackMaps_;
  static bool initialized_;
};

}
