/*
 * Walks the preference messages of the entity types and keeps a map from each field's variable
 * path to its tag stack. A GuiAdapterBuilder records what one walk reports, and buildAllPrefs
 * files one such map per object type in a static table, which getStackMap fills on first use and
 * then reads.
 */
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"

#include <memory>
#include "kelData/kelData.pb.h"

namespace Orvane::Dictionary
{

std::map<kelData::ObjectType, std::map<std::string, std::deque<int>>> FieldGuiUtils::stackMaps_;
bool FieldGuiUtils::initialized_ = false;

GuiAdapterBuilder::~GuiAdapterBuilder() = default;

void GuiAdapterBuilder::visit(const std::deque<int>& tagStack, const std::string& fullName,
  const google::protobuf::FieldDescriptor&)
{
  stacks_.emplace(fullName, tagStack);
}

namespace
{

template <class Prefs>
std::map<std::string, std::deque<int>> stacksOf()
{
  GuiAdapterBuilder builder;
  UTILS::protobuf::MessageVisitor::visit(Prefs(), builder, std::string());
  return builder.getStackMap();
}

}

void FieldGuiUtils::buildAllPrefs()
{
  // The flag is set after the last map is stored, so a build cut short by an exception is run
  // again and overwrites what it had filed.
  if (initialized_)
    return;
  stackMaps_[kelData::PLATFORM] = stacksOf<kelData::PlatformPrefs>();
  stackMaps_[kelData::BEAM] = stacksOf<kelData::BeamPrefs>();
  stackMaps_[kelData::GATE] = stacksOf<kelData::GatePrefs>();
  stackMaps_[kelData::LASER] = stacksOf<kelData::LaserPrefs>();
  stackMaps_[kelData::LOB_GROUP] = stacksOf<kelData::LobGroupPrefs>();
  stackMaps_[kelData::PROJECTOR] = stacksOf<kelData::ProjectorPrefs>();
  stackMaps_[kelData::CUSTOM_RENDERING] = stacksOf<kelData::CustomRenderingPrefs>();
  stackMaps_[kelData::ALL] = stacksOf<kelData::CommonPrefs>();
  initialized_ = true;
}

std::map<std::string, std::deque<int>> FieldGuiUtils::getStackMap(kelData::ObjectType type)
{
  buildAllPrefs();
  // Unlike operator[], find adds no empty entry for a type without preferences.
  const auto found = stackMaps_.find(type);
  return found == stackMaps_.end() ? std::map<std::string, std::deque<int>>() : found->second;
}

}
