// Scene options by name, the status mode and compasses of the screen overlay, and the settings keys they use.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <QVariant>
#include "app/adapter/SettingsKeys.h"
#include "app/adapter/Support.h"
#include "core/time/Clock.h"
#include "kelVis/RangeTool.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "pluginserver/qthost/BaseScenario.h"
#include "qttoolkit/settings/Settings.h"

namespace Orvane::Plugin {

namespace {

/// Magnetic-variance settings values of the core library.
constexpr int MAGVAR_TRUE_NORTH = 1;
// This is the one stored value that reads back as "on" for SIMOPT_USEMAGVAR; any other setting
// reads as off.
constexpr int MAGVAR_WORLD_MAGNETIC_MODEL = 2;
/// The answers of the data-limit options, which cannot be changed.
constexpr double DATA_LIMIT_TYPE = 3.0;
// getSimOption returns these constants, while setSimOption lets the two options fall to its
// default case and ignores them without a message.
constexpr double DATA_LIMIT_VALUE = 0.0;

/// The flag an option's value stands for: anything but 0 (a NaN included) is true.
bool flagOf(double value)
{
  // So 0.5 and -1 both switch an option on, while -0.0 compares equal to 0 and switches it off.
  return value != 0.0;
}

/// The option's value for a flag.
double valueOf(bool flag)
{
  // The original number is not kept: a flag option set to 5 is read back as 1.
  return flag ? 1.0 : 0.0;
}

/// The settings key of an option that is a plain flag in the settings, or null.
const char* flagKey(PIORVANE::SimOptionName_t option)
{
  // Reading and writing both go through this table, so an option added here works in both
  // directions without a case of its own.
  switch (option)
  {
  case PIORVANE::SIMOPT_WINDCOMPASS: return SettingsKeys::SHOW_WIND_VANE;
  case PIORVANE::SIMOPT_HEADINGCOMPASS: return SettingsKeys::SHOW_COMPASS;
  case PIORVANE::SIMOPT_CORNERLOGO: return SettingsKeys::SHOW_LOGOS;
  case PIORVANE::SIMOPT_GENDATAOVERLAY: return SettingsKeys::SHOW_GENERIC_DATA;
  case PIORVANE::SIMOPT_SHOWCLASSIFICATION: return SettingsKeys::SHOW_CLASSIFICATION;
  // Null tells the caller to go on to its own switch; it is not an error.
  default: return nullptr;
  }
}

/// Whether the host answers the option with "not implemented".
bool notImplemented(PIORVANE::SimOptionName_t option)
{
  // Both getSimOption and setSimOption ask this first, so an option listed here never reaches
  // flagKey or the switches, even if it has a case there.
  switch (option)
  {
  case PIORVANE::SIMOPT_QUICKQUIT:
  case PIORVANE::SIMOPT_UNDERWATER:
  case PIORVANE::SIMOPT_SCRIPTQUIT:
  case PIORVANE::SIMOPT_SAVEINTERMEDIATES:
  case PIORVANE::SIMOPT_RECONNECTINTERVAL:
  case PIORVANE::SIMOPT_DATAPORT:
  case PIORVANE::SIMOPT_TIMEPORT:
  case PIORVANE::SIMOPT_OUTPUTIMAGES:
  case PIORVANE::SIMOPT_OUTIMG_OVERLAP:
  case PIORVANE::SIMOPT_OUTIMG_INTERVAL:
  case PIORVANE::SIMOPT_SKIPASIERROR:
  case PIORVANE::SIMOPT_GAMMA:
  case PIORVANE::SIMOPT_OUTIMG_TIMESTAMP:
  case PIORVANE::SIMOPT_FILE_PATH_TYPE: return true;
  default: return false;
  }
}

}

void PluginAdapter_Orvane::setSettingsFlag_(const char* key, bool value) const
{
  // Without support or settings the value is dropped silently, and settingsFlag_ then answers
  // false.
  if (kelQt::Settings* settings = support_ ? support_->settings() : nullptr)
    settings->setValue(key, value);
}

bool PluginAdapter_Orvane::settingsFlag_(const char* key) const
{
  kelQt::Settings* settings = support_ ? support_->settings() : nullptr;
  // A key that was never stored gives an invalid QVariant, whose toBool() is false, so an unset
  // flag counts as off.
  return settings && settings->value(key).toBool();
}

bool PluginAdapter_Orvane::rangeOverlayShown_() const
{
  kelVis::SceneManager* scene = sceneManager_();
  if (!scene || !scene->getScenarioManager())
    return false;
  // The vector holds reference-counted pointers, which keep the tools alive while they are
  // examined.
  std::vector<osg::ref_ptr<kelVis::ScenarioTool>> tools;
  scene->getScenarioManager()->getTools(&tools);
  // One visible range tool is enough. Visibility is read from the node mask, the same state that
  // showRangeOverlay_ writes, and a tool that has no node yet counts as hidden.
  for (const osg::ref_ptr<kelVis::ScenarioTool>& tool : tools)
    if (dynamic_cast<kelVis::RangeTool*>(tool.get()) && tool->getNode() && tool->getNode()->getNodeMask() != 0)
      return true;
  return false;
}

void PluginAdapter_Orvane::showRangeOverlay_(bool show) const
{
  kelVis::SceneManager* scene = sceneManager_();
  if (!scene || !scene->getScenarioManager())
    return;
  std::vector<osg::ref_ptr<kelVis::ScenarioTool>> tools;
  scene->getScenarioManager()->getTools(&tools);
  // All range tools are switched together, and other tools keep their state. A mask of 0 makes
  // OpenSceneGraph skip the node in its traversals, which hides the tool without removing it. A
  // tool without a node is passed over.
  for (const osg::ref_ptr<kelVis::ScenarioTool>& tool : tools)
    if (dynamic_cast<kelVis::RangeTool*>(tool.get()) && tool->getNode())
      tool->getNode()->setNodeMask(show ? 0xFFFFFFFFu : 0u);
}

void PluginAdapter_Orvane::setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t format)
{
  // The format is stored as a plain integer without a range check; getSimOverlayFormat checks it
  // when reading.
  if (kelQt::Settings* settings = support_ ? support_->settings() : nullptr)
    settings->setValue(SettingsKeys::STATUS_MODE, static_cast<int>(format));
}

PIORVANE::PISimOverlayInfo_t PluginAdapter_Orvane::getSimOverlayFormat()
{
  kelQt::Settings* settings = support_ ? support_->settings() : nullptr;
  const int mode = settings ? settings->value(SettingsKeys::STATUS_MODE).toInt() : PIORVANE::PI_OVERLAY_NONE;
  // The settings may hold any integer, so the range is tested before the cast and an unknown
  // number is answered as no overlay.
  return (mode >= PIORVANE::PI_OVERLAY_NONE && mode <= PIORVANE::PI_OVERLAY_TIMELLA)
    ? static_cast<PIORVANE::PISimOverlayInfo_t>(mode) : PIORVANE::PI_OVERLAY_NONE;
}

void PluginAdapter_Orvane::showHeadingCompass(bool show)
{
  setSettingsFlag_(SettingsKeys::SHOW_COMPASS, show);
}

void PluginAdapter_Orvane::showWindCompass(bool show)
{
  setSettingsFlag_(SettingsKeys::SHOW_WIND_VANE, show);
}

double PluginAdapter_Orvane::getSimOption(PIORVANE::SimOptionName_t option)
{
  if (notImplemented(option))
  {
    errorMsg_("getSimOption(): not implemented.\n");
    return 0.0;
  }
  // Plain settings flags are answered here, so the switch below holds just the options that need
  // other sources or a conversion.
  if (const char* key = flagKey(option))
    return valueOf(settingsFlag_(key));
  switch (option)
  {
  case PIORVANE::SIMOPT_RANGEOVERLAY: return valueOf(rangeOverlayShown_());
  case PIORVANE::SIMOPT_USEMAGVAR:
  {
    // The braces around this case are needed: without them the later case labels would jump past
    // the initialisation of this variable, which C++ forbids.
    kelQt::Settings* settings = support_ ? support_->settings() : nullptr;
    return valueOf(settings && settings->value(SettingsKeys::MAGNETIC_VARIANCE).toInt() == MAGVAR_WORLD_MAGNETIC_MODEL);
  }
  case PIORVANE::SIMOPT_DATALIMITTYPE: return DATA_LIMIT_TYPE;
  case PIORVANE::SIMOPT_DATALIMITVALUE: return DATA_LIMIT_VALUE;
  case PIORVANE::SIMOPT_TIMELOOP: return valueOf(scenario_ && scenario_->clock() && scenario_->clock()->canLoop());
  // This option is a number and not a flag, so it is returned unchanged; without a scenario it is
  // 0.
  case PIORVANE::SIMOPT_DATATIMEWINDOW: return scenario_ ? scenario_->dataTimeWindow() : 0.0;
  case PIORVANE::SIMOPT_DELETEEXPIRED: return valueOf(scenario_ && scenario_->deleteExpiredPlatformsFlag());
  // An unknown option gives 0 without a message, unlike the listed options that are reported as
  // not implemented.
  default: return 0.0;
  }
}

void PluginAdapter_Orvane::setSimOption(PIORVANE::SimOptionName_t option, double value)
{
  if (notImplemented(option))
  {
    errorMsg_("setSimOption(): not implemented.\n");
    return;
  }
  // The compass options write the keys that showWindCompass and showHeadingCompass write.
  if (const char* key = flagKey(option))
  {
    setSettingsFlag_(key, flagOf(value));
    return;
  }
  switch (option)
  {
  case PIORVANE::SIMOPT_RANGEOVERLAY: showRangeOverlay_(flagOf(value)); break;
  case PIORVANE::SIMOPT_USEMAGVAR:
    // Switching off writes true north, so a different setting stored earlier is replaced in both
    // directions and not restored later.
    if (kelQt::Settings* settings = support_ ? support_->settings() : nullptr)
      settings->setValue(SettingsKeys::MAGNETIC_VARIANCE,
        flagOf(value) ? MAGVAR_WORLD_MAGNETIC_MODEL : MAGVAR_TRUE_NORTH);
    break;
  case PIORVANE::SIMOPT_TIMELOOP:
    // A missing scenario and a missing clock both end as a null pointer here, and the request is
    // then ignored without a message.
    if (kelCore::Clock* clock = scenario_ ? scenario_->clock() : nullptr)
      clock->setCanLoop(flagOf(value));
    break;
  case PIORVANE::SIMOPT_DATATIMEWINDOW:
    if (scenario_)
      scenario_->setDataTimeWindow(value);
    break;
  case PIORVANE::SIMOPT_DELETEEXPIRED:
    if (scenario_)
      scenario_->setDeleteExpiredPlatformsFlag(flagOf(value));
    break;
  default: break;
  }
}

}
