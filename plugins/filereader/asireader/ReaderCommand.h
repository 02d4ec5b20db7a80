#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include "plugins/filereader/asi/Entity.h"
#include "plugins/filereader/asi/Projector.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "plugins/filereader/asireader/Transfer.h"

namespace AsiReader
{

/**
 * What every transmitting keyword command of a read shares, over its
 * parse-time keyword class Base (which holds the shared scenario_): clone as
 * a full copy (keyword name, flags, line number, message manager, another
 * share of the scenario and the command's fields), also written over a
 * finished command of the same kind, and the steps that stage
 * 2 repeats: the marked test, holding a copy until an entity exists, the time
 * normalisation and the missing-entity report.
 */
template <typename Derived, typename Base>
class ReaderCommand : public Base
{
public:
  using Base::Base;
  FileReaderPlugin::CommandParser* clone() override { return new Derived(static_cast<const Derived&>(*this)); }
  std::unique_ptr<FileReaderPlugin::CommandParser> cloneOver(
    std::unique_ptr<FileReaderPlugin::CommandParser> earlier) override
  {
    const FileReaderPlugin::CommandParser* parser = earlier.get();
    if (parser == nullptr || typeid(*parser) != typeid(Derived))
      return Base::cloneOver(std::move(earlier));
    *static_cast<Derived*>(earlier.get()) = static_cast<const Derived&>(*this);
    return earlier;
  }

protected:
  /// Stage 1 gave an error or a warning: nothing is sent.
  bool marked_() { return this->hasError() || this->hasWarning(); }
  FileReaderPlugin::Transfer& transfer_() const { return *this->scenario_->transfer(); }
  /// Hands a copy to the scenario, to be transmitted once the entity of the file id is in the host.
  void hold_(uint64_t id) { this->scenario_->addCommand(id, clone()); }
  /// Hands a copy to the scenario, to be transmitted once the projector of the projector id is in the host.
  void holdForProjector_(uint64_t projectorId) { this->scenario_->addProjectorCommand(projectorId, clone()); }
  /// Holds a copy for the thing the line names by id: a projector's queue when it is one, else the entity's.
  void holdFor_(const AsiInterface::Entity& entity, uint64_t id)
  {
    if (dynamic_cast<const AsiInterface::Projector*>(&entity))
      holdForProjector_(id);
    else
      hold_(id);
  }
  /// Moves the time into the host's reference year; true after the error when it falls before it.
  bool normalize_(double& time)
  {
    time = this->scenario_->normalizeTime(time);
    if (time >= -1.0)
      return false;
    this->setMessage(ZADezuri::NOTIFY_ERROR, "Time invalid with respect to the current scenario time.");
    return true;
  }
  void missingEntity_() { this->setMessage(ZADezuri::NOTIFY_ERROR, "Internal Error: missing entity"); }
  /// A setting of an entity: none for one that merges into a host entity, sent with the host id of one in the
  /// host, else held under the entity's file id.
  template <typename Send>
  void sendOrHold_(AsiInterface::Entity& entity, Send send)
  {
    if (entity.isMerging())
      return;
    if (entity.doesExist())
      send(entity.uniqueId());
    else
      hold_(entity.asiId());
  }
};

/// A keyword whose line only changes the parse-time scenario: its second stage sends nothing.
template <typename Base>
class Stage1Command final : public ReaderCommand<Stage1Command<Base>, Base>
{
public:
  using ReaderCommand<Stage1Command<Base>, Base>::ReaderCommand;
  void transmit() override {}
};

}
