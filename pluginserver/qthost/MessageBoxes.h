#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace PIServer
{

/**
 * The modal message boxes that the plug-in host shows. The host asks through
 * this interface so that tests can answer in place of the user and never
 * wait on a modal box.
 */
class MessageBoxes
{
public:
  virtual ~MessageBoxes() = default;
  /// A critical box with the buttons; the button the user chose.
  virtual QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) = 0;
  /// An information box with one OK button.
  virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
};

/// Shows the boxes with QMessageBox.
class QtMessageBoxes : public MessageBoxes
{
public:
  QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton) override;
  void information(QWidget* parent, const QString& title, const QString& text) override;
};

}
