/*
 * Builds the form of a dockable window: a block of controls kept at its natural height above a
 * console that takes the remaining space. setupUi creates the widgets, gives them their starting
 * state and tab order, lets retranslateUi fill in the texts, and last connects each mode button to
 * its selector. Qt's parent links own what is made here, so the record's pointers hold only while
 * the window lives. The object names matter too, since the tests find the children by them.
 */
#include "plugins/mediatiming/window/Ui_SyncWindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>
#include "qttoolkit/widgets/DirectorySelectorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"

namespace Quorra
{

// Expects a widget without a layout, since Qt refuses a second one, and overwrites the record's
// pointers, so it runs once per record.
void Ui_SyncWindow::setupUi(QWidget* syncWindow)
{
  // A name that the caller has already set stays.
  if (syncWindow->objectName().isEmpty())
    syncWindow->setObjectName("SyncWindow");
  syncWindow->resize(481, 347);
  syncWindow->setWindowIcon(QIcon(":/Quorra/images/Movie Production.png"));

  // Fixed in the vertical direction pins a widget to its size hint, so extra window height goes to
  // the console.
  QSizePolicy fixedHeight(QSizePolicy::Preferred, QSizePolicy::Fixed);
  verticalLayout_2 = new QVBoxLayout(syncWindow);
  verticalLayout_2->setObjectName("verticalLayout_2");
  contentWidget = new QWidget(syncWindow);
  contentWidget->setObjectName("contentWidget");
  contentWidget->setSizePolicy(fixedHeight);
  verticalLayout = new QVBoxLayout(contentWidget);
  verticalLayout->setObjectName("verticalLayout");
  verticalLayout->setContentsMargins(0, 0, 0, 0);

  helpLabel = new QLabel(contentWidget);
  helpLabel->setObjectName("helpLabel");
  helpLabel->setSizePolicy(fixedHeight);
  verticalLayout->addWidget(helpLabel);

  lineUpper = new QFrame(contentWidget);
  lineUpper->setObjectName("lineUpper");
  lineUpper->setFrameShape(QFrame::HLine);
  lineUpper->setFrameShadow(QFrame::Sunken);
  verticalLayout->addWidget(lineUpper);

  widget = new QWidget(contentWidget);
  widget->setObjectName("widget");
  widget->setSizePolicy(fixedHeight);
  horizontalLayout = new QHBoxLayout(widget);
  horizontalLayout->setObjectName("horizontalLayout");
  horizontalLayout->setContentsMargins(0, 0, 0, 0);
  // Made without a parent; addLayout below hands it to the row's layout, which then owns it.
  gridLayout = new QGridLayout();
  gridLayout->setObjectName("gridLayout");

  // Column 0 holds the label or mode button, column 1 the field that belongs to it: prefix in row
  // 0, directory in row 1, zip file in row 2.
  prefixLineEdit = new QLineEdit(widget);
  prefixLineEdit->setObjectName("prefixLineEdit");
  gridLayout->addWidget(prefixLineEdit, 0, 1);
  prefixLabel = new QLabel(widget);
  prefixLabel->setObjectName("prefixLabel");
  prefixLabel->setBuddy(prefixLineEdit);
  gridLayout->addWidget(prefixLabel, 0, 0);

  // Checking one button unchecks the other and both emit toggled, so a single click enables one
  // selector and disables the other.
  buttonGroup = new QButtonGroup(syncWindow);
  buttonGroup->setObjectName("buttonGroup");
  buttonGroup->setExclusive(true);
  directoryRadio = new QRadioButton(widget);
  directoryRadio->setObjectName("directoryRadio");
  buttonGroup->addButton(directoryRadio);
  gridLayout->addWidget(directoryRadio, 1, 0);
  zipRadio = new QRadioButton(widget);
  zipRadio->setObjectName("zipRadio");
  zipRadio->setChecked(true);
  buttonGroup->addButton(zipRadio);
  gridLayout->addWidget(zipRadio, 2, 0);

  directoryWidget = new kelQt::DirectorySelectorWidget(widget);
  directoryWidget->setObjectName("directoryWidget");
  // Needed by hand: the zip button starts checked, but the connections are made only at the end,
  // so no signal sets this state. The zip selector starts enabled like any widget.
  directoryWidget->setEnabled(false);
  directoryWidget->setRegistryKey("Private/QuorraDirectory");
  gridLayout->addWidget(directoryWidget, 1, 1);
  zipFileWidget = new kelQt::FileSelectorWidget(widget);
  zipFileWidget->setObjectName("zipFileWidget");
  zipFileWidget->setFilterOption(kelQt::FileSelectorWidget::ORVANE_ZIP_FILE_PATTERNS);
  zipFileWidget->setRegistryKey("Private/QuorraZip");
  gridLayout->addWidget(zipFileWidget, 2, 1);
  horizontalLayout->addLayout(gridLayout);
  verticalLayout->addWidget(widget);

  horizontalLayout_2 = new QHBoxLayout();
  horizontalLayout_2->setObjectName("horizontalLayout_2");
  showConsoleButton = new QPushButton(contentWidget);
  showConsoleButton->setObjectName("showConsoleButton");
  showConsoleButton->setCheckable(true);
  horizontalLayout_2->addWidget(showConsoleButton);
  // Takes the spare width, which keeps the Console button at the left and the start button at the
  // right.
  horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  syncButton = new QPushButton(contentWidget);
  syncButton->setObjectName("syncButton");
  horizontalLayout_2->addWidget(syncButton);
  verticalLayout->addLayout(horizontalLayout_2);
  verticalLayout_2->addWidget(contentWidget);

  console = new QTextEdit(syncWindow);
  console->setObjectName("console");
  console->setLineWrapMode(QTextEdit::NoWrap);
  console->setReadOnly(true);
  verticalLayout_2->addWidget(console);

  // Each call puts its second widget after its first in the focus chain, so each pair has to start
  // where the last one ended.
  QWidget::setTabOrder(prefixLineEdit, directoryRadio);
  QWidget::setTabOrder(directoryRadio, zipRadio);
  QWidget::setTabOrder(zipRadio, console);

  retranslateUi(syncWindow);
  // toggled fires on a change of state, by click or by setChecked, so code that switches the mode
  // moves the selectors too.
  QObject::connect(directoryRadio, &QRadioButton::toggled, directoryWidget, &QWidget::setEnabled);
  QObject::connect(zipRadio, &QRadioButton::toggled, zipFileWidget, &QWidget::setEnabled);
}

void Ui_SyncWindow::retranslateUi(QWidget* syncWindow)
{
  syncWindow->setWindowTitle(QCoreApplication::translate("SyncWindow", "Quorra"));
  helpLabel->setText(QCoreApplication::translate("SyncWindow", "Search for time-stamped media to synchronize with ORVANE"));
  // This sets a value, not just a caption: another call replaces whatever prefix the field holds,
  // so a stored prefix has to be filled in afterwards.
  prefixLineEdit->setText(QCoreApplication::translate("SyncWindow", "QZV"));
  prefixLabel->setText(QCoreApplication::translate("SyncWindow", "Prefix"));
  directoryRadio->setText(QCoreApplication::translate("SyncWindow", "Directory"));
  zipRadio->setText(QCoreApplication::translate("SyncWindow", "ZIP File"));
  showConsoleButton->setText(QCoreApplication::translate("SyncWindow", "Console"));
  syncButton->setText(QCoreApplication::translate("SyncWindow", "Sync Files..."));
}

}
