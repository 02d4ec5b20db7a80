/*
 * Runs the page that picks a saved eye position, a viewport and a transition time for a bookmark.
 * The tree mirrors the eye position manager: it is filled once at construction, then a listener
 * passes on additions, removals and renames. Button presses go out as requests through the signal
 * provider, and the results come back through that listener. The "create now" button also sets
 * addRequested_, which makes the next listed addition select itself and ask for a bookmark.
 */
#include "extensions/bookmarks/events/EyePositionChangeFrame.h"

#include <vector>
#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVariant>
#include <QWidget>
#include "core/time/CaughtExceptionReport.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "kelVis/EyePositionManager.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/view/ViewManagerDataModel.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"
#include "ui_EyePositionChangeFrame.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

/// A list item that shows a saved eye position by its name.
class EyePositionTreeItem : public QTreeWidgetItem
{
public:
  explicit EyePositionTreeItem(kelVis::EyePosition* eyePosition)
    : eyePosition_(eyePosition)
  {
    setText(0, QString::fromStdString(eyePosition->name()));
  }
  kelVis::EyePosition* eyePosition() const { return eyePosition_; }

private:
  // Not owned: deleting the item leaves the eye position alone.
  kelVis::EyePosition* eyePosition_;
};

// Gives null for a null item or one of another item class, so callers need no check of their own
// before the call.
kelVis::EyePosition* eyePositionOf(const QTreeWidgetItem* item)
{
  const auto* eyeItem = dynamic_cast<const EyePositionTreeItem*>(item);
  return eyeItem ? eyeItem->eyePosition() : nullptr;
}

}

/// Hands the manager's additions, removals and renames to the frame.
class EyePositionChangeFrame::EyePosListener : public kelVis::EyePositionManager::EyePositionCallback
{
public:
  explicit EyePosListener(EyePositionChangeFrame& frame) : frame_(frame) {}
  void operator()(kelVis::EyePosition* eyePosition, EventType type) override
  {
    // Both handlers read the position's name, so a null position must stop here.
    if (!eyePosition)
      return;
    // Event types other than these three are ignored.
    if (type == RENAMED)
      frame_.updateEyePositionRename_(eyePosition);
    else if (type == ADDED || type == REMOVED)
      frame_.updateWithNewEyePosition_(eyePosition, type);
  }

private:
  EyePositionChangeFrame& frame_;
};

// The page becomes the Qt parent, so the frame is deleted along with it. Either the view manager
// or the eye position manager may be null: the viewport box then gets no model, or the list stays
// empty.
EyePositionChangeFrame::EyePositionChangeFrame(QWidget* page, kelVis::ViewManager* viewManager,
  const std::shared_ptr<kelVis::EyePositionManager>& manager, KelEyePositionSignalProvider& provider,
  Ternelo2::BookmarkEvents::FrameSignalProvider* frameSignals)
  : QObject(page),
    manager_(manager),
    form_(std::make_unique<Ui_EyePositionChangeFrame>()),
    signals_(provider)
{
  form_->setupUi(page);
  qRegisterMetaType<EyePositionChangeFrame*>("Orvane::BookmarkEvents::EyePositionChangeFrame*");
  page->setProperty("ui", QVariant::fromValue(this));

  QTreeWidget* list = form_->viewTreeWidget;
  // With this policy Qt builds the context menu from the list's own actions, so adding
  // removeAction_ to the list is enough to show it.
  list->setContextMenuPolicy(Qt::ActionsContextMenu);
  removeAction_ = new QAction(QIcon(QStringLiteral(":/BookmarksExt/images/Delete.png")), tr("Remove"), list);
  list->addAction(removeAction_);
  connect(removeAction_, &QAction::triggered, this, &EyePositionChangeFrame::deleteSelections_);

  using Signals = Ternelo2::BookmarkEvents::FrameSignalProvider;
  // This button goes straight to the provider without setting addRequested_, so a position made
  // this way is only listed, with no bookmark requested.
  connect(form_->createView, &QPushButton::pressed, &signals_, &KelEyePositionSignalProvider::requestCreateEyePosition);
  connect(form_->createInstantPushButton, &QPushButton::pressed, this, &EyePositionChangeFrame::requestAddEyePosition_);
  connect(form_->viewPortsEditButton, &QToolButton::clicked, &signals_,
    &KelEyePositionSignalProvider::emitRequestShowViewGui);
  connect(form_->eyePositionPushButton, &QPushButton::clicked, &signals_,
    &KelEyePositionSignalProvider::emitRequestShowEyePositionGui);
  // Connected before the list's guiChanged connection at the end, so that a new selection updates
  // the validity before the change itself is reported.
  connect(list, &QTreeWidget::itemSelectionChanged, this, &EyePositionChangeFrame::validateEyePosition_);
  connect(this, &EyePositionChangeFrame::isValidChanged, frameSignals, &Signals::guiValidChanged);

  form_->viewsCombo->setToolTip(kelQt::formatTooltip(tr("Viewports"),
    tr("List of viewports to which this eye position can apply..")));
  form_->viewPortsEditButton->setToolTip(kelQt::formatTooltip(tr("Edit Viewports"),
    tr("Open the Viewport dialog.<p>The viewport properties are modified via that dialog.")));
  form_->durationSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("Transition Time"),
    tr("Set the transition duration between eye positions. The duration uses wall clock time.")));
  form_->createView->setToolTip(kelQt::formatTooltip(tr("Create Eye Position"),
    tr("Create a new saved eye position using the current eye location.")));
  form_->createInstantPushButton->setToolTip(kelQt::formatTooltip(tr("Create Now"),
    tr("Create a new saved eye position, then adds a bookmark using that eye position and the current time.")));
  form_->eyePositionPushButton->setToolTip(kelQt::formatTooltip(tr("Eye Positions"),
    tr("Open the Eye Positions dialog.<p>The eye position properties are modified via that dialog.")));
  list->setToolTip(kelQt::formatTooltip(tr("Saved Eye Positions"), tr("List all saved eye positions.")));

  if (viewManager)
  {
    // The box is the model's parent and so deletes it.
    auto* views = new kelQt::ViewManagerDataModel(form_->viewsCombo);
    views->setHierarchical(false);
    views->setUserCheckable(false);
    views->bindTo(viewManager);
    form_->viewsCombo->setModel(views);
    connect(views, &QAbstractItemModel::dataChanged, this, &EyePositionChangeFrame::EyePositionChanged_);
  }
  if (manager_)
  {
    // The member keeps the same shared pointer that the manager is given, because the destructor
    // needs it to unregister.
    listener_ = std::make_shared<EyePosListener>(*this);
    manager_->addCallback(listener_);
  }
  populateViews();

  // These connections come after the box and the list are filled, so the initial contents do not
  // count as a change. textActivated fires only when the user picks an entry, so setViewportName
  // does not trigger it.
  connect(form_->viewsCombo, &QComboBox::textActivated, frameSignals, &Signals::guiChanged);
  connect(form_->durationSliderSpinBox, &UTILS::SliderSpinBox::valueChanged, frameSignals, &Signals::guiChanged);
  connect(list, &QTreeWidget::itemSelectionChanged, frameSignals, &Signals::guiChanged);
}

// The listener holds a plain reference to this frame, so it must be unregistered before the frame
// goes away, or a later manager event would call into a destroyed object.
EyePositionChangeFrame::~EyePositionChangeFrame()
{
  if (manager_)
    manager_->removeCallback(listener_);
}

void EyePositionChangeFrame::populateViews()
{
  // Clearing deletes the items, so any selection is lost on a refill.
  form_->viewTreeWidget->clear();
  if (!manager_)
    return;
  std::vector<kelVis::EyePosition*> eyePositions;
  manager_->getEyePositions(eyePositions);
  for (kelVis::EyePosition* eyePosition : eyePositions)
  {
    if (eyePosition)
      form_->viewTreeWidget->addTopLevelItem(new EyePositionTreeItem(eyePosition));
  }
}

void EyePositionChangeFrame::setEyePosition(kelVis::EyePosition* eyePosition)
{
  QTreeWidget* list = form_->viewTreeWidget;
  // The old selection goes first, so a null or unlisted position leaves nothing selected.
  list->clearSelection();
  if (!eyePosition)
    return;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
  {
    QTreeWidgetItem* item = list->topLevelItem(i);
    if (eyePositionOf(item) == eyePosition)
    {
      item->setSelected(true);
      return;
    }
  }
}

// Gives the first selected position if several are selected, and null if none is.
kelVis::EyePosition* EyePositionChangeFrame::eyePosition() const
{
  const QList<QTreeWidgetItem*> selected = form_->viewTreeWidget->selectedItems();
  return selected.isEmpty() ? nullptr : eyePositionOf(selected.front());
}

int EyePositionChangeFrame::duration() const
{
  return static_cast<int>(form_->durationSliderSpinBox->value());
}

void EyePositionChangeFrame::setDuration(int seconds)
{
  form_->durationSliderSpinBox->setValue(seconds);
}

QString EyePositionChangeFrame::viewportName() const
{
  return form_->viewsCombo->currentText();
}

// A name that is not listed falls back to the first viewport. An empty box is left as it is.
void EyePositionChangeFrame::setViewportName(const QString& name)
{
  QComboBox* combo = form_->viewsCombo;
  const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0)
    combo->setCurrentIndex(index);
  else if (combo->count() > 0)
    combo->setCurrentIndex(0);
}

void EyePositionChangeFrame::requestAddEyePosition_()
{
  // Set before the signal goes out, because a directly connected receiver may add the position
  // during the emit, and updateWithNewEyePosition_ must already see the flag then.
  addRequested_ = true;
  signals_.emitRequestAddEyePositionNow();
}

void EyePositionChangeFrame::EyePositionChanged_()
{
  // Schedules a repaint, so that the closed box shows the current view data.
  form_->viewsCombo->update();
}

void EyePositionChangeFrame::deleteSelections_()
{
  // The positions are collected before any is removed, because a removal can call back into
  // updateWithNewEyePosition_, which deletes list items. Walking the selected items while removing
  // could then touch deleted ones.
  std::vector<kelVis::EyePosition*> selected;
  for (const QTreeWidgetItem* item : form_->viewTreeWidget->selectedItems())
  {
    if (kelVis::EyePosition* eyePosition = eyePositionOf(item))
      selected.push_back(eyePosition);
  }
  if (!manager_)
    return;
  // An exception is reported here instead of escaping into Qt's event handling. It also ends the
  // loop, so the positions after the failing one are not removed.
  try
  {
    for (kelVis::EyePosition* eyePosition : selected)
      manager_->removeEyePosition(eyePosition);
  }
  catch (...)
  {
    kelCore::reportCaughtException("while deleting eye position selections");
  }
}

void EyePositionChangeFrame::validateEyePosition_()
{
  const bool valid = !form_->viewTreeWidget->selectedItems().isEmpty();
  // Moving the selection from one item to another keeps the validity true and emits nothing. Only
  // gaining a first selected item or losing the last one is reported.
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

// Finds the item by its pointer, since its text still shows the old name.
void EyePositionChangeFrame::updateEyePositionRename_(kelVis::EyePosition* eyePosition)
{
  QTreeWidget* list = form_->viewTreeWidget;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
  {
    QTreeWidgetItem* item = list->topLevelItem(i);
    if (eyePositionOf(item) == eyePosition)
    {
      item->setText(0, QString::fromStdString(eyePosition->name()));
      return;
    }
  }
}

void EyePositionChangeFrame::updateWithNewEyePosition_(kelVis::EyePosition* eyePosition, int event)
{
  using Callback = kelVis::EyePositionManager::EyePositionCallback;
  // Unlike a rename, additions and removals are matched by the position's name against the item
  // texts.
  const QList<QTreeWidgetItem*> found = form_->viewTreeWidget->findItems(
    QString::fromStdString(eyePosition->name()), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found.isEmpty() && event == Callback::ADDED)
  {
    form_->viewTreeWidget->addTopLevelItem(new EyePositionTreeItem(eyePosition));
    if (!addRequested_)
      return;
    // The flag is cleared before anything is emitted, so one press leads to one bookmark request
    // even if a receiver adds another position.
    addRequested_ = false;
    // Selected before the bookmark is requested, so that a receiver calling eyePosition() gets the
    // new position.
    setEyePosition(eyePosition);
    signals_.emitRequestAddEyePositionBookmarkNow();
  }
  else if (!found.isEmpty() && event == Callback::REMOVED)
    qDeleteAll(found);
}

} }
