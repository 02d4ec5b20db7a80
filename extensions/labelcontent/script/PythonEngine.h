#pragma once

#include <memory>
#include <string>
#include "core/time/Exception.h"

namespace kelCore { class TextFormatter; class UnitContext; class UnitContextAdapter; class UnitContextFormatter; }
namespace UTILS { class UnitRegistry; }
struct PluginClientData;

namespace Orvane { namespace LabelContent {

/// A failure of Python code run by the engine; what() is the message, with
/// whatever a script's "__StderrCatch" collected appended. Like every core
/// exception it leaves one error line in the console when it goes.
class scripting_exception_t : public kelCore::Exception
{
public:
  explicit scripting_exception_t(const std::string& message);
  ~scripting_exception_t() override;

  const char* what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};

/// What an initialized engine holds of the runtime.
struct py_scripting_state_t;

/**
 * Runs Python text for label scripts on the process's one embedded Python
 * runtime: statements and expressions in "__main__", Python files, and the
 * imports of the plug-in API modules and of "Format". Python's standard
 * output and error go to the process's streams. Every engine of the process
 * shares the runtime and "__main__"; the runtime is finalized when the last
 * initialized engine goes. GUI thread only.
 */
class UnitRegistryBridge;

class PythonEngine
{
public:
  /// An engine for the owner's pseudo plug-in record (not owned; may be null).
  explicit PythonEngine(const PluginClientData* plugin);
  /// Finalizes the runtime when this is the last initialized engine of the process.
  virtual ~PythonEngine();

  PythonEngine(const PythonEngine&) = delete;
  PythonEngine& operator=(const PythonEngine&) = delete;

  /// Starts the runtime (unless running), which then writes no bytecode, and routes Python's output; a second
  /// call does nothing.
  void initialize(const std::string& name);
  /// Runs statements in "__main__"; throws "Error in voideval()." on failure.
  void voidEval(const std::string& code);
  /// Evaluates an expression and gives its value as text (empty for None),
  /// or runs a statement and gives ""; throws "Error in eval()." on failure.
  std::string eval(const std::string& text);
  /// Runs a Python file in "__main__"; throws "Error in run()." on failure.
  void run(const std::string& path);
  /// Runs a Python file in a copy of "__main__"'s namespace; throws "Error in runcopy()." on failure.
  void runCopy(const std::string& path);
  /// Imports the plug-in API modules: 0 on success, 1 (reported) on failure.
  int importPluginApi();
  /// Imports "Format" and hands it the three objects: 0 on success, 1 (reported) on failure.
  int importFormat(const kelCore::TextFormatter* formatter, kelCore::TextFormatter* unitFormatter,
    kelCore::UnitContext* unitContext);
  /// As above, with a unit formatter and unit context of the engine's own, made
  /// on the first call and kept at the registry's reference year and datum converter.
  int importFormat(const kelCore::TextFormatter& formatter, const UTILS::UnitRegistry& registry);

  py_scripting_state_t* scripting() const { return state_.get(); }
  bool isValid() const { return state_ != nullptr; }
  void setPluginClientData(const PluginClientData* plugin) { plugin_ = plugin; }

private:
  const PluginClientData* plugin_;
  std::unique_ptr<py_scripting_state_t> state_;
  std::unique_ptr<kelCore::UnitContextAdapter> unitContext_;
  std::unique_ptr<UnitRegistryBridge> registryBridge_;
  std::unique_ptr<kelCore::UnitContextFormatter> unitFormatter_;
};

/// Throws scripting_exception_t with `message`, first printing a pending
/// Python error when `printPythonError` is set, and appending the text a
/// script's "__StderrCatch" holds (which it then empties).
[[noreturn]] void py_throw_exception(const std::string& message, bool printPythonError);

} }
