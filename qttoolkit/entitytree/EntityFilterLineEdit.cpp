#include "qttoolkit/entitytree/EntityFilterLineEdit.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPalette>
#include <QRegularExpression>

namespace kelQt {

namespace {

/// Colour of the text while it is not a usable regular expression.
const QColor INVALID_TEXT_COLOR(145, 0, 0, 255);

}

EntityFilterLineEdit::EntityFilterLineEdit(QWidget* parent)
  : QLineEdit(parent),
    caseSensitivity_(Qt::CaseSensitive),
    patternSyntax_(QRegExp::RegExp),
    caseSensitiveAction_(nullptr),
    regularExpressionAction_(nullptr),
    wildcardAction_(nullptr),
    fixedStringAction_(nullptr),
    menu_(nullptr),
    regexOnly_(false),
    valid_(true)
{
  connect(this, &QLineEdit::textChanged, this, &EntityFilterLineEdit::textFilterChanged);

  const auto makeOption = [this](const QString& text, void (EntityFilterLineEdit::*slot)(), const char* shortcut) {
    QAction* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, slot);
    action->setCheckable(true);
    action->setShortcut(QKeySequence(shortcut));
    addAction(action);
    return action;
  };
  caseSensitiveAction_ = makeOption(tr("Case Sensitive"), &EntityFilterLineEdit::caseSensitive, "Ctrl+S");
  regularExpressionAction_ = makeOption(tr("&Regular Expression"), &EntityFilterLineEdit::regularExpression, "Ctrl+R");
  wildcardAction_ = makeOption(tr("&Wildcard"), &EntityFilterLineEdit::wildcard, "Ctrl+I");
  fixedStringAction_ = makeOption(tr("&Fixed String"), &EntityFilterLineEdit::fixedString, "Ctrl+N");

  menu_ = new QMenu(this);
  menu_->addAction(caseSensitiveAction_);
  menu_->addSeparator();
  menu_->addAction(regularExpressionAction_);
  menu_->addAction(wildcardAction_);
  menu_->addAction(fixedStringAction_);
  menu_->addSeparator();
  refreshStandardActions_();
  menu_->setStyleSheet("QMenu::item:selected { background: palette(highlight); }");
}

EntityFilterLineEdit::~EntityFilterLineEdit() = default;

void EntityFilterLineEdit::configure(const QString& filter, Qt::CaseSensitivity caseSensitive,
  QRegExp::PatternSyntax expression)
{
  if (text() == filter)
  {
    if (regexOnly_ || (caseSensitivity_ == caseSensitive && patternSyntax_ == expression))
      return;
    caseSensitivity_ = caseSensitive;
    patternSyntax_ = expression;
    revalidate_();
    return;
  }
  setText(filter);
  if (!regexOnly_)
  {
    caseSensitivity_ = caseSensitive;
    patternSyntax_ = expression;
  }
  revalidate_();
}

void EntityFilterLineEdit::setRegexOnly(bool regexOnly)
{
  if (regexOnly == regexOnly_)
    return;
  regexOnly_ = regexOnly;
  for (QAction* action : {caseSensitiveAction_, regularExpressionAction_, wildcardAction_, fixedStringAction_})
  {
    action->setEnabled(!regexOnly_);
    action->setVisible(!regexOnly_);
  }
  if (!regexOnly_ || (caseSensitivity_ == Qt::CaseInsensitive && patternSyntax_ == QRegExp::RegExp))
    return;
  caseSensitivity_ = Qt::CaseInsensitive;
  patternSyntax_ = QRegExp::RegExp;
  revalidate_();
  emit changed(text(), caseSensitivity_, patternSyntax_);
}

bool EntityFilterLineEdit::isValid() const
{
  return valid_;
}

void EntityFilterLineEdit::textFilterChanged()
{
  revalidate_();
  emit changed(text(), caseSensitivity_, patternSyntax_);
}

void EntityFilterLineEdit::caseSensitive()
{
  if (regexOnly_)
    return;
  caseSensitivity_ = (caseSensitivity_ == Qt::CaseSensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
  emit changed(text(), caseSensitivity_, patternSyntax_);
}

void EntityFilterLineEdit::regularExpression()
{
  chooseSyntax_(QRegExp::RegExp);
}

void EntityFilterLineEdit::wildcard()
{
  if (!regexOnly_)
    chooseSyntax_(QRegExp::Wildcard);
}

void EntityFilterLineEdit::fixedString()
{
  if (!regexOnly_)
    chooseSyntax_(QRegExp::FixedString);
}

void EntityFilterLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
  caseSensitiveAction_->setChecked(caseSensitivity_ == Qt::CaseSensitive);
  regularExpressionAction_->setChecked(patternSyntax_ == QRegExp::RegExp);
  wildcardAction_->setChecked(patternSyntax_ == QRegExp::Wildcard);
  fixedStringAction_->setChecked(patternSyntax_ == QRegExp::FixedString);
  refreshStandardActions_();
  menu_->exec(event->globalPos());
}

void EntityFilterLineEdit::revalidate_()
{
  const bool valid = patternSyntax_ != QRegExp::RegExp || QRegularExpression(text()).isValid();
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
  QPalette palette;
  if (!valid_)
    palette.setBrush(QPalette::Text, QBrush(INVALID_TEXT_COLOR));
  setPalette(palette);
}

void EntityFilterLineEdit::chooseSyntax_(QRegExp::PatternSyntax expression)
{
  if (patternSyntax_ == expression)
    return;
  patternSyntax_ = expression;
  revalidate_();
  emit changed(text(), caseSensitivity_, patternSyntax_);
}

void EntityFilterLineEdit::refreshStandardActions_()
{
  // The standard entries are enabled for the state at the moment they are made (undo history,
  // selection, clipboard), so the menu gets fresh ones each time it is shown.
  standardMenu_.reset(createStandardContextMenu());
  standardActions_ = standardMenu_->actions();
  menu_->addActions(standardActions_);
}

}
