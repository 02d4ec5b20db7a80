#include "pluginapi/PILintraScripts.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PILintra
{

namespace
{

enum PmlSelector : int32_t
{
  SAVE_PML_SCRIPT = 0,
  LOAD_PML_SCRIPT = 1,
  LOAD_PML_SCRIPT_STREAM = 2
};

enum PythonSelector : int32_t
{
  RUN_PYTHON_CODE = 0
};

/// A request of code 504.
CatchAllRequest pml()
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_PML);
}

}

void savePMLScript(const std::string& filename, bool saveClearPlots, bool saveDataSource, bool saveRefPoints,
                   bool saveWidgets, bool savePlotSpaces, bool saveGraphData, bool saveComments, bool tabClear,
                   bool tabCurrentOnly, bool saveRules)
{
  pml()
    .ints({SAVE_PML_SCRIPT, saveClearPlots, saveDataSource, saveRefPoints, saveWidgets, savePlotSpaces,
           saveGraphData, saveComments, tabClear, tabCurrentOnly, saveRules})
    .strings({filename})
    .send();
}

int loadPMLScript(const std::string& filename)
{
  return pml().ints({LOAD_PML_SCRIPT, 0}).strings({filename}).send().ints[1];
}

int loadPMLScriptStream(std::istream& stream, const std::string& filename)
{
  return pml().ints({LOAD_PML_SCRIPT_STREAM, 0}).strings({filename}).pointers({&stream}).send().ints[1];
}

int runPythonCode(const std::string& codeSegment)
{
  return CatchAllRequest(PI_SERVERFUNC_LINTRA_PYTHON).ints({RUN_PYTHON_CODE, 1}).strings({codeSegment}).send().ints[1];
}

}
