#include "app/startup/SafeAppFactory.h"

#include "utils/qt/SafeApplication.h"

QApplication* SafeAppFactory::newApplication(int& argc, char** argv)
{
  return new UTILS::SafeApplication(argc, argv);
}
