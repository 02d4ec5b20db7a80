#pragma once

#include <QLineEdit>
#include <QString>
#include <Qt>

class QWidget;

namespace kelQt {

/// The modal single-line text dialog that windows open to ask for a text, with the arguments of
/// QInputDialog::getText. Qt's own dialog is used unless another implementation is put in place.
class InputDialogApi
{
public:
  virtual ~InputDialogApi() {}
  /// The text entered; *ok tells whether the user accepted.
  virtual QString getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
    const QString& text, bool* ok, Qt::WindowFlags flags) = 0;
};

}
