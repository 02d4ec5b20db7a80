/*
 * Builds the bookmark window's widget tree in one pass over a content widget that the caller
 * supplies. Small local helpers produce translated texts, resource icons, tool buttons and button
 * rows, and setupUi puts them together from top to bottom, so the order of its statements is the
 * order on screen. Qt parents own the widgets; the struct's pointers are plain access to them and
 * go stale once the content widget is destroyed. Apart from the detail button, which shows and
 * hides the editor pane, no behaviour is connected here.
 */
#include "extensions/bookmarks/window/BookmarkWindowForm.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include "qttoolkit/extras/TimeWidget.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

// Ui_Bookmarks is a plain struct without QObject's tr(), so the texts are looked up under the
// fixed context "Bookmarks". Translation files have to use that same context, or the source text
// is shown.
QString tr(const char* text)
{
  return QCoreApplication::translate("Bookmarks", text);
}

QIcon image(const char* name)
{
  // "Save.png" becomes ":/Bookmarks/images/Save.png" in the Qt resources. An unknown name raises
  // no error, it merely gives an icon that draws nothing.
  return QIcon(QString(":/Bookmarks/images/") + name);
}

// Appends the button to the end of the layout, so the calls for one row run in left-to-right
// order. A QToolButton shows just its icon by default, which is why placeholder or empty texts do
// no harm on screen.
QToolButton* toolButton(QWidget* parent, QBoxLayout* layout, const char* name, const QString& text,
  const char* icon)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setIcon(image(icon));
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  layout->addWidget(button);
  return button;
}

// The row has no parent yet; the caller must pass it to addLayout(), which takes ownership of it.
QHBoxLayout* buttonRow()
{
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->setContentsMargins(2, 2, 2, 2);
  return row;
}

}

void Ui_Bookmarks::setupUi(QWidget* content)
{
  content->resize(586, 566);
  content->setMinimumHeight(120);
  content->setWindowIcon(image("bookmarkIcon_.png"));
  // Passing the content widget installs the layout on it. Qt refuses a second layout on the same
  // widget, so setupUi runs once per content widget.
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->setSpacing(0);
  contentLayout->setContentsMargins(0, 0, 0, 0);

  QHBoxLayout* topRow = buttonRow();
  buttonOpen = toolButton(content, topRow, "buttonOpen", "...", "Folder 1.png");
  buttonSave = toolButton(content, topRow, "buttonSave", "...", "Save.png");
  buttonCreateList = toolButton(content, topRow, "buttonCreateList", "...", "Video_Clip.png");
  buttonFilter = toolButton(content, topRow, "buttonFilter", QString(), "Filter.png");
  buttonSettings = toolButton(content, topRow, "buttonSettings", tr("Configure"), "Configuration Tools.png");
  buttonDetail = toolButton(content, topRow, "buttonDetail", QString(), "Edit.png");
  buttonDetail->setCheckable(true);
  // Checked before the toggled signal is connected at the end, so this call moves nothing. It
  // agrees with the editor pane, which is not hidden at the start.
  buttonDetail->setChecked(true);
  unitsButton = toolButton(content, topRow, "unitsButton", tr("Edit units"), "Scale.png");
  // A press opens the button's menu at once instead of counting as a click.
  unitsButton->setPopupMode(QToolButton::InstantPopup);
  unitsButton->setToolTip(tr("Edit units"));
  // The stretch takes up the spare width and pushes the Execute button to the right edge.
  topRow->addStretch();
  buttonExecute = toolButton(content, topRow, "buttonExecute", tr("Execute"), "Symbol Bolt.png");
  buttonExecute->setCheckable(true);
  buttonExecute->setArrowType(Qt::NoArrow);
  contentLayout->addLayout(topRow);

  splitter = new QSplitter(Qt::Vertical, content);
  splitter->setObjectName("splitter");
  contentLayout->addWidget(splitter);

  // A widget created with the splitter as its parent becomes a pane of it, in order of creation:
  // the table on top, the editor pane below.
  eventTree = new QTreeView(splitter);
  eventTree->setObjectName("eventTree");
  eventTree->setMinimumHeight(40);
  eventTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  eventTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  eventTree->setIndentation(4);
  eventTree->setRootIsDecorated(false);
  // Lets the view measure one row and reuse its height, which holds as long as no row is taller
  // than the others.
  eventTree->setUniformRowHeights(true);
  // Header clicks now call sort() on the view's model, so that model has to support sorting, as a
  // sort proxy does.
  eventTree->setSortingEnabled(true);
  eventTree->setAllColumnsShowFocus(true);
  eventTree->setExpandsOnDoubleClick(false);
  // The view shows no menu itself but emits customContextMenuRequested for a slot to answer.
  eventTree->setContextMenuPolicy(Qt::CustomContextMenu);

  editFrameWidget = new QWidget(splitter);
  editFrameWidget->setObjectName("editFrameWidget");
  auto* editLayout = new QVBoxLayout(editFrameWidget);
  editLayout->setContentsMargins(0, 0, 0, 0);
  QHBoxLayout* editRow = buttonRow();
  buttonAdd = toolButton(editFrameWidget, editRow, "buttonAdd", tr("Add"), "Add.png");
  buttonReplace = toolButton(editFrameWidget, editRow, "buttonReplace", tr("Replace"), "Refresh.png");
  buttonRemove = toolButton(editFrameWidget, editRow, "buttonRemove", tr("Remove"), "Delete.png");
  buttonRemoveAll = toolButton(editFrameWidget, editRow, "buttonRemoveAll", tr("Remove All"), "Eraser.png");
  previewButton = toolButton(editFrameWidget, editRow, "previewButton", tr("Preview"), "Preview_Results.png");
  previewButton->setCheckable(true);
  editRow->addStretch();
  editLayout->addLayout(editRow);

  widget = new QWidget(editFrameWidget);
  widget->setObjectName("widget");
  auto* widgetLayout = new QVBoxLayout(widget);
  widgetLayout->setContentsMargins(2, 0, 2, 2);
  scrollArea = new QScrollArea(widget);
  scrollArea->setObjectName("scrollArea");
  // The contents follow the width of the viewport; otherwise they would stay at their own size and
  // the rows would not stretch.
  scrollArea->setWidgetResizable(true);
  scrollAreaWidgetContents = new QWidget;
  scrollAreaWidgetContents->setObjectName("scrollAreaWidgetContents");
  auto* rows = new QVBoxLayout(scrollAreaWidgetContents);

  auto* typeRow = new QHBoxLayout;
  label = new QLabel(tr("Type:"), scrollAreaWidgetContents);
  label->setObjectName("label");
  typeRow->addWidget(label);
  eventType = new QComboBox(scrollAreaWidgetContents);
  eventType->setObjectName("eventType");
  typeRow->addWidget(eventType);
  typeRow->addStretch();
  modifiedLabel = new QLabel(tr("Modified"), scrollAreaWidgetContents);
  modifiedLabel->setObjectName("modifiedLabel");
  modifiedLabel->setStyleSheet("background: rgb(251,190,8); ");
  modifiedLabel->setAlignment(Qt::AlignCenter);
  modifiedLabel->setMargin(4);
  typeRow->addWidget(modifiedLabel);
  rows->addLayout(typeRow);

  auto* timeRow = new QHBoxLayout;
  eventTime = new kelQt::TimeWidget(scrollAreaWidgetContents);
  eventTime->setObjectName("eventTime");
  eventTime->setLabel(tr("Time:"));
  timeRow->addWidget(eventTime);
  nowButton = new QPushButton(tr("Now"), scrollAreaWidgetContents);
  nowButton->setObjectName("nowButton");
  timeRow->addWidget(nowButton);
  rows->addLayout(timeRow);

  eventTimeSlider = new QSlider(Qt::Horizontal, scrollAreaWidgetContents);
  eventTimeSlider->setObjectName("eventTimeSlider");
  rows->addWidget(eventTimeSlider);

  line = new QFrame(scrollAreaWidgetContents);
  line->setObjectName("line");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  rows->addWidget(line);

  customFrame = new QStackedWidget(scrollAreaWidgetContents);
  customFrame->setObjectName("customFrame");
  customFrame->setFrameShape(QFrame::StyledPanel);
  customFrame->setFrameShadow(QFrame::Raised);
  rows->addWidget(customFrame);

  // Called after the contents have their layout and rows, as QScrollArea requires. It also takes
  // ownership of the contents widget, which was created without a parent.
  scrollArea->setWidget(scrollAreaWidgetContents);
  widgetLayout->addWidget(scrollArea);
  editLayout->addWidget(widget);

  // The action sits in no layout; being a child of the content widget gives it the same lifetime.
  actionRemoveEvent = new QAction(content);
  actionRemoveEvent->setObjectName("actionRemoveEvent");
  QObject::connect(buttonDetail, &QToolButton::toggled, editFrameWidget, &QWidget::setVisible);
}

}
}
