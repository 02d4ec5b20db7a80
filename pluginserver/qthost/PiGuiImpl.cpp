/*
 * Builds Qt containers for plug-ins and acts on them later through their void* handles. A new
 * container gets its layout and options, is put under watch_ and is then attached by
 * addWidgetOrLayout_, which goes by the kind of the parent. Input travels the other way:
 * executeOpaque finds the functor and proxy stored under the handle and runs the call-back. The
 * maps are keyed by bare addresses, so forget_ has to run before an address is reused. Most calls
 * cast the handle straight to QObject, so it must be null or a living QObject; deletePiObject also
 * takes icons.
 */
#include "pluginserver/qthost/PiGuiImpl.h"

#include <exception>
#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTabWidget>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginserver/qthost/ActionManager.h"
#include "pluginserver/qthost/PiGuiHandles.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "qttoolkit/widgets/DockWidget.h"
#include "utils/system/ConsoleLine.h"

namespace PIServer
{

namespace
{

/// Any bit of the two-bit fill flags counts.
bool fills(int flags, int fill)
{
  return (flags & fill) != 0;
}

}

PiGuiImpl::PiGuiImpl() = default;

// The watch lambdas capture this, and the watched objects can outlive the service, so their
// connections are cut here.
PiGuiImpl::~PiGuiImpl()
{
  for (auto& [handle, connection] : watches_)
    QObject::disconnect(connection);
}

void PiGuiImpl::errorMsg_(const std::string& text) const
{
  UTILS::writeErrorLine(pluginServer_ ? pluginServer_->getConsole() : nullptr, text);
}

QStringList PiGuiImpl::getTextsFromString_(const std::string& text)
{
  // Keeping empty fields keeps the positions fixed: "Run\t\tStarts it" still has its status tip in
  // field 3. An empty text gives one empty field, so the first field can be read without a check.
  return QString::fromStdString(text).split('\t', Qt::KeepEmptyParts);
}

QStringList PiGuiImpl::getListTextsFromString_(const std::string& text)
{
  return QString::fromLatin1(text.data(), static_cast<int>(text.size())).split('\t', Qt::KeepEmptyParts);
}

// Field 1, the widget's own text, is left to the caller.
void PiGuiImpl::setTipStatusText_(QWidget* widget, const QStringList& texts)
{
  if (texts.size() > 1)
    widget->setToolTip(texts[1]);
  if (texts.size() > 2)
    widget->setStatusTip(texts[2]);
}

// Nothing is released here; the entries of a plug-in's handles go when the objects behind them are
// deleted.
void PiGuiImpl::notifyPluginStop(const PluginClientData*)
{
}

// Watching a handle again replaces its connection instead of adding a second one; for a new handle
// the map supplies an empty connection, which disconnect ignores. The lambda keeps only the
// address, because the object is already being destroyed when the signal arrives.
void PiGuiImpl::watch_(QObject* object)
{
  void* handle = object;
  QObject::disconnect(watches_[handle]);
  watches_[handle] = QObject::connect(object, &QObject::destroyed, [this, handle] { forget_(handle); });
}

// Runs from the destroyed signal and also directly before a delete. Cutting the connection first
// means the later destruction doesn't call back here. A handle with no entries is no error.
void PiGuiImpl::forget_(void* handle)
{
  const auto watch = watches_.find(handle);
  if (watch != watches_.end())
  {
    QObject::disconnect(watch->second);
    watches_.erase(watch);
  }
  objectsByHandle_.erase(handle);
  functorsByHandle_.erase(handle);
}

PIObject* PiGuiImpl::objectForOpaque_(void* handle) const
{
  const auto found = objectsByHandle_.find(handle);
  return found == objectsByHandle_.end() ? nullptr : found->second;
}

// Without a plug-in server neither map is changed, so setPluginServer has to come first.
void PiGuiImpl::mapObjectToClass(void* handle, PIObject* proxy)
{
  if (!pluginServer_)
    return;
  // The older server's class-instance map stays in step with this one.
  PI_DATA_POINTER_AND_POINTER record;
  record.pointer = handle;
  record.pointer2 = proxy;
  pluginServer_->mapClassInstance(nullptr, PI_SERVERFUNC_GUI_MAPCLASSINSTANCE, &record);
  objectsByHandle_[handle] = proxy;
}

// Replaces any earlier call-back of the handle. A null one may be stored; executeOpaque then
// returns 0.
void PiGuiImpl::changeObjectFunction(PluginClientData* plugin, void* handle, FunctorTwoParams__* callback)
{
  functorsByHandle_[handle] = {plugin, callback};
}

int PiGuiImpl::executeOpaque(void* handle, void* data) const
{
  const auto found = functorsByHandle_.find(handle);
  if (found == functorsByHandle_.end() || !found->second.functor)
    return 0;
  // Copied because the call-back may delete its own control, which erases the map entry while the
  // catch blocks still need the plug-in.
  const PluginAndFunctor entry = found->second;
  // Exceptions of the plug-in end here, since they must not travel through Qt's signal delivery.
  // The result is then 0, which a call-back can also return itself.
  try
  {
    return static_cast<int>(entry.functor->Call(objectForOpaque_(handle), data));
  }
  catch (const std::exception& exception)
  {
    MinimalPluginServer::catchStdException(entry.plugin, "executing FunctorTwoParams__ callback", exception);
  }
  catch (...)
  {
    MinimalPluginServer::catchUnknownException(entry.plugin, "executing FunctorTwoParams__ callback");
  }
  return 0;
}

// Drops the bookkeeping only; the object lives on, without its call-back and no longer watched.
void PiGuiImpl::removeQObject(void* handle)
{
  forget_(handle);
}

// With a null parent, or one that is neither widget nor layout, the object stays unattached, yet
// its creator still returns it as a handle.
void PiGuiImpl::addWidgetOrLayout_(void* parent, QObject* object)
{
  auto* parentObject = static_cast<QObject*>(parent);
  if (!parentObject)
    return;
  if (parentObject->isWidgetType())
    addQObjectToWidget_(static_cast<QWidget*>(parentObject), object);
  else if (auto* layout = qobject_cast<QLayout*>(parentObject))
    addQObjectToLayout_(layout, object);
}

void PiGuiImpl::addQObjectToWidget_(QWidget* widget, QObject* object)
{
  // A widget can have only one layout, so once it has one, new objects go into that layout. This
  // is how children reach the layout of a frame whose handle the plug-in holds.
  if (widget->layout())
  {
    addQObjectToLayout_(widget->layout(), object);
    return;
  }
  if (object->isWidgetType())
    static_cast<QWidget*>(object)->setParent(widget);
  else if (auto* layout = qobject_cast<QLayout*>(object))
    widget->setLayout(layout);
}

// Grids come first because they need a cell; the generic addWidget further down would ignore the
// fill order. A layout can be nested in a grid, a box or a stack; in other kinds it is not added.
void PiGuiImpl::addQObjectToLayout_(QLayout* layout, QObject* object)
{
  if (!layout || !object)
    return;
  QWidget* widget = object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
  auto* childLayout = qobject_cast<QLayout*>(object);
  if (auto* grid = qobject_cast<QGridLayout*>(layout))
  {
    int row = grid->rowCount();
    int column = 0;
    // The running number k is split by the matrix's count. With count 3 and k 5, q is 1 and r is
    // 2: filling by row gives row 1, column 2, filling by column gives row 2, column 1. A grid
    // without hints gets a new row below its last one.
    const auto hints = gridHints_.find(grid);
    if (hints != gridHints_.end())
    {
      const uint64_t k = hints->second.next++;
      const uint64_t q = k / hints->second.count;
      const uint64_t r = k % hints->second.count;
      row = static_cast<int>(hints->second.byColumn ? r : q);
      column = static_cast<int>(hints->second.byColumn ? q : r);
    }
    if (widget)
      grid->addWidget(widget, row, column);
    else if (childLayout)
      grid->addLayout(childLayout, row, column);
    return;
  }
  if (widget)
    layout->addWidget(widget);
  else if (auto* box = qobject_cast<QBoxLayout*>(layout); box && childLayout)
    box->addLayout(childLayout, 0);
  else if (auto* stack = qobject_cast<QStackedLayout*>(layout); stack && childLayout)
  {
    // A stacked layout holds widgets only, so the child layout is wrapped in a page of its own.
    auto* page = new QWidget;
    page->setLayout(childLayout);
    stack->addWidget(page);
  }
}

// Null options count as no flags, which makes both directions Fixed.
QSizePolicy PiGuiImpl::sizePolicy_(const PI_VISUAL_OPTIONS* options)
{
  const int flags = options ? options->flags : 0;
  return QSizePolicy(fills(flags, PI_LAYOUT_FILL_X) ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                     fills(flags, PI_LAYOUT_FILL_Y) ? QSizePolicy::Expanding : QSizePolicy::Fixed);
}

// The margins go to the frame's layout, so that must be installed before this call. Null options
// leave the Qt defaults, including the size policy.
void PiGuiImpl::configureFrame_(QFrame* frame, const PI_VISUAL_OPTIONS* options)
{
  if (!frame || !options)
    return;
  frame->setSizePolicy(sizePolicy_(options));
  if (frame->layout())
    frame->layout()->setContentsMargins(options->padLeft, options->padTop, options->padRight, options->padBottom);
  // A fixed size needs both its flag and a positive value; a width of 0 is ignored even with the
  // flag set.
  if ((options->flags & PI_LAYOUT_FIX_WIDTH) && options->width > 0)
    frame->setFixedWidth(options->width);
  if ((options->flags & PI_LAYOUT_FIX_HEIGHT) && options->height > 0)
    frame->setFixedHeight(options->height);
  if (options->flags & (PI_FRAME_SUNKEN | PI_FRAME_RAISED | PI_FRAME_THICK))
  {
    frame->setFrameShape(QFrame::StyledPanel);
    if (options->flags & PI_FRAME_THICK)
      frame->setLineWidth(2);
    // Sunken wins over raised when both are set; thick alone gives a plain panel with line width
    // 2.
    frame->setFrameShadow((options->flags & PI_FRAME_SUNKEN)   ? QFrame::Sunken
                          : (options->flags & PI_FRAME_RAISED) ? QFrame::Raised
                                                               : QFrame::Plain);
  }
}

// The handle is the frame, not the layout, which the frame takes over through setLayout.
// Configuring comes after that because the margins need the layout.
QFrame* PiGuiImpl::addFrame_(void* parent, QLayout* layout, const PI_VISUAL_OPTIONS* options)
{
  auto* frame = new QFrame;
  frame->setLayout(layout);
  configureFrame_(frame, options);
  watch_(frame);
  addWidgetOrLayout_(parent, frame);
  return frame;
}

void* PiGuiImpl::addVerticalLayout(PluginClientData*, void* parent, const PI_VISUAL_OPTIONS* options)
{
  auto* layout = new QVBoxLayout;
  // Two pixels are added to the requested spacing, so 4 becomes 6; without options the style's
  // default spacing stays.
  if (options)
    layout->setSpacing(options->vertSpacing + 2);
  return addFrame_(parent, layout, options);
}

void* PiGuiImpl::addHorizontalLayout(PluginClientData*, void* parent, const PI_VISUAL_OPTIONS* options)
{
  auto* layout = new QHBoxLayout;
  if (options)
    layout->setSpacing(options->horzSpacing + 2);
  return addFrame_(parent, layout, options);
}

void* PiGuiImpl::addSwitcherLayout(PluginClientData*, void* parent, const PI_VISUAL_OPTIONS* options)
{
  auto* layout = new QStackedLayout;
  if (options)
    layout->setSpacing(options->vertSpacing + 2);
  return addFrame_(parent, layout, options);
}

QFrame* PiGuiImpl::addMatrix_(void* parent, bool byColumn, int count, const PI_VISUAL_OPTIONS* options)
{
  auto* grid = new QGridLayout;
  // A count below 1 is stored as 1, because addQObjectToLayout_ divides by it. The hints must
  // exist before the first child is added.
  gridHints_[grid] = {byColumn, static_cast<uint64_t>(count < 1 ? 1 : count), 0};
  // Dropping the hints with the grid keeps a later grid at the same address from inheriting its
  // fill position.
  QObject::connect(grid, &QObject::destroyed, [this, grid] { gridHints_.erase(grid); });
  if (options)
  {
    grid->setHorizontalSpacing(options->horzSpacing + 2);
    grid->setVerticalSpacing(options->vertSpacing + 2);
  }
  return addFrame_(parent, grid, options);
}

void* PiGuiImpl::addHorizontalMatrix(PluginClientData*, void* parent, int columns, const PI_VISUAL_OPTIONS* options)
{
  // A bad count is reported but doesn't stop the call: the plug-in still gets a matrix, with one
  // column.
  if (columns <= 0)
    errorMsg_("addHorizontalMatrix() numCols cannot be <= 0.\n");
  return addMatrix_(parent, false, columns, options);
}

// Fills downwards, starting a new column after the given number of rows; a count below 1 is
// reported and works as 1.
void* PiGuiImpl::addVerticalMatrix(PluginClientData*, void* parent, int rows, const PI_VISUAL_OPTIONS* options)
{
  if (rows <= 0)
    errorMsg_("addVerticalMatrix() numRows cannot be <= 0.\n");
  return addMatrix_(parent, true, rows, options);
}

void* PiGuiImpl::addGroupBox(void* parent, const std::string& title, const PI_VISUAL_OPTIONS* options)
{
  // Plug-ins give container titles as Latin-1 text; the other widget texts travel as UTF-8.
  auto* box = new QGroupBox(QString::fromLatin1(title.data(), static_cast<int>(title.size())));
  // Passing the box to the constructor installs the layout, so objects added to the handle later
  // go into it.
  auto* layout = new QVBoxLayout(box);
  if (options)
  {
    layout->setSpacing(options->vertSpacing + 2);
    layout->setContentsMargins(options->padLeft + 3, options->padTop + 3, options->padRight + 3,
                               options->padBottom + 3);
    box->setSizePolicy(sizePolicy_(options));
  }
  watch_(box);
  addWidgetOrLayout_(parent, box);
  return box;
}

void* PiGuiImpl::addTabWidget(void* parent, const PI_VISUAL_OPTIONS* options)
{
  auto* tabs = new QTabWidget;
  // Tab widgets have policies of their own: without the fill flags the size hint is the upper
  // limit of the width and exactly the height, and with them it is only the preferred size.
  if (options)
    tabs->setSizePolicy(fills(options->flags, PI_LAYOUT_FILL_X) ? QSizePolicy::Preferred : QSizePolicy::Maximum,
                        fills(options->flags, PI_LAYOUT_FILL_Y) ? QSizePolicy::Preferred : QSizePolicy::Fixed);
  watch_(tabs);
  addWidgetOrLayout_(parent, tabs);
  return tabs;
}

// Qt ignores an index that has no page, so the result is the page really shown, or -1 for an empty
// switcher. A handle that is no switcher gives 0, the same as the first page.
int PiGuiImpl::setSwitcherCurrent(void* handle, int index)
{
  QWidget* widget = widgetOf(handle);
  auto* stack = widget ? qobject_cast<QStackedLayout*>(widget->layout()) : nullptr;
  if (!stack)
    return 0;
  stack->setCurrentIndex(index);
  return stack->currentIndex();
}

// Disabling a widget, such as a layout's frame, disables its children too. Disabling a bare layout
// only stops it from arranging them.
void PiGuiImpl::enablePiObject(void* handle, bool on)
{
  auto* object = static_cast<QObject*>(handle);
  if (QWidget* widget = widgetOf(handle))
    widget->setEnabled(on);
  else if (auto* action = qobject_cast<QAction*>(object))
    action->setEnabled(on);
  else if (auto* layout = qobject_cast<QLayout*>(object))
    layout->setEnabled(on);
}

void PiGuiImpl::checkPiObject(void* handle, bool on)
{
  auto* object = static_cast<QObject*>(handle);
  if (auto* button = qobject_cast<QAbstractButton*>(object))
  {
    // Qt ignores setChecked on a button that isn't checkable, so this comes first; it also turns a
    // plain push button into a toggle for good.
    button->setCheckable(true);
    button->setChecked(on);
  }
  else if (auto* action = qobject_cast<QAction*>(object))
  {
    action->setCheckable(true);
    action->setChecked(on);
  }
}

void PiGuiImpl::hidePiObject(void* handle, bool hide)
{
  if (QWidget* widget = widgetOf(handle))
  {
    // A dialog handle is the content widget, so the dock window around it is hidden or shown
    // instead; otherwise an empty window would remain.
    auto* dock = qobject_cast<QDockWidget*>(widget->parentWidget());
    (dock ? static_cast<QWidget*>(dock) : widget)->setVisible(!hide);
  }
  else if (auto* action = qobject_cast<QAction*>(static_cast<QObject*>(handle)))
    action->setVisible(!hide);
}

bool PiGuiImpl::isShown(void* handle)
{
  auto* object = static_cast<QObject*>(handle);
  if (QWidget* widget = widgetOf(handle))
  {
    // A widget hidden on its own is not shown; any other is shown with its parent, which shows it too (a
    // widget added to a shown parent appears once the event loop runs). A dialog's content area goes with its
    // window.
    const bool hiddenItself = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    return !hiddenItself && widget->parentWidget() && widget->parentWidget()->isVisible();
  }
  // Actions answer with their own visibility and a bare layout always counts as shown; a null
  // handle or any other object does not.
  if (auto* action = qobject_cast<QAction*>(object))
    return action->isVisible();
  return qobject_cast<QLayout*>(object) != nullptr;
}

bool PiGuiImpl::hasFocus(void* handle)
{
  QWidget* widget = widgetOf(handle);
  return widget && widget->hasFocus();
}

void PiGuiImpl::setFocus(void* handle)
{
  if (QWidget* widget = widgetOf(handle))
    widget->setFocus(Qt::OtherFocusReason);
}

void PiGuiImpl::setWindowMinimumSize(void* handle, int width, int height)
{
  if (QWidget* widget = widgetOf(handle))
    widget->setMinimumSize(width, height);
}

void PiGuiImpl::setWindowMaximumSize(void* handle, int width, int height)
{
  if (QWidget* widget = widgetOf(handle))
    widget->setMaximumSize(width, height);
}

// The caller's values stay untouched when the handle is no widget, so they should be initialised
// beforehand.
void PiGuiImpl::getWindowMinimumSize(void* handle, int& width, int& height)
{
  if (QWidget* widget = widgetOf(handle))
  {
    width = widget->minimumWidth();
    height = widget->minimumHeight();
  }
}

void PiGuiImpl::getWindowMaximumSize(void* handle, int& width, int& height)
{
  if (QWidget* widget = widgetOf(handle))
  {
    width = widget->maximumWidth();
    height = widget->maximumHeight();
  }
}

void PiGuiImpl::setStyleSheet(void* handle, const std::string& styleSheet)
{
  if (QWidget* widget = widgetOf(handle))
    widget->setStyleSheet(QString::fromStdString(styleSheet));
}

std::string PiGuiImpl::getStyleSheet(void* handle)
{
  QWidget* widget = widgetOf(handle);
  return widget ? widget->styleSheet().toStdString() : std::string();
}

void PiGuiImpl::setPlaceholderText(void* handle, const std::string& text)
{
  if (auto* edit = qobject_cast<QLineEdit*>(static_cast<QObject*>(handle)))
    edit->setPlaceholderText(QString::fromStdString(text));
}

// Whether docking is offered is kept as the visibility of the window's dockable action, which
// setDialogCanBeDockable changes. A null handle is reported; a handle that is no dialog just gives
// false.
bool PiGuiImpl::canDialogBeDockable(void* handle)
{
  if (!handle)
  {
    errorMsg_("PIDialogBox::canBeDockable: Invalid dialog pointer.\n");
    return false;
  }
  kelQt::DockWidget* window = dialogWindowOf(handle);
  return window && window->isDockableAction() && window->isDockableAction()->isVisible();
}

// Asks for the present state of the window, while canDialogBeDockable asks whether the user is
// offered the choice.
bool PiGuiImpl::isDialogDockable(void* handle)
{
  if (!handle)
  {
    errorMsg_("PIDialogBox::isDockable: Invalid dialog pointer.\n");
    return false;
  }
  kelQt::DockWidget* window = dialogWindowOf(handle);
  return window && window->isDockable();
}

void PiGuiImpl::setDialogDockable(void* handle, bool dockable)
{
  if (!handle)
  {
    errorMsg_("PIDialogBox::setDockable: Invalid dialog pointer.\n");
    return;
  }
  if (kelQt::DockWidget* window = dialogWindowOf(handle))
    window->setDockable(dockable);
}

void PiGuiImpl::setDialogCanBeDockable(void* handle, bool canBeDockable)
{
  if (!handle)
  {
    errorMsg_("PIDialogBox::setCanBeDockable: Invalid dialog pointer.\n");
    return;
  }
  kelQt::DockWidget* window = dialogWindowOf(handle);
  if (window && window->isDockableAction())
    window->isDockableAction()->setVisible(canBeDockable);
}

void PiGuiImpl::deletePiObject(PluginClientData* plugin, void* handle)
{
  if (!handle)
  {
    errorMsg_("deletePiObject() object to delete is NULL.\n");
    return;
  }
  kelQt::runGuarded("PiGuiImpl deletePiObject", [&] {
    // An icon is no QObject, so the handle is looked up in the plug-in's icon set by address
    // before anything casts it to one.
    if (plugin && plugin->icons().erase(static_cast<QIcon*>(handle)) > 0)
    {
      forget_(handle);
      delete static_cast<QIcon*>(handle);
      return;
    }
    auto* object = static_cast<QObject*>(handle);
    // Layouts are deleted by deleteLayout_ alone, which does nothing without a plug-in.
    if (auto* layout = qobject_cast<QLayout*>(object))
    {
      deleteLayout_(layout, plugin);
      return;
    }
    if (plugin)
      plugin->qtObjects().erase(object);
    forget_(handle);
    if (QWidget* widget = widgetOf(handle))
    {
      // Deleting the widget would delete its children as well, but leave their addresses in the
      // plug-in's record. Emptying the layout first takes the widgets it holds off that record.
      deleteLayout_(widget->layout(), plugin);
      if (auto* window = qobject_cast<kelQt::DockWidget*>(widget->parentWidget()))
      {
        if (plugin)
          plugin->qtObjects().erase(window);
        // The window is the parent of the content widget and deletes it too, so the widget must
        // not be deleted separately.
        delete window;
      }
      else
        delete widget;
      return;
    }
    // The manager has to let go of the action while it still exists.
    if (actionManager_)
      actionManager_->removeAction(qobject_cast<QAction*>(object));
    delete object;
  });
}

// Without a plug-in nothing is touched, and the layout is left to the widget that owns it.
void PiGuiImpl::deleteLayout_(QLayout* layout, PluginClientData* plugin)
{
  if (!layout || !plugin)
    return;
  // takeAt hands over the item and moves the rest up, so index 0 is always the next one, and null
  // ends the loop.
  while (QLayoutItem* item = layout->takeAt(0))
  {
    if (QWidget* widget = item->widget())
    {
      plugin->qtObjects().erase(widget);
      forget_(widget);
      // The item is only a wrapper around the widget, so both are deleted. A nested layout is its
      // own item, and the recursive call deletes it at its end.
      delete widget;
      delete item;
    }
    else if (QLayout* nested = item->layout())
      deleteLayout_(nested, plugin);
    else
      delete item;
  }
  plugin->layouts().erase(layout);
  forget_(layout);
  delete layout;
}

}
