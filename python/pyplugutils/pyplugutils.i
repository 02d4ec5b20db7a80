// The plug-in utility classes for Python: entity strings, ghost tracks, overlay messages and the typed registry.
%module(directors="1") PUPlugUtils

%include "common/PyBinding.i"

%{
#include "pluginapi/DOVeriTypes.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/common/pluginutils/PURegistryCoordReferenceFrame.h"
#include "python/pyplugutils/PUEntityStrings.h"
#include "python/pyplugutils/PUGhostTrack.h"
#include "python/pyplugutils/PUOverlayMessages.h"
%}

// The data enumerations, and the marker of an unset double as a read-only variable.
%include "pluginapi/DOVeriTypes.h"

// The data records come from the data module, through the shared type registry.
%import "pluginapi/PIPoint.h"
%import "pluginapi/PICoordReferenceFrame.h"
%import "pluginapi/DOVeriDataPoints.h"

%template(UniqueIDVector) std::vector<DOVeri::UniqueID_t>;

// hasCD and hasGD answer the ids they find as a tuple.
%typemap(in, numinputs=0) std::vector<DOVeri::UniqueID_t>& ids (std::vector<DOVeri::UniqueID_t> found) {
  $1 = &found;
}
%typemap(argout) std::vector<DOVeri::UniqueID_t>& ids {
  PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>($1->size()));
  for (size_t i = 0; i < $1->size(); ++i)
    PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), PyLong_FromUnsignedLongLong((*$1)[i]));
  $result = SWIG_Python_AppendOutput($result, tuple);
}
// removeEntity drops its count.
%typemap(out) size_t PUEntityStrings::EntityStringsManager::removeEntity "$result = SWIG_Py_Void();";

// The point caches are the manager's own; the derived write operations are not offered to Python.
%ignore PUEntityStrings::DataForObject;
%ignore PUEntityStrings::EntityStringsManager::writeCD_;
%ignore PUEntityStrings::EntityStringsManager::writeGD_;
%ignore PUOverlayMessages::OverlayMessageManager::OverlayMessageRow;
%ignore PUOverlayMessages::OVERLAY_MSG_DELIM;
%ignore PUOverlayMessages::OVERLAY_MSG_DATA_TABLE_NAME;

%include "plugins/common/pluginutils/PURegistry.h"
%include "plugins/common/pluginutils/PURegistryCoordReferenceFrame.h"
%include "python/pyplugutils/PUEntityStrings.h"
%include "python/pyplugutils/PUGhostTrack.h"
%include "python/pyplugutils/PUOverlayMessages.h"
