/*
 * Builds the widgets of two bookmark dialogs in code: the settings dialog and the one with the
 * options for generating bookmarks. Each setupUi fills the struct's pointers, which are null until
 * it has run, and is meant for a dialog that has no layout yet. The widgets are children of the
 * dialog or of its group boxes, so Qt deletes them with the dialog and the pointers must not be
 * used after that. The helpers give check boxes, colour widgets and the button row their object
 * names and common setup.
 */
#include "extensions/bookmarks/window/BookmarkDialogForms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include "qttoolkit/widgets/ColorWidget.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

// The text and tool tip arrive translated; the name is the object name, which is not translated
// and can serve findChild or a style sheet.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, const QString& toolTip)
{
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setToolTip(toolTip);
  return box;
}

kelQt::ColorWidget* colorWidget(QDialog* dialog, const char* name, const QString& text, const QString& toolTip)
{
  auto* widget = new kelQt::ColorWidget(dialog);
  widget->setObjectName(name);
  widget->setText(text);
  widget->setToolTip(toolTip);
  widget->setShowAlpha(false);
  // Starts disabled to match a custom colour check box that starts unchecked; setupUi connects the
  // two.
  widget->setEnabled(false);
  return widget;
}

// OK and Cancel end the dialog through accept() and reject(), so the code that opened it can tell
// them apart by the dialog's result.
QDialogButtonBox* okCancel(QDialog* dialog)
{
  auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttonBox->setObjectName("buttonBox");
  QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttonBox;
}

}

void Ui_BookmarkSettings::setupUi(QDialog* dialog)
{
  // The struct is no QObject and has no tr() of its own. The first argument is the translation
  // context, so changing it would lose the existing translations of these texts.
  const auto tr = [](const char* text) { return QCoreApplication::translate("BookmarkSettings", text); };
  dialog->setObjectName("BookmarkSettings");
  dialog->resize(235, 206);
  dialog->setWindowTitle(tr("Bookmark Settings"));
  // Constructed with the dialog, this layout becomes the dialog's own; the form layout has no
  // parent until it is added below.
  auto* layout = new QVBoxLayout(dialog);
  formLayout = new QFormLayout;
  formLayout->setObjectName("formLayout");
  formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  autoDisplayCheckBox = checkBox(dialog, "autoDisplayCheckBox", tr("Auto Display Dialog on File Load"),
    tr("Automatically display bookmark dialog after loading a TOC file."));
  formLayout->setWidget(0, QFormLayout::LabelRole, autoDisplayCheckBox);
  useCustomColors = checkBox(dialog, "useCustomColors", tr("Apply Custom Color Scheme"),
    tr("Apply the custom colors to the bookmarks list."));
  formLayout->setWidget(1, QFormLayout::SpanningRole, useCustomColors);
  backgroundColor = colorWidget(dialog, "backgroundColor", tr("Background Color"), tr("Background color of Bookmark"));
  backgroundColor->setColor(QColor(255, 255, 255));
  formLayout->setWidget(2, QFormLayout::SpanningRole, backgroundColor);
  // Unlike the two backgrounds, the text colour is given no starting colour here.
  textColor = colorWidget(dialog, "textColor", tr("Text Color"), tr("Color of Bookmark text"));
  formLayout->setWidget(3, QFormLayout::SpanningRole, textColor);
  selectionBackgroundColor = colorWidget(dialog, "selectionBackgroundColor", tr("Current Selection Highlight Color"),
    tr("Background color for selected list items"));
  selectionBackgroundColor->setColor(QColor(0, 170, 255));
  formLayout->setWidget(4, QFormLayout::SpanningRole, selectionBackgroundColor);
  const QString leadTip =
    tr("Number of items to display ahead of the current pointer when Bookmark dialog is in execute mode");
  label_5 = new QLabel(tr("Lead Items:"), dialog);
  label_5->setObjectName("label_5");
  label_5->setToolTip(leadTip);
  formLayout->setWidget(5, QFormLayout::LabelRole, label_5);
  leadItems = new QSpinBox(dialog);
  leadItems->setObjectName("leadItems");
  leadItems->setToolTip(leadTip);
  // A spin box ends at 99 by default and clamps what it is given, so the range has to be set
  // before a value: 250 would otherwise become 99.
  leadItems->setRange(0, 1000);
  label_5->setBuddy(leadItems);
  formLayout->setWidget(5, QFormLayout::FieldRole, leadItems);
  layout->addLayout(formLayout);
  buttonBox = okCancel(dialog);
  layout->addWidget(buttonBox);
  // toggled is emitted on a change alone. Checking the box after setupUi enables the three
  // colours, while setting it to unchecked again emits nothing and leaves them disabled as
  // created.
  for (kelQt::ColorWidget* color : {backgroundColor, textColor, selectionBackgroundColor})
    QObject::connect(useCustomColors, &QCheckBox::toggled, color, &QWidget::setEnabled);
}

void Ui_GenFromFiles::setupUi(QDialog* dialog)
{
  // The context differs from that of the settings dialog, so the same words may be translated
  // differently in each.
  const auto tr = [](const char* text) { return QCoreApplication::translate("GenFromFiles", text); };
  dialog->setObjectName("GenFromFiles");
  dialog->resize(265, 199);
  dialog->setWindowTitle(tr("Auto-Generate Options"));
  dialog->setWindowIcon(QIcon(":/Bookmarks/images/Video_Clip.png"));
  verticalLayout_3 = new QVBoxLayout(dialog);
  verticalLayout_3->setObjectName("verticalLayout_3");
  groupBox = new QGroupBox(tr("Generate Types"), dialog);
  groupBox->setObjectName("groupBox");
  // This layout and the one of the second group are not kept in the struct; they can be found by
  // their object names.
  auto* types = new QVBoxLayout(groupBox);
  types->setObjectName("verticalLayout");
  // The check boxes are children of their group box, not of the dialog directly, and start
  // unchecked like the others: a caller that wants a type chosen beforehand sets it after setupUi.
  videoFiles = checkBox(groupBox, "videoFiles", tr("Video files"), tr("Generate bookmarks for video files"));
  types->addWidget(videoFiles);
  audioFiles = checkBox(groupBox, "audioFiles", tr("Audio files"), tr("Generate bookmarks for audio files"));
  types->addWidget(audioFiles);
  imageFiles = checkBox(groupBox, "imageFiles", tr("Image files"), tr("Generate bookmarks for image files"));
  types->addWidget(imageFiles);
  verticalLayout_3->addWidget(groupBox);
  groupBox_2 = new QGroupBox(tr("Other Options"), dialog);
  groupBox_2->setObjectName("groupBox_2");
  auto* options = new QVBoxLayout(groupBox_2);
  options->setObjectName("verticalLayout_2");
  useFilenameForText =
    checkBox(groupBox_2, "useFilenameForText", tr("Use name of file for text"), tr("Use the filename for comment"));
  options->addWidget(useFilenameForText);
  verticalLayout_3->addWidget(groupBox_2);
  // Added last so that the buttons stand below both groups.
  buttonBox = okCancel(dialog);
  verticalLayout_3->addWidget(buttonBox);
}

}
}
