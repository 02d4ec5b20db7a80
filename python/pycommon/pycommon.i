// The common plug-in API for Python: actions, handlers, messages, dialogs, time-outs, services and settings.
%module(directors="1") ZADezuri

%include "common/PyBinding.i"
%include "common/FunctorTwoParams.i"

// The entity ids of the range calculation are unsigned 64-bit ints.
namespace DOVeri
{
typedef uint64_t UniqueID_t;
}

// An action keeps its call-back for as long as the program runs; a time-out until it is removed.
%pythonappend ZADezuri::createAction %{
    _keepHandler(("action", args[0], args[1]), args[2])
%}
%pythonappend ZADezuri::createTimeout %{
    _keepHandler(val, args[1])
%}
%pythonappend ZADezuri::removeTimeout %{
    _releaseHandler(args[0])
%}

// The named-service client that Python subclasses is ServiceClient; the client library's base is
// WrappedServiceClient, whose bind and unbind it inherits.
%{
#include "python/pycommon/WrapServiceClient.h"
%}
%include "common/ServiceBinding.i"
%rename(WrappedServiceClient) ZADezuri::ServiceClient;
%rename(ServiceClient) WrapServiceClient;
%ignore WrapServiceClient::onServiceConnected;
%ignore WrapServiceClient::onServiceDisconnected;
%rename(onServiceConnected) WrapServiceClient::wrap_onServiceConnected;
%rename(onServiceDisconnected) WrapServiceClient::wrap_onServiceDisconnected;
%feature("director") WrapServiceClient;
%feature("nodirector") WrapServiceClient::onServiceConnected;
%feature("nodirector") WrapServiceClient::onServiceDisconnected;

// The file delegate that Python subclasses is FileImportExportDelegateV2, with the Python operations
// createEditor, fillOptions and processFileWithOptions; the options are a StringMap.
%{
#include "python/pycommon/WrapFileImportExportDelegate.h"
%}
%template(StringMap) std::map<std::string, std::string>;
%rename(WrappedFileImportExportDelegate) ZADezuri::FileImportExportDelegateV2;
%rename(FileImportExportDelegateV2) WrapFileImportExportDelegate;
%ignore WrapFileImportExportDelegate::createEditor;
%ignore WrapFileImportExportDelegate::fillOptions;
%ignore WrapFileImportExportDelegate::processFileWithOptions;
%rename(createEditor) WrapFileImportExportDelegate::wrap_createEditor;
%rename(fillOptions) WrapFileImportExportDelegate::wrap_fillOptions;
%rename(processFileWithOptions) WrapFileImportExportDelegate::wrap_processFileWithOptions;
%feature("director") WrapFileImportExportDelegate;
// Only the wrap_ operations reach Python; the host's calls stay native, so that they push the context.
%feature("nodirector") WrapFileImportExportDelegate::createEditor;
%feature("nodirector") WrapFileImportExportDelegate::fillOptions;
%feature("nodirector") WrapFileImportExportDelegate::processFileWithOptions;
%feature("nodirector") WrapFileImportExportDelegate::processFileWithWidget;
// A Python delegate's open is not cancelled while it runs: the interface that tells of a cancel stays native.
%ignore ZADezuri::CancellableFileOpen;
// The host keeps a registered delegate for as long as the program runs, and so does the module.
%pythonappend ZADezuri::registerFileExportHandler %{
    _keepHandler(("fileDelegate", id(args[2])), args[2])
%}
%pythonappend ZADezuri::registerFileOpenAdvancedGui %{
    _keepHandler(("fileDelegate", id(args[2])), args[2])
%}

%{
#include "pluginapi/PIVisualOptions.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriCursors.h"
#include "pluginapi/ZADezuriFileDialogs.h"
#include "pluginapi/ZADezuriFileHandlers.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/ZADezuriOverlayText.h"
#include "pluginapi/ZADezuriServerStatus.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginapi/ZADezuriSettings.h"
#include "pluginapi/ZADezuriTimeouts.h"
%}

// The lists of names as tuples: the action and service names that the calls fill, and the settings'
// string lists, which are StringVectors; the overlay's background colour after the call's result.
%template(StringVector) std::vector<std::string>;
PY_OUTPUT_TEXTS(names)
PY_OUTPUT_SCALAR(PIColor_t, color, PyLong_FromUnsignedLong)
// The plug-in API version comes back as a list of the call's result and its three numbers; the
// single-number form stays out of Python, which could not tell the two apart.
%include <typemaps.i>
%apply int& OUTPUT { int& major, int& minor, int& revision };
%ignore ZADezuri::getApplicationPluginVersion();
// The older toolkit's application, window, menu and tool-bar accessors and its version checks are
// the widget module's. A service is the host's to hand out: a Python-made one could be freed while
// the host still serves it. The notification stream is for C++ callers; Python has notify.
%ignore ZADezuri::getApplication;
%ignore ZADezuri::getMainWindow;
%ignore ZADezuri::getMainWindowHandle;
%ignore ZADezuri::getPluginMenuPane;
%ignore ZADezuri::getPluginToolbar;
%ignore ZADezuri::registerFoxVersion;
%ignore ZADezuri::verifyFoxVersion;
%ignore ZADezuri::verifyFoxVersionDirectAccess;
%ignore ZADezuri::Service;
%ignore ZADezuri::BasicService;
%ignore ZADezuri::Notify;

%include "pluginapi/ZADezuriActions.h"
%include "pluginapi/ZADezuriApplication.h"
%include "pluginapi/ZADezuriCursors.h"
%include "pluginapi/ZADezuriFileDialogs.h"
%include "pluginapi/ZADezuriFileHandlers.h"
%include "pluginapi/ZADezuriNotify.h"
%include "pluginapi/ZADezuriOverlayText.h"
%include "pluginapi/ZADezuriServerStatus.h"
%include "pluginapi/ZADezuriServices.h"
%include "pluginapi/ZADezuriSettings.h"
%include "pluginapi/ZADezuriTimeouts.h"
%include "python/pycommon/WrapServiceClient.h"
%include "pluginapi/FileDelegates.h"
%include "python/pycommon/WrapFileImportExportDelegate.h"

// The widget layout and frame flags, which the common calls' widgets take.
%include "common/EnumerationsOnly.i"
%include "pluginapi/PIVisualOptions.h"
