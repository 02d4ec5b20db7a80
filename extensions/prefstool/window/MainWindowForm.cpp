/*
 * Builds the static widget tree of the preferences window on a widget the caller supplies: a
 * tool-bar row, a recording banner and a stack of two pages. setupUi makes the parts from top to
 * bottom and stores the widgets others need in public members, while file-local helpers apply the
 * settings that tool buttons and layouts share. No signal is connected here, so a click has no
 * effect until the user of the form wires it. Each widget made here ends up under a Qt parent,
 * which deletes it, so the form itself frees nothing.
 */
#include "extensions/prefstool/window/MainWindowForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpacerItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include "extensions/prefstool/window/RulesEditor.h"
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/extras/CategoryFilterWidget.h"
#include "qttoolkit/extras/EntityTypeFilterWidget.h"
#include "qttoolkit/helpers/CategoryDataBreadcrumbs.h"

namespace Orvane::PrefsTool
{

namespace
{

// Free functions have no QObject::tr, so the context is named by hand. Text without a translation
// comes back as it was given.
QString tr(const char* text)
{
  return QCoreApplication::translate("MainWindow", text);
}

/// A raised tool button of the tool-bar row without keyboard focus.
QToolButton* toolButton(QWidget* parent, const char* name, const char* icon, const char* text, const char* toolTip,
  bool checkable)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  // The file name is appended to the resource prefix, so "Save.png" becomes
  // ":/PrefsTool/images/Save.png". A name that is not in the resources gives a button without a
  // picture, not an error.
  button->setIcon(QIcon(QString(":/PrefsTool/images/") + icon));
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  // A click on the tool bar leaves the keyboard focus where it was, so the view or field in use
  // keeps it.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCheckable(checkable);
  button->setText(tr(text));
  button->setToolTip(tr(toolTip));
  return button;
}

// Passing the widget to the constructor installs the layout on it at once, so the widget must not
// have a layout yet.
QVBoxLayout* plainLayout(QWidget* widget, const char* name)
{
  auto* layout = new QVBoxLayout(widget);
  layout->setObjectName(name);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

}

void Ui_MainWindow::setupUi(QWidget* mainWindow)
{
  // A name the caller has already given is kept, so style sheets and lookups that use it go on
  // working.
  if (mainWindow->objectName().isEmpty())
    mainWindow->setObjectName("MainWindow");
  mainWindow->resize(642, 469);
  mainWindow->setWindowIcon(QIcon(":/PrefsTool/images/PrefsTool_16.png"));
  mainWindow->setWindowTitle(tr("Prefs Tool"));
  verticalLayout_6 = new QVBoxLayout(mainWindow);
  verticalLayout_6->setObjectName("verticalLayout_6");

  // Has no parent yet; addLayout further down hands it to verticalLayout_6. The buttons get the
  // main window as parent directly.
  toolBarLayout = new QHBoxLayout;
  toolBarLayout->setObjectName("toolBarLayout");
  toolBarLayout->setSpacing(2);
  openButton = toolButton(mainWindow, "openButton", "Folder 1.png", "Open...", "Open", false);
  saveButton = toolButton(mainWindow, "saveButton", "Save.png", "Save...", "Save", false);
  recordButton = toolButton(mainWindow, "recordButton", "Symbol_Record.png", "Record", "Record", true);
  undoButton = toolButton(mainWindow, "undoButton", "Undo.png", "Undo", "Undo", false);
  redoButton = toolButton(mainWindow, "redoButton", "Redo.png", "Redo", "Redo", false);
  applyCurrentValueButton = toolButton(mainWindow, "applyCurrentValueButton", "Hammer.png", "", "", false);
  line = new QFrame(mainWindow);
  line->setObjectName("line");
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  prefRulesButton =
    toolButton(mainWindow, "prefRulesButton", "Builder.png", "Preference Rules", "Preference Rules", true);
  dataBrowserButton =
    toolButton(mainWindow, "dataBrowserButton", "Data Blue Table.png", "Data Browser", "Data Browser", false);
  fenceSelectButton = toolButton(mainWindow, "fenceSelectButton", "Selection.png", "Fence Select", "", true);
  preferManualEditsButton =
    toolButton(mainWindow, "preferManualEditsButton", "Security_Locked.png", "...", "", true);
  // Replaces the NoFocus that toolButton has just set, so it must follow that call. This button
  // can take the focus by Tab or click.
  preferManualEditsButton->setFocusPolicy(Qt::StrongFocus);
  helpButton = toolButton(mainWindow, "helpButton", "Help_2.png", "", "", false);
  // The order of this list is the order from left to right. The element type is spelled out
  // because the list mixes QToolButton and QFrame pointers, from which no common type is deduced.
  for (QWidget* widget : std::initializer_list<QWidget*>{openButton, saveButton, recordButton, undoButton,
         redoButton, applyCurrentValueButton, line, prefRulesButton, dataBrowserButton, fenceSelectButton,
         preferManualEditsButton, helpButton})
    toolBarLayout->addWidget(widget);
  // Takes up the spare width, which pushes the client mode label to the right edge.
  toolBarLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  clientModeLabel = new QLabel(tr("Client Mode"), mainWindow);
  clientModeLabel->setObjectName("clientModeLabel");
  clientModeLabel->setToolTip(tr("Rules are not automatically applied in Client Mode for Remote Control"));
  clientModeLabel->setStyleSheet("background: rgb(251,190,8); ");
  clientModeLabel->setAlignment(Qt::AlignCenter);
  clientModeLabel->setMargin(4);
  clientModeLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  toolBarLayout->addWidget(clientModeLabel);
  verticalLayout_6->addLayout(toolBarLayout);

  // Nothing here hides this banner or clientModeLabel, so showing them at the right time is left
  // to the user of the form.
  recordingLabel = new QLabel(tr("RECORDING"), mainWindow);
  recordingLabel->setObjectName("recordingLabel");
  recordingLabel->setStyleSheet("background: rgb(180,0,0); color: white");
  recordingLabel->setAlignment(Qt::AlignCenter);
  verticalLayout_6->addWidget(recordingLabel);

  stackedWidget = new QStackedWidget(mainWindow);
  stackedWidget->setObjectName("stackedWidget");
  // Made without a parent; stackedWidget takes it over when the finished page is added below. The
  // tab pages and the rules editor are handed over in the same way.
  editPrefsPage = new QWidget;
  editPrefsPage->setObjectName("editPrefsPage");
  QVBoxLayout* verticalLayout_4 = plainLayout(editPrefsPage, "verticalLayout_4");
  editPrefsSplitter = new QSplitter(Qt::Horizontal, editPrefsPage);
  editPrefsSplitter->setObjectName("editPrefsSplitter");
  editPrefsSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  verticalLayout_4->addWidget(editPrefsSplitter);

  entityFilterTabWidget = new QTabWidget(editPrefsSplitter);
  entityFilterTabWidget->setObjectName("entityFilterTabWidget");
  QSizePolicy listPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Stretch 0 here against 1 for tabsAndBreadcrumbs sends the extra width to the preferences side
  // when the window grows, while this side keeps its width.
  listPolicy.setHorizontalStretch(0);
  entityFilterTabWidget->setSizePolicy(listPolicy);
  entityTab = new QWidget;
  entityTab->setObjectName("entityTab");
  entityTreeComposite = new kelQt::EntityTreeComposite(entityTab);
  entityTreeComposite->setObjectName("entityTreeComposite");
  plainLayout(entityTab, "verticalLayout_3")->addWidget(entityTreeComposite);
  entityFilterTabWidget->addTab(entityTab, tr("Entity"));
  filterTab = new QWidget;
  filterTab->setObjectName("filterTab");
  QVBoxLayout* verticalLayout = plainLayout(filterTab, "verticalLayout");
  entityTypeFilterWidget = new kelQt::EntityTypeFilterWidget(filterTab, 127);
  entityTypeFilterWidget->setObjectName("entityTypeFilterWidget");
  verticalLayout->addWidget(entityTypeFilterWidget);
  categoryFilterWidget = new kelQt::CategoryFilterWidget(filterTab);
  categoryFilterWidget->setObjectName("categoryFilterWidget");
  verticalLayout->addWidget(categoryFilterWidget);
  auto* horizontalLayout = new QHBoxLayout;
  horizontalLayout->setObjectName("horizontalLayout");
  nameFilter = new kelQt::EntityFilterLineEdit(filterTab);
  nameFilter->setObjectName("nameFilter");
  nameFilter->setClearButtonEnabled(true);
  nameFilter->setPlaceholderText(tr("Entity Name Filter"));
  horizontalLayout->addWidget(nameFilter);
  nameFilterHelpButton = new QToolButton(filterTab);
  nameFilterHelpButton->setObjectName("nameFilterHelpButton");
  nameFilterHelpButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  nameFilterHelpButton->setIcon(QIcon(":/PrefsTool/images/Help_2.png"));
  nameFilterHelpButton->setAutoRaise(true);
  horizontalLayout->addWidget(nameFilterHelpButton);
  verticalLayout->addLayout(horizontalLayout);
  entityFilterTabWidget->addTab(filterTab, tr("Filter"));
  entityFilterTabWidget->setCurrentIndex(0);

  tabsAndBreadcrumbs = new QWidget(editPrefsSplitter);
  tabsAndBreadcrumbs->setObjectName("tabsAndBreadcrumbs");
  QSizePolicy tabsPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  tabsPolicy.setHorizontalStretch(1);
  tabsAndBreadcrumbs->setSizePolicy(tabsPolicy);
  QVBoxLayout* verticalLayout_2 = plainLayout(tabsAndBreadcrumbs, "verticalLayout_2");
  // No gap, so the breadcrumbs sit directly on the tabs they belong to.
  verticalLayout_2->setSpacing(0);
  breadcrumbs = new kelQt::CategoryDataBreadcrumbs(tabsAndBreadcrumbs);
  breadcrumbs->setObjectName("breadcrumbs");
  verticalLayout_2->addWidget(breadcrumbs);
  prefsTabWidget = new QTabWidget(tabsAndBreadcrumbs);
  prefsTabWidget->setObjectName("prefsTabWidget");
  QSizePolicy prefsPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  prefsPolicy.setHorizontalStretch(3);
  prefsTabWidget->setSizePolicy(prefsPolicy);
  verticalLayout_2->addWidget(prefsTabWidget);
  // Both widgets were made as children of the splitter and are therefore in it already. addWidget
  // moves a widget it holds to the end, so these two calls, in this order, fix the filter tabs on
  // the left and the preferences on the right.
  editPrefsSplitter->addWidget(entityFilterTabWidget);
  editPrefsSplitter->addWidget(tabsAndBreadcrumbs);
  stackedWidget->addWidget(editPrefsPage);

  // The editor shows rules only after its initialize() has been called, which is not done here.
  rulesEditor = new RulesEditor;
  rulesEditor->setObjectName("rulesEditor");
  stackedWidget->addWidget(rulesEditor);
  // The indexes follow from the order of the addWidget calls: 0 is the editing page and 1 the
  // rules editor.
  stackedWidget->setCurrentIndex(0);
  verticalLayout_6->addWidget(stackedWidget);
}

}
