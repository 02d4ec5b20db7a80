/*
 * Builds Qt widgets for plug-ins and hands them back as untyped handles, then carries out the
 * plug-ins' later reads and changes on those handles. The add functions set a widget up completely
 * before passing it to addControl_() or to watch_() and addWidgetOrLayout_(). Later calls recover
 * the Qt type with as<>(), widgetOf() or switcherOf(), and a handle of another type leads to an
 * early return, a neutral result or an error message. Value, range and list selection changes run
 * under a QSignalBlocker, so that they do not look like user input. The progress functions also
 * mirror their state on the main window's taskbar button through pluginServer_.
 */
#include "pluginserver/qthost/PiGuiImpl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "pluginapi/PITabWidget.h"
#include "pluginserver/qthost/PiGuiHandles.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/DockWidget.h"
#include "utils/system/Win7TaskbarProgress.h"

namespace PIServer
{

namespace
{

/// The user role that holds a list row's item data and an option menu's placeholder mark.
constexpr int ITEM_DATA_ROLE = Qt::UserRole;
/// The header role that holds a list column's width.
constexpr int COLUMN_WIDTH_ROLE = Qt::UserRole + 1;
/// The placeholder entry of a new option menu.
const char* const EMPTY_COMBO_TEXT = "Empty Combo Box";

/// The stacked layout of a switcher handle: the layout itself or a widget's layout.
QStackedLayout* switcherOf(void* handle)
{
  // A layout is not a widget, so a handle that is itself a stacked layout has to be tried before
  // widgetOf() is asked.
  if (auto* stack = as<QStackedLayout>(handle))
    return stack;
  QWidget* widget = widgetOf(handle);
  // A widget with no layout, or with a layout of another kind, gives null, which lets the value
  // functions go on to their next type.
  return widget ? qobject_cast<QStackedLayout*>(widget->layout()) : nullptr;
}

// Unpacks a colour with red in the highest byte and alpha in the lowest: 0xFF800040 gives red 255,
// green 128, blue 0 and alpha 64. This is not QRgb's order, which has alpha on top, so the
// QColor(QRgb) constructor can't replace it.
QColor colorOf(uint32_t rgba)
{
  return QColor((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
}

// The inverse of colorOf(). Each channel is widened to 32 unsigned bits before the shift, since a
// red of 128 or more shifted by 24 would not fit a signed int.
uint32_t rgbaOf(const QColor& color)
{
  return (static_cast<uint32_t>(color.red()) << 24) | (static_cast<uint32_t>(color.green()) << 16) |
         (static_cast<uint32_t>(color.blue()) << 8) | static_cast<uint32_t>(color.alpha());
}

/// The text field and spinner rule: preferred width, stretching by the columns when filling.
void setFieldPolicy(QWidget* widget, int columns, const PI_VISUAL_OPTIONS* options)
{
  QSizePolicy policy = widget->sizePolicy();
  policy.setHorizontalPolicy(QSizePolicy::Preferred);
  // Qt keeps a stretch factor in the range 0 to 255, hence the clamp: 300 columns give 255 and -5
  // give 0. Two filling fields of 10 and 20 columns in one row share its width at about 1 to 2.
  if (options && (options->flags & PI_LAYOUT_FILL_X))
    policy.setHorizontalStretch(std::min(std::max(columns, 0), 255));
  widget->setSizePolicy(policy);
}

// Gives null for a null list, a negative row and a row past the end, as topLevelItem() does the
// last check itself. Callers can thus pass the result of as<>() and a plug-in's row unchecked, and
// need to test only the item.
QTreeWidgetItem* rowOf(QTreeWidget* list, int row)
{
  return list && row >= 0 ? list->topLevelItem(row) : nullptr;
}

// The taskbar state belongs to the main window and not to a progress dialog, so the progress
// functions ask for this handle. It is null without a server or a main window.
UTILS::Win7TaskbarProgress::WindowHandle nativeWindow(PluginServerQt* server)
{
  QMainWindow* window = server ? server->qtMainWindow() : nullptr;
  return window ? reinterpret_cast<UTILS::Win7TaskbarProgress::WindowHandle>(window->winId()) : nullptr;
}

}

void* PiGuiImpl::addLabel(void* parent, const std::string& text, const PI_VISUAL_OPTIONS* options)
{
  const QStringList texts = getTextsFromString_(text);
  auto* label = new QLabel(texts[0]);
  const int flags = options ? options->flags : 0;
  // Without a fill flag the label can't grow past its size hint; with one it may take more room.
  // The alignment set below shows only where the label is larger than its text.
  label->setSizePolicy((flags & PI_LAYOUT_FILL_X) ? QSizePolicy::Preferred : QSizePolicy::Maximum,
                       (flags & PI_LAYOUT_FILL_Y) ? QSizePolicy::Preferred : QSizePolicy::Fixed);
  // The flags are tested in order, so left wins if both left and right are set, and neither means
  // centred. Top and bottom follow the same pattern.
  const Qt::Alignment horizontal = (flags & PI_JUSTIFY_LEFT)    ? Qt::AlignLeft
                                   : (flags & PI_JUSTIFY_RIGHT) ? Qt::AlignRight
                                                                : Qt::AlignHCenter;
  const Qt::Alignment vertical = (flags & PI_JUSTIFY_TOP)      ? Qt::AlignTop
                                 : (flags & PI_JUSTIFY_BOTTOM) ? Qt::AlignBottom
                                                               : Qt::AlignVCenter;
  label->setAlignment(horizontal | vertical);
  // The first text is the visible one; the whole list goes along so that the tip and status texts
  // can be taken from it.
  setTipStatusText_(label, texts);
  watch_(label);
  addWidgetOrLayout_(parent, label);
  return label;
}

void* PiGuiImpl::addButton(PluginClientData* plugin, void* parent, const std::string& text,
                           FunctorTwoParams__* callback, const PI_VISUAL_OPTIONS* options)
{
  const QStringList texts = getTextsFromString_(text);
  auto* button = new QPushButton(texts[0]);
  if (options)
  {
    // A size of zero or less is ignored and leaves the button's natural size. A fixed width sets
    // both minimum and maximum, so it holds even if the fill flag below makes the policy
    // expanding.
    if ((options->flags & PI_LAYOUT_FIX_WIDTH) && options->width > 0)
      button->setFixedWidth(options->width);
    if ((options->flags & PI_LAYOUT_FIX_HEIGHT) && options->height > 0)
      button->setFixedHeight(options->height);
    QSizePolicy policy = button->sizePolicy();
    if (options->flags & PI_LAYOUT_FILL_X)
      policy.setHorizontalPolicy(QSizePolicy::Expanding);
    if (options->flags & PI_LAYOUT_FILL_Y)
      policy.setVerticalPolicy(QSizePolicy::Expanding);
    button->setSizePolicy(policy);
  }
  setTipStatusText_(button, texts);
  // The clicked signal comes from user action and not from setChecked(), so a plug-in that sets
  // the button's state does not trigger its own callback.
  return addControl_(plugin, parent, button, &QPushButton::clicked, callback);
}

void* PiGuiImpl::addCheck(PluginClientData* plugin, void* parent, const std::string& text,
                          FunctorTwoParams__* callback, const PI_VISUAL_OPTIONS* options)
{
  const QStringList texts = getTextsFromString_(text);
  auto* check = new QCheckBox(texts[0]);
  if (options && (options->flags & PI_LAYOUT_FILL_X))
  {
    QSizePolicy policy = check->sizePolicy();
    // With the Minimum policy the size hint is the lower bound: the box may widen when room is
    // left, but does not compete for it as an expanding widget does.
    policy.setHorizontalPolicy(QSizePolicy::Minimum);
    check->setSizePolicy(policy);
  }
  setTipStatusText_(check, texts);
  return addControl_(plugin, parent, check, &QCheckBox::clicked, callback);
}

void* PiGuiImpl::addRadio(PluginClientData* plugin, void* parent, const std::string& text,
                          FunctorTwoParams__* callback, const PI_VISUAL_OPTIONS*)
{
  const QStringList texts = getTextsFromString_(text);
  auto* radio = new QRadioButton(texts[0]);
  setTipStatusText_(radio, texts);
  // As clicked is used and not toggled, a radio button that loses its mark because another one was
  // chosen does not run its callback; the chosen one does.
  return addControl_(plugin, parent, radio, &QRadioButton::clicked, callback);
}

void* PiGuiImpl::addTextField(PluginClientData* plugin, void* parent, int columns, FunctorTwoParams__* callback,
                              const PI_VISUAL_OPTIONS* options)
{
  auto* field = new QLineEdit;
  // The minimum is a small pixel amount per column, not the width of that many characters: 20
  // columns give 60 pixels. The layout may make the field wider.
  field->setMinimumWidth(3 * columns);
  setFieldPolicy(field, columns, options);
  if (options && (options->flags & PI_TEXTFIELD_PASSWD))
    field->setEchoMode(QLineEdit::Password);
  // The editingFinished signal comes on Return or loss of focus, so the callback sees a finished
  // entry and is not run for each key.
  return addControl_(plugin, parent, field, &QLineEdit::editingFinished, callback);
}

void* PiGuiImpl::addSpinner(PluginClientData* plugin, void* parent, int columns, FunctorTwoParams__* callback,
                            const PI_VISUAL_OPTIONS* options)
{
  auto* spinner = new QSpinBox;
  // Without keyboard tracking, typing 125 reports one change when the entry is done, not 1, 12 and
  // 125 in turn.
  spinner->setKeyboardTracking(false);
  spinner->setMinimumWidth(5 * columns + 20);
  setFieldPolicy(spinner, columns, options);
  if (options && (options->flags & PI_JUSTIFY_RIGHT))
    spinner->setAlignment(Qt::AlignRight);
  // QSpinBox::valueChanged is overloaded in some Qt versions, so the int form has to be named. The
  // same goes for QComboBox::currentIndexChanged in addOptionMenu().
  return addControl_(plugin, parent, spinner, qOverload<int>(&QSpinBox::valueChanged), callback);
}

void* PiGuiImpl::addSlider(PluginClientData* plugin, void* parent, int vertical, FunctorTwoParams__* callback,
                           const PI_VISUAL_OPTIONS*)
{
  auto* slider = new QSlider(vertical != 0 ? Qt::Vertical : Qt::Horizontal);
  return addControl_(plugin, parent, slider, &QSlider::valueChanged, callback);
}

void* PiGuiImpl::addColorWell(PluginClientData* plugin, void* parent, unsigned int color,
                              FunctorTwoParams__* callback, const PI_VISUAL_OPTIONS*)
{
  auto* well = new kelQt::ColorWidget;
  // The colour is set before addControl_() gets the callback, so the starting colour is not
  // reported as a change.
  well->setColor(colorOf(color));
  well->setText(QString());
  well->setToolTip("Widget for setting or viewing color");
  return addControl_(plugin, parent, well, &kelQt::ColorWidget::colorChanged, callback);
}

void* PiGuiImpl::addOptionMenu(PluginClientData* plugin, void* parent, FunctorTwoParams__* callback,
                               const PI_VISUAL_OPTIONS*)
{
  auto* menu = new QComboBox;
  menu->setEditable(false);
  // The user data 1 marks this entry as the placeholder; appendOptionMenuItem() looks for it and
  // overwrites the entry. Adding it here also moves the current index from -1 to 0 before the
  // callback is known.
  menu->addItem(EMPTY_COMBO_TEXT, 1);
  return addControl_(plugin, parent, menu, qOverload<int>(&QComboBox::currentIndexChanged), callback);
}

void* PiGuiImpl::addList(void* parent, const std::string& header, int width, const PI_VISUAL_OPTIONS*)
{
  auto* list = new QTreeWidget;
  list->header()->setDefaultSectionSize(width);
  if (!header.empty())
  {
    const QStringList labels = getListTextsFromString_(header);
    list->setColumnCount(labels.size());
    list->setHeaderLabels(labels);
    for (int column = 0; column < labels.size(); ++column)
    {
      // The width is stored in the header as well as applied, because appendListHeader() sets all
      // column widths again from the stored values.
      list->headerItem()->setData(column, COLUMN_WIDTH_ROLE, width);
      list->setColumnWidth(column, width);
    }
  }
  else
    list->setColumnCount(0);
  list->setIndentation(4);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  list->setAllColumnsShowFocus(true);
  list->setMinimumHeight(100);
  watch_(list);
  // A list takes no callback of its own: a selection change goes to the server's slot. Functions
  // that change the selection for a plug-in therefore block the list's signals.
  if (pluginServer_)
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, pluginServer_,
                     &PluginServerQt::executePluginListSelection);
  addWidgetOrLayout_(parent, list);
  // The parent is known only after the list has been added. When the list is the sole content of a
  // framed parent, that frame is dropped, since the list draws its own border.
  auto* frame = qobject_cast<QFrame*>(list->parentWidget());
  if (frame && frame->layout() && frame->layout()->count() == 1)
    frame->setFrameShape(QFrame::NoFrame);
  return list;
}

void PiGuiImpl::setPiObjectValue(void* handle, int value)
{
  auto* object = static_cast<QObject*>(handle);
  if (!object)
    return;
  // Setting a value emits the same change signals as a user's edit, for instance valueChanged of a
  // slider. Blocked until the function returns, they can't run the plug-in's callback from within
  // its own call.
  const QSignalBlocker blocker(object);
  if (auto* action = as<QAction>(handle))
  {
    // A checked state has no effect on an action that isn't checkable, so this has to come first.
    action->setCheckable(true);
    action->setChecked(value != 0);
  }
  else if (auto* label = as<QLabel>(handle))
    label->setText(QString::number(value));
  else if (auto* edit = as<QLineEdit>(handle))
    edit->setText(QString::number(value));
  else if (auto* button = as<QAbstractButton>(handle))
  {
    // This covers push buttons as well as check boxes and radio buttons. A push button given an
    // int value becomes a toggle from then on, and piObjectValueInt() reads its state.
    button->setCheckable(true);
    button->setChecked(value != 0);
  }
  else if (auto* combo = as<QComboBox>(handle))
    combo->setCurrentIndex(value);
  else if (auto* slider = as<QSlider>(handle))
    slider->setValue(value);
  else if (auto* spinner = as<QSpinBox>(handle))
    spinner->setValue(value);
  else if (auto* well = as<kelQt::ColorWidget>(handle))
    well->setColor(colorOf(static_cast<uint32_t>(value)));
  else if (QStackedLayout* stack = switcherOf(handle))
    stack->setCurrentIndex(value);
  else if (auto* tabs = as<QTabWidget>(handle))
    tabs->setCurrentIndex(value);
  else
    errorMsg_("setPiObjectValue() opaque is not a supported QObject type.\n");
}

// Serves labels and line edits only. Six significant digits are kept, so 1234567.0 is shown as
// 1.23457e+06, and reading a line edit back with piObjectValueDouble() gives 1234570.
void PiGuiImpl::setPiObjectValue(void* handle, double value)
{
  QWidget* widget = widgetOf(handle);
  if (!widget)
    return;
  const QSignalBlocker blocker(widget);
  if (auto* label = as<QLabel>(handle))
    label->setText(QString::number(value, 'g', 6));
  else if (auto* edit = as<QLineEdit>(handle))
    edit->setText(QString::number(value, 'g', 6));
  else
    errorMsg_("setPiObjectValue() opaque is not a supported QObject type.\n");
}

void PiGuiImpl::setPiObjectValue(void* handle, const std::string& text)
{
  auto* object = static_cast<QObject*>(handle);
  if (!object)
    return;
  // The branches below use the first text without a check, so they rely on getTextsFromString_()
  // giving at least one entry, even for an empty string.
  const QStringList texts = getTextsFromString_(text);
  const QSignalBlocker blocker(object);
  if (auto* box = as<QGroupBox>(handle))
    box->setTitle(texts[0]);
  else if (auto* label = as<QLabel>(handle))
    label->setText(texts[0]);
  else if (auto* edit = as<QLineEdit>(handle))
    edit->setText(texts[0]);
  else if (auto* button = as<QAbstractButton>(handle))
    button->setText(texts[0]);
  else if (auto* combo = as<QComboBox>(handle))
    combo->setEditText(texts[0]);
  else if (auto* slider = as<QSlider>(handle))
    slider->setValue(texts[0].toInt());
  else if (auto* spinner = as<QSpinBox>(handle))
    spinner->setValue(texts[0].toInt());
  else if (kelQt::DockWidget* window = dialogWindowOf(handle))
    window->setWindowTitle(texts[0]);
  else
    errorMsg_("setPiObjectValue() opaque is not a supported QObject type.\n");
  // The remaining texts are applied whichever branch ran, so one call can change the visible text
  // and the tips together.
  if (QWidget* widget = widgetOf(handle))
    setTipStatusText_(widget, texts);
}

int PiGuiImpl::piObjectValueInt(void* handle)
{
  if (!handle)
  {
    errorMsg_("piObjectValueInt() opaque is not valid value.\n");
    return 0;
  }
  if (auto* action = as<QAction>(handle))
    return action->isChecked() ? 1 : 0;
  if (auto* edit = as<QLineEdit>(handle))
    return edit->text().toInt();
  if (auto* button = as<QAbstractButton>(handle))
    return button->isChecked() ? 1 : 0;
  if (auto* combo = as<QComboBox>(handle))
    return combo->currentIndex();
  if (auto* slider = as<QSlider>(handle))
    return slider->value();
  if (auto* spinner = as<QSpinBox>(handle))
    return spinner->value();
  // A red of 128 or more makes the int negative: opaque red, 0xFF0000FF, comes back as -16776961.
  // The bits are intact, and setPiObjectValue() casts them back to unsigned.
  if (auto* well = as<kelQt::ColorWidget>(handle))
    return static_cast<int>(rgbaOf(well->color()));
  if (auto* stack = as<QStackedLayout>(handle))
    return stack->currentIndex();
  if (auto* tabs = as<QTabWidget>(handle))
    return tabs->currentIndex();
  if (auto* list = as<QTreeWidget>(handle))
  {
    // Rows are counted from 0, and an empty selection also gives 0. selectedListItem() tells the
    // two apart, as it gives -1 when nothing is selected.
    const QModelIndexList rows = list->selectionModel()->selectedRows(0);
    return rows.empty() ? 0 : rows.first().row();
  }
  if (QStackedLayout* stack = switcherOf(handle))
    return stack->currentIndex();
  errorMsg_("piObjectValueInt() opaque is not a supported QObject type.\n");
  return 0;
}

double PiGuiImpl::piObjectValueDouble(void* handle)
{
  if (!handle)
    return 0.0;
  // Text that can't be read as a number gives 0.0 without a message; the message below is for
  // handles of another type.
  if (auto* edit = as<QLineEdit>(handle))
    return edit->text().toDouble();
  errorMsg_("piObjectValueDouble() opaque is not a supported QObject type.\n");
  return 0.0;
}

std::string PiGuiImpl::piObjectValueText(void* handle)
{
  if (!handle)
    return std::string();
  QString text;
  if (auto* box = as<QGroupBox>(handle))
    text = box->title();
  else if (auto* action = as<QAction>(handle))
    text = action->text();
  else if (auto* label = as<QLabel>(handle))
    text = label->text();
  else if (auto* edit = as<QLineEdit>(handle))
    text = edit->text();
  else if (auto* button = as<QAbstractButton>(handle))
    text = button->text();
  else if (auto* combo = as<QComboBox>(handle))
    text = combo->currentText();
  else if (auto* slider = as<QSlider>(handle))
    text = QString::number(slider->value());
  else if (auto* spinner = as<QSpinBox>(handle))
    text = QString::number(spinner->value());
  else if (kelQt::DockWidget* window = dialogWindowOf(handle))
    text = window->windowTitle();
  else
  {
    errorMsg_("piObjectValueText() opaque is not a supported QObject type.\n");
    return std::string();
  }
  // Control texts leave as UTF-8, unlike list row texts, which getListItemText() returns in
  // Latin-1.
  return text.toStdString();
}

void PiGuiImpl::setSliderRange(void* handle, int minimum, int maximum)
{
  if (auto* slider = as<QSlider>(handle))
  {
    // Qt moves a value that lies outside the new range to its nearest end: 50 becomes 60 when the
    // range turns to 60 to 100. The blocker keeps that shift from reaching the callback. Set the
    // range before the value, since a new slider spans 0 to 99 and would cut 150 down to 99.
    const QSignalBlocker blocker(slider);
    slider->setMinimum(minimum);
    slider->setMaximum(maximum);
  }
}

void PiGuiImpl::setSpinnerRange(void* handle, int minimum, int maximum)
{
  if (auto* spinner = as<QSpinBox>(handle))
  {
    // As with the slider, the value may be moved into the new range here, and that is not reported
    // as a user's change.
    const QSignalBlocker blocker(spinner);
    spinner->setMinimum(minimum);
    spinner->setMaximum(maximum);
  }
}

int PiGuiImpl::appendListItem(void* handle, const std::string& text, void* data)
{
  auto* list = as<QTreeWidget>(handle);
  if (!list)
    return -1;
  auto* item = new QTreeWidgetItem(getListTextsFromString_(text));
  // The data pointer is kept in column 0, however many columns the row has, and is only stored:
  // removing the row does not free what it points to.
  item->setData(0, ITEM_DATA_ROLE, QVariant::fromValue(data));
  list->addTopLevelItem(item);
  // Rows are appended at the end, so the new row's index is the count less one: the first item
  // gives 0. A handle that isn't a list gives -1.
  return list->topLevelItemCount() - 1;
}

void PiGuiImpl::removeListItem(void* handle, int row)
{
  auto* list = as<QTreeWidget>(handle);
  if (!rowOf(list, row))
    return;
  // Removing a selected row changes the selection, which would otherwise run the server's
  // selection slot.
  const QSignalBlocker blocker(list);
  // takeTopLevelItem() hands the item over to the caller, so it has to be deleted here. The rows
  // below move up by one, so indexes a plug-in has kept for them no longer fit.
  delete list->takeTopLevelItem(row);
}

int PiGuiImpl::numListItems(void* handle)
{
  auto* list = as<QTreeWidget>(handle);
  return list ? list->topLevelItemCount() : 0;
}

// Lets a plug-in walk the selection by passing the last result plus one as first. The rows are
// checked in the order the selection model gives them, and -1 means that none is at or after
// first.
int PiGuiImpl::selectedListItem(void* handle, int first)
{
  auto* list = as<QTreeWidget>(handle);
  if (!list)
    return -1;
  for (const QModelIndex& index : list->selectionModel()->selectedRows(0))
  {
    if (index.row() >= first)
      return index.row();
  }
  return -1;
}

void PiGuiImpl::selectListItem(void* handle, int row, bool on)
{
  auto* list = as<QTreeWidget>(handle);
  QTreeWidgetItem* item = rowOf(list, row);
  if (!item)
    return;
  const QSignalBlocker blocker(list);
  // The tree widget emits itemSelectionChanged in answer to its selection model, so both objects
  // are silenced for the change.
  const QSignalBlocker modelBlocker(list->selectionModel());
  // A list of single selection holds one row at most: the one selected last.
  if (on && list->selectionMode() == QAbstractItemView::SingleSelection)
    list->selectionModel()->clear();
  item->setSelected(on);
}

void PiGuiImpl::killListSelection(void* handle)
{
  auto* list = as<QTreeWidget>(handle);
  if (!list)
    return;
  const QSignalBlocker blocker(list);
  const QSignalBlocker modelBlocker(list->selectionModel());
  list->selectionModel()->clear();
}

std::string PiGuiImpl::getListItemText(void* handle, int row)
{
  auto* list = as<QTreeWidget>(handle);
  QTreeWidgetItem* item = rowOf(list, row);
  if (!item)
  {
    if (list)
      errorMsg_("getListItemText() no item at position " + std::to_string(row) + ".\n");
    return std::string();
  }
  QStringList texts;
  for (int column = 0; column < item->columnCount(); ++column)
    texts.append(item->text(column));
  // Plug-ins give list texts as Latin-1 (getListTextsFromString_), so they get them back in Latin-1: a text read
  // and set again stays as it was.
  return texts.join('\t').toLatin1().toStdString();
}

void PiGuiImpl::setListItemText(void* handle, int row, const std::string& text)
{
  auto* list = as<QTreeWidget>(handle);
  QTreeWidgetItem* item = rowOf(list, row);
  if (!item)
  {
    if (list)
      errorMsg_("setListItemText() no item at position " + std::to_string(row) + ".\n");
    return;
  }
  const QStringList texts = getListTextsFromString_(text);
  // Only the cells that have a new text are written: two texts for a row of three columns leave
  // the third cell as it was. The row's data and selection stay too.
  for (int column = 0; column < texts.size(); ++column)
    item->setText(column, texts[column]);
}

void* PiGuiImpl::getListItemData(void* handle, int row)
{
  auto* list = as<QTreeWidget>(handle);
  QTreeWidgetItem* item = rowOf(list, row);
  if (!item)
  {
    if (list)
      errorMsg_("getListItemData() no item at position " + std::to_string(row) + ".\n");
    return nullptr;
  }
  return item->data(0, ITEM_DATA_ROLE).value<void*>();
}

void PiGuiImpl::setListItemData(void* handle, int row, void* data)
{
  auto* list = as<QTreeWidget>(handle);
  QTreeWidgetItem* item = rowOf(list, row);
  if (!item)
  {
    if (list)
      errorMsg_("setListItemData() no item at position " + std::to_string(row) + ".\n");
    return;
  }
  item->setData(0, ITEM_DATA_ROLE, QVariant::fromValue(data));
}

void PiGuiImpl::appendListHeader(void* handle, const std::string& text, int width)
{
  auto* list = as<QTreeWidget>(handle);
  if (!list)
    return;
  // The old count is also the index of the new column: with two columns, n is 2 and the new header
  // goes to column 2.
  const int n = list->columnCount();
  list->setColumnCount(n + 1);
  list->headerItem()->setText(n, QString::fromLatin1(text.data(), static_cast<int>(text.size())));
  list->headerItem()->setData(n, COLUMN_WIDTH_ROLE, width);
  // All columns get their stored width again, not just the new one, so a width the user has
  // dragged goes back to the stored value.
  for (int column = 0; column <= n; ++column)
    list->setColumnWidth(column, list->headerItem()->data(column, COLUMN_WIDTH_ROLE).toInt());
}

void PiGuiImpl::removeListHeader(void* handle, int column)
{
  auto* list = as<QTreeWidget>(handle);
  const int n = list ? list->columnCount() : 0;
  if (column < 0 || column >= n)
    return;
  // The column's header, width and cells go together, so that no data lands under another header.
  QTreeWidgetItem* header = list->headerItem();
  // Headers to the right of the removed column move left by one, in ascending order so that each
  // is read before it is overwritten. With A, B, C and column 1 removed, C is copied to column 1,
  // and the last column is cut off at the end.
  for (int c = column + 1; c < n; ++c)
  {
    header->setText(c - 1, header->text(c));
    header->setData(c - 1, COLUMN_WIDTH_ROLE, header->data(c, COLUMN_WIDTH_ROLE));
  }
  const QSignalBlocker blocker(list);
  const QSignalBlocker modelBlocker(list->selectionModel());
  // Each row is replaced by a new item without the removed cell, so pointers to the old items
  // become invalid. Only cell texts, the item data and the selection are carried over; other
  // roles, such as icons, are not.
  for (int row = 0; row < list->topLevelItemCount(); ++row)
  {
    QTreeWidgetItem* old = list->topLevelItem(row);
    QStringList texts;
    for (int c = 0; c < old->columnCount(); ++c)
    {
      if (c != column)
        texts.append(old->text(c));
    }
    auto* item = new QTreeWidgetItem(texts);
    // The data is copied apart from the texts because it sits in column 0: it belongs to the row
    // and has to survive even when column 0 is the one removed.
    item->setData(0, ITEM_DATA_ROLE, old->data(0, ITEM_DATA_ROLE));
    // The selection has to be read before the old item is deleted and set after the new one is
    // inserted, since an item outside a list can't be selected.
    const bool selected = old->isSelected();
    delete list->takeTopLevelItem(row);
    list->insertTopLevelItem(row, item);
    item->setSelected(selected);
  }
  list->setColumnCount(n - 1);
}

void PiGuiImpl::setListSelectionMode(void* handle, PIGUI::PIList::SelectionMode mode)
{
  auto* list = as<QTreeWidget>(handle);
  if (!list)
    return;
  switch (mode)
  {
  case PIGUI::PIList::SELECT_EXTENDED:
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    break;
  case PIGUI::PIList::SELECT_SINGLE:
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    break;
  case PIGUI::PIList::SELECT_TOGGLE:
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    break;
  }
}

// Qt modes without a counterpart in PIList are reported as extended, as is a handle that isn't a
// list. Extended is also the mode addList() sets.
PIGUI::PIList::SelectionMode PiGuiImpl::getListSelectionMode(void* handle)
{
  auto* list = as<QTreeWidget>(handle);
  if (!list)
    return PIGUI::PIList::SELECT_EXTENDED;
  switch (list->selectionMode())
  {
  case QAbstractItemView::SingleSelection:
    return PIGUI::PIList::SELECT_SINGLE;
  case QAbstractItemView::MultiSelection:
    return PIGUI::PIList::SELECT_TOGGLE;
  default:
    return PIGUI::PIList::SELECT_EXTENDED;
  }
}

int PiGuiImpl::appendOptionMenuItem(void* handle, const std::string& text)
{
  auto* menu = as<QComboBox>(handle);
  if (!menu)
    return -1;
  // Only the text before the first tab becomes the entry: "Low\tfirst" is added as "Low".
  const QString entry = QString::fromStdString(text).section('\t', 0, 0);
  // The first entry of an emptied menu becomes its current one: that is no choice of the user's.
  const QSignalBlocker blocker(menu);
  // A lone entry with data 1 is the placeholder from addOptionMenu(). The first append overwrites
  // it and clears the mark, so the next one adds a second entry: the two calls return 0 and 1.
  if (menu->count() == 1 && menu->itemData(0).toInt() == 1)
  {
    menu->setItemText(0, entry);
    menu->setItemData(0, 0);
  }
  else
    menu->addItem(entry);
  return menu->count() - 1;
}

int PiGuiImpl::getOptionMenuNumItems(void* handle)
{
  auto* menu = as<QComboBox>(handle);
  if (!menu)
  {
    errorMsg_("getOptionMenuNumItems() object is NULL.\n");
    return 0;
  }
  return menu->count();
}

std::string PiGuiImpl::getOptionMenuItemText(void* handle, int index)
{
  auto* menu = as<QComboBox>(handle);
  if (!menu)
  {
    errorMsg_("getOptionMenuItemText() object is NULL.\n");
    return std::string();
  }
  return index >= 0 && index < menu->count() ? menu->itemText(index).toStdString() : std::string();
}

// Returns 0 on success and 1 on failure, the convention removeOptionMenuItem() also follows.
int PiGuiImpl::setOptionMenuItemText(void* handle, int index, const std::string& text)
{
  auto* menu = as<QComboBox>(handle);
  if (!menu)
  {
    errorMsg_("setOptionMenuItemText() object is NULL.\n");
    return 1;
  }
  if (index < 0 || index >= menu->count())
    return 1;
  menu->setItemText(index, QString::fromStdString(text));
  return 0;
}

int PiGuiImpl::removeOptionMenuItem(void* handle, int index)
{
  auto* menu = as<QComboBox>(handle);
  if (!menu)
  {
    errorMsg_("removeOptionMenuItem() object is NULL.\n");
    return 1;
  }
  // The result starts as failure and turns to 0 only after the entry has been removed, so leaving
  // the guarded block early still reports 1.
  int result = 1;
  kelQt::runGuarded("PiGuiImpl removeOptionMenuItem", [&] {
    if (index < 0 || index >= menu->count())
      return;
    const QSignalBlocker blocker(menu);
    menu->removeItem(index);
    result = 0;
  });
  return result;
}

int PiGuiImpl::tabWidgetNumTabs(void* handle)
{
  auto* tabs = as<QTabWidget>(handle);
  return tabs ? tabs->count() : 0;
}

int PiGuiImpl::tabWidgetCurrent(void* handle)
{
  auto* tabs = as<QTabWidget>(handle);
  return tabs ? tabs->currentIndex() : -1;
}

void PiGuiImpl::tabWidgetSetCurrent(void* handle, int index)
{
  if (auto* tabs = as<QTabWidget>(handle))
    tabs->setCurrentIndex(index);
}

std::string PiGuiImpl::tabWidgetGetText(void* handle, int index)
{
  auto* tabs = as<QTabWidget>(handle);
  return tabs ? tabs->tabText(index).toStdString() : std::string();
}

void PiGuiImpl::tabWidgetSetText(void* handle, int index, const std::string& text)
{
  if (auto* tabs = as<QTabWidget>(handle))
    tabs->setTabText(index, QString::fromStdString(text));
}

void* PiGuiImpl::tabWidgetInsertTab(void* handle, int index, const std::string& text,
                                    const PIGUI::PIVerticalFrameFactory& factory)
{
  auto* tabs = as<QTabWidget>(handle);
  if (!tabs)
    return nullptr;
  auto* page = new QFrame;
  // The page gets its layout before the factory is called, so the plug-in's frame can be placed in
  // it. The caller receives the factory's proxy, not the page.
  auto* layout = new QVBoxLayout(page);
  layout->setSpacing(2);
  watch_(page);
  void* proxy = factory.newVerticalFrame(page, true);
  tabs->insertTab(index, page, QString::fromStdString(text));
  return proxy;
}

void* PiGuiImpl::tabWidgetAddTab(void* handle, const std::string& text, const PIGUI::PIVerticalFrameFactory& factory)
{
  // The current tab count is the index just past the last tab. For a handle that isn't a tab
  // widget the count is 0 and the insertion returns null.
  return tabWidgetInsertTab(handle, tabWidgetNumTabs(handle), text, factory);
}

void PiGuiImpl::tabWidgetRemoveTab(void* handle, int index)
{
  if (auto* tabs = as<QTabWidget>(handle))
  {
    // The page has to be fetched before the removal, after which the index means another tab or
    // none. removeTab() does not delete the page, so it is only hidden and its contents stay
    // alive.
    QWidget* page = tabs->widget(index);
    tabs->removeTab(index);
    if (page)
      page->hide();
  }
}

void* PiGuiImpl::createProgressDialog(PluginClientData* plugin, void* parent, const std::string& title,
                                      const std::string& label, bool cancel, int maximum)
{
  if (!pluginServer_)
    return nullptr;
  QWidget* owner = widgetOf(parent);
  if (!owner)
    owner = pluginServer_->qtMainWindow();
  auto* dialog = new QProgressDialog(owner, Qt::WindowTitleHint);
  dialog->setWindowTitle(QString::fromStdString(title));
  dialog->setLabelText(QString::fromStdString(label));
  dialog->setRange(0, maximum);
  // A null string takes the cancel button away; the text of an existing button is otherwise left
  // at Qt's default.
  if (!cancel)
    dialog->setCancelButtonText(QString());
  if (plugin)
    plugin->qtObjects().insert(dialog);
  dialog->setWindowModality(Qt::WindowModal);
  // These two settings work together: reaching the maximum does not reset the dialog, so it stays
  // open, while an explicit reset() as in progressHide() closes it.
  dialog->setAutoClose(true);
  dialog->setAutoReset(false);
  // A new progress dialog shows itself once its minimum duration has passed; the reset stops that, so that
  // the dialog stays hidden until the plug-in shows it.
  dialog->reset();
  watch_(dialog);
  return dialog;
}

void PiGuiImpl::progressShow(void* handle)
{
  auto* dialog = as<QProgressDialog>(handle);
  if (!dialog || !pluginServer_)
    return;
  dialog->show();
  // The taskbar shows activity without an amount until the first progressSetValue() call gives
  // one.
  pluginServer_->taskbarProgress()->setIndeterminate(nativeWindow(pluginServer_));
}

void PiGuiImpl::progressHide(void* handle)
{
  auto* dialog = as<QProgressDialog>(handle);
  if (!dialog || !pluginServer_)
    return;
  // The reset hides the dialog because auto close is on. It also clears the cancelled state, so
  // progressIsCanceled() has to be asked before this.
  dialog->reset();
  pluginServer_->taskbarProgress()->clearProgress(nativeWindow(pluginServer_));
}

void PiGuiImpl::progressRunWhileEvents(void*)
{
  // Handles the pending events of the whole application, not just the dialog's, so other callbacks
  // can run before this returns.
  QApplication::processEvents();
}

bool PiGuiImpl::progressIsCanceled(void* handle)
{
  auto* dialog = as<QProgressDialog>(handle);
  if (!dialog)
    return false;
  const bool canceled = dialog->wasCanceled();
  // Asking has a side effect: once the dialog is cancelled, each call puts the main window's
  // taskbar button in its error state.
  if (canceled && pluginServer_)
    pluginServer_->taskbarProgress()->setErrorState(nativeWindow(pluginServer_));
  return canceled;
}

int PiGuiImpl::progressMaximum(void* handle)
{
  auto* dialog = as<QProgressDialog>(handle);
  return dialog ? dialog->maximum() : 0;
}

int PiGuiImpl::progressValue(void* handle)
{
  auto* dialog = as<QProgressDialog>(handle);
  return dialog ? dialog->value() : 0;
}

void PiGuiImpl::progressSetMaximum(void* handle, int maximum)
{
  if (auto* dialog = as<QProgressDialog>(handle))
    dialog->setMaximum(maximum);
}

void PiGuiImpl::progressSetValue(void* handle, int value)
{
  auto* dialog = as<QProgressDialog>(handle);
  if (!dialog)
    return;
  // Setting a value on a hidden dialog could start Qt's own timed display, so the dialog is
  // updated only while visible. As it is window modal, setValue() also processes events, and
  // callbacks can run inside this call. The taskbar is updated in either case.
  if (dialog->isVisible())
    dialog->setValue(value);
  if (pluginServer_)
    pluginServer_->taskbarProgress()->setProgress(nativeWindow(pluginServer_), static_cast<uint64_t>(value),
                                                  static_cast<uint64_t>(dialog->maximum()));
}

void PiGuiImpl::progressSetLabelText(void* handle, const std::string& text)
{
  if (auto* dialog = as<QProgressDialog>(handle))
    dialog->setLabelText(QString::fromStdString(text));
}

void* PiGuiImpl::addPopup(PluginClientData* plugin)
{
  if (!pluginServer_)
    return nullptr;
  // The main window is the menu's parent and deletes the menu with itself; the menu is also
  // entered in the plug-in's object set.
  auto* menu = new QMenu(pluginServer_->qtMainWindow());
  if (plugin)
    plugin->qtObjects().insert(menu);
  watch_(menu);
  return menu;
}

void PiGuiImpl::popupExecute(void* handle)
{
  // The cursor position is in global screen coordinates, which is what QMenu::exec() expects, so
  // the other overload needs no conversion. Its callers have to pass global coordinates too.
  const QPoint position = QCursor::pos();
  popupExecute(handle, position.x(), position.y());
}

void PiGuiImpl::popupExecute(void* handle, int x, int y)
{
  if (auto* menu = as<QMenu>(handle))
    menu->exec(QPoint(x, y));
}

}
