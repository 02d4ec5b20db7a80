/*
 * Decides from the selection and the header of a clipboard block whether a copy or paste may go
 * ahead. Copying looks only at the selected entities; pasting and the origin check read the block
 * through a ClipboardReader. The header must be read in its written order, process id, child flag,
 * then kind, because each read continues where the last one ended.
 */
#include "plugins/scenarioeditor/shell/EntityMimeData.h"

#include <QCoreApplication>
#include <QMimeData>
#include "pluginapi/DOVeriEntities.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/ClipboardStream.h"

namespace QtSep
{

namespace
{

/// Whether an entity of the host type can carry a pasted entity of the child kind.
bool canHost(DOVeri::PIScenarioObjectType_t hostType, int childKind)
{
  switch (childKind)
  {
  case DOVeri::PI_OBJECT_GATE:
    return hostType == DOVeri::PI_OBJECT_BEAM;
  case DOVeri::PI_OBJECT_PROJECTOR:
    return hostType == DOVeri::PI_OBJECT_PLATFORM || hostType == DOVeri::PI_OBJECT_BEAM;
  // Every kind not named above goes on a platform only, so a new kind that hangs off something
  // else needs its own case.
  default:
    return hostType == DOVeri::PI_OBJECT_PLATFORM;
  }
}

}

bool EntityMimeData::isValidCopy(const std::vector<EntityInfo>& entities) const
{
  bool child = false;
  return isValidCopy_(entities, &child);
}

bool EntityMimeData::isValidPaste(const std::vector<EntityInfo>& entities, const QMimeData* mimeData) const
{
  if (!mimeData)
    return false;
  const QByteArray block = mimeData->data(CP_VERSION);
  if (block.isEmpty())
    return false;
  ClipboardReader reader(block);
  uint64_t pid = 0;
  bool child = false;
  // The process id is not used here, but it must be read to reach the flag behind it.
  if (!reader.readId(&pid) || !reader.readFlag(&child))
    return false;
  // A top-level block needs no host, so even an empty selection will do.
  if (!child)
    return true;
  int kind = 0;
  if (entities.size() != 1 || !reader.readInteger(&kind))
    return false;
  // With a gate in the block, one selected beam gives true, one platform false, and two beams were
  // already refused above.
  return canHost(entities.front().type, kind);
}

bool EntityMimeData::isLocalData(const QMimeData* mimeData) const
{
  if (!mimeData)
    return false;
  const QByteArray block = mimeData->data(CP_VERSION);
  uint64_t pid = 0;
  ClipboardReader reader(block);
  return !block.isEmpty() && reader.readId(&pid) && pid == getPid_();
}

uint64_t EntityMimeData::getPid_() const
{
  return static_cast<uint64_t>(QCoreApplication::applicationPid());
}

bool EntityMimeData::isValidCopy_(const std::vector<EntityInfo>& entities, bool* child) const
{
  *child = false;
  if (entities.empty())
    return false;
  for (const EntityInfo& entity : entities)
  {
    if (entity.id == 0)
      return false;
    // The host is asked only about custom renderings; a platform is top level by its type alone.
    const bool topLevel = entity.type == DOVeri::PI_OBJECT_PLATFORM ||
      (entity.type == DOVeri::PI_OBJECT_CUSTOM_RENDERING && DOVeri::getObjectHost(entity.id) == 0);
    if (!topLevel)
    {
      // A child must be alone: one beam passes and sets the flag, a platform with a beam fails.
      // Whenever the result is false, the flag is false too.
      if (entities.size() > 1)
        return false;
      *child = true;
    }
  }
  return true;
}

}
