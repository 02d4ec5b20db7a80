#include "app/mainwindow/DisplayToggles.h"

#include <QAction>
#include "app/scenario/Scenario.h"
#include "ui_kelMainWindow.h"

namespace Orvane { namespace Gui {

using Orvane::Scenario::Scenario;

DisplayToggles::DisplayToggles(Scenario& scenario, const Ui_kelMainWindow& form)
  : scenario_(scenario),
    form_(form)
{
  bind_(form.actionToggle_Dynamic_Scale, &Scenario::toggleDynamicScale, &Scenario::isDynamicScaleOn);
  bind_(form.actionToggle_Labels, &Scenario::toggleShowLabels, &Scenario::isShowLabelsOn);
  bind_(form.actionToggle_Beams, &Scenario::toggleShowBeams, &Scenario::isShowBeamsOn);
  bind_(form.actionToggle_Gates, &Scenario::toggleShowGates, &Scenario::isShowGatesOn);
}

DisplayToggles::~DisplayToggles() = default;

QList<QAction*> DisplayToggles::createEntityActions(QWidget& window)
{
  const struct { const char* text; Toggle toggle; IsOn isOn; } kinds[] = {
    {QT_TR_NOOP("Toggle Platforms"), &Scenario::toggleShowPlatforms, &Scenario::isShowPlatformsOn},
    {QT_TR_NOOP("Toggle Lasers"), &Scenario::toggleShowLasers, &Scenario::isShowLasersOn},
    {QT_TR_NOOP("Toggle LOBs"), &Scenario::toggleShowLobs, &Scenario::isShowLobsOn},
    {QT_TR_NOOP("Toggle Projectors"), &Scenario::toggleShowProjectors, &Scenario::isShowProjectorsOn},
    {QT_TR_NOOP("Toggle Custom Renderings"), &Scenario::toggleShowCustomRendering, &Scenario::isShowCustomRenderingsOn},
  };
  QList<QAction*> created;
  for (const auto& kind : kinds)
  {
    auto* action = new QAction(tr(kind.text), &window);
    action->setCheckable(true);
    action->setChecked(true);
    action->setEnabled(false);
    bind_(action, kind.toggle, kind.isOn);
    created.append(action);
  }
  return created;
}

void DisplayToggles::toggleDynamicScale()
{
  apply_(&Scenario::toggleDynamicScale, &Scenario::isDynamicScaleOn, form_.actionToggle_Dynamic_Scale);
}

void DisplayToggles::toggleBeams()
{
  apply_(&Scenario::toggleShowBeams, &Scenario::isShowBeamsOn, form_.actionToggle_Beams);
}

void DisplayToggles::setEnabled(bool enabled)
{
  for (QAction* action : qAsConst(actions_))
    action->setEnabled(enabled);
}

void DisplayToggles::bind_(QAction* action, Toggle toggle, IsOn isOn)
{
  connect(action, &QAction::triggered, this, [this, action, toggle, isOn] { apply_(toggle, isOn, action); });
  actions_.append(action);
}

void DisplayToggles::apply_(Toggle toggle, IsOn isOn, QAction* action)
{
  (scenario_.*toggle)();
  action->setChecked((scenario_.*isOn)());
}

} }
