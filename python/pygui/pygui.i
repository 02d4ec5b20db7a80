// The widget API for Python: the widget proxies of the client library and their call-backs.
%module(directors="1") PIGUI

%include "common/PyBinding.i"
%include "common/FunctorTwoParams.i"

// The dialog's close observer that Python subclasses is CloseObserver, with its Python operation
// onClose; the dialog's own call is wrappedOnClose, which runs onClose under the observer's context.
// A dialog keeps a registered observer until it is unregistered.
%{
#include "python/pygui/WrapCloseObserver.h"
%}
%feature("flatnested") PIGUI::PIDialogBox::CloseObserver;
%rename(DialogBox_BaseCloseObserver) PIGUI::PIDialogBox::CloseObserver;
%rename(CloseObserver) PIGUI::WrapCloseObserver;
%rename(wrappedOnClose) PIGUI::PIDialogBox::CloseObserver::onClose;
%ignore PIGUI::WrapCloseObserver::onClose;
%rename(onClose) PIGUI::WrapCloseObserver::wrapOnClose;
%feature("director") PIGUI::WrapCloseObserver;
%feature("nodirector") PIGUI::WrapCloseObserver::onClose;
%pythonappend PIGUI::PIDialogBox::registerCloseObserver %{
    _keepHandler(("closeObserver", id(self), id(args[0])), args[0])
%}
%pythonappend PIGUI::PIDialogBox::unregisterCloseObserver %{
    _releaseHandler(("closeObserver", id(self), id(args[0])))
%}

%{
#include "pluginapi/PIObject.h"
#include "pluginapi/PIWindow.h"
#include "pluginapi/PICanvas.h"
#include "pluginapi/PIButton.h"
#include "pluginapi/PIColorWell.h"
#include "pluginapi/PIDialogBox.h"
#include "pluginapi/PIIcon.h"
#include "pluginapi/PILabel.h"
#include "pluginapi/PIList.h"
#include "pluginapi/PIMenu.h"
#include "pluginapi/PIOptionMenu.h"
#include "pluginapi/PIProgressDialog.h"
#include "pluginapi/PIRegistry.h"
#include "pluginapi/PISlider.h"
#include "pluginapi/PITabWidget.h"
#include "pluginapi/PITextField.h"
#include "pluginapi/PIVisualOptions.h"
#include "pluginapi/PIMouseEvent.h"
#include "pluginapi/PIMainViewMouse.h"
#include "pluginapi/FoxAccess.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriCursors.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/ZADezuriOverlayText.h"
#include "pluginapi/ZADezuriServerStatus.h"
%}

// A window's minimum and maximum sizes answer [width, height].
%typemap(in, numinputs=0) int& minWidth (int filled = 0), int& minHeight (int filled = 0),
  int& maxWidth (int filled = 0), int& maxHeight (int filled = 0) { $1 = &filled; }
%typemap(argout) int& minWidth, int& minHeight, int& maxWidth, int& maxHeight {
  $result = SWIG_Python_AppendOutput($result, PyLong_FromLong(*$1));
}

%include "pluginapi/PIObject.h"
%include "pluginapi/PIWindow.h"
%include "pluginapi/PICanvas.h"
%include "pluginapi/PIButton.h"
%include "pluginapi/PIColorWell.h"
%include "pluginapi/PIDialogBox.h"
%include "pluginapi/PIIcon.h"
%include "pluginapi/PILabel.h"
%include "pluginapi/PIList.h"
%include "pluginapi/PIMenu.h"
%include "pluginapi/PIOptionMenu.h"
%include "pluginapi/PIProgressDialog.h"
%include "pluginapi/PIRegistry.h"
%include "pluginapi/PISlider.h"
%include "pluginapi/PITabWidget.h"
%include "pluginapi/PITextField.h"
%include "pluginapi/PIVisualOptions.h"
%include "pluginapi/PIMouseEvent.h"
%include "python/pygui/WrapCloseObserver.h"

// The main view's mouse: translateCoordsFromMainWindow(mwx, mwy) answers [x, y].
%typemap(in, numinputs=0) int* x (int filled = 0), int* y (int filled = 0) { $1 = &filled; }
%typemap(argout) int* x, int* y { $result = SWIG_Python_AppendOutput($result, PyLong_FromLong(*$1)); }
%include "pluginapi/PIMainViewMouse.h"

// The list's selection modes as module constants, and the warning that goes with the older
// toolkit's accessors.
%pythoncode %{
PIList_SELECT_EXTENDED = PIList.SELECT_EXTENDED
PIList_SELECT_SINGLE = PIList.SELECT_SINGLE
PIList_SELECT_TOGGLE = PIList.SELECT_TOGGLE
%}
%constant const char* GETFOX_DEPRECATED_MSG = PIGUI::GETFOX_DEPRECATED_MSG;

// The common interfaces' enumerations that widget code passes and compares with (application
// hosts, notification levels, toasts, text alignment, server states, earth models, recording
// results, cursors, range calculations), without their functions.
%include "common/EnumerationsOnly.i"
%include "pluginapi/ZADezuriApplication.h"
%include "pluginapi/ZADezuriCursors.h"
%include "pluginapi/ZADezuriNotify.h"
%include "pluginapi/ZADezuriOverlayText.h"
%include "pluginapi/ZADezuriServerStatus.h"

