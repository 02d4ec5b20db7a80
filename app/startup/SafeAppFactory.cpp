#include "app/startup/SafeAppFactory.h"

#include "utils/qt/SafeApplication.h"

std::unique_ptr<QApplication> SafeAppFactory::newApplication(int& argc, char** argv)
{
  return std::make_unique<UTILS::SafeApplication>(argc, argv);
}
