#pragma once

#include "plugins/filereader/asi/CategoryData.h"
#include "plugins/filereader/asi/EventData.h"
#include "plugins/filereader/asi/EventObjID.h"
#include "plugins/filereader/asi/EventObjRefID.h"
#include "plugins/filereader/asi/GenericData.h"
#include "plugins/filereader/asi/GenericDataDeprecated.h"
#include "plugins/filereader/asi/GenericObjID.h"
#include "plugins/filereader/asi/GenericObjRefID.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The category data, generic data and events of a read, each added to its
 * entity (from version 23 also a projector) once it is in the host; until
 * then the line waits for it. The object-id keywords only map ids.
 */
namespace AsiReader
{

using GenericObjID = Stage1Command<AsiInterface::GenericObjID>;
using GenericObjRefID = Stage1Command<AsiInterface::GenericObjRefID>;
using EventObjID = Stage1Command<AsiInterface::EventObjID>;
using EventObjRefID = Stage1Command<AsiInterface::EventObjRefID>;

/// One category value of an entity.
class CategoryData : public ReaderCommand<CategoryData, AsiInterface::CategoryData>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// One generic value of an entity (versions 7 and later); an entity id in the data becomes its host id.
class GenericData : public ReaderCommand<GenericData, AsiInterface::GenericData>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// One generic value by object id (versions below 7), or one event; Base reads the line.
template <typename Base>
class ObjectDataCommand : public ReaderCommand<ObjectDataCommand<Base>, Base>
{
public:
  using ReaderCommand<ObjectDataCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using GenericDataDeprecated = ObjectDataCommand<AsiInterface::GenericDataDeprecated>;
using EventData = ObjectDataCommand<AsiInterface::EventData>;

}
