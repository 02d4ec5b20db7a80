#include "pluginserver/dispatch/NullPiLintra.h"

namespace PIServer
{

// BEGIN GENERATED PiLintraApi null definitions
// Plug-in stop
void NullPiLintra::notifyPluginStop(const PluginClientData*)
{
}

// Data objects and columns
unsigned long NullPiLintra::createDataObject(std::string const&)
{
  return 0;
}

int NullPiLintra::createColumn(unsigned long, std::string const&, UTILS::UnitType_t)
{
  return -1;
}

std::string NullPiLintra::getColumnName(unsigned long, int)
{
  return {};
}

void NullPiLintra::addDataToColumn(unsigned long, int, double, double, UTILS::UnitType_t)
{
}

double NullPiLintra::getDataFromColumn(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, UTILS::UnitType_t,
                                       double*)
{
  return -999999999.0;
}

void NullPiLintra::setDataObjectName(unsigned long, std::string const&)
{
}

std::string NullPiLintra::getDataObjectName(unsigned long)
{
  return {};
}

int NullPiLintra::getDataObjectList(std::vector<unsigned long>*)
{
  return 0;
}

int NullPiLintra::forceDataCollection(unsigned long, int)
{
  return 1;
}

int NullPiLintra::getColumnForDataTableCell(long, long)
{
  return -1;
}

int NullPiLintra::getDataRangeFromColumn(unsigned long, int, double, double, std::vector<std::pair<double, double>>*)
{
  return 1;
}

int NullPiLintra::getNumColumns(unsigned long)
{
  return 0;
}

int NullPiLintra::getNumArrays(unsigned long)
{
  return 0;
}

int NullPiLintra::getColumnUnitType(unsigned long, int, UTILS::UnitType_t*)
{
  return 1;
}

// Arrays
int NullPiLintra::createArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t,
                              std::string const&, std::string const&)
{
  return -1;
}

std::string NullPiLintra::getArrayName(unsigned long, int)
{
  return {};
}

void NullPiLintra::addArrayData_1_5(unsigned long, int, double, std::vector<double> const*)
{
}

void NullPiLintra::addArrayGate(unsigned long, int, double, std::string const&, double, double, double, unsigned int,
                                bool)
{
}

void NullPiLintra::addArrayData(unsigned long, int, double, double, double, std::vector<double> const*)
{
}

int NullPiLintra::getArrayData(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, double*, double*,
                               std::vector<double>*, double*)
{
  return 1;
}

int NullPiLintra::getArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*)
{
  return 1;
}

int NullPiLintra::get3DArrayUnitTypes(unsigned long, int, UTILS::UnitType_t*, UTILS::UnitType_t*, UTILS::UnitType_t*)
{
  return 1;
}

int NullPiLintra::create3DArray(unsigned long, std::string const&, UTILS::UnitType_t, UTILS::UnitType_t,
                                UTILS::UnitType_t, std::string const&, std::string const&)
{
  return -1;
}

void NullPiLintra::add3DArrayData(unsigned long, int, double, double, double, double, double, int,
                                  std::vector<double> const*)
{
}

void NullPiLintra::add3DArrayGate(unsigned long, int, double, std::string const&, double, double, double, double,
                                  double, double, unsigned int, bool)
{
}

void NullPiLintra::get3DAdditionalInfo(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t, int*, double*,
                                       double*)
{
}

int NullPiLintra::get3DArrayUnitDescription(unsigned long, int, std::string*, std::string*)
{
  return 1;
}

int NullPiLintra::get3DArrayGate(unsigned long, int, double, DOVeri::DOVeriRetrievalMethod_t,
                                 std::vector<PILintra::PIPlotGatePoint>*, double*)
{
  return 1;
}

// Plot scripts
void NullPiLintra::savePMLScript(std::string const&, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool)
{
}

int NullPiLintra::loadPMLScript(std::string const&)
{
  return 0;
}

int NullPiLintra::loadPMLScriptStream(std::istream&, std::string const&)
{
  return 0;
}

// Plot and pair options
double NullPiLintra::getPlotOption(int, PILintra::PIPlotSetting_t)
{
  return 0.0;
}

std::string NullPiLintra::getPlotOptionString(int, PILintra::PIPlotSetting_t)
{
  return {};
}

void NullPiLintra::setPlotOption(int, PILintra::PIPlotSetting_t, double)
{
}

void NullPiLintra::setPlotOptionString(int, PILintra::PIPlotSetting_t, std::string const&)
{
}

double NullPiLintra::getPairOption(void*, PILintra::PIPlotPairSetting_t)
{
  return 0.0;
}

std::string NullPiLintra::getPairOptionString(void*, PILintra::PIPlotPairSetting_t)
{
  return {};
}

void NullPiLintra::setPairOption(void*, PILintra::PIPlotPairSetting_t, double)
{
}

void NullPiLintra::setPairOptionString(void*, PILintra::PIPlotPairSetting_t, std::string const&)
{
}

// Plots, cursor and scrolling
int NullPiLintra::findPlot(std::string const&)
{
  return -1;
}

PILintra::PIPlotType_t NullPiLintra::getPlotType(int)
{
  return {};
}

int NullPiLintra::createPlot(std::string const&, PILintra::PIPlotType_t)
{
  return -1;
}

int NullPiLintra::deletePlot(int)
{
  return 1;
}

int NullPiLintra::retrievePlotList(std::vector<int>*)
{
  return 0;
}

int NullPiLintra::getPlotUnderCursor()
{
  return -1;
}

int NullPiLintra::getPlotAtXY(int, int)
{
  return -1;
}

int NullPiLintra::translateMouseXYToLintra(int, int, int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*)
{
  return -1;
}

int NullPiLintra::getMouseCursorXY(int, double*, double*, UTILS::UnitType_t*, UTILS::UnitType_t*)
{
  return -1;
}

void* NullPiLintra::getPairUnderCursor(int)
{
  return nullptr;
}

int NullPiLintra::retrieveScrollXPlotPairs(int, std::vector<void*>*)
{
  return -1;
}

int NullPiLintra::retrieveScrollYPlotPairs(int, std::vector<void*>*)
{
  return -1;
}

int NullPiLintra::setScrollXPlotPairs(int, std::vector<void*> const*)
{
  return -1;
}

int NullPiLintra::setScrollYPlotPairs(int, std::vector<void*> const*)
{
  return -1;
}

void NullPiLintra::setColumnWidth(int, int, double, bool)
{
}

double NullPiLintra::getColumnWidth(int, int)
{
  return 100.0;
}

// Overlay (GOG) files
void* NullPiLintra::lntLoadGOGFile(int, std::string const&, bool)
{
  return nullptr;
}

int NullPiLintra::lntUnloadGOGFile(int, void*)
{
  return 1;
}

int NullPiLintra::lntShowGOGFile(void*, bool)
{
  return 1;
}

bool NullPiLintra::lntIsGOGShown(void*)
{
  return false;
}

std::string NullPiLintra::lntGetGOGFilename(void*)
{
  return {};
}

int NullPiLintra::lntRetrieveGOGList(int, std::vector<void*>*)
{
  return 0;
}

unsigned int NullPiLintra::lntGetGOGOverrideColor(void*)
{
  return 0;
}

int NullPiLintra::lntSetGOGOverrideColor(void*, unsigned int)
{
  return 1;
}

// Plot pairs
void* NullPiLintra::createPlotPair(int, PILintra::PlotDataColumn_t const*, PILintra::PlotDataColumn_t const*)
{
  return nullptr;
}

int NullPiLintra::removePlotPair(int, void*)
{
  return 1;
}

int NullPiLintra::retrievePlotPairList(int, std::vector<void*>*)
{
  return 0;
}

int NullPiLintra::getPlotColumnX(void*, PILintra::PlotDataColumn_t*)
{
  return 1;
}

int NullPiLintra::getPlotColumnY(void*, PILintra::PlotDataColumn_t*)
{
  return 1;
}

void* NullPiLintra::createPlotPair(int, std::string const&, std::string const&, std::string const&, std::string const&)
{
  return nullptr;
}

// Data object properties
int NullPiLintra::setDataObjectColor(unsigned long, unsigned int)
{
  return 1;
}

unsigned int NullPiLintra::getDataObjectColor(unsigned long)
{
  return 0;
}

int NullPiLintra::setDataObjectIcon(unsigned long, std::string const&)
{
  return 1;
}

std::string NullPiLintra::getDataObjectIcon(unsigned long)
{
  return {};
}

// Tabs
int NullPiLintra::getTabNames(std::vector<std::string>*)
{
  return 0;
}

int NullPiLintra::setCurrentTab(std::string const&)
{
  return 1;
}

std::string NullPiLintra::getCurrentTab()
{
  return {};
}

int NullPiLintra::createTab(std::string const&)
{
  return 1;
}

int NullPiLintra::removeTab(std::string const&)
{
  return 1;
}

int NullPiLintra::renameTab(std::string const&, std::string const&)
{
  return 1;
}

// Graphics
void* NullPiLintra::createCircle(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t,
                                 unsigned int, double, double, double, bool)
{
  return nullptr;
}

void* NullPiLintra::createGeoCircle(int, double, double, double, unsigned int, double, double, double, bool)
{
  return nullptr;
}

void* NullPiLintra::createAnimatedLine(int, double, double, double, double, UTILS::UnitType_t, UTILS::UnitType_t,
                                       unsigned int, unsigned int, unsigned int, unsigned int, double, double, double,
                                       double)
{
  return nullptr;
}

int NullPiLintra::removeGraphic(int, void*)
{
  return 1;
}

// Track status events
double NullPiLintra::getTSEventTime(void*)
{
  return 0.0;
}

void NullPiLintra::setTSEventTime(void*, double)
{
}

std::string NullPiLintra::getTSEventText(void*)
{
  return {};
}

void NullPiLintra::setTSEventText(void*, std::string const&)
{
}

int NullPiLintra::retrieveTSEvents(int, std::vector<void*>*)
{
  return 1;
}

void* NullPiLintra::createTSEvent(int, double, std::string const&)
{
  return nullptr;
}

int NullPiLintra::removeTSEvent(int, void*)
{
  return 1;
}

int NullPiLintra::clearTSEvents(int)
{
  return 1;
}

// Python code
int NullPiLintra::runPythonCode(std::string const&)
{
  return 1;
}
// END GENERATED PiLintraApi null definitions

}
