// The outputs of the host-application calls: a pointer or reference that the call fills is not
// passed from Python; the entry answers [result, outputs...] in declaration order, or the output
// alone when the call answers nothing. The settings, landmark, shader values, slot data and
// bookmark lists that the caller passes are filled in place and stay arguments.

// Positions, camera angles, screen points, times, offsets and window geometry.
PY_OUTPUT_SCALAR(double, lat, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, lon, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, alt, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, range, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, azimuth, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, elevation, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, x, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, y, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, time, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, first, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, second, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, yawOffset, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, pitchOffset, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, rollOffset, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, positionPctX, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, positionPctY, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, leftPx, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, bottomPx, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, rightPx, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(double, topPx, PyFloat_FromDouble)
PY_OUTPUT_SCALAR(bool, followYaw, PyBool_FromLong)
PY_OUTPUT_SCALAR(bool, followPitch, PyBool_FromLong)
PY_OUTPUT_SCALAR(bool, followRoll, PyBool_FromLong)

// The ids of what the call made.
PY_OUTPUT_SCALAR(int, layerId, PyLong_FromLong)
PY_OUTPUT_SCALAR(int, rasterSetId, PyLong_FromLong)
PY_OUTPUT_SCALAR(int, sphereId, PyLong_FromLong)
PY_OUTPUT_SCALAR(PIORVANE::PIPrefRuleID_t, ruleId, PyLong_FromUnsignedLong)
PY_OUTPUT_SCALAR(PIORVANE::PIScreenTextID_t, screenTextId, PyLong_FromUnsignedLong)

// Texts.
PY_OUTPUT_TEXT(category)
PY_OUTPUT_TEXT(text)
PY_OUTPUT_TEXT(filename)
PY_OUTPUT_TEXT(fileName)
PY_OUTPUT_TEXT(value)

// Lists.
PY_OUTPUT_INTEGERS(DOVeri::UniqueID_t, ids, PyLong_FromUnsignedLongLong)
PY_OUTPUT_INTEGERS(DOVeri::UniqueID_t, hooks, PyLong_FromUnsignedLongLong)
PY_OUTPUT_INTEGERS(unsigned int, ruleIds, PyLong_FromUnsignedLong)
PY_OUTPUT_INTEGERS(unsigned int, screenTextIds, PyLong_FromUnsignedLong)
PY_OUTPUT_INTEGERS(int, layerIds, PyLong_FromLong)
PY_OUTPUT_INTEGERS(double, values, PyFloat_FromDouble)
PY_OUTPUT_TEXTS(files)
PY_OUTPUT_TEXTS(names)
PY_OUTPUT_HANDLES(PIORVANE::PIGOGObject_t, gogs)
PY_OUTPUT_RECORDS(PIORVANE::PISetPreferenceEntry, entries)

// A file format's metadata comes back as a StringMap holding a copy.
%typemap(in, numinputs=0) std::map<std::string, std::string>* metadata (std::map<std::string, std::string> filled) {
  $1 = &filled;
}
%typemap(argout) std::map<std::string, std::string>* metadata {
  auto* copy = new std::map<std::string, std::string>(*$1);
  $result = SWIG_Python_AppendOutput($result,
    SWIG_NewPointerObj(copy, $descriptor(std::map<std::string, std::string>*), SWIG_POINTER_OWN));
}
