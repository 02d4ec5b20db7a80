#include "app/startup/FXAppQtMessageReceiver.h"

FXAppQtMessageReceiver::FXAppQtMessageReceiver(const FX::FXString& name, const FX::FXString& vendor)
  : FX::FXApp(name, vendor)
{
}

bool FXAppQtMessageReceiver::getNextEvent(FX::FXRawEvent& event, bool)
{
  return FX::FXApp::getNextEvent(event, false);
}

bool FXAppQtMessageReceiver::dispatchEvent(FX::FXRawEvent& event)
{
  return FX::FXApp::dispatchEvent(event);
}
