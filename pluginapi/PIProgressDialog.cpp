#include "pluginapi/PIProgressDialog.h"

#include <utility>
#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIHandleRegistry.h"
#include "pluginapi/PIWindow.h"

namespace PIGUI
{

namespace
{

enum ProgressSelector
{
  PROGRESS_CREATE = 0,
  PROGRESS_SHOW = 1,
  PROGRESS_HIDE = 2,
  PROGRESS_RUN_WHILE_EVENTS = 3,
  PROGRESS_IS_CANCELED = 4,
  PROGRESS_MAXIMUM = 5,
  PROGRESS_VALUE = 6,
  PROGRESS_SET_MAXIMUM = 7,
  PROGRESS_SET_VALUE = 8,
  PROGRESS_SET_LABEL_TEXT = 9
};

}

PIProgressDialog::PIProgressDialog(PIWindow* parent, const std::string& title, const std::string& label,
                                   bool allowCancel, int maximum)
{
  void* const parentHandle = handleOf(parent);
  if (PIHandleRegistry::isGone(parentHandle))
    return;
  PIBase::CatchAllRequest request(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG);
  request.ints({PROGRESS_CREATE, allowCancel ? 1 : 0, maximum})
    .pointers({parentHandle, nullptr})
    .strings({title, label});
  setObject(request.send().pointers[1]);
  PIHandleRegistry::addChild(getObject(), parentHandle);
  mapClassInstance(getObject(), this);
}

PIProgressDialog::~PIProgressDialog()
{
  hide();
}

int PIProgressDialog::send(std::vector<int32_t> ints, std::vector<std::string> strings)
{
  if (PIHandleRegistry::isGone(getObject()))
    return 0;
  PIBase::CatchAllRequest request(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG);
  const PI_DATA_CATCHALL& record =
    request.ints(std::move(ints)).pointers({getObject()}).strings(std::move(strings)).send();
  return record.ints.size() > 1 ? record.ints[1] : 0;
}

void PIProgressDialog::show()
{
  send({PROGRESS_SHOW});
}

void PIProgressDialog::hide()
{
  send({PROGRESS_HIDE});
}

void PIProgressDialog::runWhileEvents()
{
  send({PROGRESS_RUN_WHILE_EVENTS});
}

bool PIProgressDialog::isCanceled()
{
  return send({PROGRESS_IS_CANCELED, 0}) != 0;
}

int PIProgressDialog::maximum()
{
  return send({PROGRESS_MAXIMUM, 0});
}

int PIProgressDialog::value()
{
  return send({PROGRESS_VALUE, 0});
}

void PIProgressDialog::setMaximum(int maximum)
{
  send({PROGRESS_SET_MAXIMUM, maximum});
}

void PIProgressDialog::setValue(int value)
{
  send({PROGRESS_SET_VALUE, value});
}

void PIProgressDialog::setLabelText(const std::string& label)
{
  send({PROGRESS_SET_LABEL_TEXT}, {label});
}

}
