#pragma once

#include <QDialog>

class QCloseEvent;

namespace kelQt {

/// The modeless dialog of the entity list that gathers the editing widgets of its filters.
class FilterDialog : public QDialog
{
  Q_OBJECT

public:
  explicit FilterDialog(QWidget* parent = nullptr);

signals:
  /// The user closed the dialog.
  void closedGui();

protected:
  /// Closes as a dialog does, then emits closedGui.
  void closeEvent(QCloseEvent* event) override;
};

}
