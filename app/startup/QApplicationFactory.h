#pragma once

#include <memory>

class QApplication;

/// Makes the program's Qt application object, so that the owner of the application decides its class.
class QApplicationFactory
{
public:
  virtual ~QApplicationFactory() = default;
  /// A new Qt application over the argument count (which Qt may lower as it takes its options) and vector.
  virtual std::unique_ptr<QApplication> newApplication(int& argc, char** argv) = 0;
};
