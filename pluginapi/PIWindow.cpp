/*
 * Turns calls on a widget proxy into requests to the host, each with a function code and either a
 * filled record or the bare handle. Creation runs through createIn in the header, which adds the
 * parent's handle and the layout, and ends in adoptObject, which keeps the answer as this proxy's
 * handle. Later calls put that handle to PIHandleRegistry first, so that a widget that went with
 * its container is not addressed. Getters read the answer from the same record that they sent.
 */
#include "pluginapi/PIWindow.h"

#include "pluginapi/CatchAllRequest.h"
#include "kelNotify/Notify.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIGUIFunctionWrapper.h"
#include "pluginapi/PIHandleRegistry.h"

namespace PIGUI
{

namespace
{

// These go as the first int of a PI_SERVERFUNC_OBJECT_WINDOWEX request and tell the host which
// operation is meant. The numbers are part of the exchange with the host, so they must not be
// renumbered.
enum WindowExSelector
{
  WINDOW_SET_MINIMUM_SIZE = 0,
  WINDOW_GET_MINIMUM_SIZE = 1,
  WINDOW_SET_MAXIMUM_SIZE = 2,
  WINDOW_GET_MAXIMUM_SIZE = 3,
  WINDOW_SET_STYLE_SHEET = 4,
  WINDOW_GET_STYLE_SHEET = 5
};

enum MouseSelector
{
  MOUSE_BEGIN_CURSOR_OVERRIDE = 2,
  MOUSE_END_CURSOR_OVERRIDE = 3
};

/// Fills a pointer-first record with the handle and one value, sends it and gives the record back.
template <typename Record, typename Value>
void sendValue(PIServerFunctions_t code, void* objectHandle, Value Record::*member, Value value, Record& record)
{
  record.pointer = objectHandle;
  // For a getter this value is the preset, which is still in the record afterwards if the host
  // writes nothing.
  record.*member = value;
  handle(code, &record);
}

}

void mapClassInstance(void* objectHandle, PIObject* proxy)
{
  PI_DATA_POINTER_AND_POINTER record;
  record.pointer = objectHandle;
  record.pointer2 = proxy;
  handle(PI_SERVERFUNC_GUI_MAPCLASSINSTANCE, &record);
}

void* handleOf(const PIObject* proxy)
{
  return proxy ? proxy->getObject() : nullptr;
}

PIWindow::PIWindow(int flags, int width, int height, int pl, int pr, int pt, int pb, int hs, int vs)
  : layout_(std::make_unique<PI_VISUAL_OPTIONS>())
{
  layout_->flags = flags;
  layout_->width = width;
  layout_->height = height;
  layout_->padLeft = pl;
  layout_->padRight = pr;
  layout_->padTop = pt;
  layout_->padBottom = pb;
  layout_->horzSpacing = hs;
  layout_->vertSpacing = vs;
}

PIWindow::~PIWindow() = default;

// The block is copied by value through the pointer, so record.options must already point to a
// block of the record's own.
void PIWindow::copyLayoutInto(PI_DATA_BASE_CLASS& record) const
{
  *record.options = layout_ ? *layout_ : g_DefaultOpts;
}

// Recording the parent's handle next to the new one is what lets isGone() tell later that the
// widget went with its container.
void PIWindow::adoptObject(void* object, void* parentHandle)
{
  setObject(object);
  PIHandleRegistry::addChild(object, parentHandle);
}

// Only a null proxy or a gone handle is refused. A parent proxy whose own handle is null passes,
// since null does not count as gone, and the request then carries a null parent.
bool PIWindow::mayCreateIn(const PIObject* parent)
{
  if (parent)
    return !PIHandleRegistry::isGone(parent->getObject());
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Plug-in widget not created: its parent is null " << __LINE__
                                              << std::endl;
  return false;
}

void PIWindow::mapClassInstance()
{
  // The namespace must be written out: inside the class the member of the same name hides the free
  // function.
  PIGUI::mapClassInstance(getObject(), this);
}

// The argument and call-back must be in the record before createIn sends it. The mapping comes
// last because the handle it names exists only once the host has answered.
void PIWindow::createControl(PIServerFunctions_t code, const PIObject* parent, int argument,
                             FunctorTwoParams__* callbackFunc)
{
  PI_DATA_POINTER_INT_AND_FUNCTION record;
  record.intValue = argument;
  record.function = callbackFunc;
  if (createIn(parent, code, record))
    mapClassInstance();
}

void PIWindow::sendRange(PIServerFunctions_t code, int minValue, int maxValue)
{
  if (!isUsable())
    return;
  PI_DATA_POINTER_POINTER_AND_INT record;
  record.pointer = getObject();
  // For a range of 0 to 100, pointer2 points to an int holding 0 and intValue is 100. The address
  // is that of a parameter, so it is valid only until this method returns.
  record.pointer2 = &minValue;
  record.intValue = maxValue;
  handle(code, &record);
}

// Stricter than !isGone(): a null handle is not usable, yet it is not gone either.
bool PIWindow::isUsable() const
{
  return PIHandleRegistry::isUsable(getObject());
}

bool PIWindow::isGone() const
{
  return PIHandleRegistry::isGone(getObject());
}

void PIWindow::sendBool(int code, bool value)
{
  if (!isUsable())
    return;
  PI_DATA_POINTER_AND_BOOL record;
  sendValue(PIServerFunctions_t(code), getObject(), &PI_DATA_POINTER_AND_BOOL::boolValue, value, record);
}

void PIWindow::show()
{
  // Showing has no function code of its own; it is the hide request with false.
  sendBool(PI_SERVERFUNC_OBJECT_HIDE, false);
}

void PIWindow::hide()
{
  sendBool(PI_SERVERFUNC_OBJECT_HIDE, true);
}

void PIWindow::enable()
{
  sendBool(PI_SERVERFUNC_OBJECT_ENABLE, true);
}

void PIWindow::disable()
{
  sendBool(PI_SERVERFUNC_OBJECT_ENABLE, false);
}

void PIWindow::setEnabled(bool enabled)
{
  if (enabled)
    enable();
  else
    disable();
}

void PIWindow::check()
{
  sendBool(PI_SERVERFUNC_OBJECT_CHECK, true);
}

void PIWindow::uncheck()
{
  sendBool(PI_SERVERFUNC_OBJECT_CHECK, false);
}

void PIWindow::setCheck(bool val)
{
  if (val)
    check();
  else
    uncheck();
}

bool PIWindow::hasFocus()
{
  // The host answers yes or no through the returned pointer, where non-null means yes. The usable
  // check comes first, so no request is sent without a handle.
  return isUsable() && handle(PI_SERVERFUNC_OBJECT_HASFOCUS, getObject()) != nullptr;
}

void PIWindow::setFocus()
{
  if (isUsable())
    handle(PI_SERVERFUNC_OBJECT_SETFOCUS, getObject());
}

bool PIWindow::shown()
{
  return isUsable() && handle(PI_SERVERFUNC_OBJECT_SHOWN, getObject()) != nullptr;
}

void PIWindow::setValue(const std::string& text)
{
  if (!isUsable())
    return;
  PI_DATA_POINTER_AND_STRING record;
  sendValue(PI_SERVERFUNC_OBJECT_SETSTRING, getObject(), &PI_DATA_POINTER_AND_STRING::text, text, record);
}

void PIWindow::setValue(int num)
{
  if (!isUsable())
    return;
  PI_DATA_POINTER_AND_INT record;
  // The template deduces Value from both the member pointer and the argument, so the cast must
  // give exactly the member's type or the call does not compile.
  sendValue(PI_SERVERFUNC_OBJECT_SETINT, getObject(), &PI_DATA_POINTER_AND_INT::intValue, int32_t(num), record);
}

void PIWindow::setValue(double num)
{
  if (!isUsable())
    return;
  PI_DATA_POINTER_AND_DOUBLE record;
  sendValue(PI_SERVERFUNC_OBJECT_SETDOUBLE, getObject(), &PI_DATA_POINTER_AND_DOUBLE::doubleValue, num, record);
}

// Keeps a periodic refresh from overwriting what the user is typing. Without a handle hasFocus()
// is false, and setValue() then sends nothing.
void PIWindow::updateValue(const std::string& text)
{
  if (!hasFocus())
    setValue(text);
}

void PIWindow::updateValue(int num)
{
  if (!hasFocus())
    setValue(num);
}

void PIWindow::updateValue(double num)
{
  if (!hasFocus())
    setValue(num);
}

std::string PIWindow::getValueText()
{
  PI_DATA_POINTER_AND_STRING record;
  if (!isGone())
    sendValue(PI_SERVERFUNC_OBJECT_GETSTRING, getObject(), &PI_DATA_POINTER_AND_STRING::text, std::string(), record);
  return record.text;
}

int PIWindow::getValueInt() const
{
  PI_DATA_POINTER_AND_INT record;
  // Covers the path where the handle is gone and sendValue is skipped; on the other path sendValue
  // writes the same preset before it asks.
  record.intValue = -1;
  if (!isGone())
    sendValue(PI_SERVERFUNC_OBJECT_GETINT, getObject(), &PI_DATA_POINTER_AND_INT::intValue, int32_t(-1), record);
  return record.intValue;
}

double PIWindow::getValueDouble()
{
  PI_DATA_POINTER_AND_DOUBLE record;
  record.doubleValue = -1.0;
  if (!isGone())
    sendValue(PI_SERVERFUNC_OBJECT_GETDOUBLE, getObject(), &PI_DATA_POINTER_AND_DOUBLE::doubleValue, -1.0, record);
  return record.doubleValue;
}

void PIWindow::mapFunction(FunctorTwoParams__* callbackFunc)
{
  if (!isUsable())
    return;
  PI_DATA_POINTER_AND_FUNCTION record;
  sendValue(PI_SERVERFUNC_OBJECT_MAPFUNCTION, getObject(), &PI_DATA_POINTER_AND_FUNCTION::function, callbackFunc,
            record);
}

void PIWindow::setMinimumSize(int minWidth, int minHeight)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_OBJECT_WINDOWEX)
      .ints({WINDOW_SET_MINIMUM_SIZE, minWidth, minHeight})
      .pointers({getObject()})
      .send();
}

void PIWindow::getMinimumSize(int& minWidth, int& minHeight)
{
  getSize(WINDOW_GET_MINIMUM_SIZE, minWidth, minHeight);
}

void PIWindow::setMaximumSize(int maxWidth, int maxHeight)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_OBJECT_WINDOWEX)
      .ints({WINDOW_SET_MAXIMUM_SIZE, maxWidth, maxHeight})
      .pointers({getObject()})
      .send();
}

void PIWindow::getMaximumSize(int& maxWidth, int& maxHeight)
{
  getSize(WINDOW_GET_MAXIMUM_SIZE, maxWidth, maxHeight);
}

void PIWindow::getSize(int selector, int& width, int& height)
{
  // Set before the check, so that the caller's variables are defined on the early return as well.
  width = 0;
  height = 0;
  if (isGone())
    return;
  // The request is a named local because the record is held by reference over the next statements;
  // a temporary would be destroyed before the sizes are read. Places 1 and 2 are sent as 0, so an
  // unanswered request yields 0 by 0.
  PIBase::CatchAllRequest request(PI_SERVERFUNC_OBJECT_WINDOWEX);
  const PI_DATA_CATCHALL& record = request.ints({selector, 0, 0}).pointers({getObject()}).send();
  width = record.ints[1];
  height = record.ints[2];
}

void PIWindow::setStyleSheet(const std::string& newStyleSheet)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_OBJECT_WINDOWEX)
      .ints({WINDOW_SET_STYLE_SHEET})
      .pointers({getObject()})
      .strings({newStyleSheet})
      .send();
}

std::string PIWindow::getStyleSheet()
{
  if (isGone())
    return std::string();
  // The one empty string makes the place that the answer is read from, so strings[0] exists even
  // if the host writes nothing. The text is copied out before the temporary request ends.
  return PIBase::CatchAllRequest(PI_SERVERFUNC_OBJECT_WINDOWEX)
    .ints({WINDOW_GET_STYLE_SHEET})
    .pointers({getObject()})
    .strings({std::string()})
    .send()
    .strings[0];
}

void PIWindow::beginCursorOverride(ZADezuri::PICursorShape_t shape)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_GUI_MOUSE).ints({MOUSE_BEGIN_CURSOR_OVERRIDE, shape}).pointers({getObject()}).send();
}

void PIWindow::endCursorOverride()
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_GUI_MOUSE).ints({MOUSE_END_CURSOR_OVERRIDE}).pointers({getObject()}).send();
}

}
