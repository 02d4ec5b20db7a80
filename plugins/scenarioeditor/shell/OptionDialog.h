#pragma once

#include <map>
#include <memory>
#include <QDialog>
#include <QString>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace QtSep
{

/**
 * The small modal dialog of the add operations: a name, proposed from a prefix and the number of the
 * scenario's entities, and, when options are set, a type to choose. OK needs a non-blank name and,
 * while the option row shows, a current option.
 */
class OptionDialog : public QDialog
{
  Q_OBJECT

public:
  OptionDialog(const QString& title, QWidget* parent);
  ~OptionDialog() override;

  /// Proposes "<prefix>_<count of the scenario's entities + 1>", fully selected.
  void setName(const QString& prefix);
  /// The name exactly as typed.
  QString getName() const;
  /// Shows the option row with the label and the options in the map's order, the first one current.
  void setOptions(const QString& label, const std::map<QString, int>& options);
  /// The number of the current option; 0 when none is current.
  int getOptionNumber() const;
  /// The text of the current option.
  QString getOptionString() const;

  QLineEdit* nameField() const { return nameLineEdit_; }
  QComboBox* optionField() const { return optionComboBox_; }
  QDialogButtonBox* buttons() const { return buttonBox_; }

private slots:
  void updateEnables_();

private:
  QLabel* optionLabel_ = nullptr;
  QLineEdit* nameLineEdit_ = nullptr;
  QComboBox* optionComboBox_ = nullptr;
  QDialogButtonBox* buttonBox_ = nullptr;
};

}
