/*
 * Replaces the current scenario with a fresh one described by a properties dialog. createScenario
 * holds the whole flow, and DeleteScenarioAction is a menu entry that starts it. The order
 * matters: the dialog is answered first, then the old scenario goes, then the new one is
 * initialised before its properties and its first platform are set.
 */
#include "plugins/scenarioeditor/scenariotools/NewScenario.h"

#include <QAction>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/scenariotools/ScenarioPropertiesDialog.h"

namespace QtSep
{

bool createScenario(QWidget* parent, const ModalDialogRunner& run)
{
  ScenarioPropertiesDialog dialog(true, parent);
  // Nothing has been touched at this point, so a cancelled dialog leaves the existing scenario as
  // it was.
  if ((run ? run(dialog) : dialog.exec()) != QDialog::Accepted)
    return true;
  if (DOVeri::isScenarioInitialized())
  {
    DOVeri::clockStop();
    DOVeri::deleteScenario();
  }
  DOVeri::initializeScenario(dialog.source().toUtf8().toStdString(), 0, DOVeri::PI_NETWORK_PROTOCOL_MULTICAST, false);
  DOVeri::clockSetMode(DOVeri::PI_CLOCKMODE_STEP, 0.0);
  DOVeri::setReferenceYear(dialog.referenceYear());
  DOVeri::PIPoint origin;
  dialog.referenceOrigin(origin.x, origin.y, origin.z);
  DOVeri::setOriginLLA(origin.x, origin.y, origin.z);
  double x = 0.0;
  double y = 0.0;
  double angle = 0.0;
  dialog.tangentPlaneOffsets(x, y, angle);
  DOVeri::setTangentPlaneOffsets(x, y, angle);
  DOVeri::setDescription(dialog.description().toUtf8().toStdString());
  DOVeri::setClassification(dialog.classification().toUtf8().toStdString());
  DOVeri::setClassificationColor(dialog.classificationColor());
  DOVeri::setWindSpeed(dialog.windSpeed());
  DOVeri::setWindDirection(dialog.windDirection());

  const DOVeri::PIPlatformHeader header(NEW_SCENARIO_PLATFORM, 0, "x");
  // The position is the reference origin in latitude, longitude and altitude; the other three
  // vectors are marked as not given.
  DOVeri::PIPlatformPoint point(0.0, origin, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
    DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  const DOVeri::UniqueID_t platform = DOVeri::createPlatform(&header, &point);
  // A refused platform gets no point: id 0 stands for the scenario itself.
  if (platform != 0)
  {
    // The same point with a later time gives a platform that stands still from 0 to 10.
    point.time = NEW_SCENARIO_PLATFORM_END;
    DOVeri::addDataPoint(platform, &point);
  }
  // This comes after the points, so that the clock's range can be taken from them.
  DOVeri::clockAutoConfigureBeginEnd();
  return false;
}

DeleteScenarioAction::DeleteScenarioAction(QWidget* parentWidget, ModalDialogRunner run)
  : parentWidget_(parentWidget), run_(std::move(run)), action_(new QAction(tr("Delete Scenario..."), this))
{
  connect(action_, &QAction::triggered, this, &DeleteScenarioAction::deleteScenario_);
}

int DeleteScenarioAction::weight() const
{
  return 265;
}

void DeleteScenarioAction::menuRequested(PIORVANE::WhatWasClicked, const std::vector<EntityInfo>&,
  PIORVANE::ContextMenu*)
{
}

void DeleteScenarioAction::menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records)
{
  // The entry shows only if the click gave exactly one item and that item has id 0, the scenario
  // itself.
  if (entities.size() == 1 && entities[0].id == 0)
    records.push_back(new ActionInfo(action_, weight()));
}

void DeleteScenarioAction::deleteScenario_()
{
  createScenario(parentWidget_, run_);
}

}
