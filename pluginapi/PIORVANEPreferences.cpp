/*
 * Sends preference, preference-rule, screen-text, file and entity-status calls to the host. The
 * five groups use separate function codes, so a selector number has meaning only together with its
 * code. The place of the answer also depends on the group: ints[1] for preferences, ints[0] for
 * rules and screen texts, a slot chosen per call for file operations, and pointers[0] for a new
 * status registration. The handle from regCBEntityStatus has to be kept, because
 * removeCBEntityStatus needs it.
 */
#include "pluginapi/PIORVANEPreferences.h"

#include <istream>
#include <ostream>
#include <utility>

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

// Sent in ints[0] with the preferences code; the same numbers mean other things under the codes of
// the enums below.
enum PreferenceSelector : int32_t
{
  PREFERENCE_GET = 0,
  PREFERENCE_SET = 1,
  PREFERENCE_SAVE_STREAM = 2,
  PREFERENCE_LOAD_STREAM = 3,
  PREFERENCE_SAVE_ENTITY_STREAM = 4,
  PREFERENCE_LOAD_ENTITY_STREAM = 5,
  PREFERENCE_GET_LIST = 6
};

enum PrefRuleSelector : int32_t
{
  PREFRULE_LOAD_FILE = 0,
  PREFRULE_REMOVE = 1,
  PREFRULE_FORCE_APPLY_ALL = 2,
  PREFRULE_ADD = 3,
  PREFRULE_REMOVE_ALL = 4,
  PREFRULE_SAVE_FILE = 5
};

enum ScreenTextSelector : int32_t
{
  SCREENTEXT_LOAD_FILE = 0,
  SCREENTEXT_REMOVE = 1,
  SCREENTEXT_ADD = 2
};

// Selector 0 belongs to DOVeri::loadDataFile.
enum FileOperationSelector : int32_t
{
  FILE_SAVE_DATA = 1,
  FILE_LOAD_MEDIA = 2,
  FILE_LOAD_AUDIO = 3,
  FILE_EXPORT_ASI = 4,
  FILE_SAVE_BOOKMARKS = 5,
  FILE_SAVE_DATA_WITH_OPTIONS = 6
};

// Selectors 0 and 1 belong to the data API's pre-authorisation call-backs.
enum EntityStatusSelector : int32_t
{
  ENTITY_STATUS_REGISTER = 2,
  ENTITY_STATUS_REMOVE = 3
};

/// A preference call: ints [selector, preset 1, args...]; the status comes back in ints[1].
int preferenceStatus(PreferenceSelector selector, std::vector<int32_t> args, std::vector<void*> pointers,
                     std::vector<std::string> strings = {})
{
  // The arguments start at ints[2], behind selector and status. The empty braces stand for the
  // doubles, which no preference call here uses.
  return statusRequest(PI_SERVERFUNC_ORVANE_PREFERENCES, selector, std::move(args), {}, std::move(strings),
                       std::move(pointers));
}

/// A rule or screen-text call: the host writes its answer over the selector in ints[0].
int answerOverSelector(PIServerFunctions_t code, std::vector<int32_t> ints, std::vector<std::string> strings = {},
                       std::vector<void*> pointers = {})
{
  // If the host writes nothing, the selector itself is returned: 3 for addPrefRule, 0 for
  // loadPrefRuleFile. A result therefore has to be read with the selector in mind, and renumbering
  // an enum changes these values too.
  return CatchAllRequest(code)
    .ints(std::move(ints))
    .strings(std::move(strings))
    .pointers(std::move(pointers))
    .send()
    .ints[0];
}

}

int getPreference(DOVeri::UniqueID_t entityId, const std::string& fieldPath, std::string* value)
{
  // The path goes out as a string, but the value comes back through the second pointer, behind the
  // entity identifier.
  return preferenceStatus(PREFERENCE_GET, {}, {&entityId, value}, {fieldPath});
}

int setPreference(DOVeri::UniqueID_t entityId, const std::string& fieldPath, const std::string& value)
{
  // Path and value are both strings, so only their order tells them apart: path first, value
  // second.
  return preferenceStatus(PREFERENCE_SET, {}, {&entityId}, {fieldPath, value});
}

int savePreferencesStream(std::ostream& stream)
{
  return preferenceStatus(PREFERENCE_SAVE_STREAM, {}, {&stream});
}

int loadPreferencesStream(std::istream& stream)
{
  return preferenceStatus(PREFERENCE_LOAD_STREAM, {}, {&stream});
}

int saveEntityPreferencesStream(DOVeri::UniqueID_t entityId, std::ostream& stream)
{
  // The entity's address goes before the stream; the whole-preferences call above has the stream
  // in that first place.
  return preferenceStatus(PREFERENCE_SAVE_ENTITY_STREAM, {}, {&entityId, &stream});
}

int loadEntityPreferencesStream(DOVeri::UniqueID_t entityId, std::istream& stream)
{
  return preferenceStatus(PREFERENCE_LOAD_ENTITY_STREAM, {}, {&entityId, &stream});
}

int getPreferenceList(DOVeri::PIScenarioObjectType_t entityType, std::vector<PISetPreferenceEntry>& entries)
{
  // The entity type lands in ints[2], and the host fills the caller's own vector through its
  // address.
  return preferenceStatus(PREFERENCE_GET_LIST, {entityType}, {&entries});
}

int loadPrefRuleFile(const std::string& prefRulesFile, std::vector<unsigned int>* ruleIds)
{
  return answerOverSelector(PI_SERVERFUNC_ORVANE_PREFRULES, {PREFRULE_LOAD_FILE}, {prefRulesFile}, {ruleIds});
}

int removePrefRule(PIPrefRuleID_t ruleID)
{
  return answerOverSelector(PI_SERVERFUNC_ORVANE_PREFRULES, {PREFRULE_REMOVE, toInt(ruleID)});
}

void forceApplyAllPrefRules()
{
  // The answer is dropped, so a caller cannot learn whether the host applied the rules.
  answerOverSelector(PI_SERVERFUNC_ORVANE_PREFRULES, {PREFRULE_FORCE_APPLY_ALL});
}

int addPrefRule(const std::string& prefRuleString, PIPrefRuleID_t* ruleId, int fileVersion)
{
  // The file version follows the selector in ints[1]. The rule text is a string, and the
  // identifier of the new rule comes back through the pointer.
  return answerOverSelector(PI_SERVERFUNC_ORVANE_PREFRULES, {PREFRULE_ADD, fileVersion}, {prefRuleString}, {ruleId});
}

int removeAllPrefRules()
{
  return answerOverSelector(PI_SERVERFUNC_ORVANE_PREFRULES, {PREFRULE_REMOVE_ALL});
}

int savePrefRuleFile(const std::string& prefRulesFile)
{
  return answerOverSelector(PI_SERVERFUNC_ORVANE_PREFRULES, {PREFRULE_SAVE_FILE}, {prefRulesFile});
}

int loadScreenTextFile(const std::string& screenTextFile, std::vector<unsigned int>* screenTextIds)
{
  // Works like loadPrefRuleFile but under the screen-text code, where selector 0 loads a text
  // file.
  return answerOverSelector(PI_SERVERFUNC_ORVANE_SCREENTEXT, {SCREENTEXT_LOAD_FILE}, {screenTextFile},
                            {screenTextIds});
}

int removeScreenText(PIScreenTextID_t screenTextID)
{
  return answerOverSelector(PI_SERVERFUNC_ORVANE_SCREENTEXT, {SCREENTEXT_REMOVE, toInt(screenTextID)});
}

int addScreenText(const std::string& screenTextString, PIScreenTextID_t* screenTextId)
{
  return answerOverSelector(PI_SERVERFUNC_ORVANE_SCREENTEXT, {SCREENTEXT_ADD}, {screenTextString}, {screenTextId});
}

// With noGui and includeModels set and zipArchive clear, the ints are [1, coordSystem, timeFormat,
// 1, 0, 1, 1]. The second last entry is the status preset, hence the read at index 5; an int
// inserted before it would shift that index.
int saveDataFile(const std::string& fctFilename, const std::string& asiFilename, DOVeri::PICoordSystem_t coordSystem,
                 DOVeri::PITimeFormat_t timeFormat, bool noGui, bool zipArchive, bool includeModels)
{
  // The status slot lies between zipArchive and includeModels.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEOPERATIONS)
    .ints({FILE_SAVE_DATA, coordSystem, timeFormat, noGui ? 1 : 0, zipArchive ? 1 : 0, 1, includeModels ? 1 : 0})
    .strings({fctFilename, asiFilename})
    .send()
    .ints[5];
}

int loadMediaFile(const std::string& mediaFile)
{
  // The result slot starts as a failure: a host that does not answer it loaded nothing that it tells of.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEOPERATIONS)
    .ints({FILE_LOAD_MEDIA, 1})
    .strings({mediaFile})
    .send()
    .ints[1];
}

void loadAudioFile(const std::string& audioFile, double value1, double value2)
{
  // No status slot is sent, so the caller gets no word on the outcome. The two values keep their
  // parameter order in the doubles.
  CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEOPERATIONS)
    .ints({FILE_LOAD_AUDIO})
    .strings({audioFile})
    .doubles({value1, value2})
    .send();
}

int exportAsi(const std::string& filename, double startTime, double endTime, DOVeri::PICoordSystem_t coordSystem,
              DOVeri::PITimeFormat_t timeFormat, bool noGui, bool cull, double cullAngle,
              PIFilenameType_t filenameType, bool extraFlag1, bool extraFlag2, bool zipArchive, bool includeModels)
{
  // The status sits at index 1 here, not at index 5 as in saveDataFile, so the options start at
  // index 2. The doubles do not follow the parameter list: cullAngle joins the two times as the
  // third entry.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEOPERATIONS)
    .ints({FILE_EXPORT_ASI, 1, coordSystem, timeFormat, noGui ? 1 : 0, cull ? 1 : 0, filenameType,
           extraFlag1 ? 1 : 0, extraFlag2 ? 1 : 0, zipArchive ? 1 : 0, includeModels ? 1 : 0})
    .strings({filename})
    .doubles({startTime, endTime, cullAngle})
    .send()
    .ints[1];
}

int saveBookmarksFile(const std::string& filename)
{
  // The preset is -1, so an unanswered call returns -1 where loadMediaFile returns 1.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEOPERATIONS)
    .ints({FILE_SAVE_BOOKMARKS, -1})
    .strings({filename})
    .send()
    .ints[1];
}

int saveDataFile(const std::string& filename, const ZADezuri::FileImportExportDelegate::Options& options)
{
  // This overload has its own selector and passes the options by address instead of as single
  // ints. The const_cast is needed because the pointer list holds void*. Both sides must agree on
  // the layout of Options.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEOPERATIONS)
    .ints({FILE_SAVE_DATA_WITH_OPTIONS, -1})
    .strings({filename})
    .pointers({const_cast<ZADezuri::FileImportExportDelegate::Options*>(&options)})
    .send()
    .ints[1];
}

PICBStatusRegistrationPtr_t regCBEntityStatus(EntityStatusCallback* cbClass)
{
  // The null at pointers[0] is the reply slot for the registration handle, and the callback goes
  // second. Without an answer the slot stays null, which is what the caller then gets.
  return static_cast<PICBStatusRegistrationPtr_t>(CatchAllRequest(PI_SERVERFUNC_DATA_PREAUTHORIZECALLBACK)
                                                    .ints({ENTITY_STATUS_REGISTER})
                                                    .pointers({nullptr, cbClass})
                                                    .send()
                                                    .pointers[0]);
}

int removeCBEntityStatus(PICBStatusRegistrationPtr_t registration)
{
  // The handle now fills pointers[0], the same place it came back in, and the status is read from
  // ints[1] with preset 1.
  return CatchAllRequest(PI_SERVERFUNC_DATA_PREAUTHORIZECALLBACK)
    .ints({ENTITY_STATUS_REMOVE, 1})
    .pointers({registration})
    .send()
    .ints[1];
}

}
