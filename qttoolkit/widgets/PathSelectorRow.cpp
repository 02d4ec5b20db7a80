/*
 * Builds a text field and a button into the selector's own layout and rearranges them around a
 * label that comes and goes. The constructor places field then button; later calls move only the
 * button and the label, so the text field stays put as the fixed point between them. A non-null
 * label pointer is also the flag that a label exists.
 */
#include "qttoolkit/widgets/PathSelectorRow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelQt {

namespace {

const QString FOLDER_ICON = ":/kelQt/images/Folder.png";
const QString EDITING_STYLE = "QLineEdit {color: white; background: palette(highlight); }";
const QString EDITED_STYLE = "QLineEdit {background: palette(base); color: black;}";

}

PathSelectorRow::PathSelectorRow(QWidget* selector, const QString& textName, const QString& buttonName,
  const QString& placeholder)
  : selector_(selector),
    layout_(new QHBoxLayout(selector)),
    textField_(new QLineEdit(selector)),
    button_(new QPushButton(selector)),
    label_(nullptr)
{
  layout_->setObjectName("horizontalLayout");
  layout_->setContentsMargins(0, 0, 0, 0);
  textField_->setObjectName(textName);
  textField_->setPlaceholderText(placeholder);
  layout_->addWidget(textField_);
  button_->setObjectName(buttonName);
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setText(QString());
  button_->setIcon(QIcon(FOLDER_ICON));
  layout_->addWidget(button_);
}

QLineEdit* PathSelectorRow::textField() const
{
  return textField_;
}

QPushButton* PathSelectorRow::button() const
{
  return button_;
}

QLabel* PathSelectorRow::label() const
{
  return label_;
}

void PathSelectorRow::setLabelIncluded(bool include, const QString& text, bool buttonFirst)
{
  // The text counts only when a label is created here; an existing label keeps its own.
  if (include && !label_)
    label_ = new QLabel(text, selector_);
  else if (!include && label_)
  {
    layout_->removeWidget(label_);
    delete label_;
    // Cleared at once, because arrange and setLabelText treat a non-null pointer as a live label.
    label_ = nullptr;
  }
  arrange(buttonFirst);
}

void PathSelectorRow::setLabelText(const QString& text)
{
  if (label_)
    label_->setText(text);
}

void PathSelectorRow::arrange(bool buttonFirst)
{
  // With the movable widgets taken out the text field is alone, so index 0 lies before it and
  // appending lands after it.
  layout_->removeWidget(button_);
  if (label_)
    layout_->removeWidget(label_);
  QWidget* first = buttonFirst ? static_cast<QWidget*>(button_) : label_;
  QWidget* last = buttonFirst ? static_cast<QWidget*>(label_) : button_;
  if (first)
    layout_->insertWidget(0, first);
  if (last)
    layout_->addWidget(last);
}

void PathSelectorRow::showEditing()
{
  textField_->setStyleSheet(EDITING_STYLE);
}

void PathSelectorRow::showEdited()
{
  textField_->setStyleSheet(EDITED_STYLE);
}

}
