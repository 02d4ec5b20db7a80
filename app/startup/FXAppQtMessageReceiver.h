#pragma once

#include <fx.h>

/**
 * The FOX application of a program whose event loop is Qt's: fetching an
 * event never waits, so that a FOX pass started from a Qt timer handles what
 * is pending and returns.
 */
class FXAppQtMessageReceiver : public FX::FXApp
{
public:
  /// The FOX application with its name and vendor, which also name its registry.
  FXAppQtMessageReceiver(const FX::FXString& name, const FX::FXString& vendor);

protected:
  /// Fetches the next pending event without blocking, whatever the caller asked.
  bool getNextEvent(FX::FXRawEvent& event, bool blocking) override;
  /// Dispatches the event as FOX does.
  bool dispatchEvent(FX::FXRawEvent& event) override;
};
