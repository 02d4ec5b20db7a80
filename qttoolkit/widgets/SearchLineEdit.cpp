/*
 * Turns text changes into delayed search requests through one single-shot timer. Each change
 * restarts the timer, and its timeout or the Return key leads to emitSearchRequested_, which reads
 * the text at that moment. The icon is a label inside a widget action, which is added to or
 * removed from the line edit as a whole.
 */
#include "qttoolkit/widgets/SearchLineEdit.h"

#include <QLabel>
#include <QTimer>
#include <QWidgetAction>
#include "qttoolkit/widgets/NoDisabledStyle.h"
#include "qttoolkit/console/ResourceInitializer.h"

namespace kelQt {

namespace {

const int DEFAULT_DELAY_MS = 500;
const QString SEARCH_ICON = ":/kelQt/images/Search.png";
/// Pulls the text towards the leading icon.
const QString ICON_PADDING_STYLE = "QLineEdit {padding-left: -10px;}";

}

SearchLineEdit::SearchLineEdit(QWidget* parent)
  : QLineEdit(parent),
    delayTimer_(new QTimer(this)),
    iconEnabled_(true),
    iconStyle_(std::make_unique<NoDisabledStyle>()),
    searchAction_(std::make_unique<QWidgetAction>(nullptr))
{
  ResourceInitializer::initialize();
  delayTimer_->setObjectName("searchDelayTimer");
  delayTimer_->setSingleShot(true);
  delayTimer_->setInterval(DEFAULT_DELAY_MS);
  // Starting a running timer restarts it: with 500 ms, changes at 0, 200 and 400 ms give one
  // request, at 900 ms.
  connect(this, &QLineEdit::textChanged, delayTimer_, qOverload<>(&QTimer::start));
  connect(delayTimer_, &QTimer::timeout, this, &SearchLineEdit::emitSearchRequested_);
  // Without this stop, Return soon after typing would ask twice, now and again at the timeout.
  connect(this, &QLineEdit::returnPressed, delayTimer_, &QTimer::stop);
  connect(this, &QLineEdit::returnPressed, this, &SearchLineEdit::emitSearchRequested_);

  setStyleSheet(styleSheet() + ICON_PADDING_STYLE);

  QLabel* iconLabel = new QLabel(this);
  // setStyle does not take ownership, so the style must outlive the label.
  iconLabel->setStyle(iconStyle_.get());
  searchAction_->setDefaultWidget(iconLabel);
  // Must follow setDefaultWidget: setSearchPixmap finds the label through the action and does
  // nothing without it.
  setSearchPixmap(QPixmap(SEARCH_ICON).scaled(ICON_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  searchAction_->setVisible(false);
  addAction(searchAction_.get(), QLineEdit::LeadingPosition);

  setClearButtonEnabled(true);
  setPlaceholderText(tr("Search"));
}

SearchLineEdit::~SearchLineEdit() = default;

const QPixmap* SearchLineEdit::searchPixmap() const
{
  return searchPixmap_.isNull() ? nullptr : &searchPixmap_;
}

int SearchLineEdit::searchDelayInterval() const
{
  return delayTimer_->interval();
}

bool SearchLineEdit::searchIconEnabled() const
{
  return iconEnabled_;
}

void SearchLineEdit::setSearchPixmap(const QPixmap& pixmap)
{
  if (QLabel* label = qobject_cast<QLabel*>(searchAction_->defaultWidget()))
  {
    searchPixmap_ = pixmap;
    label->setPixmap(searchPixmap_);
  }
}

void SearchLineEdit::setSearchDelayInterval(int msec)
{
  delayTimer_->setInterval(msec);
}

void SearchLineEdit::setSearchIconEnabled(bool enabled)
{
  if (enabled == iconEnabled_)
    return;
  iconEnabled_ = enabled;
  if (iconEnabled_)
    addAction(searchAction_.get(), QLineEdit::LeadingPosition);
  else
    removeAction(searchAction_.get());
}

void SearchLineEdit::emitSearchRequested_()
{
  emit searchRequested(text());
}

}
