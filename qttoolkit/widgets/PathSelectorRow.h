#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kelQt {

/**
 * The row of widgets of the file and directory selectors: a text field, a folder button and an
 * optional text label in a horizontal layout without margins, and the field's looks while the
 * user edits it. The widgets are children of the selector; the row only arranges them.
 */
class PathSelectorRow
{
public:
  /// Builds the layout, the text field and the folder button inside the selector.
  PathSelectorRow(QWidget* selector, const QString& textName, const QString& buttonName, const QString& placeholder);

  PathSelectorRow(const PathSelectorRow&) = delete;
  PathSelectorRow& operator=(const PathSelectorRow&) = delete;

  /// The text field.
  QLineEdit* textField() const;
  /// The folder button.
  QPushButton* button() const;
  /// The label; null while none is shown.
  QLabel* label() const;

  /// Creates the label with the text when there is none (include) or deletes it (not include),
  /// then arranges the row.
  void setLabelIncluded(bool include, const QString& text, bool buttonFirst);
  /// Shows the text in the label, when there is one.
  void setLabelText(const QString& text);
  /// Orders the row: button, text field, label with buttonFirst; label, text field, button otherwise.
  void arrange(bool buttonFirst);

  /// Highlights the text field while the user types in it.
  void showEditing();
  /// Gives the text field its plain look after editing.
  void showEdited();

private:
  QWidget* selector_;
  QHBoxLayout* layout_;
  QLineEdit* textField_;
  QPushButton* button_;
  QLabel* label_;
};

}
