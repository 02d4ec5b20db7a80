/*
 * Turns a box dragged with the mouse into a list of point times. Checking the button creates the
 * mouse handler and grabs the mouse; from then on the mouse events passed in go to that handler,
 * which gathers the times, and the widget emits them. The handler exists exactly while the
 * selection is on, so its presence doubles as the on/off state.
 */
#include "plugins/scenarioeditor/pointeditor/FenceSelectionWidget.h"

#include <cfloat>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIMainViewMouse.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace QtSep
{

FenceSelectionWidget::FenceSelectionWidget(QWidget* parent) : QWidget(parent)
{
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* frame = new QFrame(this);
  frame->setObjectName("FenceSelectionWidget");
  frame->resize(94, 26);
  frame->setWindowTitle(QCoreApplication::translate("FenceSelectionWidget", "Fence Selection"));
  outer->addWidget(frame);
  auto* rows = new QVBoxLayout(frame);
  rows->setObjectName("verticalLayout");
  rows->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  row->setObjectName("horizontalLayout");
  button_ = new QToolButton(frame);
  button_->setObjectName("selectToolButton");
  button_->setCheckable(true);
  button_->setAutoRaise(true);
  button_->setIcon(QIcon(":/ViZidudidiDuredi/images/Selection.png"));
  button_->setToolTip(
    kelQt::formatTooltip(tr("Fence Selection"), tr("Use the mouse to select TSPI points in the 3D display.")));
  row->addWidget(button_);
  row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  rows->addLayout(row);
  // Unlike toggled, clicked is not emitted by setChecked, so freeMouse_ can uncheck the button
  // without running this slot a second time.
  connect(button_, &QToolButton::clicked, this, &FenceSelectionWidget::activateFenceSelection_);
}

FenceSelectionWidget::~FenceSelectionWidget()
{
  // The button is a child that the QWidget destructor deletes later, so it can still be unchecked
  // here.
  freeMouse_();
}

void FenceSelectionWidget::setUniqueId(uint64_t id)
{
  uniqueId_ = id;
  // Another nonzero id leaves a running selection on; the next mouse event then passes the new
  // platform to the handler.
  if (id == 0)
    freeMouse_();
}

bool FenceSelectionWidget::handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event)
{
  if (!handler_)
    return false;
  std::vector<unsigned long> ids{uniqueId_};
  const bool used = handler_->handleMouseEvent(type, event, ids);
  // A press or a motion does not finish a box, so the times are held back; another event that the
  // handler used emits them, even when the list is empty.
  if (used && type != PIGUI::PI_MOUSEEVENT_LEFTPRESS && type != PIGUI::PI_MOUSEEVENT_MOTION)
    emit selectedTimes(handler_->selectedTimes());
  return used;
}

void FenceSelectionWidget::hideEvent(QHideEvent* event)
{
  freeMouse_();
  QWidget::hideEvent(event);
}

void FenceSelectionWidget::activateFenceSelection_(bool on)
{
  if (on)
  {
    handler_ = std::make_unique<FenceSelectMouseHandler>();
    PIGUI::grabMouse();
    return;
  }
  handler_.reset();
  PIGUI::ungrabMouse();
}

void FenceSelectionWidget::freeMouse_()
{
  if (!handler_)
    return;
  activateFenceSelection_(false);
  button_->setChecked(false);
}

bool FenceSelectionWidget::FenceSelectMouseHandler::process_(std::vector<unsigned long>& ids)
{
  // The handler lives on from box to box, so the times of the previous one must go first.
  selectedTimes_.clear();
  for (const unsigned long id : ids)
  {
    // The table shows the whole time line, so points before 0 are selectable too.
    std::vector<DOVeri::PIPlatformPoint> points;
    DOVeri::getDataPoints(id, -DBL_MAX, DBL_MAX, &points, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    for (const DOVeri::PIPlatformPoint& point : points)
      if (isContained_(point, secondLatitude_, firstLatitude_, secondLongitude_, firstLongitude_))
        selectedTimes_.push_back(point.time);
  }
  return true;
}

}
