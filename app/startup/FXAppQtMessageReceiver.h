#pragma once

#include <fx.h>

/**
 * The FOX application of a program whose event loop is Qt's. Qt's loop runs FOX's pending events in
 * passes that never wait. A loop that FOX runs of its own, a modal dialog's, a pop-up's or a progress
 * task's, runs inside a Qt handler and holds Qt's loop until it ends: it waits for its own events as FOX
 * does, and it ends at once, as if cancelled (a pop-up goes down, a progress dialog's task reads its
 * cancel), while a request that Qt's loop is to handle waits to be read (endLoopsWhileReadable), or while
 * every loop is to end (endEveryLoop).
 */
class FXAppQtMessageReceiver : public FX::FXApp
{
  FXDECLARE(FXAppQtMessageReceiver)

public:
  enum
  {
    ID_END_LOOPS = FX::FXApp::ID_LAST,
    ID_LAST
  };

  /// The FOX application with its name and vendor, which also name its registry.
  FXAppQtMessageReceiver(const FX::FXString& name, const FX::FXString& vendor);

  /// While the descriptor has data to read, every event loop of FOX ends at once; -1 watches none. The
  /// descriptor stays open while it is watched.
  void endLoopsWhileReadable(int descriptor);
  /// While set, every event loop of FOX ends at once, also one that starts later.
  void endEveryLoop(bool ending);

  long onEndLoops(FX::FXObject*, FX::FXSelector, void*);

protected:
  FXAppQtMessageReceiver() = default;
  /// Dispatches the event as FOX does.
  bool dispatchEvent(FX::FXRawEvent& event) override;
  /// Fetches the next event as FOX does; while every loop is to end, ends them instead and fetches none.
  bool getNextEvent(FX::FXRawEvent& event, bool blocking) override;

private:
  /// Ends every event loop of FOX as cancelled: the shown pop-ups go down, the shown progress dialogs are
  /// cancelled, and every loop stops.
  void endLoops_();

  int watched_ = -1;
  bool endingEveryLoop_ = false;
};
