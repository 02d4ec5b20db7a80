#include "qttoolkit/widgets/ToastOnWidget.h"

#include <QPropertyAnimation>
#include <QTimer>
#include "qttoolkit/widgets/ClickableLabel.h"

namespace kelQt {

namespace {

const QString LABEL_STYLE =
  "border: 0.1em solid rgb(128, 128, 128);\n"
  "color: rgb(255, 255, 255);\n"
  "font-size: 12pt;\n"
  "padding: 0.25em 0.4em;\n"
  "background-color: rgb(0, 0, 64);";
const QString LABEL_LINK_CSS = "<head><style>a { color: #8080ff; }\n</style></head>";
const int SLIDE_MS = 300;
const int SHORT_STAY_MS = 2000;
const int LONG_STAY_MS = 4000;
/// The toast rises by this many label heights, so that its bottom edge clears the widget's.
const double RISE_FACTOR = 1.3;

}

ToastOnWidget::ToastOnWidget(QWidget* widget)
  : QObject(),
    widget_(widget),
    label_(nullptr),
    timer_(nullptr),
    showAnimation_(nullptr),
    hideAnimation_(nullptr)
{
  if (!widget_)
    return;
  label_ = new ClickableLabel(widget_);
  label_->hide();
  label_->setAutoFillBackground(false);
  label_->setStyleSheet(LABEL_STYLE);
  label_->setWindowFlags(Qt::WindowStaysOnTopHint);
  label_->setOpenExternalLinks(true);
  label_->setTextFormat(Qt::AutoText);

  // Children of the toast, so that they can be found by name.
  timer_ = new QTimer(this);
  timer_->setObjectName("toastTimer");
  timer_->setSingleShot(true);
  showAnimation_ = new QPropertyAnimation(label_, "geometry", this);
  showAnimation_->setObjectName("toastShowAnimation");
  hideAnimation_ = new QPropertyAnimation(label_, "geometry", this);
  hideAnimation_->setObjectName("toastHideAnimation");
  for (QPropertyAnimation* animation : {showAnimation_, hideAnimation_})
  {
    animation->setDuration(SLIDE_MS);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
  }

  connect(showAnimation_, &QPropertyAnimation::finished, timer_, qOverload<>(&QTimer::start));
  connect(timer_, &QTimer::timeout, this, &ToastOnWidget::softCloseToast_);
  connect(hideAnimation_, &QPropertyAnimation::finished, label_, &QWidget::hide);
  connect(label_, &ClickableLabel::clicked, timer_, &QTimer::stop);
  connect(label_, &ClickableLabel::clicked, showAnimation_, &QAbstractAnimation::stop);
  connect(label_, &ClickableLabel::clicked, hideAnimation_, &QAbstractAnimation::stop);
  connect(label_, &ClickableLabel::clicked, label_, &QWidget::hide);
}

ToastOnWidget::~ToastOnWidget()
{
  // The label is a child of the widget it shows on, and goes with the toast unless the widget took it along.
  delete label_.data();
}

void ToastOnWidget::showText(const QString& text, Duration duration)
{
  if (!widget_ || !label_)
    return;
  showAnimation_->stop();
  timer_->stop();
  hideAnimation_->stop();
  label_->hide();

  label_->setText(text.contains("</a>") ? LABEL_LINK_CSS + text : text);
  timer_->setInterval(duration == DURATION_SHORT ? SHORT_STAY_MS : LONG_STAY_MS);
  // A text wider than the widget (the names of many files) wraps at the widget's width, where one line would run
  // off both its sides.
  label_->setWordWrap(false);
  label_->setMinimumWidth(0);
  label_->setMaximumWidth(QWIDGETSIZE_MAX);
  label_->adjustSize();
  if (label_->width() > widget_->width())
  {
    label_->setWordWrap(true);
    label_->setFixedWidth(widget_->width());
    label_->adjustSize();
  }
  label_->move((widget_->width() - label_->width()) / 2, widget_->height());

  const QRect start = label_->geometry();
  const QRect end = start.translated(0, -static_cast<int>(label_->height() * RISE_FACTOR));
  showAnimation_->setStartValue(start);
  showAnimation_->setEndValue(end);
  hideAnimation_->setStartValue(end);
  hideAnimation_->setEndValue(start);

  // A soft close of an earlier toast may have left the slide-away waiting for the mouse.
  disconnect(label_.data(), &ClickableLabel::mouseLeft, hideAnimation_, nullptr);
  label_->show();
  label_->raise();
  showAnimation_->start();
}

void ToastOnWidget::softCloseToast_()
{
  if (!label_)
    return;
  if (label_->isMouseInside())
    connect(label_.data(), &ClickableLabel::mouseLeft, hideAnimation_, [this] { hideAnimation_->start(); });
  else
    hideAnimation_->start();
}

}
