#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;

namespace UTILS
{

/// A modal Yes/No question with a check box under it, which callers use as a do-not-ask-again choice.
/// Yes accepts the dialog; No and closing the window reject it. The caller sets the window title and
/// runs the dialog with exec.
class ConfirmDialog : public QDialog
{
  Q_OBJECT

public:
  /// Builds the question, the unchecked check box and the buttons, Yes being the default; empty flags
  /// turn off the context-help button.
  ConfirmDialog(const QString& question, const QString& checkboxText, QWidget* parent = nullptr,
    Qt::WindowFlags flags = Qt::WindowFlags());
  ~ConfirmDialog() override;

  /// Whether the check box is checked.
  bool checkbox() const;
  /// Checks or clears the check box.
  void setCheckbox(bool checked);
  /// Makes No the default button, so that Enter answers No.
  void setDefaultButtonToNo();

private:
  QCheckBox* checkbox_;
  QPushButton* yesButton_;
  QPushButton* noButton_;
};

}
