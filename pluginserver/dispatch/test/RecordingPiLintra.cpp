#include "pluginserver/dispatch/test/RecordingPiLintra.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

// BEGIN GENERATED PiLintraApi recording definitions
// Plug-in stop
void RecordingPiLintra::notifyPluginStop(const PluginClientData* a1)
{
  log_.record<void>("notifyPluginStop", {describe(a1)});
}

// Data objects and columns
unsigned long RecordingPiLintra::createDataObject(std::string const& a1)
{
  return log_.record<unsigned long>("createDataObject", {describe(a1)});
}

int RecordingPiLintra::createColumn(unsigned long a1, std::string const& a2, UTILS::UnitType_t a3)
{
  return log_.record<int>("createColumn", {describe(a1), describe(a2), describe(a3)});
}

std::string RecordingPiLintra::getColumnName(unsigned long a1, int a2)
{
  return log_.record<std::string>("getColumnName", {describe(a1), describe(a2)});
}

void RecordingPiLintra::addDataToColumn(unsigned long a1, int a2, double a3, double a4, UTILS::UnitType_t a5)
{
  log_.record<void>("addDataToColumn", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

double RecordingPiLintra::getDataFromColumn(unsigned long a1, int a2, double a3, DOVeri::DOVeriRetrievalMethod_t a4,
                                            UTILS::UnitType_t a5, double* a6)
{
  return log_.record<double>("getDataFromColumn", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

void RecordingPiLintra::setDataObjectName(unsigned long a1, std::string const& a2)
{
  log_.record<void>("setDataObjectName", {describe(a1), describe(a2)});
}

std::string RecordingPiLintra::getDataObjectName(unsigned long a1)
{
  return log_.record<std::string>("getDataObjectName", {describe(a1)});
}

int RecordingPiLintra::getDataObjectList(std::vector<unsigned long>* a1)
{
  return log_.record<int>("getDataObjectList", {describe(a1)});
}

int RecordingPiLintra::forceDataCollection(unsigned long a1, int a2)
{
  return log_.record<int>("forceDataCollection", {describe(a1), describe(a2)});
}

int RecordingPiLintra::getColumnForDataTableCell(long a1, long a2)
{
  return log_.record<int>("getColumnForDataTableCell", {describe(a1), describe(a2)});
}

int RecordingPiLintra::getDataRangeFromColumn(unsigned long a1, int a2, double a3, double a4,
                                              std::vector<std::pair<double, double>>* a5)
{
  return log_.record<int>("getDataRangeFromColumn", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingPiLintra::getNumColumns(unsigned long a1)
{
  return log_.record<int>("getNumColumns", {describe(a1)});
}

int RecordingPiLintra::getNumArrays(unsigned long a1)
{
  return log_.record<int>("getNumArrays", {describe(a1)});
}

int RecordingPiLintra::getColumnUnitType(unsigned long a1, int a2, UTILS::UnitType_t* a3)
{
  return log_.record<int>("getColumnUnitType", {describe(a1), describe(a2), describe(a3)});
}

// Arrays
int RecordingPiLintra::createArray(unsigned long a1, std::string const& a2, UTILS::UnitType_t a3, UTILS::UnitType_t a4,
                                   std::string const& a5, std::string const& a6)
{
  return log_.record<int>("createArray", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

std::string RecordingPiLintra::getArrayName(unsigned long a1, int a2)
{
  return log_.record<std::string>("getArrayName", {describe(a1), describe(a2)});
}

void RecordingPiLintra::addArrayData_1_5(unsigned long a1, int a2, double a3, std::vector<double> const* a4)
{
  log_.record<void>("addArrayData_1_5", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void RecordingPiLintra::addArrayGate(unsigned long a1, int a2, double a3, std::string const& a4, double a5, double a6,
                                     double a7, unsigned int a8, bool a9)
{
  log_.record<void>("addArrayGate", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9)});
}

void RecordingPiLintra::addArrayData(unsigned long a1, int a2, double a3, double a4, double a5,
                                     std::vector<double> const* a6)
{
  log_.record<void>("addArrayData", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

int RecordingPiLintra::getArrayData(unsigned long a1, int a2, double a3, DOVeri::DOVeriRetrievalMethod_t a4, double* a5,
                                    double* a6, std::vector<double>* a7, double* a8)
{
  return log_.record<int>("getArrayData", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8)});
}

int RecordingPiLintra::getArrayUnitTypes(unsigned long a1, int a2, UTILS::UnitType_t* a3, UTILS::UnitType_t* a4)
{
  return log_.record<int>("getArrayUnitTypes", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiLintra::get3DArrayUnitTypes(unsigned long a1, int a2, UTILS::UnitType_t* a3, UTILS::UnitType_t* a4,
                                           UTILS::UnitType_t* a5)
{
  return log_.record<int>("get3DArrayUnitTypes", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

int RecordingPiLintra::create3DArray(unsigned long a1, std::string const& a2, UTILS::UnitType_t a3,
                                     UTILS::UnitType_t a4, UTILS::UnitType_t a5, std::string const& a6,
                                     std::string const& a7)
{
  return log_.record<int>("create3DArray", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

void RecordingPiLintra::add3DArrayData(unsigned long a1, int a2, double a3, double a4, double a5, double a6, double a7,
                                       int a8, std::vector<double> const* a9)
{
  log_.record<void>("add3DArrayData", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9)});
}

void RecordingPiLintra::add3DArrayGate(unsigned long a1, int a2, double a3, std::string const& a4, double a5, double a6,
                                       double a7, double a8, double a9, double a10, unsigned int a11, bool a12)
{
  log_.record<void>("add3DArrayGate", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10), describe(a11), describe(a12)});
}

void RecordingPiLintra::get3DAdditionalInfo(unsigned long a1, int a2, double a3, DOVeri::DOVeriRetrievalMethod_t a4,
                                            int* a5, double* a6, double* a7)
{
  log_.record<void>("get3DAdditionalInfo", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

int RecordingPiLintra::get3DArrayUnitDescription(unsigned long a1, int a2, std::string* a3, std::string* a4)
{
  return log_.record<int>("get3DArrayUnitDescription", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiLintra::get3DArrayGate(unsigned long a1, int a2, double a3, DOVeri::DOVeriRetrievalMethod_t a4,
                                      std::vector<PILintra::PIPlotGatePoint>* a5, double* a6)
{
  return log_.record<int>("get3DArrayGate", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

// Plot scripts
void RecordingPiLintra::savePMLScript(std::string const& a1, bool a2, bool a3, bool a4, bool a5, bool a6, bool a7,
                                      bool a8, bool a9, bool a10, bool a11)
{
  log_.record<void>("savePMLScript", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10), describe(a11)});
}

int RecordingPiLintra::loadPMLScript(std::string const& a1)
{
  return log_.record<int>("loadPMLScript", {describe(a1)});
}

int RecordingPiLintra::loadPMLScriptStream(std::istream& a1, std::string const& a2)
{
  return log_.record<int>("loadPMLScriptStream", {describe(a1), describe(a2)});
}

// Plot and pair options
double RecordingPiLintra::getPlotOption(int a1, PILintra::PIPlotSetting_t a2)
{
  return log_.record<double>("getPlotOption", {describe(a1), describe(a2)});
}

std::string RecordingPiLintra::getPlotOptionString(int a1, PILintra::PIPlotSetting_t a2)
{
  return log_.record<std::string>("getPlotOptionString", {describe(a1), describe(a2)});
}

void RecordingPiLintra::setPlotOption(int a1, PILintra::PIPlotSetting_t a2, double a3)
{
  log_.record<void>("setPlotOption", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiLintra::setPlotOptionString(int a1, PILintra::PIPlotSetting_t a2, std::string const& a3)
{
  log_.record<void>("setPlotOptionString", {describe(a1), describe(a2), describe(a3)});
}

double RecordingPiLintra::getPairOption(void* a1, PILintra::PIPlotPairSetting_t a2)
{
  return log_.record<double>("getPairOption", {describe(a1), describe(a2)});
}

std::string RecordingPiLintra::getPairOptionString(void* a1, PILintra::PIPlotPairSetting_t a2)
{
  return log_.record<std::string>("getPairOptionString", {describe(a1), describe(a2)});
}

void RecordingPiLintra::setPairOption(void* a1, PILintra::PIPlotPairSetting_t a2, double a3)
{
  log_.record<void>("setPairOption", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiLintra::setPairOptionString(void* a1, PILintra::PIPlotPairSetting_t a2, std::string const& a3)
{
  log_.record<void>("setPairOptionString", {describe(a1), describe(a2), describe(a3)});
}

// Plots, cursor and scrolling
int RecordingPiLintra::findPlot(std::string const& a1)
{
  return log_.record<int>("findPlot", {describe(a1)});
}

PILintra::PIPlotType_t RecordingPiLintra::getPlotType(int a1)
{
  return log_.record<PILintra::PIPlotType_t>("getPlotType", {describe(a1)});
}

int RecordingPiLintra::createPlot(std::string const& a1, PILintra::PIPlotType_t a2)
{
  return log_.record<int>("createPlot", {describe(a1), describe(a2)});
}

int RecordingPiLintra::deletePlot(int a1)
{
  return log_.record<int>("deletePlot", {describe(a1)});
}

int RecordingPiLintra::retrievePlotList(std::vector<int>* a1)
{
  return log_.record<int>("retrievePlotList", {describe(a1)});
}

int RecordingPiLintra::getPlotUnderCursor()
{
  return log_.record<int>("getPlotUnderCursor", {});
}

int RecordingPiLintra::getPlotAtXY(int a1, int a2)
{
  return log_.record<int>("getPlotAtXY", {describe(a1), describe(a2)});
}

int RecordingPiLintra::translateMouseXYToLintra(int a1, int a2, int a3, double* a4, double* a5, UTILS::UnitType_t* a6,
                                                UTILS::UnitType_t* a7)
{
  return log_.record<int>("translateMouseXYToLintra", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7)});
}

int RecordingPiLintra::getMouseCursorXY(int a1, double* a2, double* a3, UTILS::UnitType_t* a4, UTILS::UnitType_t* a5)
{
  return log_.record<int>("getMouseCursorXY", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

void* RecordingPiLintra::getPairUnderCursor(int a1)
{
  return log_.record<void*>("getPairUnderCursor", {describe(a1)});
}

int RecordingPiLintra::retrieveScrollXPlotPairs(int a1, std::vector<void*>* a2)
{
  return log_.record<int>("retrieveScrollXPlotPairs", {describe(a1), describe(a2)});
}

int RecordingPiLintra::retrieveScrollYPlotPairs(int a1, std::vector<void*>* a2)
{
  return log_.record<int>("retrieveScrollYPlotPairs", {describe(a1), describe(a2)});
}

int RecordingPiLintra::setScrollXPlotPairs(int a1, std::vector<void*> const* a2)
{
  return log_.record<int>("setScrollXPlotPairs", {describe(a1), describe(a2)});
}

int RecordingPiLintra::setScrollYPlotPairs(int a1, std::vector<void*> const* a2)
{
  return log_.record<int>("setScrollYPlotPairs", {describe(a1), describe(a2)});
}

void RecordingPiLintra::setColumnWidth(int a1, int a2, double a3, bool a4)
{
  log_.record<void>("setColumnWidth", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

double RecordingPiLintra::getColumnWidth(int a1, int a2)
{
  return log_.record<double>("getColumnWidth", {describe(a1), describe(a2)});
}

// Overlay (GOG) files
void* RecordingPiLintra::lntLoadGOGFile(int a1, std::string const& a2, bool a3)
{
  return log_.record<void*>("lntLoadGOGFile", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiLintra::lntUnloadGOGFile(int a1, void* a2)
{
  return log_.record<int>("lntUnloadGOGFile", {describe(a1), describe(a2)});
}

int RecordingPiLintra::lntShowGOGFile(void* a1, bool a2)
{
  return log_.record<int>("lntShowGOGFile", {describe(a1), describe(a2)});
}

bool RecordingPiLintra::lntIsGOGShown(void* a1)
{
  return log_.record<bool>("lntIsGOGShown", {describe(a1)});
}

std::string RecordingPiLintra::lntGetGOGFilename(void* a1)
{
  return log_.record<std::string>("lntGetGOGFilename", {describe(a1)});
}

int RecordingPiLintra::lntRetrieveGOGList(int a1, std::vector<void*>* a2)
{
  return log_.record<int>("lntRetrieveGOGList", {describe(a1), describe(a2)});
}

unsigned int RecordingPiLintra::lntGetGOGOverrideColor(void* a1)
{
  return log_.record<unsigned int>("lntGetGOGOverrideColor", {describe(a1)});
}

int RecordingPiLintra::lntSetGOGOverrideColor(void* a1, unsigned int a2)
{
  return log_.record<int>("lntSetGOGOverrideColor", {describe(a1), describe(a2)});
}

// Plot pairs
void* RecordingPiLintra::createPlotPair(int a1, PILintra::PlotDataColumn_t const* a2,
                                        PILintra::PlotDataColumn_t const* a3)
{
  return log_.record<void*>("createPlotPair", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiLintra::removePlotPair(int a1, void* a2)
{
  return log_.record<int>("removePlotPair", {describe(a1), describe(a2)});
}

int RecordingPiLintra::retrievePlotPairList(int a1, std::vector<void*>* a2)
{
  return log_.record<int>("retrievePlotPairList", {describe(a1), describe(a2)});
}

int RecordingPiLintra::getPlotColumnX(void* a1, PILintra::PlotDataColumn_t* a2)
{
  return log_.record<int>("getPlotColumnX", {describe(a1), describe(a2)});
}

int RecordingPiLintra::getPlotColumnY(void* a1, PILintra::PlotDataColumn_t* a2)
{
  return log_.record<int>("getPlotColumnY", {describe(a1), describe(a2)});
}

void* RecordingPiLintra::createPlotPair(int a1, std::string const& a2, std::string const& a3, std::string const& a4,
                                        std::string const& a5)
{
  return log_.record<void*>("createPlotPair", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

// Data object properties
int RecordingPiLintra::setDataObjectColor(unsigned long a1, unsigned int a2)
{
  return log_.record<int>("setDataObjectColor", {describe(a1), describe(a2)});
}

unsigned int RecordingPiLintra::getDataObjectColor(unsigned long a1)
{
  return log_.record<unsigned int>("getDataObjectColor", {describe(a1)});
}

int RecordingPiLintra::setDataObjectIcon(unsigned long a1, std::string const& a2)
{
  return log_.record<int>("setDataObjectIcon", {describe(a1), describe(a2)});
}

std::string RecordingPiLintra::getDataObjectIcon(unsigned long a1)
{
  return log_.record<std::string>("getDataObjectIcon", {describe(a1)});
}

// Tabs
int RecordingPiLintra::getTabNames(std::vector<std::string>* a1)
{
  return log_.record<int>("getTabNames", {describe(a1)});
}

int RecordingPiLintra::setCurrentTab(std::string const& a1)
{
  return log_.record<int>("setCurrentTab", {describe(a1)});
}

std::string RecordingPiLintra::getCurrentTab()
{
  return log_.record<std::string>("getCurrentTab", {});
}

int RecordingPiLintra::createTab(std::string const& a1)
{
  return log_.record<int>("createTab", {describe(a1)});
}

int RecordingPiLintra::removeTab(std::string const& a1)
{
  return log_.record<int>("removeTab", {describe(a1)});
}

int RecordingPiLintra::renameTab(std::string const& a1, std::string const& a2)
{
  return log_.record<int>("renameTab", {describe(a1), describe(a2)});
}

// Graphics
void* RecordingPiLintra::createCircle(int a1, double a2, double a3, double a4, double a5, UTILS::UnitType_t a6,
                                      UTILS::UnitType_t a7, unsigned int a8, double a9, double a10, double a11,
                                      bool a12)
{
  return log_.record<void*>("createCircle", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10), describe(a11), describe(a12)});
}

void* RecordingPiLintra::createGeoCircle(int a1, double a2, double a3, double a4, unsigned int a5, double a6, double a7,
                                         double a8, bool a9)
{
  return log_.record<void*>("createGeoCircle", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9)});
}

void* RecordingPiLintra::createAnimatedLine(int a1, double a2, double a3, double a4, double a5, UTILS::UnitType_t a6,
                                            UTILS::UnitType_t a7, unsigned int a8, unsigned int a9, unsigned int a10,
                                            unsigned int a11, double a12, double a13, double a14, double a15)
{
  return log_.record<void*>("createAnimatedLine", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6), describe(a7), describe(a8), describe(a9), describe(a10), describe(a11), describe(a12), describe(a13), describe(a14), describe(a15)});
}

int RecordingPiLintra::removeGraphic(int a1, void* a2)
{
  return log_.record<int>("removeGraphic", {describe(a1), describe(a2)});
}

// Track status events
double RecordingPiLintra::getTSEventTime(void* a1)
{
  return log_.record<double>("getTSEventTime", {describe(a1)});
}

void RecordingPiLintra::setTSEventTime(void* a1, double a2)
{
  log_.record<void>("setTSEventTime", {describe(a1), describe(a2)});
}

std::string RecordingPiLintra::getTSEventText(void* a1)
{
  return log_.record<std::string>("getTSEventText", {describe(a1)});
}

void RecordingPiLintra::setTSEventText(void* a1, std::string const& a2)
{
  log_.record<void>("setTSEventText", {describe(a1), describe(a2)});
}

int RecordingPiLintra::retrieveTSEvents(int a1, std::vector<void*>* a2)
{
  return log_.record<int>("retrieveTSEvents", {describe(a1), describe(a2)});
}

void* RecordingPiLintra::createTSEvent(int a1, double a2, std::string const& a3)
{
  return log_.record<void*>("createTSEvent", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiLintra::removeTSEvent(int a1, void* a2)
{
  return log_.record<int>("removeTSEvent", {describe(a1), describe(a2)});
}

int RecordingPiLintra::clearTSEvents(int a1)
{
  return log_.record<int>("clearTSEvents", {describe(a1)});
}

// Python code
int RecordingPiLintra::runPythonCode(std::string const& a1)
{
  return log_.record<int>("runPythonCode", {describe(a1)});
}
// END GENERATED PiLintraApi recording definitions

}
