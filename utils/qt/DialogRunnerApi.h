#pragma once

class QDialog;

namespace UTILS
{

/// Runs a dialog that its caller has built. Callers run their dialogs through this interface so
/// that tests can inspect the built dialog and answer it in place of the user.
class DialogRunnerApi
{
public:
  virtual ~DialogRunnerApi() = default;
  /// Runs the dialog modally; true when it was accepted.
  virtual bool run(QDialog& dialog) = 0;
};

}
