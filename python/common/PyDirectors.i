// For the modules with classes that Python subclasses: a Python call-back that fails inside a call
// from Python, and whose failure no native code on the way catches, ends that call with the call-back's
// Python error instead of ending the process.
%exception {
  try {
    $action
  } catch (const Swig::DirectorException&) {
    SWIG_fail;
  }
}
