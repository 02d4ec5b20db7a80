#pragma once

#include <Python.h>

namespace Orvane { namespace LabelContent {

/// The dictionary of the runtime's "__main__" module, where scripts run and the bindings are bound;
/// nullptr when the module cannot be made.
inline PyObject* mainDictionary()
{
  PyObject* main = PyImport_AddModule("__main__");
  return main == nullptr ? nullptr : PyModule_GetDict(main);
}

} }
