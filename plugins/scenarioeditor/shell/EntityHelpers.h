#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <QString>
#include "pluginapi/DOVeriTypes.h"
#include "plugins/scenarioeditor/shell/EntityInfo.h"

class QWidget;

namespace UTILS
{
class ConfirmDialogApi;
}

/**
 * The entity helpers that every action of the editor shares: the confirmation rule with its setting in
 * the host's plug-in registry, entity types and names, the latest time of an entity's platform and the
 * announcement of modified entities on the signal service.
 */
namespace QtSep
{

/// The confirmation settings of the actions in the host's plug-in registry; each is on until stored off.
inline constexpr char CONFIRM_DELETE_KEY[] = "ConfirmDelete";
inline constexpr char CONFIRM_EXTEND_LIFE_KEY[] = "ConfirmExtendLife";
inline constexpr char CONFIRM_MAKE_STATIONARY_KEY[] = "ConfirmMakeStationary";
inline constexpr char CONFIRM_MERGE_KEY[] = "ConfirmMerge";
inline constexpr char CONFIRM_REMOVE_DUPLICATE_POINTS_KEY[] = "ConfirmRemoveDuplicatePoints";

/// The modal Yes/No question with "Do not ask again" that verifyAction shows by default.
UTILS::ConfirmDialogApi& confirmDialogs();

/**
 * Asks whether to go on while the key's setting is on. Yes with the box ticked stores the setting off;
 * No (or closing the question) ignores the box. True when the user declined; false when the action
 * may proceed, also without a question while the setting is off.
 */
bool verifyAction(const QString& title, const QString& text, const std::string& key, QWidget* parent,
  UTILS::ConfirmDialogApi& dialogs = confirmDialogs());
/// The text with "..." appended while the key's confirmation setting is on.
std::string addEllipsisIfConfirm(const std::string& text, const std::string& key);

/// None for id 0 (the scenario), otherwise the host's type of the entity.
DOVeri::PIScenarioObjectType_t getEntityType(uint64_t id);
/// "Scenario" for id 0; an entity's name from its header, the header's default when the host does not
/// know it; empty for anything else.
std::string getEntityName(uint64_t id);
/// The name of the entity's host, or the entity's own when it has none.
std::string getEntityHostName(uint64_t id);
/// The latest data time of the platform the entity hangs off, found up its host chain; 0 for the
/// scenario and for ids the host does not know.
double getPlatformLatestTime(uint64_t id);

/// Announces on the signal service that the entities were modified; nothing without the service.
void fireChangeCallback(const std::vector<uint64_t>& ids);
void fireChangeCallback(uint64_t id);

/// The actions' selection rule for platform operations: kept becomes the entities when all are platforms,
/// else empty; whether they were kept.
bool keepPlatforms(const std::vector<EntityInfo>& entities, std::vector<EntityInfo>& kept);

/// Whether a time from the host holds a value: neither -1 (no data) nor the host's "no data" double.
bool hasTime(double time);

}
