#pragma once

class QDialog;
class QDialogButtonBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace UTILS
{

class CodeEditorWidget;

/// The form of the label-script editor dialog: a code editor, a line, the selected entity's names
/// and the OK, Cancel and Apply buttons. Its owner connects the buttons and fills the label.
class Ui_PythonCodeEditor
{
public:
  QVBoxLayout* verticalLayout = nullptr;
  CodeEditorWidget* codeEditorWidget = nullptr;
  QFrame* line_2 = nullptr;
  QHBoxLayout* horizontalLayout = nullptr;
  QLabel* label_5 = nullptr;
  QLabel* selectedEntityLabel = nullptr;
  QDialogButtonBox* buttonBox = nullptr;

  /// Builds the form on the dialog, which owns its widgets.
  void setupUi(QDialog* dialog);
  /// Sets the texts in the dialog's language.
  void retranslateUi(QDialog* dialog);
};

}
