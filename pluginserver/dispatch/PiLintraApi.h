#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The calls of the 2-D plotting program, another host of the legacy plug-in
 * API: data objects, columns and arrays, plot scripts, plot and pair options,
 * plots, overlay files, plot pairs, tabs, graphics, track status events and
 * Python code. This host installs no implementation: its API context answers
 * with NullPiLintra.
 */
class PiLintraApi
{
public:
  virtual ~PiLintraApi() = default;

  // BEGIN GENERATED PiLintraApi interface
  // Plug-in stop
  /// No function code reaches it
  virtual void notifyPluginStop(const PluginClientData*) = 0;

  // Data objects and columns
  /// Code 502
  virtual unsigned long createDataObject(std::string const&) = 0;
  /// Code 502
  virtual int createColumn(unsigned long, std::string const&, UTILS::UnitType_t) = 0;
  /// Code 502
  virtual std::string getColumnName(unsigned long, int) = 0;
  /// Code 502
  virtual void addDataToColumn(unsigned long, int, double, double, UTILS::UnitType_t) = 0;
  /// Code 502
  virtual double getDataFromColumn(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, UTILS::UnitType_t,
                                   double*) = 0;
  /// Code 502
  virtual void setDataObjectName(unsigned long, std::string const&) = 0;
  /// Code 502
  virtual std::string getDataObjectName(unsigned long) = 0;
  /// Code 502
  virtual int getDataObjectList(std::vector<unsigned long>*) = 0;
  /// Code 502
  virtual int forceDataCollection(unsigned long, int) = 0;
  /// Code 502
  virtual int getColumnForDataTableCell(long, long) = 0;
  /// Code 502
  virtual int getDataRangeFromColumn(unsigned long, int, double, double, std::vector<std::pair<double, double>>*) = 0;
  /// Code 502
  virtual int getNumColumns(unsigned long) = 0;
  /// Code 502
  virtual int getNumArrays(unsigned long) = 0;
  /// Code 502
  virtual int getColumnUnitType(unsigned long, int, UTILS::UnitType_t*) = 0;

  // Arrays
  /// Code 503
  virtual int createArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t, std::string const&,
                          std::string const&) = 0;
  /// Code 503
  virtual std::string getArrayName(unsigned long, int) = 0;
  /// Code 503
  virtual void addArrayData_1_5(unsigned long, int, double, std::vector<double> const*) = 0;
  /// Code 503
  virtual void addArrayGate(unsigned long, int, double, std::string const&, double, double, double, unsigned int,
                            bool) = 0;
  /// Code 503
  virtual void addArrayData(unsigned long, int, double, double, double, std::vector<double> const*) = 0;
  /// Code 503
  virtual int getArrayData(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, double*, double*,
                           std::vector<double>*, double*) = 0;
  /// Code 503
  virtual int getArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*) = 0;
  /// Code 503
  virtual int get3DArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*, UTILS::UnitType_t*) = 0;
  /// Code 503
  virtual int create3DArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t, UTILS::UnitType_t,
                            std::string const&, std::string const&) = 0;
  /// Code 503
  virtual void add3DArrayData(unsigned long, int, double, double, double, double, double, int,
                              std::vector<double> const*) = 0;
  /// Code 503
  virtual void add3DArrayGate(unsigned long, int, double, std::string const&, double, double, double, double, double,
                              double, unsigned int, bool) = 0;
  /// Code 503
  virtual void get3DAdditionalInfo(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, int*, double*,
                                   double*) = 0;
  /// Code 503
  virtual int get3DArrayUnitDescription(unsigned long, int, std::string*, std::string*) = 0;
  /// Code 503
  virtual int get3DArrayGate(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t,
                             std::vector<PILintra::PIPlotGatePoint>*, double*) = 0;

  // Plot scripts
  /// Code 504
  virtual void savePMLScript(std::string const&, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool) = 0;
  /// Code 504
  virtual int loadPMLScript(std::string const&) = 0;
  /// Code 504
  virtual int loadPMLScriptStream(std::istream&, std::string const&) = 0;

  // Plot and pair options
  /// Code 505
  virtual double getPlotOption(int, PILintra::PIPlotSetting_t) = 0;
  /// Code 505
  virtual std::string getPlotOptionString(int, PILintra::PIPlotSetting_t) = 0;
  /// Code 505
  virtual void setPlotOption(int, PILintra::PIPlotSetting_t, double) = 0;
  /// Code 505
  virtual void setPlotOptionString(int, PILintra::PIPlotSetting_t, std::string const&) = 0;
  /// Code 506
  virtual double getPairOption(void*, PILintra::PIPlotPairSetting_t) = 0;
  /// Code 506
  virtual std::string getPairOptionString(void*, PILintra::PIPlotPairSetting_t) = 0;
  /// Code 506
  virtual void setPairOption(void*, PILintra::PIPlotPairSetting_t, double) = 0;
  /// Code 506
  virtual void setPairOptionString(void*, PILintra::PIPlotPairSetting_t, std::string const&) = 0;

  // Plots, cursor and scrolling
  /// Code 507
  virtual int findPlot(std::string const&) = 0;
  /// Code 507
  virtual PILintra::PIPlotType_t getPlotType(int) = 0;
  /// Code 507
  virtual int createPlot(std::string const&, PILintra::PIPlotType_t) = 0;
  /// Code 507
  virtual int deletePlot(int) = 0;
  /// Code 507
  virtual int retrievePlotList(std::vector<int>*) = 0;
  /// Code 507
  virtual int getPlotUnderCursor() = 0;
  /// Code 507
  virtual int getPlotAtXY(int, int) = 0;
  /// Code 507
  virtual int translateMouseXYToLintra(int, int, int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*) = 0;
  /// Code 507
  virtual int getMouseCursorXY(int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*) = 0;
  /// Code 507
  virtual void* getPairUnderCursor(int) = 0;
  /// Code 507
  virtual int retrieveScrollXPlotPairs(int, std::vector<void*>*) = 0;
  /// Code 507
  virtual int retrieveScrollYPlotPairs(int, std::vector<void*>*) = 0;
  /// Code 507
  virtual int setScrollXPlotPairs(int, std::vector<void*> const*) = 0;
  /// Code 507
  virtual int setScrollYPlotPairs(int, std::vector<void*> const*) = 0;
  /// Code 507
  virtual void setColumnWidth(int, int, double, bool) = 0;
  /// Code 507
  virtual double getColumnWidth(int, int) = 0;

  // Overlay (GOG) files
  /// Code 508
  virtual void* lntLoadGOGFile(int, std::string const&, bool) = 0;
  /// Code 508
  virtual int lntUnloadGOGFile(int, void*) = 0;
  /// Code 508
  virtual int lntShowGOGFile(void*, bool) = 0;
  /// Code 508
  virtual bool lntIsGOGShown(void*) = 0;
  /// Code 508
  virtual std::string lntGetGOGFilename(void*) = 0;
  /// Code 508
  virtual int lntRetrieveGOGList(int, std::vector<void*>*) = 0;
  /// Code 508
  virtual unsigned int lntGetGOGOverrideColor(void*) = 0;
  /// Code 508
  virtual int lntSetGOGOverrideColor(void*, unsigned int) = 0;

  // Plot pairs
  /// Code 509
  virtual void* createPlotPair(int, PILintra::PlotDataColumn_t const*, PILintra::PlotDataColumn_t const*) = 0;
  /// Code 509
  virtual int removePlotPair(int, void*) = 0;
  /// Code 509
  virtual int retrievePlotPairList(int, std::vector<void*>*) = 0;
  /// Code 509
  virtual int getPlotColumnX(void*, PILintra::PlotDataColumn_t*) = 0;
  /// Code 509
  virtual int getPlotColumnY(void*, PILintra::PlotDataColumn_t*) = 0;
  /// Code 509
  virtual void* createPlotPair(int, std::string const&, std::string const&, std::string const&, std::string const&) = 0;

  // Data object properties
  /// Code 510
  virtual int setDataObjectColor(unsigned long, unsigned int) = 0;
  /// Code 510
  virtual unsigned int getDataObjectColor(unsigned long) = 0;
  /// Code 510
  virtual int setDataObjectIcon(unsigned long, std::string const&) = 0;
  /// Code 510
  virtual std::string getDataObjectIcon(unsigned long) = 0;

  // Tabs
  /// Code 511
  virtual int getTabNames(std::vector<std::string>*) = 0;
  /// Code 511
  virtual int setCurrentTab(std::string const&) = 0;
  /// Code 511
  virtual std::string getCurrentTab() = 0;
  /// Code 511
  virtual int createTab(std::string const&) = 0;
  /// Code 511
  virtual int removeTab(std::string const&) = 0;
  /// Code 511
  virtual int renameTab(std::string const&, std::string const&) = 0;

  // Graphics
  /// Code 512
  virtual void* createCircle(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t, unsigned int,
                             double, double, double, bool) = 0;
  /// Code 512
  virtual void* createGeoCircle(int, double, double, double, unsigned int, double, double, double, bool) = 0;
  /// Code 512
  virtual void* createAnimatedLine(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t,
                                   unsigned int, unsigned int, unsigned int, unsigned int, double, double, double,
                                   double) = 0;
  /// Code 512
  virtual int removeGraphic(int, void*) = 0;

  // Track status events
  /// Code 513
  virtual double getTSEventTime(void*) = 0;
  /// Code 513
  virtual void setTSEventTime(void*, double) = 0;
  /// Code 513
  virtual std::string getTSEventText(void*) = 0;
  /// Code 513
  virtual void setTSEventText(void*, std::string const&) = 0;
  /// Code 513
  virtual int retrieveTSEvents(int, std::vector<void*>*) = 0;
  /// Code 513
  virtual void* createTSEvent(int, double, std::string const&) = 0;
  /// Code 513
  virtual int removeTSEvent(int, void*) = 0;
  /// Code 513
  virtual int clearTSEvents(int) = 0;

  // Python code
  /// No function code reaches it
  virtual int runPythonCode(std::string const&) = 0;
  // END GENERATED PiLintraApi interface
};

}
