#pragma once

#include "utils/qt/DialogRunnerApi.h"

namespace UTILS
{

/// Runs the dialog with QDialog::exec.
class DialogRunnerImpl : public DialogRunnerApi
{
public:
  bool run(QDialog& dialog) override;
};

}
