#include "utils/qt/RefreshGroupBox.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include "utils/qt/ResourceInitializer.h"

namespace UTILS
{

/// The box's widgets, by the object names under which they can be found.
struct RefreshGroupBox::Form
{
  QLabel* titleLabel = nullptr;
  QPushButton* refreshPushButton = nullptr;
  QLabel* suffixLabel = nullptr;
  QHBoxLayout* canvasContainerLayout = nullptr;
  QPointer<QWidget> content;
};

namespace
{

QFrame* line(QWidget* parent, const char* name, QFrame::Shape shape, QSizePolicy::Policy horizontal,
  QSizePolicy::Policy vertical)
{
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(shape);
  frame->setFrameShadow(QFrame::Sunken);
  frame->setSizePolicy(horizontal, vertical);
  return frame;
}

/// A corner of the upper border: a spacer 10 high over a vertical line.
QVBoxLayout* corner(QWidget* parent, const char* layoutName, const char* lineName)
{
  auto* layout = new QVBoxLayout;
  layout->setObjectName(layoutName);
  layout->setSpacing(0);
  layout->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Preferred));
  layout->addWidget(line(parent, lineName, QFrame::VLine, QSizePolicy::Fixed, QSizePolicy::Preferred));
  return layout;
}

}

RefreshGroupBox::RefreshGroupBox(QWidget* parent)
  : QWidget(parent),
    form_(std::make_unique<Form>())
{
  ResourceInitializer::initialize();
  setObjectName("RefreshGroupBox");
  resize(408, 182);
  setWindowTitle(tr("Form"));

  auto* verticalLayout_4 = new QVBoxLayout(this);
  verticalLayout_4->setObjectName("verticalLayout_4");
  verticalLayout_4->setSpacing(0);
  verticalLayout_4->setContentsMargins(0, 0, 0, 0);

  auto* horizontalLayout_3 = new QHBoxLayout;
  horizontalLayout_3->setObjectName("horizontalLayout_3");
  horizontalLayout_3->setSpacing(0);
  horizontalLayout_3->addLayout(corner(this, "verticalLayout_2", "line_6"));
  QFrame* line_2 = line(this, "line_2", QFrame::HLine, QSizePolicy::Preferred, QSizePolicy::Preferred);
  line_2->setMinimumSize(10, 0);
  line_2->setMaximumSize(10, QWIDGETSIZE_MAX);
  horizontalLayout_3->addWidget(line_2);
  auto* horizontalLayout = new QHBoxLayout;
  horizontalLayout->setObjectName("horizontalLayout");
  horizontalLayout->setSpacing(6);
  const int margin = style()->pixelMetric(QStyle::PM_LayoutTopMargin);
  horizontalLayout->setContentsMargins(6, margin, 6, style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
  form_->titleLabel = new QLabel(tr("Stored Data Points"), this);
  form_->titleLabel->setObjectName("titleLabel");
  form_->titleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
  form_->titleLabel->setToolTip(tr("In File Mode select an item to set Scenario time"));
  form_->refreshPushButton = new QPushButton(QIcon(":/UTILS/images/Refresh.png"), QString(), this);
  form_->refreshPushButton->setObjectName("refreshPushButton");
  form_->suffixLabel = new QLabel(tr("(# points)"), this);
  form_->suffixLabel->setObjectName("suffixLabel");
  form_->suffixLabel->setToolTip(tr("In Live Mode click Refresh button to update display"));
  horizontalLayout->addWidget(form_->titleLabel);
  horizontalLayout->addWidget(form_->refreshPushButton);
  horizontalLayout->addWidget(form_->suffixLabel);
  horizontalLayout_3->addLayout(horizontalLayout);
  horizontalLayout_3->addWidget(line(this, "line", QFrame::HLine, QSizePolicy::Expanding, QSizePolicy::Fixed));
  horizontalLayout_3->addLayout(corner(this, "verticalLayout_3", "line_7"));
  verticalLayout_4->addLayout(horizontalLayout_3);

  form_->canvasContainerLayout = new QHBoxLayout;
  form_->canvasContainerLayout->setObjectName("canvasContainerLayout");
  form_->canvasContainerLayout->setSpacing(0);
  form_->canvasContainerLayout->addWidget(
    line(this, "line_3", QFrame::VLine, QSizePolicy::Fixed, QSizePolicy::Expanding));
  form_->content = new QWidget(this);
  form_->content->setObjectName("canvas");
  form_->content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  form_->canvasContainerLayout->addWidget(form_->content);
  form_->canvasContainerLayout->addWidget(
    line(this, "line_4", QFrame::VLine, QSizePolicy::Fixed, QSizePolicy::Expanding));
  verticalLayout_4->addLayout(form_->canvasContainerLayout, 1);
  verticalLayout_4->addWidget(line(this, "line_5", QFrame::HLine, QSizePolicy::Preferred, QSizePolicy::Preferred));

  setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::GroupBox));
  connect(form_->refreshPushButton, &QPushButton::clicked, this, &RefreshGroupBox::refreshClicked);
}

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
  return form_->content;
}

void RefreshGroupBox::setWidget(QWidget* widget)
{
  if (widget == form_->content)
    return;
  delete form_->content;
  form_->content = widget;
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
