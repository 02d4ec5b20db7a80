/*
 * Runs label scripts as Python functions in the shared "__main__" and gives them access to the
 * data of the entity being labelled. A run stores its time and id in the interpreter, binds tuples
 * carrying the interpreter's token, then defines and calls the script's function. When the script
 * asks for data, its Python wrapper passes the tuple to the C++ bridge, which finds the
 * interpreter by token, and a getter reads the store for the stored id. Getters note failed
 * lookups in a list that is reported after the run, while Python failures become the label's text.
 */
#include <Python.h>
#include <map>
#include <sstream>
#include "core/text/FileUtils.h"
#include "kelData/CategoryDataSlice.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/DataTableManager.h"
#include "kelData/GenericDataSlice.h"
#include "kelNotify/Notify.h"
#include "pluginserver/server/MinimalPluginServer.h"
#include "pluginserver/server/PluginClientData.h"
#include "utils/files/FileHelpers.h"
#include "extensions/labelcontent/labels/StatsScope.h"
#include "extensions/labelcontent/script/PythonEngine.h"
#include "extensions/labelcontent/script/PythonInterpreter.h"
#include "extensions/labelcontent/script/PythonMainDictionary.h"

namespace Orvane { namespace LabelContent {

namespace {

/// The functions that label scripts call, in the order they are bound.
struct Callback
{
  const char* name;
  // Counts the script's own arguments; the tuple that the wrapper puts in front is not included.
  int arity;
};
// A function's position here is also its callback number, so METHODS and the cases in call() must
// keep the same order.
const Callback CALLBACKS[] = {{"genericData", 1}, {"categoryData", 1}, {"dataTable", 2}};

/// The live interpreters by the token their callbacks' tuples carry.
std::map<long, PythonInterpreter*>& liveInterpreters()
{
  // Scripts hold a token rather than a pointer, so a tuple left in "__main__" by a destroyed
  // interpreter is simply not found.
  static std::map<long, PythonInterpreter*> interpreters;
  return interpreters;
}

PyObject* raise(const std::string& message)
{
  // The runtime takes a null result with an error set as a raised exception, so callers can return
  // this result directly.
  PyErr_SetString(PyExc_RuntimeError, message.c_str());
  return nullptr;
}

/// The bridge of the wrapped functions: (tuple, text) or (tuple, text, integer),
/// where the tuple names a live interpreter and one of its callbacks.
PyObject* bridge(PyObject* args, int arity)
{
  const std::string failure = arity == 1 ? "Error in boundmethod1." : "Error in boundmethod2.";
  if (!PyTuple_Check(args) || PyTuple_Size(args) != arity + 1)
    return raise(failure);
  // Tuple items are borrowed references, so none of them is released here.
  PyObject* binding = PyTuple_GetItem(args, 0);
  if (!PyTuple_Check(binding) || PyTuple_Size(binding) != 3)
    return raise(failure);
  const long token = PyLong_AsLong(PyTuple_GetItem(binding, 0));
  const long callback = PyLong_AsLong(PyTuple_GetItem(binding, 1));
  // PyLong_AsLong reports a failure through the pending error, as -1 is also a valid value; one
  // check covers both numbers.
  if (PyErr_Occurred())
  {
    PyErr_Clear();
    return raise(failure);
  }
  PyObject* textObject = PyTuple_GetItem(args, 1);
  const char* text = PyUnicode_Check(textObject) ? PyUnicode_AsUTF8(textObject) : nullptr;
  if (text == nullptr)
  {
    PyErr_Clear();
    return raise("Error in py_scripting_to_type<string>() converting Python object to C type.");
  }
  int index = 0;
  if (arity == 2)
  {
    index = static_cast<int>(PyLong_AsLong(PyTuple_GetItem(args, 2)));
    if (PyErr_Occurred())
    {
      PyErr_Clear();
      return raise("Error in py_scripting_to_type<int>() converting Python object to C type.");
    }
  }
  std::string result;
  try
  {
    if (!PythonInterpreter::call(token, callback, text, index, result))
      return raise(failure);
  }
  catch (const std::exception& e)
  {
    return raise(e.what());
  }
  catch (...)
  {
    // Nothing may unwind through the runtime's frames: the script gets a Python error instead.
    return raise("Error converting return value.");
  }
  // Text that is not valid UTF-8 gives null with a Python error set, which the script sees as an
  // exception.
  return PyUnicode_FromString(result.c_str());
}

PyObject* boundmethod1(PyObject*, PyObject* args)
{
  return bridge(args, 1);
}

PyObject* boundmethod2(PyObject*, PyObject* args)
{
  return bridge(args, 2);
}

// The runtime keeps pointers to these entries for as long as the function objects exist, so the
// table must be static.
PyMethodDef METHODS[] = {
  {"genericData", boundmethod1, METH_VARARGS, nullptr},
  {"categoryData", boundmethod1, METH_VARARGS, nullptr},
  {"dataTable", boundmethod2, METH_VARARGS, nullptr},
};

/// Binds `value` (a new reference) to `name` in "__main__"; false when it could not be made.
bool bindInMain(const std::string& name, PyObject* value)
{
  if (value == nullptr)
    return false;
  const int failed = PyDict_SetItemString(mainDictionary(), name.c_str(), value);
  // The dictionary takes a reference of its own, so the one passed in is released whether or not
  // the binding worked.
  Py_DECREF(value);
  return failed == 0;
}

/// The Python line that defines the script function `callback` over its bridge.
std::string definition(const Callback& callback)
{
  const std::string name = callback.name;
  std::string parameters;
  std::string arguments;
  for (int i = 0; i < callback.arity; ++i)
  {
    parameters += (i == 0 ? "arg" : ", arg") + std::to_string(i);
    arguments += ", arg" + std::to_string(i);
  }
  // For dataTable this gives "def dataTable(arg0, arg1): return wrapdataTable(wrapdataTablefunc,
  // arg0, arg1)". Python looks up wrapdataTablefunc at each call, so rebinding that name redirects
  // the function to another interpreter without defining it again.
  return "def " + name + "(" + parameters + "): return wrap" + name + "(wrap" + name + "func" + arguments + ")\n";
}

}

/// Makes the scripts' plug-in API calls count as the interpreter's own while it lives.
class PythonInterpreter::OverrideScope
{
public:
  OverrideScope(PIServer::MinimalPluginServer* server, PluginClientData* plugin) : server_(server)
  {
    if (server_)
      server_->pushOverrideThisPointer(plugin);
  }
  // Popping in the destructor keeps pushes and pops paired when a run returns early or throws.
  ~OverrideScope()
  {
    if (server_)
      server_->popOverrideThisPointer();
  }
  OverrideScope(const OverrideScope&) = delete;
  OverrideScope& operator=(const OverrideScope&) = delete;

private:
  PIServer::MinimalPluginServer* server_;
};

PythonInterpreter::PythonInterpreter(PIServer::MinimalPluginServer* server, const UTILS::UnitRegistry* registry,
  const kelCore::TextFormatter& formatter, const kelData::DataStore& store, osgViewer::View* view)
  : server_(server), registry_(registry), formatter_(formatter), store_(store),
    statsTimer_(view, "PyLabel", kelVis::StatsTimer::RECORD_ALWAYS)
{
  // Tokens count up from 1 and are not handed out again, so an old tuple cannot reach a newer
  // interpreter.
  static long nextToken = 0;
  token_ = ++nextToken;
  liveInterpreters()[token_] = this;
}

PythonInterpreter::~PythonInterpreter()
{
  // The token goes first, so Python code that runs while the engine shuts down can no longer call
  // back into this object. The engine goes before the plug-in record it points to.
  liveInterpreters().erase(token_);
  engine_.reset();
}

bool PythonInterpreter::call(long token, long callback, const std::string& text, int index, std::string& result)
{
  const auto found = liveInterpreters().find(token);
  if (found == liveInterpreters().end())
    return false;
  PythonInterpreter& interpreter = *found->second;
  switch (callback)
  {
  case 0: result = interpreter.getGenericData_(text); return true;
  case 1: result = interpreter.getCategoryData_(text); return true;
  case 2: result = interpreter.getTableData_(text, index); return true;
  default: return false;
  }
}

// Starts the engine on the first script that needs it. A failure drops the engine and clears
// enabled_, so later runs give "Internal Error" without trying again.
void PythonInterpreter::init_()
{
  if (!enabled_)
    return;
  try
  {
    plugin_ = std::make_unique<PluginClientData>("EntityLabelCallback");
    plugin_->metaData().name = "EntityLabelCallback";
    engine_ = std::make_unique<PythonEngine>(plugin_.get());
    engine_->initialize("CustomLabelScripting");
    bool bound = true;
    for (size_t i = 0; i < sizeof(CALLBACKS) / sizeof(CALLBACKS[0]) && bound; ++i)
    {
      bound = bindInMain(std::string("wrap") + CALLBACKS[i].name, PyCFunction_NewEx(&METHODS[i], nullptr, nullptr));
      if (bound)
        engine_->voidEval(definition(CALLBACKS[i]));
    }
    bindCallbacks_();
    // The steps stop at the first failure. Without a registry, "Format" gets null for the unit
    // formatter and the unit context.
    if (bound && engine_->importPluginApi() == 0 && (registry_ ? engine_->importFormat(formatter_, *registry_) :
      engine_->importFormat(&formatter_, nullptr, nullptr)) == 0)
    {
      // This reports its own failures, so a broken orvane.py does not disable label scripts.
      importOrvane_();
      return;
    }
  }
  catch (const scripting_exception_t&)
  {
    // Reported below, after the engine's own messages.
  }
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to initialize Python scripting subsystem.\n";
  engine_.reset();
  enabled_ = false;
}

// Points the wrappers in "__main__" at this interpreter. All interpreters share those names, so
// interpret() repeats this before each run; otherwise a script would read the entity of whichever
// interpreter bound them last. With token 5, dataTable gets (5, 2, 0).
void PythonInterpreter::bindCallbacks_()
{
  for (size_t i = 0; i < sizeof(CALLBACKS) / sizeof(CALLBACKS[0]); ++i)
  {
    PyObject* binding = PyTuple_New(3);
    // PyTuple_SetItem takes over the reference to each number, so only the tuple itself is left to
    // release, which bindInMain does.
    PyTuple_SetItem(binding, 0, PyLong_FromLong(token_));
    PyTuple_SetItem(binding, 1, PyLong_FromLong(static_cast<long>(i)));
    PyTuple_SetItem(binding, 2, PyLong_FromLong(0));
    bindInMain(std::string("wrap") + CALLBACKS[i].name + "func", binding);
  }
}

void PythonInterpreter::importOrvane_()
{
  const std::string home = kelCore::getEnvVar("ORVANE_HOME");
  if (home.empty() || !UTILS::fileIsFile(home + "/orvane.py"))
    return;
  const StatsScope timed(statsTimer_);
  try
  {
    // The folder goes onto the search path as a Python object, never as source text.
    PyObject* path = PySys_GetObject("path");
    PyObject* folder = PyUnicode_FromString(home.c_str());
    // Position 0 makes this folder the first one searched. The list takes its own reference, so
    // the folder object is released on both paths.
    if (path == nullptr || folder == nullptr || PyList_Insert(path, 0, folder) != 0)
    {
      Py_XDECREF(folder);
      py_throw_exception("Error in voideval().", true);
    }
    Py_DECREF(folder);
    engine_->voidEval("import orvane\n");
    // Creates GlobalCache for the first time, so scripts find it from their first run.
    reset();
  }
  catch (const scripting_exception_t& e)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to import " << "orvane.py" << ": " << e.what() << "\n";
  }
}

std::string PythonInterpreter::interpret(double time, uint64_t id, const std::string& pointText,
  const std::string& script)
{
  const StatsScope timed(statsTimer_);
  if (script.empty())
    return "";
  if (!engine_)
    init_();
  if (!engine_)
    return "Internal Error";
  const OverrideScope override(server_, plugin_.get());
  // The getters and name_() read these members, so they are set before anything below uses them.
  time_ = time;
  id_ = id;
  const std::string name = name_();
  plugin_->metaData().name = "\"" + name + "\" Label";
  errors_.clear();
  bindCallbacks_();

  std::string line;
  try
  {
    engine_->voidEval("id = " + std::to_string(id) + "\n");
    if (!pointText.empty())
      engine_->voidEval(pointText + "\n");
    std::string function = "def pyLabelFun():\n" + script;
    // Indents each line by one space to form the function's body: "a = 1\nreturn a" becomes "def
    // pyLabelFun():\n a = 1\n return a". The search resumes two characters on, past the newline
    // and the added space, so no newline is handled twice.
    for (size_t at = function.find('\n'); at != std::string::npos; at = function.find('\n', at + 2))
      function.replace(at, 1, "\n ");
    engine_->voidEval(function);
    // The call contains no "=", so eval() treats it as an expression and returns its value as
    // text, empty for None.
    line = engine_->eval("pyLabelFun()");
  }
  catch (const scripting_exception_t& e)
  {
    return e.what();
  }
  // A list equal to the last one reported stays quiet, so a label redrawn with the same mistake
  // does not repeat its warnings.
  if (!errors_.empty() && errors_ != reportedErrors_)
  {
    for (const std::string& error : errors_)
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Label Script '" << name << "' Error: " << error << std::endl;
    reportedErrors_ = errors_;
  }
  return line;
}

void PythonInterpreter::reset()
{
  if (!engine_)
    return;
  try
  {
    // "__main__" is shared, so this empties the cache for the scripts of every interpreter in the
    // process.
    engine_->voidEval("GlobalCache = {}");
  }
  catch (const scripting_exception_t& e)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to reset cache : " << e.what() << "\n";
  }
}

std::string PythonInterpreter::name_() const
{
  return kelData::DataStoreHelpers::nameOrAliasFromId(id_, &store_, false);
}

std::string PythonInterpreter::getGenericData_(const std::string& tag)
{
  const kelData::GenericDataSlice* slice = store_.genericDataSlice(id_);
  if (slice == nullptr)
  {
    errors_.push_back("Invalid Entity ID");
    return "";
  }
  if (const kelData::GenericData* current = slice->current())
  {
    for (const auto& entry : current->entry())
    {
      // The value "ClearGenData" counts as empty and is not an error, unlike a tag that is not
      // found.
      if (entry.key() == tag)
        return entry.value() == "ClearGenData" ? "" : entry.value();
    }
  }
  errors_.push_back("GenericData: Invalid tag '" + tag + "'");
  return "";
}

std::string PythonInterpreter::getCategoryData_(const std::string& name)
{
  const kelData::CategoryDataSlice* slice = store_.categoryDataSlice(id_);
  if (slice == nullptr)
  {
    errors_.push_back("Invalid Entity ID");
    return "";
  }
  for (kelData::CategoryDataSlice::Iterator values = slice->current(); values.hasNext();)
  {
    const kelData::CategoryDataSlice::NameValuePtr value = values.next();
    if (value->name() == name)
      return value->value();
  }
  errors_.push_back("CategoryData: Invalid Category Name '" + name + "'");
  return "";
}

std::string PythonInterpreter::getTableData_(const std::string& tableName, int column)
{
  const kelData::DataTable* table = store_.dataTableManager().findTable(id_, tableName);
  if (table == nullptr)
  {
    errors_.push_back("DataTable: Invalid Table Name '" + tableName + "'");
    return "";
  }
  // A negative column is rejected before the cast, which could otherwise turn it into some other
  // column id.
  const kelData::TableColumn* values = column < 0 ? nullptr : table->column(static_cast<kelData::ColumnId>(column));
  if (values == nullptr)
  {
    errors_.push_back("DataTable: Invalid Column '" + std::to_string(column) + "'");
    return "";
  }
  kelData::TableColumn::Iterator entries = values->iteratorAt(time_);
  // A missing value is ordinary, so it shows as "No Data" in the label and adds no error.
  if (!entries.hasNext())
    return "No Data";
  const std::shared_ptr<kelData::TableColumn::IteratorData> entry = entries.next();
  if (values->variableType() == kelData::VT_FLOAT || values->variableType() == kelData::VT_DOUBLE)
  {
    double number = 0.0;
    if (!entry->value(number).isSuccess())
      return "No Data";
    std::ostringstream text;
    // Default stream formatting keeps six significant digits: 1234.5678 becomes "1234.57".
    text << number;
    return text.str();
  }
  std::string text;
  return entry->value(text).isSuccess() ? text : "No Data";
}

} }
