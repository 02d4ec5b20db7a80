// The common plug-in API for Python: actions, handlers, messages, dialogs, time-outs, services and settings.
%module(directors="1") ZADezuri

%include "common/PyBinding.i"
%include "common/FunctorTwoParams.i"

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

%{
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
