/*
 * Builds a small modal form by hand and keeps its OK button in step with the input. Both input
 * widgets report their changes to updateEnables_, which alone decides whether OK can be pressed.
 * The option row stays hidden, and so does not count, until setOptions fills it. Callers set the
 * name and options first, run the dialog, then read the getters.
 */
#include "plugins/scenarioeditor/shell/OptionDialog.h"

#include <vector>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include "pluginapi/DOVeriEntities.h"

namespace QtSep
{

OptionDialog::OptionDialog(const QString& title, QWidget* parent)
  : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
  setObjectName("Option Dialog");
  resize(221, 101);
  auto* verticalLayout = new QVBoxLayout(this);
  auto* gridLayout = new QGridLayout;
  optionLabel_ = new QLabel(QCoreApplication::translate("OptionDialog", "Option:"), this);
  auto* label = new QLabel(QCoreApplication::translate("OptionDialog", "Name:"), this);
  nameLineEdit_ = new QLineEdit(this);
  optionComboBox_ = new QComboBox(this);
  gridLayout->addWidget(label, 0, 0);
  gridLayout->addWidget(nameLineEdit_, 0, 1);
  gridLayout->addWidget(optionLabel_, 1, 0);
  gridLayout->addWidget(optionComboBox_, 1, 1);
  verticalLayout->addLayout(gridLayout);
  verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
  buttonBox_ = new QDialogButtonBox(Qt::Horizontal, this);
  buttonBox_->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  verticalLayout->addWidget(buttonBox_);
  connect(buttonBox_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setWindowTitle(title);
  // Hidden explicitly, since updateEnables_ asks isHidden to tell whether an option is required.
  optionLabel_->hide();
  optionComboBox_->hide();
  connect(nameLineEdit_, &QLineEdit::textChanged, this, &OptionDialog::updateEnables_);
  connect(optionComboBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &OptionDialog::updateEnables_);
  // No signal has fired yet, so this call is what disables OK for the empty name.
  updateEnables_();
}

OptionDialog::~OptionDialog() = default;

void OptionDialog::setName(const QString& prefix)
{
  std::vector<DOVeri::UniqueID_t> ids;
  DOVeri::getObjectList(&ids);
  // With four entities and the prefix "Ship" this proposes "Ship_5". The count covers the whole
  // scenario, not just entities with that prefix, and the result is not checked against existing
  // names.
  nameLineEdit_->setText(QString("%1_%2").arg(prefix).arg(ids.size() + 1));
  nameLineEdit_->selectAll();
}

QString OptionDialog::getName() const
{
  return nameLineEdit_->text();
}

void OptionDialog::setOptions(const QString& label, const std::map<QString, int>& options)
{
  optionLabel_->show();
  optionLabel_->setText(label);
  optionComboBox_->show();
  for (const auto& [text, number] : options)
    optionComboBox_->addItem(text, number);
  // An empty map changes no index and so sends no signal; this call then disables OK, because the
  // row shows without a current option.
  updateEnables_();
}

int OptionDialog::getOptionNumber() const
{
  // An option whose own number is 0 gives the same answer as no option.
  return optionComboBox_->currentIndex() < 0 ? 0 : optionComboBox_->currentData().toInt();
}

QString OptionDialog::getOptionString() const
{
  return optionComboBox_->currentText();
}

void OptionDialog::updateEnables_()
{
  // The combo box counts as shown once setOptions made it so, also while the dialog itself is hidden.
  const bool optionMissing = !optionComboBox_->isHidden() && optionComboBox_->currentIndex() == -1;
  buttonBox_->button(QDialogButtonBox::Ok)->setEnabled(!nameLineEdit_->text().trimmed().isEmpty() && !optionMissing);
}

}
