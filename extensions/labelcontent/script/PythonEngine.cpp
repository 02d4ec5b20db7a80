#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <dlfcn.h>
#include <csignal>
#include <cstdio>
#include <iostream>
#include "core/text/RegularFile.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "kelNotify/Notify.h"
#include "extensions/labelcontent/labels/UnitRegistryBridge.h"
#include "extensions/labelcontent/script/PythonEngine.h"
#include "extensions/labelcontent/script/PythonMainDictionary.h"

namespace Orvane { namespace LabelContent {

namespace {

/// The initialized engines of the process: the runtime goes with the last one.
int initializedEngines = 0;

/// Writes the text of the first argument, as UTF-8, to `stream`.
PyObject* writeFirstArgument(PyObject* args, std::ostream& stream)
{
  PyObject* text = PyTuple_Check(args) && PyTuple_Size(args) > 0 ? PyTuple_GetItem(args, 0) : nullptr;
  const char* utf8 = text != nullptr && PyUnicode_Check(text) ? PyUnicode_AsUTF8(text) : nullptr;
  if (utf8 != nullptr)
    stream << utf8 << std::flush;
  else
    PyErr_Clear();
  Py_RETURN_NONE;
}

PyObject* console(PyObject*, PyObject* args)
{
  return writeFirstArgument(args, std::cout);
}

PyObject* consoleStderr(PyObject*, PyObject* args)
{
  return writeFirstArgument(args, std::cerr);
}

/// Whether `text` is an expression: no "=" outside quotes, and it does not start with "def".
bool isExpression(const std::string& text)
{
  bool inQuotes = false;
  for (char c : text)
  {
    if (c == '"' || c == '\'')
      inQuotes = !inQuotes;
    else if (c == '=' && !inQuotes)
      return false;
  }
  return text.compare(0, 3, "def") != 0;
}

/// The text of a Python object: a str's UTF-8, else str() of it.
std::string textOf(PyObject* object)
{
  if (PyUnicode_Check(object))
  {
    const char* utf8 = PyUnicode_AsUTF8(object);
    if (utf8 != nullptr)
      return utf8;
    PyErr_Clear();
    return "<Invalid Unicode String>";
  }
  PyObject* text = PyObject_Str(object);
  if (text == nullptr)
  {
    PyErr_Clear();
    return "";
  }
  const char* utf8 = PyUnicode_AsUTF8(text);
  const std::string result = utf8 != nullptr ? utf8 : "";
  if (utf8 == nullptr)
    PyErr_Clear();
  Py_DECREF(text);
  return result;
}

/// An open script file, closed when it goes. Only a regular file is opened: a FIFO would hold the engine
/// until something wrote to it.
class OpenFile
{
public:
  explicit OpenFile(const std::string& path)
    : file_(kelCore::RegularFileStream(path).is_open() ? std::fopen(path.c_str(), "rt") : nullptr)
  {
  }
  ~OpenFile()
  {
    if (file_ != nullptr)
      std::fclose(file_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  FILE* get() const { return file_; }

private:
  FILE* file_;
};

const char STDOUT_CATCHER[] =
  "import sys\nclass StdoutCatcher:\n  def __init__(self): self.stdout = sys.stdout\n"
  "  def flush(self): self.stdout.flush()\n  def write(self, stuff):\n    console(stuff)\n    return len(stuff)\n"
  "sys.stdout = StdoutCatcher()\n";
const char STDERR_CATCHER[] =
  "import sys\nclass StderrCatcher:\n  def __init__(self): self.stderr = sys.stderr\n"
  "  def flush(self): self.stderr.flush()\n  def write(self, stuff):\n    consoleStderr(stuff)\n    return len(stuff)\n"
  "sys.stderr = StderrCatcher()\n";

}

struct py_scripting_state_t
{
  bool initialized = false;
  bool finalizeOnDestroy = true;
  PyMethodDef consoleMethod{"console", console, METH_VARARGS, nullptr};
  PyMethodDef consoleStderrMethod{"consoleStderr", consoleStderr, METH_VARARGS, nullptr};
};

scripting_exception_t::scripting_exception_t(const std::string& message)
  : kelCore::Exception("", message, 0),
    message_(message)
{
  addName_();
}

scripting_exception_t::~scripting_exception_t() = default;

void py_throw_exception(const std::string& message, bool printPythonError)
{
  std::string text = message;
  if (printPythonError && PyErr_Occurred() != nullptr)
  {
    PyErr_Print();
    PyErr_Clear();
  }
  PyObject* globals = mainDictionary();
  PyObject* catcher = globals == nullptr ? nullptr : PyDict_GetItemString(globals, "__StderrCatch");
  if (catcher != nullptr && PyObject_HasAttrString(catcher, "text"))
  {
    PyObject* caught = PyObject_GetAttrString(catcher, "text");
    if (caught != nullptr && PyUnicode_Check(caught))
    {
      const char* utf8 = PyUnicode_AsUTF8(caught);
      if (utf8 != nullptr)
        text += utf8;
      PyObject* empty = PyUnicode_FromString("");
      PyObject_SetAttrString(catcher, "text", empty);
      Py_XDECREF(empty);
    }
    Py_XDECREF(caught);
    PyErr_Clear();
  }
  throw scripting_exception_t(text);
}

PythonEngine::PythonEngine(const PluginClientData* plugin)
  : plugin_(plugin)
{
}

PythonEngine::~PythonEngine()
{
  unitFormatter_.reset();
  registryBridge_.reset();
  unitContext_.reset();
  if (state_ == nullptr)
    return;
  // The runtime serves every engine of the process: it goes with the last one.
  if (state_->initialized && state_->finalizeOnDestroy && --initializedEngines == 0)
    Py_Finalize();
}

void PythonEngine::initialize(const std::string&)
{
  if (state_ != nullptr)
    return;
  state_ = std::make_unique<py_scripting_state_t>();
  // The runtime installs an interrupt handler of its own only where it finds the default one. The handler in
  // force stays so while the runtime starts, as those of the other signals do, so that an interrupt then
  // reaches the program's own; and where the runtime did replace it, it is put back whole afterwards, flags
  // included (a handler that runs once stays so).
  struct sigaction previous{};
  sigaction(SIGINT, nullptr, &previous);
  std::ios_base::sync_with_stdio(true);
  // The runtime's symbols are made global, so that the extension modules that
  // scripts import find them even though this library was loaded privately.
  if (dlopen(PYTHON_LIBRARY, RTLD_NOW | RTLD_GLOBAL) == nullptr)
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to load " << PYTHON_LIBRARY << ": " << dlerror() << "\n";
  Py_Initialize();
  // The runtime writes no bytecode beside the modules that scripts import: they lie in the installation,
  // which is not the user's to change, and whose check against its manifest would list the files as extra.
  // The runtime's own start imports only its standard library, which lies outside the installation.
  if (PySys_SetObject("dont_write_bytecode", Py_True) != 0)
  {
    PyErr_Clear();
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Python could not be kept from writing bytecode beside the "
                                                  "modules that label scripts import\n";
  }
  PyObject* globals = mainDictionary();
  for (PyMethodDef* method : {&state_->consoleMethod, &state_->consoleStderrMethod})
  {
    PyObject* function = PyCFunction_NewEx(method, nullptr, nullptr);
    if (globals != nullptr && function != nullptr)
      PyDict_SetItemString(globals, method->ml_name, function);
    Py_XDECREF(function);
  }
  PyRun_SimpleString(STDOUT_CATCHER);
  PyRun_SimpleString(STDERR_CATCHER);
  sigaction(SIGINT, &previous, nullptr);
  state_->initialized = true;
  ++initializedEngines;
}

void PythonEngine::voidEval(const std::string& code)
{
  if (state_ != nullptr && PyRun_SimpleString(code.c_str()) < 0)
    py_throw_exception("Error in voideval().", true);
}

std::string PythonEngine::eval(const std::string& text)
{
  if (state_ == nullptr)
    return "";
  const bool expression = isExpression(text);
  const std::string code = expression ? "answer=" + text : text;
  if (PyRun_SimpleString(code.c_str()) < 0)
    py_throw_exception("Error in eval().", true);
  std::string result;
  if (expression)
  {
    PyObject* globals = mainDictionary();
    PyObject* answer = globals == nullptr ? nullptr : PyDict_GetItemString(globals, "answer");
    if (answer != nullptr)
      result = textOf(answer);
  }
  return result == "None" ? "" : result;
}

void PythonEngine::run(const std::string& path)
{
  if (state_ == nullptr)
    return;
  const OpenFile file(path);
  if (file.get() == nullptr || PyRun_SimpleFileExFlags(file.get(), path.c_str(), 0, nullptr) != 0)
    py_throw_exception("Error in run().", false);
}

void PythonEngine::runCopy(const std::string& path)
{
  if (state_ == nullptr)
    return;
  const OpenFile file(path);
  PyObject* globals = file.get() == nullptr ? nullptr : mainDictionary();
  PyObject* copy = globals == nullptr ? nullptr : PyDict_Copy(globals);
  PyObject* result = copy == nullptr ? nullptr :
    PyRun_FileExFlags(file.get(), path.c_str(), Py_file_input, copy, copy, 0, nullptr);
  Py_XDECREF(copy);
  if (result == nullptr)
    py_throw_exception("Error in runcopy().", true);
  Py_DECREF(result);
}

int PythonEngine::importPluginApi()
{
  if (state_ == nullptr)
    return 1;
  try
  {
    voidEval("import DOVeri\nimport ZADezuri\nimport PIORVANE\n");
  }
  catch (const scripting_exception_t& e)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to import Plug-in API: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

int PythonEngine::importFormat(const kelCore::TextFormatter* formatter, kelCore::TextFormatter* unitFormatter,
  kelCore::UnitContext* unitContext)
{
  if (state_ == nullptr)
    return 1;
  try
  {
    voidEval("import Format\n");
    PyObject* module = PyImport_AddModule("Format");
    PyObject* dictionary = module == nullptr ? nullptr : PyModule_GetDict(module);
    PyObject* initialize = dictionary == nullptr ? nullptr : PyDict_GetItemString(dictionary, "_initializePointers");
    if (initialize == nullptr)
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to initialized Format module\n";
      return 1;
    }
    Py_INCREF(initialize);
    PyObject* addresses = PyTuple_New(3);
    const void* objects[3] = {formatter, unitFormatter, unitContext};
    for (Py_ssize_t i = 0; i < 3; ++i)
      PyTuple_SetItem(addresses, i, PyLong_FromUnsignedLongLong(reinterpret_cast<uintptr_t>(objects[i])));
    PyObject* result = PyObject_Call(initialize, addresses, nullptr);
    Py_DECREF(addresses);
    Py_DECREF(initialize);
    if (result == nullptr || PyErr_Occurred() != nullptr)
    {
      Py_XDECREF(result);
      py_throw_exception("Error invoking callback.", true);
    }
    Py_DECREF(result);
  }
  catch (const scripting_exception_t& e)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to import Format: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

int PythonEngine::importFormat(const kelCore::TextFormatter& formatter, const UTILS::UnitRegistry& registry)
{
  if (state_ == nullptr)
    return 1;
  if (!unitContext_)
  {
    unitContext_ = std::make_unique<kelCore::UnitContextAdapter>();
    registryBridge_ = std::make_unique<UnitRegistryBridge>(registry, *unitContext_, UnitRegistryBridge::YEAR_AND_DATUM);
    unitFormatter_ = std::make_unique<kelCore::UnitContextFormatter>(unitContext_.get());
  }
  return importFormat(&formatter, unitFormatter_.get(), unitContext_.get());
}

} }
