#pragma once

#include <QString>

class QWidget;

namespace Orvane { namespace Gui {

/// Shows the main window's message boxes. The window asks through this interface so that tests
/// can answer in place of the user and never wait on a modal box.
class MessageBoxApi
{
public:
  virtual ~MessageBoxApi() = default;
  /// A modal critical message box with one OK button.
  virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
  /// A modal warning message box with one OK button.
  virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
};

/// Shows the boxes with QMessageBox.
class QtMessageBoxes : public MessageBoxApi
{
public:
  void critical(QWidget* parent, const QString& title, const QString& text) override;
  void warning(QWidget* parent, const QString& title, const QString& text) override;
};

} }
