/*
 * Sends the header lines of a scenario file to the host. When the read appends to a scenario, the
 * host's own header values stay and the lines send nothing. ReferenceYear still reads the host's
 * year back then, and OriginalId changes only the entity held by the scenario.
 */
#include "plugins/filereader/asireader/HeaderCommands.h"

#include "plugins/filereader/asi/Entity.h"
#include "plugins/filereader/asi/Projector.h"

namespace AsiReader
{

void ReferenceYear::transmit()
{
  if (marked_())
    return;
  if (!scenario_->isAppending())
    transfer_().setReferenceYear(scenario_->referenceYear());
  // Read back from the host in both cases: appending a file of 2012 to a host scenario of 2010
  // records 2010.
  scenario_->setScenarioReferenceYear(transfer_().getReferenceYear());
}

template <typename Base>
void ClassificationCommand<Base>::transmit()
{
  if (this->marked_() || this->scenario_->isAppending())
    return;
  this->transfer_().setClassification(this->classification_);
  this->transfer_().setClassificationColor(this->color_);
}

template class ClassificationCommand<AsiInterface::Classification>;
template class ClassificationCommand<AsiInterface::ClassificationDeprecated>;

void ScenarioInfo::transmit()
{
  if (!marked_() && !scenario_->isAppending())
    transfer_().setDescription(description_);
}

void WindSpeed::transmit()
{
  if (!marked_() && !scenario_->isAppending())
    transfer_().setWindSpeed(speed_);
}

void WindAngle::transmit()
{
  if (!marked_() && !scenario_->isAppending())
    transfer_().setWindDirection(angle_);
}

void OriginalId::transmit()
{
  if (marked_())
    return;
  AsiInterface::Entity* entity = scenario_->getEntity(entityId_);
  // Projectors are looked up apart from the other entities, and only when that first lookup found
  // nothing.
  if (!entity && scenario_->version() >= 23)
    entity = scenario_->getProjector(entityId_);
  if (!entity)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Missing host entity");
    return;
  }
  // Only a warning: the id is still set below.
  if (scenario_->isAppending() && entity->doesExist())
    setMessage(ZADezuri::NOTIFY_WARN, "Setting OriginalID after first data point may result in a invalid merge.");
  entity->setOriginalId(originalId_);
}

}
