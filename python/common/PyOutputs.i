// The forms in which the modules hand back what a native call fills: a trailing pointer or
// reference that the call fills is not passed from Python; the entry appends it to its result.

%{
namespace
{

PyObject* outputText(const std::string& text)
{
  return PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "surrogateescape");
}

}
%}

// A vector that the call fills, through a pointer or a reference, comes back as a tuple.
%define PY_OUTPUT_INTEGERS(TYPE, NAME, CONVERT)
%typemap(in, numinputs=0) std::vector<TYPE>* NAME (std::vector<TYPE> filled),
  std::vector<TYPE>& NAME (std::vector<TYPE> filled) { $1 = &filled; }
%typemap(argout) std::vector<TYPE>* NAME, std::vector<TYPE>& NAME {
  PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>($1->size()));
  for (size_t i = 0; i < $1->size(); ++i)
    PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), CONVERT((*$1)[i]));
  $result = SWIG_Python_AppendOutput($result, tuple);
}
// A constant reference or pointer of the same name is an argument, which the generator would
// otherwise match to the output form above once it has looked past the const.
%typemap(argout) const std::vector<TYPE>& NAME ""
%typemap(in) const std::vector<TYPE>* NAME = SWIGTYPE*;
%typemap(argout) const std::vector<TYPE>* NAME ""
%enddef

%define PY_OUTPUT_RECORDS(TYPE, NAME)
%typemap(in, numinputs=0) std::vector<TYPE>* NAME (std::vector<TYPE> filled),
  std::vector<TYPE>& NAME (std::vector<TYPE> filled) { $1 = &filled; }
%typemap(argout) std::vector<TYPE>* NAME, std::vector<TYPE>& NAME {
  PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>($1->size()));
  for (size_t i = 0; i < $1->size(); ++i)
    PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i),
                     SWIG_NewPointerObj(new TYPE((*$1)[i]), $descriptor(TYPE*), SWIG_POINTER_OWN));
  $result = SWIG_Python_AppendOutput($result, tuple);
}
%typemap(argout) const std::vector<TYPE>& NAME ""
%enddef

// Handles come back as opaque pointer objects that Python does not own.
%define PY_OUTPUT_HANDLES(TYPE, NAME)
%typemap(in, numinputs=0) std::vector<TYPE>* NAME (std::vector<TYPE> filled) { $1 = &filled; }
%typemap(argout) std::vector<TYPE>* NAME {
  PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>($1->size()));
  for (size_t i = 0; i < $1->size(); ++i)
    PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i),
                     SWIG_NewPointerObj(static_cast<void*>((*$1)[i]), $descriptor(void*), 0));
  $result = SWIG_Python_AppendOutput($result, tuple);
}
%enddef

%define PY_OUTPUT_TEXTS(NAME)
%typemap(in, numinputs=0) std::vector<std::string>* NAME (std::vector<std::string> filled),
  std::vector<std::string>& NAME (std::vector<std::string> filled) { $1 = &filled; }
%typemap(argout) std::vector<std::string>* NAME, std::vector<std::string>& NAME {
  PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>($1->size()));
  for (size_t i = 0; i < $1->size(); ++i)
    PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), outputText((*$1)[i]));
  $result = SWIG_Python_AppendOutput($result, tuple);
}
%typemap(argout) const std::vector<std::string>& NAME ""
%enddef

// A text that the call fills comes back as a str.
%define PY_OUTPUT_TEXT(NAME)
%typemap(in, numinputs=0) std::string* NAME (std::string filled) { $1 = &filled; }
%typemap(argout) std::string* NAME { $result = SWIG_Python_AppendOutput($result, outputText(*$1)); }
%enddef

%define PY_OUTPUT_SCALAR(TYPE, NAME, CONVERT)
%typemap(in, numinputs=0) TYPE* NAME (TYPE filled) {
  filled = {};
  $1 = &filled;
}
%typemap(argout) TYPE* NAME { $result = SWIG_Python_AppendOutput($result, CONVERT(*$1)); }
%enddef

// A container of a wrapped class that the call fills comes back converted as the generator converts
// that class when a call answers it: a vector of pairs becomes a tuple of 2-tuples.
%define PY_OUTPUT_CONVERTED(TYPE, NAME)
%typemap(in, numinputs=0) TYPE* NAME (TYPE filled) { $1 = &filled; }
%typemap(argout) TYPE* NAME { $result = SWIG_Python_AppendOutput($result, swig::from(*$1)); }
%enddef
