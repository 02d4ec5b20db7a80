#pragma once

#include "app/startup/QApplicationFactory.h"

/// Makes the Qt application a UTILS::SafeApplication, which reports exceptions that escape event handlers.
class SafeAppFactory : public QApplicationFactory
{
public:
  std::unique_ptr<QApplication> newApplication(int& argc, char** argv) override;
};
