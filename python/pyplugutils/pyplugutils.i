// The plug-in utility classes for Python: entity strings, ghost tracks, overlay messages and the typed registry.
%module(directors="1") PUPlugUtils

%include "common/PyBinding.i"

%{
%}

