#pragma once

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <thread>

#include <fx.h>

namespace kelTest
{

/// The test program's FOX application on the X display, opened at the first call.
inline FX::FXApp& foxApplication()
{
  static FX::FXApp* application = [] {
    static int argc = 1;
    static char name[] = "FoxTest";
    static char* argv[] = {name, nullptr};
    auto* created = new FX::FXApp("FoxTest", "ORVANE");
    created->init(argc, argv, false);
    // A display busy with other test programs now and then refuses a connection: ask again.
    for (int attempt = 1; !created->openDisplay(); ++attempt)
    {
      if (attempt == 20)
      {
        std::fprintf(stderr, "No connection to the display after %d attempts.\n", attempt);
        std::abort();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    }
    created->create();
    return created;
  }();
  return *application;
}

/// Lets the application's windows be mapped, laid out and painted: the display has handled every
/// request when a flush returns, and the events that came back are then handled.
inline void settleFoxWindows()
{
  FX::FXApp& application = foxApplication();
  for (int round = 0; round < 3; ++round)
  {
    application.flush(true);
    application.runWhileEvents();
  }
  application.repaint();
  application.flush(true);
}

}
