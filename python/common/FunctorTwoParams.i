// The widget and time-out call-back that Python subclasses, shared by the modules that take one.

%{
#include "python/common/FunctorTwoParams.h"
%}
%import "python/common/PyCallbackContext.h"
%include "common/PyDirectors.i"

%ignore CustomCallbackFunctor;
%rename(__call__) FunctorTwoParams__::operator();
%rename(__call__) FunctorTwoParams::operator();
%feature("director") FunctorTwoParams;
%include "pluginapi/FunctorTwoParams.h"
%include "python/common/FunctorTwoParams.h"
