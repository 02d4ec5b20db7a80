/*
 * Offers the menu entries that create entities in the scenario and carries out the chosen one. A
 * menu request saves the one clicked entity in entities_, and a triggered QAction later runs its
 * add slot, which takes the host from there. The slot asks for name and type through ask_, builds
 * header and first data, calls the host's create function and ends in added_, which empties
 * entities_ and emits the new id. A slot therefore needs a menu request before it, and one request
 * serves at most one attempt to create.
 */
#include "plugins/scenarioeditor/shell/AddEntityAction.h"

#include <QAction>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIPlatformPoint.h"
#include "plugins/scenarioeditor/shell/MenuInfo.h"
#include "plugins/scenarioeditor/shell/OptionDialog.h"

namespace QtSep
{

namespace
{

/// The frame of a new platform's points and a new laser: geodetic on WGS-84, true north.
DOVeri::PICoordReferenceFrame newEntityFrame()
{
  return DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA, DOVeri::PI_INVALID_POINT, DOVeri::PI_VERTDATA_WGS84,
    0.0, DOVeri::PI_MAGVAR_TRUE, 0.0, 0.0, 0.0, 0.0, 0.0);
}

/// Five degrees, the width of a new beam in both directions.
constexpr double NEW_BEAM_WIDTH = 0.08726646259971647;

}

// Delegates with a runner that calls exec(), so ask_ blocks until the user has closed the dialog.
AddEntityAction::AddEntityAction(QWidget* parentWidget)
  : AddEntityAction(parentWidget, [](OptionDialog& dialog) { return dialog.exec(); })
{
}

// The QActions are made once and shared by all requests; as children of this object they are
// deleted with it.
AddEntityAction::AddEntityAction(QWidget* parentWidget, DialogRunner runDialog)
  : parentWidget_(parentWidget),
    runDialog_(std::move(runDialog)),
    platform_(new QAction(tr("Platform..."), this)),
    beam_(new QAction(tr("Beam..."), this)),
    gate_(new QAction(tr("Gate..."), this)),
    laser_(new QAction(tr("Laser..."), this)),
    lob_(new QAction(tr("LOB..."), this)),
    projector_(new QAction(tr("Projector..."), this)),
    customRendering_(new QAction(tr("Custom Rendering..."), this))
{
  // The slots take no argument, so Qt drops the checked flag that triggered carries.
  connect(platform_, &QAction::triggered, this, &AddEntityAction::addPlatform_);
  connect(beam_, &QAction::triggered, this, &AddEntityAction::addBeam_);
  connect(gate_, &QAction::triggered, this, &AddEntityAction::addGate_);
  connect(laser_, &QAction::triggered, this, &AddEntityAction::addLaser_);
  connect(lob_, &QAction::triggered, this, &AddEntityAction::addLob_);
  connect(projector_, &QAction::triggered, this, &AddEntityAction::addProjector_);
  connect(customRendering_, &QAction::triggered, this, &AddEntityAction::addCustomRendering_);
}

AddEntityAction::~AddEntityAction() = default;

int AddEntityAction::weight() const
{
  return 260;
}

// The host's own menu gets no entry from here, and the saved entity is left alone.
void AddEntityAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>&, PIORVANE::ContextMenu*) {}

void AddEntityAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  // Hosting needs exactly one entity: with none or several, no submenu is added and entities_
  // keeps its value.
  if (entities.size() != 1)
    return;
  entities_ = entities;
  auto* submenu = new SubmenuInfo("Add Entity", weight());
  records.push_back(submenu);
  std::vector<MenuInfo*>& items = submenu->items;
  items.push_back(new ActionInfo(platform_, 0));
  // The main dialog asks with the scenario (id 0) when nothing is selected: a rendering without host.
  if (entities_.front().id == 0)
    items.push_back(new ActionInfo(customRendering_, 0));
  // Only these two types add hosted kinds. A clicked beam gives Platform, a separator, Gate and
  // Projector; a clicked gate gives Platform alone.
  if (entities_.front().type == DOVeri::PI_OBJECT_PLATFORM)
  {
    items.push_back(new Separator(0));
    for (QAction* action : {beam_, laser_, lob_, projector_, customRendering_})
      items.push_back(new ActionInfo(action, 0));
  }
  else if (entities_.front().type == DOVeri::PI_OBJECT_BEAM)
  {
    items.push_back(new Separator(0));
    items.push_back(new ActionInfo(gate_, 0));
    items.push_back(new ActionInfo(projector_, 0));
  }
}

void AddEntityAction::addPlatform_()
{
  std::string name;
  int option = 0;
  // The clicked entity matters here only because ask_ refuses to run without one; the platform
  // itself is created without a host.
  if (!ask_(tr("Add Platform"), "New_Platform", {}, &name, &option))
    return;
  const DOVeri::PIPlatformHeader header(name, 0, "x");
  const double altitude = DOVeri::getAltitudeOrigin();
  const double longitude = DOVeri::getLongitudeOrigin();
  const double latitude = DOVeri::getLatitudeOrigin();
  DOVeri::PIPlatformPoint point(DOVeri::clockGetBegin(), DOVeri::PIPoint(latitude, longitude, altitude),
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, newEntityFrame());
  const DOVeri::UniqueID_t id = DOVeri::createPlatform(&header, &point);
  if (id != 0)
  {
    // The same point is sent a second time with only its time changed, so the platform has equal
    // positions at the clock's begin and end. This must follow the create call, which supplies the
    // id.
    point.time = DOVeri::clockGetEnd();
    DOVeri::addDataPoint(id, &point);
  }
  added_(id);
}

void AddEntityAction::addBeam_()
{
  std::string name;
  int option = 0;
  if (!ask_(tr("Add Beam"), "New_Beam",
        {{"Absolute", DOVeri::PI_BEAMTYPE_ABSOLUTE}, {"Body", DOVeri::PI_BEAMTYPE_BODY_AXIS},
          {"Target", DOVeri::PI_BEAMTYPE_TARGET}, {"Unknown", DOVeri::PI_BEAMTYPE_UNKNOWN}},
        &name, &option))
    return;
  // Read the host before added_ runs, since that empties entities_. The front() call is valid
  // because ask_ has returned true only with an entity saved.
  const DOVeri::UniqueID_t host = entities_.front().id;
  DOVeri::PIBeamHeader header(name);
  header.azimuthOffset = 0.0;
  header.elevationOffset = 0.0;
  // The widths are in radians: 5 * pi / 180 = 0.0872665.
  header.horizontalBeamWidth = NEW_BEAM_WIDTH;
  header.verticalBeamWidth = NEW_BEAM_WIDTH;
  header.targetPlatform = 0;
  // The option map pairs each label with its enum value, so the number that comes back can be cast
  // directly.
  header.beamType = static_cast<DOVeri::PIBeamType_t>(option);
  header.missileOffset = false;
  header.originalID = 0;
  const DOVeri::PIBeamPoint point(DOVeri::getEarliestTime(host), 0.0, 0.0, 0.0);
  added_(DOVeri::createBeam(host, &header, &point, true));
}

void AddEntityAction::addGate_()
{
  // This slot looks at the saved entity before ask_ does, so it needs its own check; front() on an
  // empty vector is undefined.
  if (entities_.empty())
    return;
  std::map<QString, int> options{{"Absolute", DOVeri::PI_GATETYPE_RANGE}, {"Body", DOVeri::PI_GATETYPE_BODY}};
  // The "Target" type is offered only when the hosting beam is itself of the target type.
  if (isTargetBeam_(entities_.front().id))
    options.emplace("Target", DOVeri::PI_GATETYPE_TARGET);
  std::string name;
  int option = 0;
  if (!ask_(tr("Add Gate"), "New_Gate", options, &name, &option))
    return;
  const DOVeri::UniqueID_t host = entities_.front().id;
  const DOVeri::PIGateHeader header(name, 0, static_cast<DOVeri::PIGateType_t>(option));
  const DOVeri::PIGatePoint point(DOVeri::getEarliestTime(host), 0.0, 0.0, -1.0, -1.0, 900.0, 1100.0, 1000.0);
  added_(DOVeri::createGate(host, &header, &point, true));
}

void AddEntityAction::addLaser_()
{
  std::string name;
  int option = 0;
  if (!ask_(tr("Add Laser"), "New_Laser", {{"Absolute", 0}, {"Relative", 1}}, &name, &option))
    return;
  const DOVeri::UniqueID_t host = entities_.front().id;
  // The last argument is true for "Relative" (1) and false for "Absolute" (0).
  const DOVeri::PILaserHeader header(name, newEntityFrame(), option == 1);
  const double time = DOVeri::getEarliestTime(host);
  const DOVeri::UniqueID_t id = DOVeri::createLaser(host, &header, 0);
  // The laser's data is sent in separate calls that need its id: orientation, visibility and
  // maximum range, all stamped with the host's earliest time so that they start together.
  if (id != 0)
  {
    const DOVeri::PILaserPoint point(time, 0.0, 0.0, 0.0);
    DOVeri::addLaserOriDataPoint(id, &point);
    DOVeri::setStatus(id, DOVeri::PI_STATUS_VISIBLE, time);
    DOVeri::addLaserMaxRangeDataPoint(id, time, 10000.0);
  }
  added_(id);
}

void AddEntityAction::addLob_()
{
  std::string name;
  int option = 0;
  if (!ask_(tr("Add LOB Group"), "New_LOBGroup",
        {{"Absolute", DOVeri::PI_LOB_TYPE_ABSOLUTE}, {"Relative", DOVeri::PI_LOB_TYPE_RELATIVE}}, &name, &option))
    return;
  const DOVeri::UniqueID_t host = entities_.front().id;
  const DOVeri::PILobHeader header(name, 0, static_cast<DOVeri::PILobType_t>(option));
  const DOVeri::PILobPoint point(DOVeri::getEarliestTime(host), 0.0, 0.0, 1000.0);
  const DOVeri::UniqueID_t id = DOVeri::createLob(host, &header);
  // Unlike a beam or gate, a LOB group is created from its header alone, and its first point
  // follows once the id is known.
  if (id != 0)
    DOVeri::addDataPoint(id, &point);
  added_(id);
}

void AddEntityAction::addProjector_()
{
  std::string name;
  int option = 0;
  if (!ask_(tr("Add Projector"), "New_Projector", {}, &name, &option))
    return;
  const DOVeri::UniqueID_t host = entities_.front().id;
  const double time = DOVeri::getEarliestTime(host);
  const DOVeri::PIProjectorHeader header(name, 0);
  const DOVeri::UniqueID_t id = DOVeri::createProjector(host, &header);
  // Visibility and field of view both start at the host's earliest time; a refused create (0)
  // skips them.
  if (id != 0)
  {
    DOVeri::setStatus(id, DOVeri::PI_STATUS_VISIBLE, time);
    DOVeri::addProjectorFOV(id, time, 30.0);
  }
  added_(id);
}

// Name and option are written only after acceptance, so a cancelled dialog leaves the caller's
// values untouched. It also leaves entities_ filled. Callers that pass no options ignore the
// option number.
bool AddEntityAction::ask_(const QString& title, const QString& prefix, const std::map<QString, int>& options,
  std::string* name, int* option)
{
  if (entities_.empty())
    return false;
  OptionDialog dialog(title, parentWidget_);
  dialog.setName(prefix);
  if (!options.empty())
    dialog.setOptions(tr("Type:"), options);
  if (runDialog_(dialog) != QDialog::Accepted)
    return false;
  *name = dialog.getName().toStdString();
  *option = dialog.getOptionNumber();
  return true;
}

void AddEntityAction::added_(DOVeri::UniqueID_t id)
{
  // Cleared before the signal, so connected slots run with the request already finished; it is
  // cleared for a refused create as well.
  entities_.clear();
  if (id != 0)
    emit entityAdded(id);
}

bool AddEntityAction::isTargetBeam_(DOVeri::UniqueID_t beamId) const
{
  DOVeri::PIBeamHeader header;
  // A zero answer from getHeader counts as success; when the header cannot be read, the beam is
  // treated as not a target beam.
  return DOVeri::getHeader(beamId, &header) == 0 && header.beamType == DOVeri::PI_BEAMTYPE_TARGET;
}

}
