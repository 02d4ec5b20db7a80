/*
 * Asks the user for a WMS server, either typed or picked from a predefined list, and returns the
 * address. The constructor loads the list and wires the two radio buttons, whose state alone
 * decides which address selectedUrl reads. Confirming runs accept, which keeps the dialog open
 * until the address passes the check, so chooseServer returns an address only after that.
 */
#include "extensions/mapeditor/LayerManagerAddWms.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QRadioButton>
#include <QStringList>
#include "extensions/mapeditor/WebMaps.h"
#include "extensions/mapeditor/layers/WmsLayerIntegration.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_LayerManagerAddWms.h"

namespace Orvane { namespace MapEditor {

LayerManagerAddWms::LayerManagerAddWms(QWidget* parent)
  : QDialog(parent),
    ui_(std::make_unique<Ui_LayerManagerAddWms>())
{
  ui_->setupUi(this);
  // accept is virtual, so this connection still reaches the override below with its address check.
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Typing chooses the typed address, highlighting an entry the predefined one, whose description is
  // enabled only while it is chosen.
  connect(ui_->userDefineLineEdit, &QLineEdit::textChanged, ui_->userProvidedRadio, &QRadioButton::click);
  connect(ui_->predefinedCombo, QOverload<int>::of(&QComboBox::highlighted), ui_->predefinedRadio, &QRadioButton::click);
  connect(ui_->predefinedRadio, &QRadioButton::toggled, ui_->descriptionLabel, &QWidget::setEnabled);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  WebMaps webMaps;
  webMaps.loadFile();
  addLayers_(webMaps.userDefinedLayers);

  ui_->userProvidedRadio->setToolTip(kelQt::formatTooltip(tr("User-Provided"),
    tr("Add the WMS server from the user-provided URL in the text field.")));
  ui_->userDefineLineEdit->setToolTip(kelQt::formatTooltip(tr("User-Provided URL"),
    tr("Address for the Web Map Service to add.")));
  ui_->predefinedRadio->setToolTip(kelQt::formatTooltip(tr("Predefined"),
    tr("Add the WMS server from the one of the entries in the ORVANE-distributed webMaps.config file..")));
  ui_->predefinedCombo->setToolTip(kelQt::formatTooltip(tr("Predefined URL"),
    tr("Choose a URL from the User Defined section of the ORVANE-distributed webMaps.config file.")));
  ui_->userDefineLineEdit->setFocus(Qt::OtherFocusReason);

  // addLayers_ filled the combo box before the signal was connected, so the first description has
  // to be set by hand.
  setDescription_(ui_->predefinedCombo->currentIndex());
  connect(ui_->predefinedCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &LayerManagerAddWms::setDescription_);
}

// Defined where Ui_LayerManagerAddWms is complete, as deleting it through the unique_ptr requires.
LayerManagerAddWms::~LayerManagerAddWms() = default;

QString LayerManagerAddWms::selectedUrl() const
{
  return ui_->predefinedRadio->isChecked() ? ui_->predefinedCombo->currentText() : ui_->userDefineLineEdit->text();
}

void LayerManagerAddWms::accept()
{
  const QString refusal = WmsLayerIntegration::addressRefusal(selectedUrl());
  if (!refusal.isEmpty())
  {
    // Returning without the base call leaves the dialog open with the user's entry intact.
    QMessageBox::warning(this, tr("Invalid WMS Server Address"), refusal);
    return;
  }
  QDialog::accept();
}

std::optional<QString> LayerManagerAddWms::chooseServer(QWidget* parent)
{
  LayerManagerAddWms dialog(parent);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.selectedUrl().trimmed();
}

// An empty combo box has the index -1, which leads to the placeholder text.
void LayerManagerAddWms::setDescription_(int index)
{
  if (index >= 0 && index < ui_->predefinedCombo->count())
    ui_->descriptionLabel->setText(ui_->predefinedCombo->currentData(Qt::UserRole).toString());
  else
    ui_->descriptionLabel->setText(tr("No predefined item selected."));
}

void LayerManagerAddWms::addLayers_(const std::map<std::string, MapLayerInfo>& layers)
{
  // Entries sharing an address become one item that lists all their descriptions.
  QMap<QString, QStringList> descriptions;
  // The subscript makes an empty list for a new address, so two entries with one address and the
  // texts A and B give one item with both. QMap also sorts the items by address.
  for (const auto& entry : layers)
    descriptions[QString::fromStdString(entry.second.url)] << QString::fromStdString(entry.second.description);
  for (auto it = descriptions.cbegin(); it != descriptions.cend(); ++it)
  {
    // The second argument is stored under Qt::UserRole, where setDescription_ reads it. Both texts
    // go into a single arg call, which does not search the inserted address for place markers, so
    // an escape such as %20 survives.
    ui_->predefinedCombo->addItem(it.key(),
      QStringLiteral("<html><b>%1</b><p>%2</html>").arg(it.key(), it.value().join(QStringLiteral("<p>"))));
  }
}

} }
