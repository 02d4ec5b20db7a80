#pragma once

#include "pluginserver/dispatch/PiLintraApi.h"
#include "pluginserver/dispatch/test/OperationLog.h"

namespace PIServerTest
{

/// A PiLintraApi that records every operation with its arguments in the log and answers what the log scripts.
class RecordingPiLintra : public PIServer::PiLintraApi
{
public:
  explicit RecordingPiLintra(OperationLog& log) : log_(log) {}

  // BEGIN GENERATED PiLintraApi recording declarations
  // Plug-in stop
  void notifyPluginStop(const PluginClientData*) override;

  // Data objects and columns
  unsigned long createDataObject(std::string const&) override;
  int createColumn(unsigned long, std::string const&, UTILS::UnitType_t) override;
  std::string getColumnName(unsigned long, int) override;
  void addDataToColumn(unsigned long, int, double, double, UTILS::UnitType_t) override;
  double getDataFromColumn(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, UTILS::UnitType_t,
                           double*) override;
  void setDataObjectName(unsigned long, std::string const&) override;
  std::string getDataObjectName(unsigned long) override;
  int getDataObjectList(std::vector<unsigned long>*) override;
  int forceDataCollection(unsigned long, int) override;
  int getColumnForDataTableCell(long, long) override;
  int getDataRangeFromColumn(unsigned long, int, double, double, std::vector<std::pair<double, double>>*) override;
  int getNumColumns(unsigned long) override;
  int getNumArrays(unsigned long) override;
  int getColumnUnitType(unsigned long, int, UTILS::UnitType_t*) override;

  // Arrays
  int createArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t, std::string const&,
                  std::string const&) override;
  std::string getArrayName(unsigned long, int) override;
  void addArrayData_1_5(unsigned long, int, double, std::vector<double> const*) override;
  void addArrayGate(unsigned long, int, double, std::string const&, double, double, double, unsigned int,
                    bool) override;
  void addArrayData(unsigned long, int, double, double, double, std::vector<double> const*) override;
  int getArrayData(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, double*, double*, std::vector<double>*,
                   double*) override;
  int getArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*) override;
  int get3DArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*, UTILS::UnitType_t*) override;
  int create3DArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t, UTILS::UnitType_t,
                    std::string const&, std::string const&) override;
  void add3DArrayData(unsigned long, int, double, double, double, double, double, int,
                      std::vector<double> const*) override;
  void add3DArrayGate(unsigned long, int, double, std::string const&, double, double, double, double, double, double,
                      unsigned int, bool) override;
  void get3DAdditionalInfo(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, int*, double*,
                           double*) override;
  int get3DArrayUnitDescription(unsigned long, int, std::string*, std::string*) override;
  int get3DArrayGate(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t,
                     std::vector<PILintra::PIPlotGatePoint>*, double*) override;

  // Plot scripts
  void savePMLScript(std::string const&, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool) override;
  int loadPMLScript(std::string const&) override;
  int loadPMLScriptStream(std::istream&, std::string const&) override;

  // Plot and pair options
  double getPlotOption(int, PILintra::PIPlotSetting_t) override;
  std::string getPlotOptionString(int, PILintra::PIPlotSetting_t) override;
  void setPlotOption(int, PILintra::PIPlotSetting_t, double) override;
  void setPlotOptionString(int, PILintra::PIPlotSetting_t, std::string const&) override;
  double getPairOption(void*, PILintra::PIPlotPairSetting_t) override;
  std::string getPairOptionString(void*, PILintra::PIPlotPairSetting_t) override;
  void setPairOption(void*, PILintra::PIPlotPairSetting_t, double) override;
  void setPairOptionString(void*, PILintra::PIPlotPairSetting_t, std::string const&) override;

  // Plots, cursor and scrolling
  int findPlot(std::string const&) override;
  PILintra::PIPlotType_t getPlotType(int) override;
  int createPlot(std::string const&, PILintra::PIPlotType_t) override;
  int deletePlot(int) override;
  int retrievePlotList(std::vector<int>*) override;
  int getPlotUnderCursor() override;
  int getPlotAtXY(int, int) override;
  int translateMouseXYToLintra(int, int, int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*) override;
  int getMouseCursorXY(int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*) override;
  void* getPairUnderCursor(int) override;
  int retrieveScrollXPlotPairs(int, std::vector<void*>*) override;
  int retrieveScrollYPlotPairs(int, std::vector<void*>*) override;
  int setScrollXPlotPairs(int, std::vector<void*> const*) override;
  int setScrollYPlotPairs(int, std::vector<void*> const*) override;
  void setColumnWidth(int, int, double, bool) override;
  double getColumnWidth(int, int) override;

  // Overlay (GOG) files
  void* lntLoadGOGFile(int, std::string const&, bool) override;
  int lntUnloadGOGFile(int, void*) override;
  int lntShowGOGFile(void*, bool) override;
  bool lntIsGOGShown(void*) override;
  std::string lntGetGOGFilename(void*) override;
  int lntRetrieveGOGList(int, std::vector<void*>*) override;
  unsigned int lntGetGOGOverrideColor(void*) override;
  int lntSetGOGOverrideColor(void*, unsigned int) override;

  // Plot pairs
  void* createPlotPair(int, PILintra::PlotDataColumn_t const*, PILintra::PlotDataColumn_t const*) override;
  int removePlotPair(int, void*) override;
  int retrievePlotPairList(int, std::vector<void*>*) override;
  int getPlotColumnX(void*, PILintra::PlotDataColumn_t*) override;
  int getPlotColumnY(void*, PILintra::PlotDataColumn_t*) override;
  void* createPlotPair(int, std::string const&, std::string const&, std::string const&, std::string const&) override;

  // Data object properties
  int setDataObjectColor(unsigned long, unsigned int) override;
  unsigned int getDataObjectColor(unsigned long) override;
  int setDataObjectIcon(unsigned long, std::string const&) override;
  std::string getDataObjectIcon(unsigned long) override;

  // Tabs
  int getTabNames(std::vector<std::string>*) override;
  int setCurrentTab(std::string const&) override;
  std::string getCurrentTab() override;
  int createTab(std::string const&) override;
  int removeTab(std::string const&) override;
  int renameTab(std::string const&, std::string const&) override;

  // Graphics
  void* createCircle(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t, unsigned int, double,
                     double, double, bool) override;
  void* createGeoCircle(int, double, double, double, unsigned int, double, double, double, bool) override;
  void* createAnimatedLine(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t, unsigned int,
                           unsigned int, unsigned int, unsigned int, double, double, double, double) override;
  int removeGraphic(int, void*) override;

  // Track status events
  double getTSEventTime(void*) override;
  void setTSEventTime(void*, double) override;
  std::string getTSEventText(void*) override;
  void setTSEventText(void*, std::string const&) override;
  int retrieveTSEvents(int, std::vector<void*>*) override;
  void* createTSEvent(int, double, std::string const&) override;
  int removeTSEvent(int, void*) override;
  int clearTSEvents(int) override;

  // Python code
  int runPythonCode(std::string const&) override;
  // END GENERATED PiLintraApi recording declarations

private:
  OperationLog& log_;
};

}
