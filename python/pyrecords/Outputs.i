// The outputs of the data calls: a trailing pointer that the call fills is not passed from Python;
// the entry answers [result, outputs...], or the output alone when the call answers nothing.
// Vectors come back as tuples (records as owned copies), maps of texts as dicts, texts as str.

PY_OUTPUT_INTEGERS(DOVeri::UniqueID_t, vec, PyLong_FromUnsignedLongLong)
PY_OUTPUT_INTEGERS(DOVeri::UniqueID_t, ids, PyLong_FromUnsignedLongLong)
PY_OUTPUT_INTEGERS(int64_t, tableIds, PyLong_FromLongLong)
PY_OUTPUT_INTEGERS(int64_t, columnIds, PyLong_FromLongLong)
PY_OUTPUT_RECORDS(DOVeri::PIGenericDataPoint, points)
PY_OUTPUT_RECORDS(DOVeri::PICategoryDataPoint, points)
PY_OUTPUT_RECORDS(DOVeri::PIPlatformPoint, points)
PY_OUTPUT_RECORDS(DOVeri::PIBeamPoint, points)
PY_OUTPUT_RECORDS(DOVeri::PIGatePoint, points)
PY_OUTPUT_RECORDS(DOVeri::PILobPoint, points)
PY_OUTPUT_RECORDS(DOVeri::PILaserPoint, points)
PY_OUTPUT_RECORDS(DOVeri::PIProjectorPoint, points)
PY_OUTPUT_RECORDS(DOVeri::PILaserOffset, offsets)
PY_OUTPUT_RECORDS(DOVeri::PILobDrawStyle, styles)

PY_OUTPUT_TEXT(data)
PY_OUTPUT_TEXT(name)
PY_OUTPUT_TEXT(rasterFileName)

%typemap(in, numinputs=0) std::map<std::string, std::string>* values (std::map<std::string, std::string> filled) {
  $1 = &filled;
}
%typemap(argout) std::map<std::string, std::string>* values {
  PyObject* dict = PyDict_New();
  for (const auto& entry : *$1)
  {
    PyObject* key = outputText(entry.first);
    PyObject* value = outputText(entry.second);
    PyDict_SetItem(dict, key, value);
    Py_DECREF(key);
    Py_DECREF(value);
  }
  $result = SWIG_Python_AppendOutput($result, dict);
}

PY_OUTPUT_SCALAR(DataTableId_t, tableId, PyLong_FromLongLong)
PY_OUTPUT_SCALAR(DataColumnId_t, columnId, PyLong_FromLongLong)
PY_OUTPUT_SCALAR(long, count, PyLong_FromLong)
PY_OUTPUT_SCALAR(double, x, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, y, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, z, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, time, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(UTILS::UnitType_t, units, PyLong_FromLong)
PY_OUTPUT_SCALAR(UTILS::VariableType_t, type, PyLong_FromLong)
PY_OUTPUT_SCALAR(unsigned char, value, PyLong_FromUnsignedLong)
PY_OUTPUT_SCALAR(signed char, value, PyLong_FromLong)
PY_OUTPUT_SCALAR(unsigned short, value, PyLong_FromUnsignedLong)
PY_OUTPUT_SCALAR(short, value, PyLong_FromLong)
PY_OUTPUT_SCALAR(unsigned int, value, PyLong_FromUnsignedLong)
PY_OUTPUT_SCALAR(int, value, PyLong_FromLong)
PY_OUTPUT_SCALAR(unsigned long, value, PyLong_FromUnsignedLong)
PY_OUTPUT_SCALAR(long, value, PyLong_FromLong)
PY_OUTPUT_SCALAR(float, value, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, value, PyFloat_FromDouble)
PY_OUTPUT_TEXT(value)

// The time series of pairs come back as tuples of (time, value) tuples.
PY_OUTPUT_CONVERTED(%arg(std::vector<std::pair<double, int>>), widths)
PY_OUTPUT_CONVERTED(%arg(std::vector<std::pair<double, double>>), ranges)
PY_OUTPUT_CONVERTED(%arg(std::vector<std::pair<double, DOVeri::UniqueID_t>>), targets)
PY_OUTPUT_CONVERTED(%arg(std::vector<std::pair<double, bool>>), states)
PY_OUTPUT_CONVERTED(%arg(std::vector<std::pair<double, PIColor_t>>), colors)

// The scenario's categories come back as an owned StringStringSetPtrMap; the sets it points at are
// the caller's, as the data call hands them over.
%typemap(in, numinputs=0) std::map<std::string, std::set<std::string>*>* categories
  (std::map<std::string, std::set<std::string>*> filled) {
  $1 = &filled;
}
%typemap(argout) std::map<std::string, std::set<std::string>*>* categories {
  auto* copy = new std::map<std::string, std::set<std::string>*>(*$1);
  $result = SWIG_Python_AppendOutput($result,
    SWIG_NewPointerObj(copy, $descriptor(std::map<std::string, std::set<std::string>*>*), SWIG_POINTER_OWN));
}
