#pragma once

#include <QApplication>

// Included by the one source of each fuzz target. The leak check skips what Qt's offscreen platform
// and fontconfig keep until the process ends, as scripts/lsan-suppressions does for the tests.
extern "C" const char* __lsan_default_suppressions()
{
  return "leak:libqoffscreen.so\n"
         "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
         "leak:libfontconfig.so\n";
}

namespace kelUtilsQtFuzz
{

/// The application that documents and widgets need, on the offscreen platform, for the whole run.
inline void makeApplication()
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}

}
