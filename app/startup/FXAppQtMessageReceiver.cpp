#include "app/startup/FXAppQtMessageReceiver.h"

FXDEFMAP(FXAppQtMessageReceiver) FXAppQtMessageReceiverMap[] = {
  FXMAPFUNC(FX::SEL_IO_READ, FXAppQtMessageReceiver::ID_END_LOOPS, FXAppQtMessageReceiver::onEndLoops),
};

FXIMPLEMENT(FXAppQtMessageReceiver, FX::FXApp, FXAppQtMessageReceiverMap, ARRAYNUMBER(FXAppQtMessageReceiverMap))

FXAppQtMessageReceiver::FXAppQtMessageReceiver(const FX::FXString& name, const FX::FXString& vendor)
  : FX::FXApp(name, vendor)
{
}

void FXAppQtMessageReceiver::endLoopsWhileReadable(int descriptor)
{
  if (watched_ >= 0)
    removeInput(watched_, FX::INPUT_READ);
  watched_ = descriptor;
  if (watched_ >= 0)
    addInput(watched_, FX::INPUT_READ, this, ID_END_LOOPS);
}

void FXAppQtMessageReceiver::endEveryLoop(bool ending)
{
  endingEveryLoop_ = ending;
  if (ending)
    endLoops_();
}

long FXAppQtMessageReceiver::onEndLoops(FX::FXObject*, FX::FXSelector, void*)
{
  // The data is left for Qt's loop: until it reads it, each loop that starts meanwhile ends too.
  endLoops_();
  return 1;
}

void FXAppQtMessageReceiver::endLoops_()
{
  // Every shell is a child of the root window. A pop-up whose loop ends would stay up and keep the pointer, and
  // a progress dialog's task would go on to its end: the one goes down, the other is cancelled as its Cancel
  // button does, which the task reads.
  for (FX::FXWindow* window = getRootWindow()->getFirst(); window; window = window->getNext())
  {
    if (!window->shown())
      continue;
    if (auto* popup = dynamic_cast<FX::FXPopup*>(window))
      popup->popdown();
    else if (dynamic_cast<FX::FXProgressDialog*>(window))
      window->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
  }
  stop();
}

bool FXAppQtMessageReceiver::dispatchEvent(FX::FXRawEvent& event)
{
  return FX::FXApp::dispatchEvent(event);
}

bool FXAppQtMessageReceiver::getNextEvent(FX::FXRawEvent& event, bool blocking)
{
  if (!endingEveryLoop_)
    return FX::FXApp::getNextEvent(event, blocking);
  endLoops_();
  return false;
}
