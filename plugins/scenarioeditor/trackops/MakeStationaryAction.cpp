/*
 * Carries out the menu version of making platforms stationary: it asks for confirmation, reads the
 * life span setting, then rewrites the tracks one by one through MakeStationary::execute.
 * Platforms that were rewritten are audited and gathered during the loop and announced together
 * after it, while failures are logged and left out of the announcement.
 */
#include "plugins/scenarioeditor/trackops/MakeStationaryAction.h"

#include "kelNotify/Notify.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/trackops/MakeStationary.h"

namespace QtSep
{

namespace
{

const char MAKE_STATIONARY_ENTRY_TEXT[] = "Make Stationary";

}

MakeStationaryAction::MakeStationaryAction(QWidget* parentWidget)
  : MakeStationaryAction(parentWidget, confirmDialogs())
{
}

// The dialogs are held by reference and must outlive the action.
MakeStationaryAction::MakeStationaryAction(QWidget* parentWidget, UTILS::ConfirmDialogApi& dialogs)
  : PlatformAction(parentWidget, MAKE_STATIONARY_ENTRY_TEXT), dialogs_(dialogs)
{
}

int MakeStationaryAction::weight() const
{
  return 210;
}

std::string MakeStationaryAction::entryText_() const
{
  return addEllipsisIfConfirm(MAKE_STATIONARY_ENTRY_TEXT, CONFIRM_MAKE_STATIONARY_KEY);
}

void MakeStationaryAction::run_(const std::vector<EntityInfo>& platforms)
{
  // A true result means the run was not confirmed, so it ends before any track is touched.
  if (verifyAction(tr("Make Stationary"), tr("Make the selected platforms stationary?"), CONFIRM_MAKE_STATIONARY_KEY,
        parentWidget(), dialogs_))
    return;
  std::vector<uint64_t> changed;
  for (const EntityInfo& entity : platforms)
  {
    // The tab stores this setting as soon as its box is toggled, so the menu entry follows the
    // tab's latest choice.
    const bool lifeSpan = PURegistry::loadReg(LIFE_SPAN_DEFAULT, LIFE_SPAN_KEY);
    // A platform the host could not rewrite keeps its track, and no audit entry claims otherwise.
    if (MakeStationary::execute(entity.id, lifeSpan) != 0)
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Platform " << entity.name
                                              << " could not be made stationary; its points are unchanged.\n";
      continue;
    }
    addAudit(entity.id, "Made stationary");
    changed.push_back(entity.id);
  }
  fireChangeCallback(changed);
}

}
