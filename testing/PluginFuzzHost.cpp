/*
 * Keeps a scenario in memory for plug-in calls to land in, and routes the client library's calls
 * to it. A call enters through the bound functor, passes the dispatcher and reaches the scenario
 * through the context. Creates go through one shared check that either stores the entity or
 * answers 0, while writes first prove that their entity or table exists. Entity writes answer 0
 * for success but table calls answer 1. Entities and tables outlive a single fuzz input unless the
 * caller clears them.
 */
#include "testing/PluginFuzzHost.h"

#include <cstdio>
#include <cstdlib>

namespace kelTest
{

namespace
{

/// Ends the run with the fault named, for the fuzzer to keep the input.
[[noreturn]] void fault(const char* what)
{
  // The message goes out first because abort runs no destructors or exit handlers.
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// PI_OBJECT_NONE as host means the scenario itself, host id 0. A gate on a beam passes, for
// example, but a gate on a platform does not.
bool canHost(DOVeri::PIScenarioObjectType_t host, DOVeri::PIScenarioObjectType_t kind)
{
  switch (kind)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    return host == DOVeri::PI_OBJECT_NONE;
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    return host == DOVeri::PI_OBJECT_NONE || host == DOVeri::PI_OBJECT_PLATFORM;
  case DOVeri::PI_OBJECT_GATE:
    return host == DOVeri::PI_OBJECT_BEAM;
  case DOVeri::PI_OBJECT_PROJECTOR:
    return host == DOVeri::PI_OBJECT_PLATFORM || host == DOVeri::PI_OBJECT_BEAM;
  // Beams, lasers and LOB groups end up here, as would any kind not listed above.
  default:
    return host == DOVeri::PI_OBJECT_PLATFORM;
  }
}

}

DOVeri::PICoordReferenceFrame ScenarioStandIn::frame()
{
  // The x, y and z of this point, 0.6, -1.3 and 120, are also what the latitude, longitude and
  // altitude origin getters answer.
  return DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA, DOVeri::PIPoint(0.6, -1.3, 120.0), DOVeri::PI_VERTDATA_WGS84,
    0.0, DOVeri::PI_MAGVAR_TRUE, 0.0, 1500.0, -800.0, 0.4, 30.0);
}

void ScenarioStandIn::clear()
{
  // The id counters keep running, so an id held from before the clear matches nothing made later
  // and its use still ends the run.
  entities_.clear();
  tables_.clear();
  refuseCreatesFrom(-1);
}

int ScenarioStandIn::getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame* frame)
{
  *frame = ScenarioStandIn::frame();
  return 0;
}

unsigned long ScenarioStandIn::create_(DOVeri::PIScenarioObjectType_t type, unsigned long host)
{
  // This has to precede the type lookup: getObjectType answers PI_OBJECT_NONE for an unknown id,
  // which would pass for the scenario and let a platform be created there.
  if (host != 0 && entities_.count(host) == 0)
    fault("an entity was created on a host that was never created");
  const DOVeri::PIScenarioObjectType_t hostType = host == 0 ? DOVeri::PI_OBJECT_NONE : getObjectType(host);
  // As the host does, an entity on a host that cannot hold its kind is refused; so are the creates from the count on.
  const int number = creates_++;
  // After refuseCreatesFrom(2), creates number 0 and 1 can succeed and the third onwards are
  // refused. A create refused for its host's kind uses up a number too.
  if (!canHost(hostType, type) || (refuseFrom_ >= 0 && number >= refuseFrom_))
  {
    ++refusals_;
    return 0;
  }
  // Ids start at 1, which leaves 0 free to mean refused, and a refused create consumes none.
  entities_[++lastId_] = {type, host, {}};
  return lastId_;
}

unsigned long ScenarioStandIn::createPlatform(DOVeri::PIPlatformHeader const*, DOVeri::PIPlatformPoint const* point)
{
  const unsigned long id = create_(DOVeri::PI_OBJECT_PLATFORM, 0);
  // Without the id test, operator[] would add an entity under id 0 and later writes to the
  // scenario would go unnoticed.
  if (id != 0 && point)
    entities_[id].points.push_back(*point);
  return id;
}

unsigned long ScenarioStandIn::createBeam(unsigned long host, DOVeri::PIBeamHeader const*, DOVeri::PIBeamPoint const*, bool)
{
  return create_(DOVeri::PI_OBJECT_BEAM, host);
}

unsigned long ScenarioStandIn::createGate(unsigned long host, DOVeri::PIGateHeader const*, DOVeri::PIGatePoint const*, bool)
{
  return create_(DOVeri::PI_OBJECT_GATE, host);
}

unsigned long ScenarioStandIn::createLobGroup(unsigned long host, DOVeri::PILobHeader const*)
{
  return create_(DOVeri::PI_OBJECT_LOB, host);
}

unsigned long ScenarioStandIn::createLaser(unsigned long host, DOVeri::PILaserHeader const*, unsigned long)
{
  return create_(DOVeri::PI_OBJECT_LASER, host);
}

unsigned long ScenarioStandIn::createProjector(unsigned long host, DOVeri::PIProjectorHeader const*)
{
  return create_(DOVeri::PI_OBJECT_PROJECTOR, host);
}

unsigned long ScenarioStandIn::createCustomRendering(unsigned long host, DOVeri::PICustomRenderingHeader const*)
{
  return create_(DOVeri::PI_OBJECT_CUSTOM_RENDERING, host);
}

DOVeri::PIScenarioObjectType_t ScenarioStandIn::getObjectType(unsigned long id)
{
  // An unknown id is a legitimate question here and does not end the run.
  const auto found = entities_.find(id);
  return found == entities_.end() ? DOVeri::PI_OBJECT_NONE : found->second.type;
}

unsigned long ScenarioStandIn::getObjectHost(unsigned long id)
{
  const auto found = entities_.find(id);
  return found == entities_.end() ? 0 : found->second.host;
}

int ScenarioStandIn::addDataPoint(unsigned long id, DOVeri::PIPlatformPoint const* point)
{
  // The check must come before operator[], which would otherwise create the missing entity.
  written_(id);
  entities_[id].points.push_back(*point);
  return 0;
}

int ScenarioStandIn::addDataPoints(unsigned long id, std::vector<DOVeri::PIPlatformPoint> const* points)
{
  written_(id);
  std::vector<DOVeri::PIPlatformPoint>& kept = entities_[id].points;
  kept.insert(kept.end(), points->begin(), points->end());
  return 0;
}

// Both ends of the time range are inclusive. Points are appended in the order they were written,
// not sorted by time, and in the coordinates they were written in, since the requested frame is
// ignored.
int ScenarioStandIn::getDataPoints(unsigned long id, double begin, double end,
  std::vector<DOVeri::PIPlatformPoint>* points, DOVeri::PICoordReferenceFrame const&)
{
  const auto found = entities_.find(id);
  if (found == entities_.end())
    return 1;
  for (const DOVeri::PIPlatformPoint& point : found->second.points)
    if (point.time >= begin && point.time <= end)
      points->push_back(point);
  return 0;
}

int ScenarioStandIn::flushEntityData(unsigned long id, DOVeri::FlushType)
{
  // Whatever the flush type, all points go but the entity stays, as do its tables.
  written_(id);
  entities_[id].points.clear();
  return 0;
}

int ScenarioStandIn::written_(unsigned long id) const
{
  // Id 0 is never a key in the map, so a write to the scenario fails here as well.
  if (entities_.count(id) == 0)
    fault("data was written to an entity that was never created");
  return 0;
}

// The reference stays valid while other tables come and go, until this one is erased.
ScenarioStandIn::Table& ScenarioStandIn::table_(long table)
{
  const auto found = tables_.find(table);
  if (found == tables_.end())
    fault("a data table was used that was never created");
  return found->second;
}

int ScenarioStandIn::addDataTable(unsigned long owner, std::string const& name, std::vector<std::string> const* names,
  std::vector<UTILS::VariableType_t> const* types, long* table)
{
  written_(owner);
  // The loop below indexes both lists by the names' count, so the sizes must agree first.
  if (names->size() != types->size())
    fault("a data table was created with more names than types or more types than names");
  Table made{owner, name, {}};
  for (size_t column = 0; column < names->size(); ++column)
    made.columns.push_back({(*names)[column], (*types)[column], UTILS::UnitType_t(0)});
  // A repeated name on the same owner makes a second table; findDataTable then answers the older
  // one, because the map is walked in ascending id order.
  tables_[++lastTable_] = made;
  *table = lastTable_;
  return 1;
}

int ScenarioStandIn::findDataTable(unsigned long owner, std::string const& name, long* table)
{
  for (const auto& [id, kept] : tables_)
  {
    if (kept.owner == owner && kept.name == name)
    {
      *table = id;
      return 1;
    }
  }
  return 0;
}

int ScenarioStandIn::getAllDataTableIDs(unsigned long owner, std::vector<long>* tables)
{
  for (const auto& [id, kept] : tables_)
    if (kept.owner == owner)
      tables->push_back(id);
  // An owner without tables is still a success, with nothing appended.
  return 1;
}

std::string ScenarioStandIn::getDataTableName(long table)
{
  const auto found = tables_.find(table);
  return found == tables_.end() ? std::string() : found->second.name;
}

int ScenarioStandIn::getDataTableColumns(long table, std::vector<long>* columns)
{
  const auto found = tables_.find(table);
  if (found == tables_.end())
    return 0;
  // Column ids start at 1: id 0 is the rows' time.
  for (size_t column = 0; column < found->second.columns.size(); ++column)
    columns->push_back(static_cast<long>(column + 1));
  return 1;
}

int ScenarioStandIn::removeDataTable(long table)
{
  // Called only for its check, since erasing an unknown id would silently do nothing.
  table_(table);
  tables_.erase(table);
  return 1;
}

int ScenarioStandIn::setDataTableColumnUnits(long table, std::vector<UTILS::UnitType_t> const* units)
{
  std::vector<Column>& columns = table_(table).columns;
  if (units->size() != columns.size())
    fault("a data table's units were set with more or fewer units than columns");
  for (size_t column = 0; column < columns.size(); ++column)
    columns[column].units = (*units)[column];
  return 1;
}

int ScenarioStandIn::getDataTableColumnName(long table, long column, std::string* name)
{
  const std::vector<Column>& columns = table_(table).columns;
  // With three columns, ids 1 to 3 read indexes 0 to 2, while 0 and 4 answer failure. An unknown
  // table, by contrast, has already ended the run.
  if (column < 1 || column > static_cast<long>(columns.size()))
    return 0;
  *name = columns[column - 1].name;
  return 1;
}

int ScenarioStandIn::getDataTableColumnUnits(long table, long column, UTILS::UnitType_t* units)
{
  const std::vector<Column>& columns = table_(table).columns;
  if (column < 1 || column > static_cast<long>(columns.size()))
    return 0;
  *units = columns[column - 1].units;
  return 1;
}

int ScenarioStandIn::getDataTableColumnStorageType(long table, long column, UTILS::VariableType_t* type)
{
  const std::vector<Column>& columns = table_(table).columns;
  if (column < 1 || column > static_cast<long>(columns.size()))
    return 0;
  *type = columns[column - 1].type;
  return 1;
}

int ScenarioStandIn::addDataTableRow(long table, DataTableRowT const*)
{
  // The row itself is dropped; only the table's existence matters.
  table_(table);
  return 1;
}

PluginFuzzHost::PluginFuzzHost() : scenario_(std::make_shared<ScenarioStandIn>())
{
  context_.setDoVeri(scenario_);
  dispatcher_ = std::make_unique<PIServer::Demarshall>(&context_);
  // Bound last, because from here on client calls can arrive and Call dereferences dispatcher_.
  PIBase::bindFunctionMap(this, &plugin_);
}

PluginFuzzHost::~PluginFuzzHost()
{
  // Unbinding comes before the members are destroyed, so the client library keeps no pointer to
  // this host or plugin_.
  PIBase::bindFunctionMap(nullptr, nullptr);
}

PluginFuzzHost& PluginFuzzHost::instance()
{
  static PluginFuzzHost host;
  return host;
}

void* PluginFuzzHost::operator()(void* context, PIServerFunctions_t code, void* record)
{
  return Call(context, code, record);
}

void* PluginFuzzHost::Call(void* context, PIServerFunctions_t code, void* record)
{
  // Codes the dispatcher does not know (the override stack query before every call) get no answer.
  bool handled = false;
  // The cast relies on the context being a PluginClientData, as the plugin_ bound in the
  // constructor is.
  void* answer = dispatcher_->execute(static_cast<PluginClientData*>(context), code, record, &handled);
  return handled ? answer : nullptr;
}

}
