/*
 * Turns animated line generic data into timed entries and shows the one that applies as a line
 * between two entities. execute parses a value and adds the record to the line kept for that
 * entity and argument string; update then goes through the lines and picks each one's entry for
 * the given time. The target is resolved during update, not while parsing. The scenario manager is
 * held by reference and must outlive the command.
 */
#include "app/genericdata/CommandAnimatedLine.h"
#include "pluginapi/GenericDataKeys.h"
#include "kelNotify/Notify.h"
#include "kelVis/ScenarioManager.h"

namespace Orvane::Plugin {

bool AnimatedLineData::setEntityId(const std::string& text)
{
  if (kelCore::isValidNumber(text, entityId, true))
    return true;
  entityId = 0;
  return false;
}

kelVis::EntityNode* AnimatedLineData::findTarget(kelVis::ScenarioManager& scenarioManager,
  const kelData::DataStore& store) const
{
  if (entityId != 0)
  {
    if (kelVis::EntityNode* node = scenarioManager.find(entityId))
      return node;
    // A cached id whose node is gone is dropped, so that the name is searched afresh.
    entityId = 0;
  }
  if (entityName.empty())
    return nullptr;
  kelData::DataStore::IdList ids;
  store.idListByName(entityName, &ids, kelData::ALL);
  // Several entities may share a name; the first one that has a node is taken and its id cached,
  // which spares the search next time.
  for (uint64_t id : ids)
  {
    if (kelVis::EntityNode* node = scenarioManager.find(id))
    {
      entityId = id;
      return node;
    }
  }
  return nullptr;
}

void AnimatedLineData::printWarning(const std::string& token, const std::string& value) const
{
  kelNotify::notify(kelNotify::NOTIFY_WARN) << ORVANE_GD_ANIMATEDLINE_TEXT << ": Invalid " << token << " token "
    << value << "\n";
}

CommandAnimatedLine::CommandAnimatedLine(kelVis::ScenarioManager& scenarioManager, kelData::DataStore& store)
  : LineCommand(store),
    scenarioManager_(scenarioManager)
{
}

bool CommandAnimatedLine::parseAnimatedLine_(const std::string& value, Data& record) const
{
  return forEachLineToken(value, value, ORVANE_GD_ANIMATEDLINE_TEXT,
    [&record](const std::string& name, const std::string& text) {
      static const LineToken<Data> tokens[] = {
        {"ENTITYID", &Data::setEntityId, "entityId"},
        {"ENTITY", &Data::setEntityName, "entity"},
        {"STIPPLE", &Data::setStipple, "stipple"},
        {"COLOR", &Data::setColor, "color"},
        {"WIDTH", &Data::setLineWidth, "width"},
        {"SHIFTSPERSECOND", &Data::setShifts, "shiftsPerSecond"},
      };
      // NUMSEGMENTS counts as a known token, but its value is not stored.
      return readLineToken(tokens, name, text, record) || name == "NUMSEGMENTS";
    });
}

void CommandAnimatedLine::execute(uint64_t entityId, const kelData::GenericData& data, const std::string&,
  const std::string& arguments)
{
  Data record;
  const std::string& value = data.entry(0).value();
  if (isGdClear(value))
    record.on = false;
  else if (!parseAnimatedLine_(value, record))
    return;
  // Reached only after a clear or a successful parse, so a value without any token leaves the
  // lines as they were.
  AnimatedLine& line = line_(entityId, arguments);
  const double duration = data.expiretime();
  // Data at time 10 with an expire time of 5 is passed on as on at 10 and off at 15. A zero or
  // negative expire time gives no end, and a clear needs none.
  if (duration > 0.0 && record.on)
    line.addDataOnOff(data.time(), data.time() + duration, record);
  else
    line.addDataOn(data.time(), record);
  line.limitData(store_, entityId);
}

void CommandAnimatedLine::update(double time)
{
  for (auto& [key, line] : lines_)
    updateLine_(*line, time, key.first);
}

void CommandAnimatedLine::updateLine_(AnimatedLine& line, double time, uint64_t hostId)
{
  double entryTime = 0.0;
  const Data* entry = line.entryAt(time, &entryTime);
  if (!entry)
  {
    line.hide();
    return;
  }
  osg::ref_ptr<kelVis::EntityNode> host = scenarioManager_.find(hostId);
  osg::ref_ptr<kelVis::EntityNode> target = entry->findTarget(scenarioManager_, store_);
  if (!host || !target || !host->isVisible() || !target->isVisible() || !entry->on)
  {
    line.hide();
    return;
  }
  const bool changed = !line.applied(entryTime);
  line.show(*host, *entry, entryTime);
  if (changed)
    line.node()->setEndPoints(host->getLocator(), target->getLocator());
}

}
