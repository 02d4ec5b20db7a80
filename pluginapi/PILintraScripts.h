#pragma once

#include <istream>
#include <string>
#include "pluginapi/PILintraCallFrame.h"

/**
 * PML scripts and Python code: the plotting program saves its plots as a PML
 * script file, with ten flags choosing what goes into it, loads a script from
 * a file or a stream, and runs Python code. The script calls are requests of
 * code 504, running Python code is code 514.
 */
namespace PILintra
{

/// Saves the plotting program's state as a PML script file.
void savePMLScript(const std::string& filename, bool saveClearPlots = true, bool saveDataSource = false,
                   bool saveRefPoints = true, bool saveWidgets = true, bool savePlotSpaces = true,
                   bool saveGraphData = true, bool saveComments = true, bool tabClear = false,
                   bool tabCurrentOnly = false, bool saveRules = true);
/// Loads a PML script file; the host's answer, 0 when unanswered.
int loadPMLScript(const std::string& filename);
/// Lets the host read a PML script from the stream; the host's answer, 0 when unanswered.
int loadPMLScriptStream(std::istream& stream, const std::string& filename);
/// Hands the Python code to the plotting program; the host's answer, 1 when unanswered.
int runPythonCode(const std::string& codeSegment);

}
