// The named-service interfaces for Python: the clients and interfaces of the host's services.
%module(directors="1") PluginClientInterfaces

%include "common/PyBinding.i"

%{
#include "pluginapi/ServiceNames.h"
#include "pluginapi/FileLocatorInterface.h"
#include "pluginapi/FileWriterInterface.h"
#include "pluginapi/SignalInterface.h"
%}

%include "pluginapi/ServiceNames.h"
%include "pluginapi/FileLocatorInterface.h"
%include "pluginapi/FileWriterInterface.h"
%include "pluginapi/SignalInterface.h"
