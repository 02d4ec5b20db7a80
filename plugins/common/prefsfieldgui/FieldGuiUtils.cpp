#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"

#include <memory>
#include "kelData/kelData.pb.h"
#include "utils/ProtobufUtils.h"

namespace Orvane::Dictionary
{

namespace
{

/// The preference message of an entity type, or null.
std::unique_ptr<google::protobuf::Message> preferenceMessage(kelData::ObjectType type)
{
  switch (type)
  {
  case kelData::PLATFORM: return std::make_unique<kelData::PlatformPrefs>();
  case kelData::BEAM: return std::make_unique<kelData::BeamPrefs>();
  case kelData::GATE: return std::make_unique<kelData::GatePrefs>();
  case kelData::LASER: return std::make_unique<kelData::LaserPrefs>();
  case kelData::PROJECTOR: return std::make_unique<kelData::ProjectorPrefs>();
  case kelData::LOB_GROUP: return std::make_unique<kelData::LobGroupPrefs>();
  case kelData::CUSTOM_RENDERING: return std::make_unique<kelData::CustomRenderingPrefs>();
  case kelData::ALL: return std::make_unique<kelData::CommonPrefs>();
  default: return nullptr;
  }
}

class StackCollector : public UTILS::protobuf::MessageVisitor::TagStackVisitor
{
public:
  explicit StackCollector(std::map<std::string, std::deque<int>>& stacks) : stacks_(stacks) {}

  void visit(const std::deque<int>& tagStack, const std::string& fullName,
    const google::protobuf::FieldDescriptor&) override
  {
    stacks_.emplace(fullName, tagStack);
  }

private:
  std::map<std::string, std::deque<int>>& stacks_;
};

}

std::map<std::string, std::deque<int>> FieldGuiUtils::getStackMap(kelData::ObjectType type)
{
  std::map<std::string, std::deque<int>> stacks;
  const std::unique_ptr<google::protobuf::Message> message = preferenceMessage(type);
  if (message)
  {
    StackCollector collector(stacks);
    UTILS::protobuf::MessageVisitor::visit(*message, collector, std::string());
  }
  return stacks;
}

}
