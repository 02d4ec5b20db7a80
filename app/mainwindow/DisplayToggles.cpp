/*
 * Drives the display switches from one table, whose rows hold the scenario's toggle, its state
 * query and the command, if there is one. The constructor binds the form's commands and
 * createEntityActions makes and binds the others. A trigger and a direct call both end in toggle,
 * so the check mark always comes from the scenario's answer.
 */
#include "app/mainwindow/DisplayToggles.h"

#include <QAction>
#include "app/scenario/Scenario.h"
#include "ui_kelMainWindow.h"

namespace Orvane { namespace Gui {

using Orvane::Scenario::Scenario;

// The rows must stand in the order of Display, whose values index them: PLATFORMS is 2, so its row
// is the third.
DisplayToggles::DisplayToggles(Scenario& scenario, const Ui_kelMainWindow& form)
  : scenario_(scenario),
    switches_{
      {&Scenario::toggleDynamicScale, &Scenario::isDynamicScaleOn, nullptr},
      {&Scenario::toggleShowLabels, &Scenario::isShowLabelsOn, nullptr},
      {&Scenario::toggleShowPlatforms, &Scenario::isShowPlatformsOn, nullptr},
      {&Scenario::toggleShowBeams, &Scenario::isShowBeamsOn, nullptr},
      {&Scenario::toggleShowGates, &Scenario::isShowGatesOn, nullptr},
      {&Scenario::toggleShowLasers, &Scenario::isShowLasersOn, nullptr},
      {&Scenario::toggleShowLobs, &Scenario::isShowLobsOn, nullptr},
      {&Scenario::toggleShowProjectors, &Scenario::isShowProjectorsOn, nullptr},
      {&Scenario::toggleShowCustomRendering, &Scenario::isShowCustomRenderingsOn, nullptr},
    }
{
  bind_(DYNAMIC_SCALE, form.actionToggle_Dynamic_Scale);
  bind_(LABELS, form.actionToggle_Labels);
  bind_(BEAMS, form.actionToggle_Beams);
  bind_(GATES, form.actionToggle_Gates);
}

DisplayToggles::~DisplayToggles() = default;

QList<QAction*> DisplayToggles::createEntityActions(QWidget& window)
{
  const struct { const char* text; Display display; } kinds[] = {
    {QT_TR_NOOP("Toggle Platforms"), PLATFORMS},
    {QT_TR_NOOP("Toggle Lasers"), LASERS},
    {QT_TR_NOOP("Toggle LOBs"), LOBS},
    {QT_TR_NOOP("Toggle Projectors"), PROJECTORS},
    {QT_TR_NOOP("Toggle Custom Renderings"), CUSTOM_RENDERINGS},
  };
  QList<QAction*> created;
  for (const auto& kind : kinds)
  {
    auto* action = new QAction(tr(kind.text), &window);
    action->setCheckable(true);
    action->setChecked(true);
    action->setEnabled(false);
    bind_(kind.display, action);
    created.append(action);
  }
  return created;
}

void DisplayToggles::toggle(Display display)
{
  const Switch& what = switches_[display];
  (scenario_.*what.toggle)();
  // A display without a command is still switched. Setting the mark does not send triggered, so
  // this cannot start another toggle.
  if (what.action)
    what.action->setChecked((scenario_.*what.isOn)());
}

void DisplayToggles::setEnabled(bool enabled)
{
  for (const Switch& what : switches_)
  {
    if (what.action)
      what.action->setEnabled(enabled);
  }
}

void DisplayToggles::bind_(Display display, QAction* action)
{
  switches_[display].action = action;
  // With this object as context, the connection ends when it is destroyed, even if the action
  // lives on.
  connect(action, &QAction::triggered, this, [this, display] { toggle(display); });
}

} }
