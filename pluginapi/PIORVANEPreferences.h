#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/FileDelegates.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIORVANEValueTypes.h"

/**
 * The main program's preference machinery and file operations: preference
 * fields of an entity by path, whole preference sets as streams, the
 * preference fields of an entity type, preference rules, screen texts,
 * loading data, media and audio files, exporting the scenario, saving
 * bookmarks, and call-backs on entity status changes. Caller objects
 * (streams, lists, identifier variables, option maps) are used by the host
 * during the call only; outputs stay untouched when unanswered.
 */
namespace PIORVANE
{

/// How an export writes file paths.
enum PIFilenameType_t : int
{
  PI_FILENAME_ABSOLUTE = 0,
  PI_FILENAME_RELATIVE = 1,
  PI_FILENAME_STRIPPED = 2,
  PI_FILENAME_UNCHANGED = 3
};

/**
 * Told by the host when the status of entities changes. The plug-in owns it
 * and keeps it alive until it has removed its registration. Slot order is
 * part of the binary interface.
 */
class EntityStatusCallback
{
public:
  virtual ~EntityStatusCallback() = default;
  /// The status flag of each entity that changed.
  virtual void change(const std::map<DOVeri::UniqueID_t, bool>& statuses) = 0;
};

// Preferences; status 1 when unanswered.

/// Writes the entity's preference field to value; untouched when unanswered.
int getPreference(DOVeri::UniqueID_t entityId, const std::string& fieldPath, std::string* value);
/// Sets the entity's preference field from text.
int setPreference(DOVeri::UniqueID_t entityId, const std::string& fieldPath, const std::string& value);
/// Writes every preference to the stream.
int savePreferencesStream(std::ostream& stream);
/// Reads preferences from the stream.
int loadPreferencesStream(std::istream& stream);
/// Writes the entity's preferences to the stream.
int saveEntityPreferencesStream(DOVeri::UniqueID_t entityId, std::ostream& stream);
/// Reads the entity's preferences from the stream.
int loadEntityPreferencesStream(DOVeri::UniqueID_t entityId, std::istream& stream);
/// Fills entries with the preference fields of the entity type; untouched when unanswered.
int getPreferenceList(DOVeri::PIScenarioObjectType_t entityType, std::vector<PISetPreferenceEntry>& entries);

// Preference rules and screen texts: the host answers over the selector, so an unanswered call returns the selector.

/// Loads a rule file; the ids of the rules made go to ruleIds.
int loadPrefRuleFile(const std::string& prefRulesFile, std::vector<unsigned int>* ruleIds);
/// Removes a rule.
int removePrefRule(PIPrefRuleID_t ruleID);
/// Applies every rule again.
void forceApplyAllPrefRules();
/// Adds a rule from its text in the file version's syntax; its id goes to ruleId.
int addPrefRule(const std::string& prefRuleString, PIPrefRuleID_t* ruleId, int fileVersion = 2);
/// Removes every rule.
int removeAllPrefRules();
/// Saves every rule to the file.
int savePrefRuleFile(const std::string& prefRulesFile);
/// Loads a screen-text file; the ids of the texts made go to screenTextIds.
int loadScreenTextFile(const std::string& screenTextFile, std::vector<unsigned int>* screenTextIds);
/// Removes a screen text.
int removeScreenText(PIScreenTextID_t screenTextID);
/// Adds a screen text from its description; its id goes to screenTextId.
int addScreenText(const std::string& screenTextString, PIScreenTextID_t* screenTextId);

// File operations.

/// Loads a data file, as DOVeri::loadDataFile.
using DOVeri::loadDataFile;
/// Exports the scenario over the clock's whole span to asiFilename (fctFilename is expected empty); 1 when unanswered.
int saveDataFile(const std::string& fctFilename, const std::string& asiFilename, DOVeri::PICoordSystem_t coordSystem,
                 DOVeri::PITimeFormat_t timeFormat, bool noGui, bool zipArchive, bool includeModels);
/// Loads a media file (a medium, a playlist, a list of playlists or a media description): 0 when it loaded, 1 when
/// it did not or the host does not answer.
int loadMediaFile(const std::string& mediaFile);
/// Loads an audio file.
void loadAudioFile(const std::string& audioFile, double value1, double value2);
/// Exports the scenario between the times; 1 when unanswered.
int exportAsi(const std::string& filename, double startTime, double endTime, DOVeri::PICoordSystem_t coordSystem,
              DOVeri::PITimeFormat_t timeFormat, bool noGui, bool cull, double cullAngle,
              PIFilenameType_t filenameType, bool extraFlag1, bool extraFlag2, bool zipArchive, bool includeModels);
/// Saves the bookmarks to the file; -1 when unanswered.
int saveBookmarksFile(const std::string& filename);
/// Saves the scenario to the file with the export options; -1 when unanswered.
int saveDataFile(const std::string& filename, const ZADezuri::FileImportExportDelegate::Options& options);

// Entity-status call-backs.

/// Registers the call-back; the registration's handle, null when unanswered.
PICBStatusRegistrationPtr_t regCBEntityStatus(EntityStatusCallback* cbClass);
/// Removes a registration; 1 when unanswered.
int removeCBEntityStatus(PICBStatusRegistrationPtr_t registration);

}
