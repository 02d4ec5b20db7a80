/*
 * Wraps a generated form in a widget that looks like a group box; the properties are read from and
 * written to the form's labels and button, with no second copy here. The constructor builds the
 * form and adopts its canvas as the first content, which setWidget later swaps.
 */
#include "utils/qt/RefreshGroupBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include "utils/qt/ResourceInitializer.h"
#include "ui_RefreshGroupBox.h"

namespace UTILS
{

RefreshGroupBox::RefreshGroupBox(QWidget* parent)
  : QWidget(parent),
    form_(std::make_unique<Ui_RefreshGroupBox>())
{
  // Comes before setupUi, so that compiled images the form may name are already registered.
  ResourceInitializer::initialize();
  form_->setupUi(this);
  // The title row keeps the style's top and bottom layout margins, which a form cannot name.
  QMargins margins = form_->horizontalLayout->contentsMargins();
  margins.setTop(style()->pixelMetric(QStyle::PM_LayoutTopMargin));
  margins.setBottom(style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
  form_->horizontalLayout->setContentsMargins(margins);
  content_ = form_->canvas;
  // The GroupBox control type lets the style space this widget in a layout as it does a real group
  // box.
  setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::GroupBox));
  connect(form_->refreshPushButton, &QPushButton::clicked, this, &RefreshGroupBox::refreshClicked);
}

// Defined here, where Ui_RefreshGroupBox is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
RefreshGroupBox::~RefreshGroupBox() = default;

QString RefreshGroupBox::title() const
{
  return form_->titleLabel->text();
}

QString RefreshGroupBox::titleToolTip() const
{
  return form_->titleLabel->toolTip();
}

QString RefreshGroupBox::buttonToolTip() const
{
  return form_->refreshPushButton->toolTip();
}

QString RefreshGroupBox::suffix() const
{
  return form_->suffixLabel->text();
}

QString RefreshGroupBox::suffixToolTip() const
{
  return form_->suffixLabel->toolTip();
}

bool RefreshGroupBox::isRefreshEnabled() const
{
  return form_->refreshPushButton->isEnabled();
}

QWidget* RefreshGroupBox::widget() const
{
  return content_;
}

void RefreshGroupBox::setWidget(QWidget* widget)
{
  // Without this test, setting the current content again would delete it and then insert the dead
  // pointer.
  if (widget == content_)
    return;
  // The first replacement deletes the form's own canvas, so form_->canvas must not be used
  // afterwards; content_ is the pointer to go by.
  delete content_;
  content_ = widget;
  if (!widget)
    return;
  widget->setAutoFillBackground(true);
  widget->setParent(this);
  form_->canvasContainerLayout->insertWidget(1, widget, 0);
}

QSize RefreshGroupBox::sizeHint() const
{
  return QSize(240, 150);
}

void RefreshGroupBox::setTitle(const QString& title)
{
  form_->titleLabel->setText(title);
  form_->titleLabel->setVisible(!title.isEmpty());
}

void RefreshGroupBox::setTitleToolTip(const QString& tip)
{
  form_->titleLabel->setToolTip(tip);
}

void RefreshGroupBox::setButtonToolTip(const QString& tip)
{
  form_->refreshPushButton->setToolTip(tip);
}

void RefreshGroupBox::setSuffix(const QString& suffix)
{
  form_->suffixLabel->setText(suffix);
  form_->suffixLabel->setVisible(!suffix.isEmpty());
}

void RefreshGroupBox::setSuffixToolTip(const QString& tip)
{
  form_->suffixLabel->setToolTip(tip);
}

void RefreshGroupBox::setRefreshEnabled(bool enabled)
{
  form_->refreshPushButton->setEnabled(enabled);
}

}
