/*
 * Answers the questions the editor's actions share, and keeps no state beyond one dialog object. A
 * confirmation rests on one registry flag per key: confirmationOn reads it afresh for the question
 * and for the menu text's dots, so both follow a change at once. The name and time look-ups branch
 * on getEntityType, which settles id 0 before the host is asked. Changes are announced through a
 * signal client bound for just that call.
 */
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

#include <algorithm>
#include <QCoreApplication>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ModifiedEntities.h"
#include "pluginapi/ServiceNames.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "utils/qt/ConfirmDialogImpl.h"

namespace QtSep
{

namespace
{

/// The first text field of the entity's header, the header's default when the host leaves it untouched.
template <typename Header, typename Field>
std::string headerName(uint64_t id, Field Header::*field)
{
  // The fetch's result is not checked; whatever the default-constructed header holds is the answer
  // when the host writes nothing.
  Header header;
  DOVeri::getHeader(id, &header);
  return header.*field;
}

bool confirmationOn(const std::string& key)
{
  return PURegistry::loadReg(true, key);
}

}

UTILS::ConfirmDialogApi& confirmDialogs()
{
  static UTILS::ConfirmDialogImpl dialogs;
  return dialogs;
}

// Mind the direction of the result: true means stop. With the setting off it returns false without
// opening a dialog, so callers write "if (verifyAction(...)) return".
bool verifyAction(const QString& title, const QString& text, const std::string& key, QWidget* parent,
  UTILS::ConfirmDialogApi& dialogs)
{
  if (!confirmationOn(key))
    return false;
  bool doNotAskAgain = false;
  if (!dialogs.confirm(parent, title, text, QCoreApplication::translate("QtSep", "Do not ask again"), doNotAskAgain,
        false))
    return true;
  if (doNotAskAgain)
    PURegistry::saveReg(key, false);
  return false;
}

std::string addEllipsisIfConfirm(const std::string& text, const std::string& key)
{
  return confirmationOn(key) ? text + "..." : text;
}

DOVeri::PIScenarioObjectType_t getEntityType(uint64_t id)
{
  return id == 0 ? DOVeri::PI_OBJECT_NONE : DOVeri::getObjectType(id);
}

std::string getEntityName(uint64_t id)
{
  switch (getEntityType(id))
  {
  case DOVeri::PI_OBJECT_NONE:
  case DOVeri::PI_OBJECT_ALL:
  case DOVeri::PI_OBJECT_GENERICDATA:
    // An id other than 0 can also have one of these types, and it has no name to show.
    return id == 0 ? "Scenario" : "";
  case DOVeri::PI_OBJECT_PLATFORM:
    return headerName(id, &DOVeri::PIPlatformHeader::callsign);
  case DOVeri::PI_OBJECT_BEAM:
    return headerName(id, &DOVeri::PIBeamHeader::description);
  case DOVeri::PI_OBJECT_GATE:
    return headerName(id, &DOVeri::PIGateHeader::description);
  case DOVeri::PI_OBJECT_LASER:
    return headerName(id, &DOVeri::PILaserHeader::name);
  case DOVeri::PI_OBJECT_LOB:
    return headerName(id, &DOVeri::PILobHeader::description);
  case DOVeri::PI_OBJECT_PROJECTOR:
    return headerName(id, &DOVeri::PIProjectorHeader::name);
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    return headerName(id, &DOVeri::PICustomRenderingHeader::description);
  }
  return "";
}

std::string getEntityHostName(uint64_t id)
{
  const uint64_t host = DOVeri::getObjectHost(id);
  return getEntityName(host == 0 ? id : host);
}

double getPlatformLatestTime(uint64_t id)
{
  // Climbs one host per turn. For a gate on a beam on a platform, the id goes gate, beam,
  // platform, and the platform's latest time is returned. An entity without a host that is no
  // platform answers with its own latest time.
  for (;;)
  {
    const DOVeri::PIScenarioObjectType_t type = getEntityType(id);
    if (type == DOVeri::PI_OBJECT_NONE || type == DOVeri::PI_OBJECT_ALL)
      return 0.0;
    if (type == DOVeri::PI_OBJECT_PLATFORM)
      return DOVeri::getLatestTime(id);
    const uint64_t host = DOVeri::getObjectHost(id);
    if (host == 0)
      return DOVeri::getLatestTime(id);
    id = host;
  }
}

void fireChangeCallback(const std::vector<uint64_t>& ids)
{
  ZADezuri::BasicClient<PluginClient::Interfaces::SignalInterface> client;
  client.bind(PluginClient::Interfaces::SIGNAL_SERVICE_NAME);
  if (client.isValid())
  {
    // The payload is a local passed by address, so receivers may use it only during the call.
    PluginClient::Interfaces::ModifiedEntities payload(ids);
    client.getInterface()->fireCallbacks(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, &payload);
  }
  client.unbind(PluginClient::Interfaces::SIGNAL_SERVICE_NAME);
}

void fireChangeCallback(uint64_t id)
{
  fireChangeCallback(std::vector<uint64_t>{id});
}

bool keepPlatforms(const std::vector<EntityInfo>& entities, std::vector<EntityInfo>& kept)
{
  // Cleared first, so a refused selection leaves nothing of an earlier one behind; the two lists
  // must therefore be different objects. An empty selection passes all_of and returns true with
  // kept empty.
  kept.clear();
  if (!std::all_of(entities.begin(), entities.end(),
        [](const EntityInfo& entity) { return entity.type == DOVeri::PI_OBJECT_PLATFORM; }))
    return false;
  kept = entities;
  return true;
}

bool hasTime(double time)
{
  // Both markers are compared exactly, so 0.0 and other negative times count as values.
  return time != -1.0 && time != DOVeri::PI_INVALID_DOUBLE;
}

}
