/*
 * Turns a numeric function code into a call of a member function. The constructor copies a fixed
 * table of codes and handlers into a map, execute looks a code up there and runs its handler, and
 * a check that fails inside the handler comes back to execute as an exception, which becomes a
 * logged error and a null result. The other functions are checks for handlers to run before they
 * touch a record, and they build on one another: catchAll_ proves that a selector is present,
 * checkSelector_ uses that selector to choose the required counts, and both end in validCatchAll_.
 * That order matters, because the selector is read without a check of its own.
 */
#include "pluginserver/dispatch/Demarshall.h"

#include <utility>
#include "kelNotify/Notify.h"
#include "pluginserver/server/PluginClientData.h"

namespace PIServer
{

// The what() text is the same for every failure, so the function that failed can only be told from
// name_. The name is taken by value and moved, so a string joined for the failure is not copied
// again.
Demarshall::InvalidParameters::InvalidParameters(std::string name)
  : std::runtime_error("Invalid Parameters to Plug-in API function"), name_(std::move(name))
{
}

Demarshall::Demarshall(PluginApi* api) : api_(api)
{
  registerAll_();
}

// Leaves the API object alone: api_ is a plain pointer that the dispatcher does not own.
Demarshall::~Demarshall() = default;

// A null result alone is ambiguous: the code may be unknown, the record may have failed its check,
// or the handler may simply have returned null. Only *handled separates the first case from the
// other two, so handled must point at a real bool. The caller is passed on unchecked and may be
// null as far as this function is concerned.
void* Demarshall::execute(PluginClientData* caller, PIServerFunctions_t code, void* record, bool* handled)
{
  // Uses find rather than operator[], which would insert a null handler for an unknown code and
  // make handles report that code as known from then on.
  const auto found = handlers_.find(code);
  if (found == handlers_.end())
  {
    *handled = false;
    return nullptr;
  }
  // Set before the handler runs and kept when it fails, so the older map never sees a code of this table.
  *handled = true;
  try
  {
    // The parentheses are required, since a call binds tighter than ->*. The iterator stays valid
    // even if the handler leads back into execute, because nothing changes the map after
    // construction.
    return (this->*found->second)(caller, record);
  }
  catch (const InvalidParameters& failure)
  {
    // The level test only saves building the message; with errors switched off the failure still
    // ends in a null result.
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Invalid parameters sent to Plug-in API function: "
                                                 << failure.name() << "\n";
    // Nothing is rolled back here: whatever the handler wrote into the record before it threw
    // stays there.
    return nullptr;
  }
}

// Answers for the code alone and runs nothing. A true result does not promise that a particular
// selector or record will be accepted. For example, 242 has a handler and 243 has none.
bool Demarshall::handles(PIServerFunctions_t code) const
{
  return handlers_.count(code) != 0;
}

// The counts are minimums, so a longer record passes. A record with three ints and one string
// satisfies (1, 0, 0, 0) and (3, 0, 0, 1), but fails (2, 1, 0, 0) for want of a double.
bool Demarshall::validCatchAll_(const PI_DATA_CATCHALL* record, uint64_t ints, uint64_t doubles, uint64_t pointers,
                                uint64_t strings) const
{
  // Must come before the size checks, which read through the pointer.
  if (!record)
    return false;
  return record->ints.size() >= ints && record->doubles.size() >= doubles && record->pointers.size() >= pointers &&
         record->strings.size() >= strings;
}

// The first step for a handler of catch-all records. Asking for one int is what makes the later
// read of ints[0] by selector_ valid.
PI_DATA_CATCHALL& Demarshall::catchAll_(void* record, const char* name) const
{
  // The cast cannot tell one kind of record from another, so this is only for codes whose record
  // really is a PI_DATA_CATCHALL. A null pointer stays null and is caught by the check below.
  auto* catchAll = static_cast<PI_DATA_CATCHALL*>(record);
  if (!validCatchAll_(catchAll, 1, 0, 0, 0))
    throw InvalidParameters(name);
  return *catchAll;
}

// Throws instead of returning a result, so code after the call can index the lists up to the given
// counts. A plain handler name converts to FailureName by itself, so a caller without an operation
// can pass just the string.
void Demarshall::require_(const PI_DATA_CATCHALL& record, uint64_t ints, uint64_t doubles, uint64_t pointers,
                          uint64_t strings, FailureName name) const
{
  if (!validCatchAll_(&record, ints, doubles, pointers, strings))
    throw InvalidParameters(name.text());
}

// With a table of three rows whose row 1 is {2, 0, 0, 1, "setText"}, ints {1, 7} with one string
// returns 1. The same ints without a string fail as "<handler>.setText". Ints {5} fail under the
// handler's name alone, and so do ints {-1}, because -1 becomes 4294967295 as an unsigned value.
uint32_t Demarshall::checkSelector_(const PI_DATA_CATCHALL& record, const char* handler, const SelectorCheck* table,
                                    size_t size) const
{
  // Reads ints[0] directly, so the record must already have passed catchAll_.
  const uint32_t selector = selector_(record);
  // The range test has to stand first: it stops the table from being read past its end. A null
  // operation marks a gap in the numbering.
  if (selector >= size || !table[selector].operation)
    throw InvalidParameters(handler);
  const SelectorCheck& check = table[selector];
  // The int count includes the selector itself, so a row that asks for two ints means the selector
  // and one more, which is also the least a handler needs to use ints[1].
  require_(record, check.ints, check.doubles, check.pointers, check.strings, FailureName(handler, check.operation));
  return selector;
}

// For a plug-in named "Radar", "width" becomes "Radar/width" and "/ab" becomes "ab". "/a" has only
// two characters, so it counts as relative and becomes "Radar//a". An empty key gives "Radar/".
std::string Demarshall::makeCompleteKey_(const PluginClientData* caller, const std::string& key,
                                         const char* handler) const
{
  if (key.size() > 2 && key[0] == '/')
    return key.substr(1);
  // Tested only after the absolute case, so an absolute key works without a plug-in.
  if (!caller)
    throw InvalidParameters(handler);
  return caller->metaData().name + "/" + key;
}

// Assigns through operator[], so a code registered twice silently keeps the later handler.
void Demarshall::register_(PIServerFunctions_t code, Handler handler)
{
  handlers_[code] = handler;
}

// A new handler needs its declaration in the class and a row here; without the row, execute
// reports the code as not handled. Rows are grouped by subject and not sorted by code, so search
// the whole table before taking a number: 246, for instance, stands well away from 245. With
// unique codes the order of rows has no effect.
void Demarshall::registerAll_()
{
  // Static, so it is built once and shared by all dispatchers; it can be, because member pointers
  // are not bound to an object until execute supplies one.
  static const std::pair<int, Handler> table[] = {
    // Scenario data: scenario, entities, points and headers
    {200, &Demarshall::initializeScenario},
    {201, &Demarshall::dataGetDescription},
    {202, &Demarshall::dataSetDescription},
    {203, &Demarshall::dataGetClassification},
    {204, &Demarshall::dataSetClassification},
    {205, &Demarshall::dataGetClassificationColor},
    {206, &Demarshall::dataSetClassificationColor},
    {207, &Demarshall::dataGetRefYear},
    {208, &Demarshall::dataSetRefYear},
    {209, &Demarshall::dataGetOriginLat},
    {210, &Demarshall::dataSetOriginLat},
    {211, &Demarshall::dataGetOriginLon},
    {212, &Demarshall::dataSetOriginLon},
    {215, &Demarshall::dataFindObject},
    {220, &Demarshall::dataGetObjectList},
    {221, &Demarshall::dataGetOffset},
    {222, &Demarshall::dataSetOffset},
    {223, &Demarshall::dataGetHost},
    {224, &Demarshall::dataGetEarliestTime},
    {225, &Demarshall::dataGetLatestTime},
    {226, &Demarshall::dataGetStatus},
    {227, &Demarshall::dataSetStatus},
    {228, &Demarshall::dataGetTrackingStatus},
    {229, &Demarshall::dataSetTrackingStatus},
    {230, &Demarshall::dataGetColor},
    {231, &Demarshall::dataSetColor},
    {232, &Demarshall::dataGetTarget},
    {233, &Demarshall::dataSetTarget},
    {234, &Demarshall::dataGetWindSpeed},
    {235, &Demarshall::dataSetWindSpeed},
    {236, &Demarshall::dataGetWindDir},
    {237, &Demarshall::dataSetWindDir},
    {238, &Demarshall::dataGetNumHistoryPoints},
    {239, &Demarshall::dataSetNumHistoryPoints},
    {240, &Demarshall::dataGetNumHistorySeconds},
    {241, &Demarshall::dataSetNumHistorySeconds},
    {242, &Demarshall::dataGetObjectType},
    {244, &Demarshall::dataGetPlatformScale},
    {245, &Demarshall::dataSetPlatformScale},
    {248, &Demarshall::dataCreateObject},
    {249, &Demarshall::dataUpdateHeader},
    {250, &Demarshall::dataGetHeader},
    {251, &Demarshall::dataDeleteScenario},
    {252, &Demarshall::dataOriginAlt},
    {253, &Demarshall::dataRemoveObject},
    {254, &Demarshall::dataEntityInterpPos},
    {255, &Demarshall::dataAddDataPoint},
    {256, &Demarshall::dataGetDataPoint},
    {258, &Demarshall::dataOriOffset},
    {262, &Demarshall::dataScenarioProps},
    {263, &Demarshall::dataAzElOffset},
    {264, &Demarshall::dataPlatformRcs},
    {265, &Demarshall::dataPreAuthCallback},
    {266, &Demarshall::dataNumDataPoints},
    {267, &Demarshall::dataFind},
    {268, &Demarshall::dataAlias},
    {269, &Demarshall::dataAddDataPoints},
    {270, &Demarshall::dataGetTargets},
    {271, &Demarshall::dataGetStates},
    {272, &Demarshall::dataGetColors},
    {273, &Demarshall::dataGetDataRange},
    {276, &Demarshall::dataFlushEntityData},
    {278, &Demarshall::originalId},
    {279, &Demarshall::dataDeleteObject},

    // Scenario data: clock, categories, generic data, lasers, projectors, draw styles and data tables
    {246, &Demarshall::dataClock},
    {247, &Demarshall::dataCategory},
    {257, &Demarshall::dataGetCurrentGenData},
    {260, &Demarshall::dataProjector},
    {261, &Demarshall::dataTable},
    {274, &Demarshall::dataLaser},
    {277, &Demarshall::dataLob},

    // Common calls and the registry
    {10, &Demarshall::commonGetToolBar},
    {11, &Demarshall::commonGetMenuPane},
    {15, &Demarshall::commonRegisterFoxVersion},
    {101, &Demarshall::setRegistryValue},
    {102, &Demarshall::getRegistryValue},
    {116, &Demarshall::commonShowLoadDialog},
    {117, &Demarshall::commonShowSaveDialog},
    {163, &Demarshall::commonShowFileDialog},
    {300, &Demarshall::commonGetApplicationName},
    {301, &Demarshall::commonGetApplicationID},
    {302, &Demarshall::commonGetApplicationVersion},
    {306, &Demarshall::commonMessageBox},
    {307, &Demarshall::commonPrintStatusText},
    {308, &Demarshall::commonTextOverlay},
    {309, &Demarshall::commonServerStatus},
    {310, &Demarshall::commonSetViewPort},
    {311, &Demarshall::commonGetViewPort},
    {312, &Demarshall::commonNumViewPorts},
    {313, &Demarshall::commonNextViewPort},
    {314, &Demarshall::commonDeleteViewPort},
    {315, &Demarshall::commonCreateViewPort},
    {316, &Demarshall::commonForceRedraw},
    {318, &Demarshall::commonWaitCursor},
    {319, &Demarshall::commonHotKeys},
    {320, &Demarshall::commonViewMisc},
    {321, &Demarshall::commonPrefs},
    {323, &Demarshall::commonExportFile},
    {324, &Demarshall::commonToast},
    {325, &Demarshall::commonNotify},
    {436, &Demarshall::commonRangeCalculateValue},
    {438, &Demarshall::commonEarthEclipse},

    // Widgets
    {100, &Demarshall::mapClassInstance},
    {103, &Demarshall::addMenu},
    {104, &Demarshall::addMenuSeparator},
    {105, &Demarshall::addMenuItem},
    {106, &Demarshall::addToolButton},
    {107, &Demarshall::createIcon},
    {108, &Demarshall::addVerticalFrame},
    {109, &Demarshall::addHorizontalFrame},
    {110, &Demarshall::addGroupBox},
    {111, &Demarshall::addVerticalMatrix},
    {112, &Demarshall::addHorizontalMatrix},
    {113, &Demarshall::addSwitcher},
    {114, &Demarshall::addDialog},
    {115, &Demarshall::showDialog},
    {118, &Demarshall::addButton},
    {119, &Demarshall::addTextField},
    {120, &Demarshall::addLabel},
    {121, &Demarshall::addRadioButton},
    {122, &Demarshall::addCheckButton},
    {123, &Demarshall::addColorwell},
    {124, &Demarshall::addOptionMenu},
    {125, &Demarshall::addSpinner},
    {126, &Demarshall::addList},
    {127, &Demarshall::listAppendItem},
    {128, &Demarshall::listRemoveItem},
    {129, &Demarshall::listNumItems},
    {130, &Demarshall::listGetSelected},
    {131, &Demarshall::listSetSelected},
    {132, &Demarshall::listDeselectAll},
    {133, &Demarshall::listGetItemText},
    {134, &Demarshall::listSetItemText},
    {135, &Demarshall::listGetItemData},
    {136, &Demarshall::listSetItemData},
    {137, &Demarshall::listAppendHeader},
    {138, &Demarshall::listRemoveHeader},
    {139, &Demarshall::addOption},
    {140, &Demarshall::spinnerSetLimit},
    {141, &Demarshall::switcherSetCurrent},
    {142, &Demarshall::deleteObject},
    {143, &Demarshall::hideObject},
    {144, &Demarshall::enableObject},
    {145, &Demarshall::checkObject},
    {146, &Demarshall::setObjectFunction},
    {147, &Demarshall::objectHasFocus},
    {148, &Demarshall::objectShown},
    {149, &Demarshall::objectGetInt},
    {150, &Demarshall::objectGetDouble},
    {151, &Demarshall::objectGetString},
    {152, &Demarshall::objectSetInt},
    {153, &Demarshall::objectSetDouble},
    {154, &Demarshall::objectSetString},
    {155, &Demarshall::mouseFunction},
    {156, &Demarshall::objectSetFocus},
    {157, &Demarshall::translateWinCoords},
    {158, &Demarshall::setObjectIcon},
    {159, &Demarshall::optionMenuAccessors},
    {160, &Demarshall::handleCloseObserver},
    {161, &Demarshall::dialogProperties},
    {162, &Demarshall::progressDialog},
    {164, &Demarshall::textFieldEx},
    {165, &Demarshall::tabWidget},
    {166, &Demarshall::piWindowEx},
    {167, &Demarshall::listEx},
    {169, &Demarshall::addSlider},
    {170, &Demarshall::sliderSetLimit},
    {171, &Demarshall::popupMenu},

    // Application calls
    {275, &Demarshall::orvaneAlias},
    {280, &Demarshall::orvanePreferences},
    {400, &Demarshall::orvaneQueryOverhead},
    {401, &Demarshall::orvaneOverheadRecentLatLon},
    {402, &Demarshall::orvaneCurrentSelection},
    {403, &Demarshall::orvaneMagneticVariance},
    {404, &Demarshall::orvaneGetAlphaVolume},
    {405, &Demarshall::orvaneSetAlphaVolume},
    {407, &Demarshall::orvaneRangeRemoveAll},
    {408, &Demarshall::orvaneRangeAssociationOpts},
    {411, &Demarshall::orvaneRemoveAnimatedLine},
    {413, &Demarshall::orvaneTextSettings},
    {415, &Demarshall::orvaneTextVisibility},
    {416, &Demarshall::orvanePrefsDraw},
    {417, &Demarshall::orvaneFileOperations},
    {418, &Demarshall::orvaneScriptViews},
    {419, &Demarshall::orvaneCreateAnimatedLine},
    {420, &Demarshall::orvaneCreateCircle},
    {421, &Demarshall::orvaneOverlays},
    {422, &Demarshall::orvaneCircleHighlight},
    {423, &Demarshall::orvaneSimOption},
    {424, &Demarshall::orvaneCursorLla},
    {425, &Demarshall::orvaneSimLandmark},
    {426, &Demarshall::orvaneTrackHistory},
    {427, &Demarshall::orvaneOverrideColor},
    {428, &Demarshall::orvaneLoadGog},
    {429, &Demarshall::orvaneBeamAntenna},
    {430, &Demarshall::orvaneTerrain},
    {431, &Demarshall::orvaneLoadPrefFile},
    {432, &Demarshall::orvaneLoadScreenText},
    {433, &Demarshall::orvaneRfProp},
    {434, &Demarshall::orvaneLoadDiscn},
    {435, &Demarshall::orvaneTexture},
    {437, &Demarshall::orvaneLabelSettings},
    {439, &Demarshall::orvaneFileInfo},
    {440, &Demarshall::orvaneContextMenu},
    {441, &Demarshall::orvaneTrackStyle},
    {442, &Demarshall::orvaneRangeConfiguration},
    {443, &Demarshall::orvaneEntityCalculation},
    {444, &Demarshall::orvaneBookmark},
    {445, &Demarshall::orvaneHook},
    {446, &Demarshall::orvaneHudWindow},
    {447, &Demarshall::orvaneReplay},
    {448, &Demarshall::orvaneShader},

    // Plotting-program calls
    {502, &Demarshall::lntPlotData},
    {503, &Demarshall::lntPlotArrayData},
    {504, &Demarshall::lntPml},
    {505, &Demarshall::lntPlotOption},
    {506, &Demarshall::lntPairOption},
    {507, &Demarshall::lntPlotSpace},
    {508, &Demarshall::lntGog},
    {509, &Demarshall::lntPlotPair},
    {510, &Demarshall::lntDataObjectProperty},
    {511, &Demarshall::lntTabs},
    {512, &Demarshall::lntGraphics},
    {513, &Demarshall::lntTrackStatusEvents},
    {514, &Demarshall::lntPython},
  };
  // The table holds plain ints, so each code is converted to the map's key type here, and a
  // mistyped number would not be noticed by the compiler.
  for (const auto& [code, handler] : table)
    register_(PIServerFunctions_t(code), handler);
}

}
