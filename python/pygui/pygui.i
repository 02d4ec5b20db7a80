// The widget API for Python: the widget proxies of the client library and their call-backs.
%module(directors="1") PIGUI

%include "common/PyBinding.i"
%include "common/FunctorTwoParams.i"

// The dialog's close observer that Python subclasses is CloseObserver, with its Python operation
// onClose; a dialog keeps a registered observer until it is unregistered.
%{
#include "python/pygui/WrapCloseObserver.h"
%}
%feature("flatnested") PIGUI::PIDialogBox::CloseObserver;
%rename(DialogBox_BaseCloseObserver) PIGUI::PIDialogBox::CloseObserver;
%rename(CloseObserver) PIGUI::WrapCloseObserver;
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
%}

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
