#pragma once

class QDialog;
class QDialogButtonBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace Orvane { namespace MapEditor {

/**
 * The add-server dialog's form: a typed address or a predefined one with its description, and the OK and
 * Cancel buttons. Typing selects the typed address, highlighting a predefined entry selects that choice,
 * and the description is enabled only while the predefined choice is selected.
 */
class Ui_LayerManagerAddWms
{
public:
  /// Builds the form on the dialog, which gets the object name "LayerManagerAddWms" when it has none.
  void setupUi(QDialog* dialog);

  QVBoxLayout* verticalLayout = nullptr;
  QGridLayout* gridLayout = nullptr;
  QRadioButton* userProvidedRadio = nullptr;
  QLineEdit* userDefineLineEdit = nullptr;
  QRadioButton* predefinedRadio = nullptr;
  QComboBox* predefinedCombo = nullptr;
  QLabel* descriptionLabel = nullptr;
  QDialogButtonBox* buttonBox = nullptr;
};

} }
