// The common plug-in API for Python: actions, handlers, messages, dialogs, time-outs, services and settings.
%module(directors="1") ZADezuri

%include "common/PyBinding.i"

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
