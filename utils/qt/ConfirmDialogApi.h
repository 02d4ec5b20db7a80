#pragma once

#include <QString>

class QWidget;

namespace UTILS
{

/// Asks a Yes/No question with a check box. Windows ask through this interface so that tests can
/// answer in place of a modal dialog.
class ConfirmDialogApi
{
public:
  virtual ~ConfirmDialogApi() = default;
  /// Asks over the parent; true for Yes. `checked` gives the check box's first state and receives its
  /// last one; with `defaultToNo`, Enter answers No.
  virtual bool confirm(QWidget* parent, const QString& title, const QString& question,
    const QString& checkboxText, bool& checked, bool defaultToNo) = 0;
};

}
