#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "kelVis/StatsTimer.h"
#include "extensions/labelcontent/labels/Interpreter.h"

namespace kelCore { class TextFormatter; class UnitContext; }
namespace kelData { class DataStore; }
namespace osgViewer { class View; }
namespace PIServer { class MinimalPluginServer; }
namespace UTILS { class UnitRegistry; }
class PluginClientData;

namespace Orvane { namespace LabelContent {

class PythonEngine;

/**
 * Runs label scripts in Python: it starts the embedded engine on the first
 * script, gives scripts `genericData`, `categoryData` and `dataTable` for the
 * entity and time of the run, wraps each script into the body of a function
 * and answers its value as the label line. Script problems show in the line
 * and on the console; errors of the three functions are reported only when
 * they change. All interpreters of the process share one runtime and
 * "__main__"; the three functions always answer for the interpreter whose
 * run is in progress. GUI thread only.
 */
class PythonInterpreter : public Interpreter
{
public:
  /// Scripts read `store`; their plug-in API calls count as this interpreter's
  /// own (`server` may be null); runs are timed as "PyLabel" on `view` (may be
  /// null). Their "Format" module gets the label `formatter` and a unit
  /// formatter and unit context that follow `registry` (when there is one).
  PythonInterpreter(PIServer::MinimalPluginServer* server, const UTILS::UnitRegistry* registry,
    const kelCore::TextFormatter& formatter, const kelData::DataStore& store, osgViewer::View* view);
  ~PythonInterpreter() override;

  PythonInterpreter(const PythonInterpreter&) = delete;
  PythonInterpreter& operator=(const PythonInterpreter&) = delete;

  std::string interpret(double time, uint64_t id, const std::string& pointText, const std::string& script) override;
  /// Empties the scripts' GlobalCache.
  void reset();

  /// The bridge's entry: the text of callback `callback` of the live
  /// interpreter registered as `token`; false when no live interpreter is.
  static bool call(long token, long callback, const std::string& text, int index, std::string& result);

private:
  class OverrideScope;

  void init_();
  void importOrvane_();
  /// Binds the three functions' tuples to this interpreter.
  void bindCallbacks_();
  std::string name_() const;

  std::string getGenericData_(const std::string& tag);
  std::string getCategoryData_(const std::string& name);
  std::string getTableData_(const std::string& table, int column);

  PIServer::MinimalPluginServer* server_;
  const UTILS::UnitRegistry* registry_;
  const kelCore::TextFormatter& formatter_;
  std::unique_ptr<PluginClientData> plugin_;
  const kelData::DataStore& store_;
  double time_ = 0.0;
  uint64_t id_ = 0;
  std::vector<std::string> reportedErrors_;
  std::vector<std::string> errors_;
  bool enabled_ = true;
  kelVis::StatsTimer statsTimer_;
  std::unique_ptr<PythonEngine> engine_;
  long token_;
};

} }
