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
    stop();
}

long FXAppQtMessageReceiver::onEndLoops(FX::FXObject*, FX::FXSelector, void*)
{
  // The data is left for Qt's loop: until it reads it, each loop that starts meanwhile ends too.
  stop();
  return 1;
}

bool FXAppQtMessageReceiver::dispatchEvent(FX::FXRawEvent& event)
{
  return FX::FXApp::dispatchEvent(event);
}

bool FXAppQtMessageReceiver::getNextEvent(FX::FXRawEvent& event, bool blocking)
{
  if (!endingEveryLoop_)
    return FX::FXApp::getNextEvent(event, blocking);
  stop();
  return false;
}
