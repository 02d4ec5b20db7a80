#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIServerFunctions.h"

class PluginClientData;

namespace PIServer
{

class PluginApi;

/**
 * The host's dispatcher of the legacy plug-in API. A plug-in calls the host
 * with a function code and an untyped pointer to a request record that its
 * client stub built on its own stack; execute looks the code up, and the
 * code's handler checks the record, reads its values, calls one operation of
 * the plug-in API and writes the results back into the record or returns
 * them as the call's result. A code that the dispatcher does not know is
 * reported back as not handled, for the plug-in server's older handler map.
 *
 * Catch-all records (PI_DATA_CATCHALL) carry their selector in ints[0]; a
 * 32-bit result goes into ints[1] unless the handler says otherwise, and
 * text results replace a strings element. A missing or short record, an
 * unknown selector or a null pointer that a handler reads through raises
 * InvalidParameters with the handler's failure name, which execute reports
 * at error severity before it returns null. A pointer that the operation
 * checks itself and answers for (a category point, the id list of a rule or
 * screen-text file) is passed on as it is, null or not, so that the plug-in
 * gets the operation's answer rather than the preset.
 *
 * The handler map is filled once in the constructor and never changes, so
 * the dispatcher takes no lock; execute runs on the GUI thread only and may
 * be re-entered by a plug-in that an operation calls back.
 */
class Demarshall
{
public:
  /// Raised by a handler whose record fails its check; carries the failure name.
  class InvalidParameters : public std::runtime_error
  {
  public:
    explicit InvalidParameters(std::string name);
    /// The name of the failed function, such as "commonTextOverlay.createOverlayText".
    const std::string& name() const { return name_; }

  private:
    std::string name_;
  };

  /// A dispatcher over the API, which must outlive it.
  explicit Demarshall(PluginApi* api);
  virtual ~Demarshall();
  Demarshall(const Demarshall&) = delete;
  Demarshall& operator=(const Demarshall&) = delete;

  /**
   * Runs the handler of the code for the caller's record. Sets *handled to
   * false and returns null for a code without a handler; otherwise sets it
   * to true before the handler runs and returns the handler's result (null
   * after an InvalidParameters failure, which is reported here). Every other
   * exception passes to the caller.
   */
  void* execute(PluginClientData* caller, PIServerFunctions_t code, void* record, bool* handled);

  /// Whether the code has a handler.
  bool handles(PIServerFunctions_t code) const;

  /**
   * Whether a catch-all record holds at least the given numbers of ints,
   * doubles, pointers and strings (in that order, which is not the order of
   * the record's lists); a minimum of 0 is not checked, a null record fails.
   * Only the counts are read, never the values.
   */
  bool validCatchAll_(const PI_DATA_CATCHALL* record, uint64_t ints, uint64_t doubles, uint64_t pointers,
                      uint64_t strings) const;

private:
  using Handler = void* (Demarshall::*)(PluginClientData* caller, void* record);

  /// The name that a failed check reports: a handler's name, or "<handler>.<operation>", joined only on failure.
  struct FailureName
  {
    FailureName(const char* handler) : handler(handler) {}
    FailureName(const char* handler, const char* operation) : handler(handler), operation(operation) {}
    /// The name as reported.
    std::string text() const { return operation ? std::string(handler) + "." + operation : handler; }

    const char* handler;
    const char* operation = nullptr;
  };

  void registerAll_();
  void register_(PIServerFunctions_t code, Handler handler);

  // Record checks shared by the handlers; each raises InvalidParameters with the name.
  /// The record as the given kind; a null record fails.
  template <typename Record>
  static Record& record_(void* record, const char* name);
  /// A catch-all record with at least its selector; a null record or a record without ints fails.
  PI_DATA_CATCHALL& catchAll_(void* record, const char* name) const;
  /// Fails unless the record holds the counts (ints, doubles, pointers, strings).
  void require_(const PI_DATA_CATCHALL& record, uint64_t ints, uint64_t doubles, uint64_t pointers,
                uint64_t strings, FailureName name) const;
  /// The selector of a checked catch-all record, unsigned so that a negative one is out of every range.
  static uint32_t selector_(const PI_DATA_CATCHALL& record) { return static_cast<uint32_t>(record.ints[0]); }
  /// The value that a pointer of the record points at; a null pointer fails.
  template <typename T>
  static T& at_(void* pointer, FailureName name);
  /// The counts that one selector of a catch-all handler needs, and the operation that names its failure.
  struct SelectorCheck
  {
    uint64_t ints, doubles, pointers, strings;
    const char* operation; ///< null for a selector that the handler does not serve
  };
  /// The checked selector of a handler whose selectors are the table's indexes: a selector beyond the table or
  /// without an operation fails with the handler's name, short counts with "<handler>.<operation>".
  template <size_t N>
  uint32_t checkSelector_(const PI_DATA_CATCHALL& record, const char* handler, const SelectorCheck (&table)[N]) const
  {
    return checkSelector_(record, handler, table, N);
  }
  uint32_t checkSelector_(const PI_DATA_CATCHALL& record, const char* handler, const SelectorCheck* table,
                          size_t size) const;
  /// The key or section of a plug-in: an absolute key ("/x..." of more than two characters) without its
  /// slash, any other key under the plug-in's name. A request without a plug-in has no name to file such a
  /// key under and fails as invalid parameters of the handler.
  std::string makeCompleteKey_(const PluginClientData* caller, const std::string& key, const char* handler) const;

  // Common calls
  void* commonGetToolBar(PluginClientData* caller, void* record);
  void* commonGetMenuPane(PluginClientData* caller, void* record);
  void* commonRegisterFoxVersion(PluginClientData* caller, void* record);
  void* setRegistryValue(PluginClientData* caller, void* record);
  void* getRegistryValue(PluginClientData* caller, void* record);
  void* commonShowLoadDialog(PluginClientData* caller, void* record);
  void* commonShowSaveDialog(PluginClientData* caller, void* record);
  void* commonShowFileDialog(PluginClientData* caller, void* record);
  void* commonGetApplicationName(PluginClientData* caller, void* record);
  void* commonGetApplicationID(PluginClientData* caller, void* record);
  void* commonGetApplicationVersion(PluginClientData* caller, void* record);
  void* commonMessageBox(PluginClientData* caller, void* record);
  void* commonPrintStatusText(PluginClientData* caller, void* record);
  void* commonTextOverlay(PluginClientData* caller, void* record);
  void* commonServerStatus(PluginClientData* caller, void* record);
  void* commonSetViewPort(PluginClientData* caller, void* record);
  void* commonGetViewPort(PluginClientData* caller, void* record);
  void* commonNumViewPorts(PluginClientData* caller, void* record);
  void* commonNextViewPort(PluginClientData* caller, void* record);
  void* commonDeleteViewPort(PluginClientData* caller, void* record);
  void* commonCreateViewPort(PluginClientData* caller, void* record);
  void* commonForceRedraw(PluginClientData* caller, void* record);
  void* commonWaitCursor(PluginClientData* caller, void* record);
  void* commonHotKeys(PluginClientData* caller, void* record);
  void* commonViewMisc(PluginClientData* caller, void* record);
  void* commonPrefs(PluginClientData* caller, void* record);
  void* commonExportFile(PluginClientData* caller, void* record);
  void* commonToast(PluginClientData* caller, void* record);
  void* commonNotify(PluginClientData* caller, void* record);
  void* commonRangeCalculateValue(PluginClientData* caller, void* record);
  void* commonEarthEclipse(PluginClientData* caller, void* record);

  // Widgets
  void* mapClassInstance(PluginClientData* caller, void* record);
  void* addMenu(PluginClientData* caller, void* record);
  void* addMenuSeparator(PluginClientData* caller, void* record);
  void* addMenuItem(PluginClientData* caller, void* record);
  void* addToolButton(PluginClientData* caller, void* record);
  void* createIcon(PluginClientData* caller, void* record);
  void* addVerticalFrame(PluginClientData* caller, void* record);
  void* addHorizontalFrame(PluginClientData* caller, void* record);
  void* addGroupBox(PluginClientData* caller, void* record);
  void* addVerticalMatrix(PluginClientData* caller, void* record);
  void* addHorizontalMatrix(PluginClientData* caller, void* record);
  void* addSwitcher(PluginClientData* caller, void* record);
  void* addDialog(PluginClientData* caller, void* record);
  void* showDialog(PluginClientData* caller, void* record);
  void* addButton(PluginClientData* caller, void* record);
  void* addTextField(PluginClientData* caller, void* record);
  void* addLabel(PluginClientData* caller, void* record);
  void* addRadioButton(PluginClientData* caller, void* record);
  void* addCheckButton(PluginClientData* caller, void* record);
  void* addColorwell(PluginClientData* caller, void* record);
  void* addOptionMenu(PluginClientData* caller, void* record);
  void* addSpinner(PluginClientData* caller, void* record);
  void* addList(PluginClientData* caller, void* record);
  void* listAppendItem(PluginClientData* caller, void* record);
  void* listRemoveItem(PluginClientData* caller, void* record);
  void* listNumItems(PluginClientData* caller, void* record);
  void* listGetSelected(PluginClientData* caller, void* record);
  void* listSetSelected(PluginClientData* caller, void* record);
  void* listDeselectAll(PluginClientData* caller, void* record);
  void* listGetItemText(PluginClientData* caller, void* record);
  void* listSetItemText(PluginClientData* caller, void* record);
  void* listGetItemData(PluginClientData* caller, void* record);
  void* listSetItemData(PluginClientData* caller, void* record);
  void* listAppendHeader(PluginClientData* caller, void* record);
  void* listRemoveHeader(PluginClientData* caller, void* record);
  void* addOption(PluginClientData* caller, void* record);
  void* spinnerSetLimit(PluginClientData* caller, void* record);
  void* switcherSetCurrent(PluginClientData* caller, void* record);
  void* deleteObject(PluginClientData* caller, void* record);
  void* hideObject(PluginClientData* caller, void* record);
  void* enableObject(PluginClientData* caller, void* record);
  void* checkObject(PluginClientData* caller, void* record);
  void* setObjectFunction(PluginClientData* caller, void* record);
  void* objectHasFocus(PluginClientData* caller, void* record);
  void* objectShown(PluginClientData* caller, void* record);
  void* objectGetInt(PluginClientData* caller, void* record);
  void* objectGetDouble(PluginClientData* caller, void* record);
  void* objectGetString(PluginClientData* caller, void* record);
  void* objectSetInt(PluginClientData* caller, void* record);
  void* objectSetDouble(PluginClientData* caller, void* record);
  void* objectSetString(PluginClientData* caller, void* record);
  void* mouseFunction(PluginClientData* caller, void* record);
  void* objectSetFocus(PluginClientData* caller, void* record);
  void* translateWinCoords(PluginClientData* caller, void* record);
  void* setObjectIcon(PluginClientData* caller, void* record);
  void* optionMenuAccessors(PluginClientData* caller, void* record);
  void* handleCloseObserver(PluginClientData* caller, void* record);
  void* dialogProperties(PluginClientData* caller, void* record);
  void* progressDialog(PluginClientData* caller, void* record);
  void* textFieldEx(PluginClientData* caller, void* record);
  void* tabWidget(PluginClientData* caller, void* record);
  void* piWindowEx(PluginClientData* caller, void* record);
  void* listEx(PluginClientData* caller, void* record);
  void* addSlider(PluginClientData* caller, void* record);
  void* sliderSetLimit(PluginClientData* caller, void* record);
  void* popupMenu(PluginClientData* caller, void* record);

  // Application calls
  void* orvaneAlias(PluginClientData* caller, void* record);
  void* orvanePreferences(PluginClientData* caller, void* record);
  void* orvaneQueryOverhead(PluginClientData* caller, void* record);
  void* orvaneOverheadRecentLatLon(PluginClientData* caller, void* record);
  void* orvaneCurrentSelection(PluginClientData* caller, void* record);
  void* orvaneMagneticVariance(PluginClientData* caller, void* record);
  void* orvaneGetAlphaVolume(PluginClientData* caller, void* record);
  void* orvaneSetAlphaVolume(PluginClientData* caller, void* record);
  void* orvaneRangeRemoveAll(PluginClientData* caller, void* record);
  void* orvaneRangeAssociationOpts(PluginClientData* caller, void* record);
  void* orvaneRemoveAnimatedLine(PluginClientData* caller, void* record);
  void* orvaneTextSettings(PluginClientData* caller, void* record);
  void* orvaneTextVisibility(PluginClientData* caller, void* record);
  void* orvanePrefsDraw(PluginClientData* caller, void* record);
  void* orvaneFileOperations(PluginClientData* caller, void* record);
  void* orvaneScriptViews(PluginClientData* caller, void* record);
  void* orvaneCreateAnimatedLine(PluginClientData* caller, void* record);
  void* orvaneCreateCircle(PluginClientData* caller, void* record);
  void* orvaneOverlays(PluginClientData* caller, void* record);
  void* orvaneCircleHighlight(PluginClientData* caller, void* record);
  void* orvaneSimOption(PluginClientData* caller, void* record);
  void* orvaneCursorLla(PluginClientData* caller, void* record);
  void* orvaneSimLandmark(PluginClientData* caller, void* record);
  void* orvaneTrackHistory(PluginClientData* caller, void* record);
  void* orvaneOverrideColor(PluginClientData* caller, void* record);
  void* orvaneLoadGog(PluginClientData* caller, void* record);
  void* orvaneBeamAntenna(PluginClientData* caller, void* record);
  void* orvaneTerrain(PluginClientData* caller, void* record);
  void* orvaneLoadPrefFile(PluginClientData* caller, void* record);
  void* orvaneLoadScreenText(PluginClientData* caller, void* record);
  void* orvaneRfProp(PluginClientData* caller, void* record);
  void* orvaneLoadDiscn(PluginClientData* caller, void* record);
  void* orvaneTexture(PluginClientData* caller, void* record);
  void* orvaneLabelSettings(PluginClientData* caller, void* record);
  void* orvaneFileInfo(PluginClientData* caller, void* record);
  void* orvaneContextMenu(PluginClientData* caller, void* record);
  void* orvaneTrackStyle(PluginClientData* caller, void* record);
  void* orvaneRangeConfiguration(PluginClientData* caller, void* record);
  void* orvaneEntityCalculation(PluginClientData* caller, void* record);
  void* orvaneBookmark(PluginClientData* caller, void* record);
  void* orvaneHook(PluginClientData* caller, void* record);
  void* orvaneHudWindow(PluginClientData* caller, void* record);
  void* orvaneReplay(PluginClientData* caller, void* record);
  void* orvaneShader(PluginClientData* caller, void* record);

  // Scenario data: scenario, entities, points and headers
  void* dataGetDescription(PluginClientData* caller, void* record);
  void* dataSetDescription(PluginClientData* caller, void* record);
  void* dataGetClassification(PluginClientData* caller, void* record);
  void* dataSetClassification(PluginClientData* caller, void* record);
  void* dataGetClassificationColor(PluginClientData* caller, void* record);
  void* dataSetClassificationColor(PluginClientData* caller, void* record);
  void* dataGetRefYear(PluginClientData* caller, void* record);
  void* dataSetRefYear(PluginClientData* caller, void* record);
  void* dataGetOriginLat(PluginClientData* caller, void* record);
  void* dataSetOriginLat(PluginClientData* caller, void* record);
  void* dataGetOriginLon(PluginClientData* caller, void* record);
  void* dataSetOriginLon(PluginClientData* caller, void* record);
  void* dataGetWindSpeed(PluginClientData* caller, void* record);
  void* dataSetWindSpeed(PluginClientData* caller, void* record);
  void* dataGetWindDir(PluginClientData* caller, void* record);
  void* dataSetWindDir(PluginClientData* caller, void* record);
  void* dataDeleteScenario(PluginClientData* caller, void* record);
  void* dataCreateObject(PluginClientData* caller, void* record);
  void* dataFindObject(PluginClientData* caller, void* record);
  void* dataGetObjectType(PluginClientData* caller, void* record);
  void* dataGetObjectList(PluginClientData* caller, void* record);
  void* dataGetHost(PluginClientData* caller, void* record);
  void* dataGetOffset(PluginClientData* caller, void* record);
  void* dataSetOffset(PluginClientData* caller, void* record);
  void* dataGetEarliestTime(PluginClientData* caller, void* record);
  void* dataGetLatestTime(PluginClientData* caller, void* record);
  void* dataGetStatus(PluginClientData* caller, void* record);
  void* dataSetStatus(PluginClientData* caller, void* record);
  void* dataGetTrackingStatus(PluginClientData* caller, void* record);
  void* dataSetTrackingStatus(PluginClientData* caller, void* record);
  void* dataGetColor(PluginClientData* caller, void* record);
  void* dataSetColor(PluginClientData* caller, void* record);
  void* dataGetTarget(PluginClientData* caller, void* record);
  void* dataSetTarget(PluginClientData* caller, void* record);
  void* dataGetNumHistoryPoints(PluginClientData* caller, void* record);
  void* dataSetNumHistoryPoints(PluginClientData* caller, void* record);
  void* dataGetNumHistorySeconds(PluginClientData* caller, void* record);
  void* dataSetNumHistorySeconds(PluginClientData* caller, void* record);
  void* dataNumDataPoints(PluginClientData* caller, void* record);
  void* dataUpdateHeader(PluginClientData* caller, void* record);
  void* dataGetHeader(PluginClientData* caller, void* record);
  void* dataAddDataPoint(PluginClientData* caller, void* record);
  void* dataGetDataPoint(PluginClientData* caller, void* record);
  void* initializeScenario(PluginClientData* caller, void* record);
  void* dataOriginAlt(PluginClientData* caller, void* record);
  void* dataScenarioProps(PluginClientData* caller, void* record);
  void* dataRemoveObject(PluginClientData* caller, void* record);
  void* dataDeleteObject(PluginClientData* caller, void* record);
  void* dataAlias(PluginClientData* caller, void* record);
  void* originalId(PluginClientData* caller, void* record);
  void* dataFind(PluginClientData* caller, void* record);
  void* dataAddDataPoints(PluginClientData* caller, void* record);
  void* dataGetTargets(PluginClientData* caller, void* record);
  void* dataGetStates(PluginClientData* caller, void* record);
  void* dataGetColors(PluginClientData* caller, void* record);
  void* dataGetPlatformScale(PluginClientData* caller, void* record);
  void* dataSetPlatformScale(PluginClientData* caller, void* record);
  void* dataEntityInterpPos(PluginClientData* caller, void* record);
  void* dataOriOffset(PluginClientData* caller, void* record);
  void* dataAzElOffset(PluginClientData* caller, void* record);
  void* dataPlatformRcs(PluginClientData* caller, void* record);
  void* dataPreAuthCallback(PluginClientData* caller, void* record);
  void* dataFlushEntityData(PluginClientData* caller, void* record);
  void* dataGetDataRange(PluginClientData* caller, void* record);

  // Scenario data: clock, categories, generic data, lasers, projectors, draw styles and data tables
  void* dataClock(PluginClientData* caller, void* record);
  void* dataCategory(PluginClientData* caller, void* record);
  void* dataGetCurrentGenData(PluginClientData* caller, void* record);
  void* dataLaser(PluginClientData* caller, void* record);
  void* dataProjector(PluginClientData* caller, void* record);
  void* dataLob(PluginClientData* caller, void* record);
  void* dataTable(PluginClientData* caller, void* record);

  // Plotting-program calls
  void* lntPlotData(PluginClientData* caller, void* record);
  void* lntPlotArrayData(PluginClientData* caller, void* record);
  void* lntPml(PluginClientData* caller, void* record);
  void* lntPlotOption(PluginClientData* caller, void* record);
  void* lntPairOption(PluginClientData* caller, void* record);
  void* lntPlotSpace(PluginClientData* caller, void* record);
  void* lntGog(PluginClientData* caller, void* record);
  void* lntPlotPair(PluginClientData* caller, void* record);
  void* lntDataObjectProperty(PluginClientData* caller, void* record);
  void* lntTabs(PluginClientData* caller, void* record);
  void* lntGraphics(PluginClientData* caller, void* record);
  void* lntTrackStatusEvents(PluginClientData* caller, void* record);
  void* lntPython(PluginClientData* caller, void* record);

  PluginApi* api_;
  std::map<PIServerFunctions_t, Handler> handlers_;
};

template <typename Record>
Record& Demarshall::record_(void* record, const char* name)
{
  if (!record)
    throw InvalidParameters(name);
  return *static_cast<Record*>(record);
}

template <typename T>
T& Demarshall::at_(void* pointer, FailureName name)
{
  if (!pointer)
    throw InvalidParameters(name.text());
  return *static_cast<T*>(pointer);
}

}
