#include "pluginapi/PIList.h"

#include <climits>
#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIDataRecords.h"

namespace PIGUI
{

namespace
{

enum ListExSelector
{
  LIST_SET_SELECTION_MODE = 0,
  LIST_GET_SELECTION_MODE = 1
};

}

PIList::PIList()
  : PIWindow(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_SPACING,
             PI_DEFAULT_SPACING)
{
}

PIList::PIList(PICanvas* parent, const char* headers, int headerWidth, int flags, int width, int height)
  : PIWindow(flags, width, height, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_SPACING,
             PI_DEFAULT_SPACING)
{
  PI_DATA_POINTER_INT_AND_STRING record;
  record.intValue = headerWidth;
  record.text = headers ? headers : "";
  if (createIn(parent, PI_SERVERFUNC_LIST_ADDLIST, record))
    mapClassInstance();
}

void* PIList::sendPosition(PIServerFunctions_t code, int position) const
{
  PI_DATA_POINTER_AND_INT record;
  record.pointer = getObject();
  record.intValue = position;
  return handle(code, &record);
}

std::string PIList::sendIntAndText(PIServerFunctions_t code, int value, const std::string& text) const
{
  if (isGone())
    return std::string();
  PI_DATA_POINTER_INT_AND_STRING record;
  record.pointer = getObject();
  record.intValue = value;
  record.text = text;
  return handle(code, &record) ? record.text : std::string();
}

int PIList::appendItem(const std::string& text, void* data)
{
  if (isGone())
    return -1;
  return PIBase::CatchAllRequest(PI_SERVERFUNC_LIST_APPENDITEM)
    .ints({-1})
    .pointers({getObject(), data})
    .strings({text})
    .send()
    .ints[0];
}

void PIList::removeItem(int position)
{
  if (!isGone())
    sendPosition(PI_SERVERFUNC_LIST_REMOVEITEM, position);
}

int PIList::getNumItems() const
{
  PI_DATA_POINTER_AND_INT record;
  record.intValue = -1;
  if (isGone())
    return record.intValue;
  record.pointer = getObject();
  handle(PI_SERVERFUNC_LIST_NUMITEMS, &record);
  return record.intValue;
}

void PIList::clearItems()
{
  // A host that does not remove items would otherwise keep this loop going for ever.
  int previous = INT_MAX;
  for (int count = getNumItems(); count > 0 && count < previous; count = getNumItems())
  {
    previous = count;
    removeItem(0);
  }
}

int PIList::getSelectedItem(int searchFromPosition)
{
  if (isGone())
    return -1;
  PI_DATA_POINTER_AND_INT record;
  record.pointer = getObject();
  record.intValue = searchFromPosition;
  // The host answers the address of the record's int when it processed the request.
  return handle(PI_SERVERFUNC_LIST_GETSELECTED, &record) ? record.intValue : -1;
}

void PIList::setSelectedItem(int position)
{
  if (isGone())
    return;
  PI_DATA_POINTER_INT_AND_BOOL record;
  record.pointer = getObject();
  record.intValue = position;
  record.boolValue = true;
  handle(PI_SERVERFUNC_LIST_SETSELECTED, &record);
}

void PIList::deselectAll()
{
  if (!isGone())
    handle(PI_SERVERFUNC_LIST_DESELECTALL, getObject());
}

std::string PIList::getItemText(int position)
{
  return sendIntAndText(PI_SERVERFUNC_LIST_GETITEMTEXT, position, std::string());
}

void PIList::setItemText(int position, const std::string& text)
{
  sendIntAndText(PI_SERVERFUNC_LIST_SETITEMTEXT, position, text);
}

void* PIList::getItemData(int position)
{
  return isGone() ? nullptr : sendPosition(PI_SERVERFUNC_LIST_GETITEMDATA, position);
}

void PIList::setItemData(int position, void* data)
{
  if (isGone())
    return;
  PI_DATA_POINTER_POINTER_AND_INT record;
  record.pointer = getObject();
  record.pointer2 = data;
  record.intValue = position;
  handle(PI_SERVERFUNC_LIST_SETITEMDATA, &record);
}

void PIList::appendHeader(const std::string& text, int width)
{
  sendIntAndText(PI_SERVERFUNC_LIST_APPENDHEADER, width, text);
}

void PIList::removeHeader(int position)
{
  if (!isGone())
    sendPosition(PI_SERVERFUNC_LIST_REMOVEHEADER, position);
}

void PIList::setSelectionMode(SelectionMode mode)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_LIST_LISTEX).ints({LIST_SET_SELECTION_MODE, mode}).pointers({getObject()}).send();
}

PIList::SelectionMode PIList::getSelectionMode()
{
  if (isGone())
    return SELECT_EXTENDED;
  return SelectionMode(PIBase::CatchAllRequest(PI_SERVERFUNC_LIST_LISTEX)
                         .ints({LIST_GET_SELECTION_MODE, SELECT_EXTENDED})
                         .pointers({getObject()})
                         .send()
                         .ints[1]);
}

FX::FXList* PIList::getFoxList()
{
  return foxWidget<FX::FXList>(getObject());
}

}
