/*
 * Recomputes orientation and velocity for the clicked platforms with the method chosen in a
 * dialog. run_ fills the dialog from the registry, stores the accepted choices, and passes each
 * platform to PUCalculation. Platforms that succeed get an audit entry and are announced together
 * at the end; a failure is logged and does not stop the others.
 */
#include "plugins/scenarioeditor/trackops/CalculateOriVelAction.h"

#include <string>
#include "kelNotify/Notify.h"
#include "pluginapi/ZADezuriCursors.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/trackops/CalculateOriVelDialog.h"
#include "plugins/scenarioeditor/trackops/PUCalculation.h"

namespace QtSep
{

namespace
{

const char ORI_VEL_ENTRY_TEXT[] = "Calculate Ori / Vel...";
// These keys name the stored choices in the registry; renaming one cuts the dialog off from the
// value saved under the old name.
const char ORI_VEL_TYPE_KEY[] = "OriVel Calculate Type";
const char LAGRANGIAN_POINTS_KEY[] = "Lagrangian Points";
const char LAGRANGIAN_ORIENTATION_KEY[] = "Lagrangian Orientation";
const char LAGRANGIAN_VELOCITY_KEY[] = "Lagrangian Velocity";
const char DELTA_ORIENTATION_KEY[] = "Delta Orientation";
const char DELTA_VELOCITY_KEY[] = "Delta Velocity";

/// The audit text of a calculation with the dialog's choices.
std::string auditText(const CalculateOriVelDialog& dialog)
{
  // The type decides which pair of check boxes counts; the other pair may still be ticked and is
  // ignored. Lagrangian with orientation alone and 10 points gives "Lagrangian calculation for
  // orientation with 10 points".
  const bool lagrangian = dialog.type() == CalculateOriVelDialog::LAGRANGIAN;
  const bool orientation = lagrangian ? dialog.lagrangianOrientation() : dialog.deltaOrientation();
  const bool velocity = lagrangian ? dialog.lagrangianVelocity() : dialog.deltaVelocity();
  std::string text = lagrangian ? "Lagrangian calculation for " : "Delta position calculation for ";
  if (orientation)
    text += "orientation ";
  if (orientation && velocity)
    text += "and ";
  if (velocity)
    text += "velocity ";
  if (lagrangian)
    text += "with " + std::to_string(dialog.lagrangianPoints()) + " points";
  return text;
}

}

CalculateOriVelAction::CalculateOriVelAction(QWidget* parentWidget) : PlatformAction(parentWidget, ORI_VEL_ENTRY_TEXT)
{
}

int CalculateOriVelAction::weight() const
{
  // The same weight as the "Export to GOG..." entry, after velocity filtering at 230.
  return 235;
}

void CalculateOriVelAction::run_(const std::vector<EntityInfo>& platforms)
{
  CalculateOriVelDialog dialog(parentWidget());
  // Loading must precede exec(), and a cancelled dialog returns before anything is saved or
  // calculated.
  loadFromRegistry_(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return;
  saveToRegistry_(dialog);

  ZADezuri::beginWaitCursor();
  // Built once, as the choices are the same for all platforms.
  const std::string audit = auditText(dialog);
  std::vector<uint64_t> changed;
  for (const EntityInfo& entity : platforms)
  {
    std::string reason;
    // Zero means success; any other result leaves the explanation in reason, which starts empty
    // for each platform.
    const int result = dialog.type() == CalculateOriVelDialog::DELTA
                         ? PUCalculation::deltaOriVel(entity.id, dialog.deltaOrientation(), dialog.deltaVelocity(),
                             reason)
                         : PUCalculation::lagrangianOriVel(entity.id, dialog.lagrangianOrientation(),
                             dialog.lagrangianVelocity(), static_cast<unsigned int>(dialog.lagrangianPoints()),
                             reason);
    // Only a platform whose points were rewritten records the calculation.
    if (result != 0)
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Calculation for platform " << entity.name
                                              << " failed due to: " << reason << "\n";
      continue;
    }
    addAudit(entity.id, audit);
    changed.push_back(entity.id);
  }
  // One announcement covers the whole run, after the last platform has been written. The list may
  // be empty if every calculation failed.
  fireChangeCallback(changed);
  ZADezuri::endWaitCursor();
}

void CalculateOriVelAction::loadFromRegistry_(CalculateOriVelDialog& dialog) const
{
  // Zero selects Lagrangian and any other number delta. The saved number is the enum's own value,
  // so renumbering the enum would change what stored settings mean.
  dialog.setType(PURegistry::loadReg(0, ORI_VEL_TYPE_KEY) == 0 ? CalculateOriVelDialog::LAGRANGIAN
                                                       : CalculateOriVelDialog::DELTA);
  // Both methods' entries are filled, whichever is selected, so switching in the dialog shows
  // remembered values.
  dialog.setLagrangianPoints(PURegistry::loadReg(10, LAGRANGIAN_POINTS_KEY));
  dialog.setLagrangianOrientation(PURegistry::loadReg(true, LAGRANGIAN_ORIENTATION_KEY));
  dialog.setLagrangianVelocity(PURegistry::loadReg(false, LAGRANGIAN_VELOCITY_KEY));
  dialog.setDeltaOrientation(PURegistry::loadReg(false, DELTA_ORIENTATION_KEY));
  dialog.setDeltaVelocity(PURegistry::loadReg(false, DELTA_VELOCITY_KEY));
}

void CalculateOriVelAction::saveToRegistry_(const CalculateOriVelDialog& dialog) const
{
  PURegistry::saveReg(ORI_VEL_TYPE_KEY, static_cast<int>(dialog.type()));
  // Saving the chosen method's entries alone keeps edits made under the other method, before
  // switching away from it, out of the registry.
  if (dialog.type() == CalculateOriVelDialog::LAGRANGIAN)
  {
    PURegistry::saveReg(LAGRANGIAN_POINTS_KEY, dialog.lagrangianPoints());
    PURegistry::saveReg(LAGRANGIAN_ORIENTATION_KEY, dialog.lagrangianOrientation());
    PURegistry::saveReg(LAGRANGIAN_VELOCITY_KEY, dialog.lagrangianVelocity());
  }
  else
  {
    PURegistry::saveReg(DELTA_ORIENTATION_KEY, dialog.deltaOrientation());
    PURegistry::saveReg(DELTA_VELOCITY_KEY, dialog.deltaVelocity());
  }
}

}
