#pragma once

#include "app/startup/QApplicationFactory.h"

/// Makes the Qt application a UTILS::SafeApplication, which reports exceptions that escape event handlers.
class SafeAppFactory : public QApplicationFactory
{
public:
  QApplication* newApplication(int& argc, char** argv) override;
};
