/*
 * Builds the map editor's widgets in one pass: a row of tool buttons, and below it a splitter with
 * the layer list and its hint beside a scrollable stack of settings pages. setupUi keeps the
 * widgets and layouts it creates in public members, and the caller connects signals to those
 * members afterwards. Ownership runs through Qt parents, so the form object frees nothing itself,
 * and its pointers are good only as long as the widget that was passed in.
 */
#include "extensions/mapeditor/MapEditorForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace Orvane { namespace MapEditor {

namespace {

// The form is no QObject and has no tr() of its own, so the context is given by hand. The text is
// the lookup key and comes back unchanged when no translation is installed.
QString trMapEditor(const char* text)
{
  return QCoreApplication::translate("MapEditor", text);
}

/// An auto-raised tool button with a 24 x 24 icon, its text and tool tip, optionally in an 8-point font.
QToolButton* toolButton(QWidget* parent, const char* name, const char* icon, const char* text, const char* toolTip,
  bool smallFont)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setIcon(QIcon(QLatin1String(icon)));
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  // A QToolButton shows just its icon by default, so this text does not appear on the button row
  // while the icon is there.
  button->setText(trMapEditor(text));
  button->setToolTip(trMapEditor(toolTip));
  if (smallFont)
  {
    // font() hands out a read-only reference, so a copy is changed and set back.
    QFont font = button->font();
    font.setPointSize(8);
    button->setFont(font);
  }
  return button;
}

}

void Ui_MapEditor::setupUi(QWidget* mapEditor)
{
  if (mapEditor->objectName().isEmpty())
    mapEditor->setObjectName(QStringLiteral("MapEditor"));
  mapEditor->resize(271, 282);
  mapEditor->setMinimumSize(270, 200);
  mapEditor->setWindowIcon(QIcon(QStringLiteral(":/MapEditor/images/wvsToolIcon3232_.png")));
  mapEditor->setWindowTitle(trMapEditor("Map Editor"));

  verticalLayout_2 = new QVBoxLayout(mapEditor);
  verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
  // Has no parent yet; addLayout() below hands it to verticalLayout_2.
  horizontalLayout_2 = new QHBoxLayout;
  horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
  horizontalLayout_2->setSpacing(0);

  loadConfigButton = toolButton(mapEditor, "loadConfigButton", ":/MapEditor/images/Folder 1.png", "Load Config File...",
    "Load Terrain Configuration", true);
  saveConfigButton = toolButton(mapEditor, "saveConfigButton", ":/MapEditor/images/Save.png", "Save Earth File...",
    "Save Current Terrain Configuration", false);
  reloadDefaultButton = toolButton(mapEditor, "reloadDefaultButton", ":/MapEditor/images/Refresh.png",
    "Reload Default Terrain Configuration", "Reload Default Terrain Configuration", true);
  line = new QFrame(mapEditor);
  line->setObjectName(QStringLiteral("line"));
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  addLayerButton = toolButton(mapEditor, "addLayerButton", ":/MapEditor/images/Add.png", "Load Layer...", "Load New Layer",
    true);
  // The menu opens on the press and the button's own action is not triggered, so work has to be
  // connected to the menu's actions.
  addLayerButton->setPopupMode(QToolButton::InstantPopup);
  addLayerButton->setMinimumSize(0, 0);
  deleteButton = toolButton(mapEditor, "deleteButton", ":/MapEditor/images/Delete.png", "Delete Layer", "Delete Layer", true);
  upButton = toolButton(mapEditor, "upButton", ":/MapEditor/images/Arrow Up.png", "", "Move Layer Up", false);
  downButton = toolButton(mapEditor, "downButton", ":/MapEditor/images/Arrow Down.png", "", "Move Layer Down", false);
  toggleSettingsButton = toolButton(mapEditor, "toggleSettingsButton", ":/MapEditor/images/Edit.png", "Settings",
    "Show Settings", false);
  // Starts checked because the scroll area starts visible; the two must agree before they are
  // connected.
  toggleSettingsButton->setCheckable(true);
  toggleSettingsButton->setChecked(true);
  helpButton = toolButton(mapEditor, "helpButton", ":/MapEditor/images/Help_2.png", "Help (Opens PDF)", "Help (Opens PDF)",
    false);
  // Must follow the setText() in toolButton(): QAbstractButton::setText() replaces the shortcut by
  // the text's mnemonic, or clears it.
  helpButton->setShortcut(QKeySequence(QStringLiteral("F1")));
  // The order of this list is the order on the row, from left to right.
  for (QWidget* item : {static_cast<QWidget*>(loadConfigButton), static_cast<QWidget*>(saveConfigButton),
         static_cast<QWidget*>(reloadDefaultButton), static_cast<QWidget*>(line), static_cast<QWidget*>(addLayerButton),
         static_cast<QWidget*>(deleteButton), static_cast<QWidget*>(upButton), static_cast<QWidget*>(downButton),
         static_cast<QWidget*>(toggleSettingsButton), static_cast<QWidget*>(helpButton)})
    horizontalLayout_2->addWidget(item);
  // Takes up the spare width, so the buttons stay together on the left.
  horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  verticalLayout_2->addLayout(horizontalLayout_2);

  splitter = new QSplitter(Qt::Horizontal, mapEditor);
  splitter->setObjectName(QStringLiteral("splitter"));
  splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // A splitter holds widgets, not layouts, so the tree and its hint share this plain widget. It
  // goes in first and gets splitter index 0, on which the window's stretch factors depend.
  layoutWidget = new QWidget(splitter);
  layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
  verticalLayout = new QVBoxLayout(layoutWidget);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  verticalLayout->setContentsMargins(0, 0, 0, 0);
  treeView = new QTreeView(layoutWidget);
  treeView->setObjectName(QStringLiteral("treeView"));
  treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  treeView->setRootIsDecorated(false);
  // The view measures one row and uses its height for the others, which holds only while the rows
  // are equally high.
  treeView->setUniformRowHeights(true);
  treeView->setAllColumnsShowFocus(true);
  // Keeps the double click free for centering the view on a layer.
  treeView->setExpandsOnDoubleClick(false);
  treeView->header()->setVisible(false);
  verticalLayout->addWidget(treeView);
  label = new QLabel(layoutWidget);
  label->setObjectName(QStringLiteral("label"));
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setText(trMapEditor("<html><head/><body><p>Lower layers take precedence and override higher layers. Use <img src=\":/MapEditor/images/Arrow Up.png\" width=\"16\"/> and <img src=\":/MapEditor/images/Arrow Down.png\" width=\"16\"/> buttons to reorder layers.</p></body></html>"));
  verticalLayout->addWidget(label);
  splitter->addWidget(layoutWidget);

  scrollArea = new QScrollArea(splitter);
  scrollArea->setObjectName(QStringLiteral("scrollArea"));
  scrollArea->setMinimumWidth(140);
  scrollArea->setWidgetResizable(true);
  scrollAreaWidgetContents = new QWidget;
  scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
  horizontalLayout = new QHBoxLayout(scrollAreaWidgetContents);
  horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
  horizontalLayout->setContentsMargins(0, 0, 0, 0);
  stackedWidget = new QStackedWidget(scrollAreaWidgetContents);
  stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
  page = new QWidget;
  page->setObjectName(QStringLiteral("page"));
  horizontalLayout_3 = new QHBoxLayout(page);
  horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
  label_2 = new QLabel(page);
  label_2->setObjectName(QStringLiteral("label_2"));
  label_2->setAlignment(Qt::AlignCenter);
  label_2->setWordWrap(true);
  label_2->setText(trMapEditor("There are no settings for the current selection."));
  horizontalLayout_3->addWidget(label_2);
  // The first page added has index 0, which the window selects whenever there is nothing to set.
  stackedWidget->addWidget(page);
  horizontalLayout->addWidget(stackedWidget);
  scrollArea->setWidget(scrollAreaWidgetContents);
  splitter->addWidget(scrollArea);
  verticalLayout_2->addWidget(splitter);

  stackedWidget->setCurrentIndex(0);
  // Looks for slots such as on_helpButton_clicked in the class of mapEditor itself.
  // MapEditorWindow passes a plain QWidget and connects the buttons by hand.
  QMetaObject::connectSlotsByName(mapEditor);
}

} }
