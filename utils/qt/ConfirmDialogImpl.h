/*
 * Declares the implementation that really shows a dialog, for use wherever a ConfirmDialogApi is
 * expected.
 */
#pragma once

#include "utils/qt/ConfirmDialogApi.h"

namespace UTILS
{

/// Asks in a modal ConfirmDialog.
class ConfirmDialogImpl : public ConfirmDialogApi
{
public:
  bool confirm(QWidget* parent, const QString& title, const QString& question, const QString& checkboxText,
    bool& checked, bool defaultToNo) override;
};

}
