/*
 * Builds the widgets, layouts and actions of the entity tree panel and stores their pointers in
 * members for the owning widget to use. From top to bottom the panel holds a count label, the
 * tree, a row with the filter button and search field, and a row of four filter buttons. setupUi
 * creates everything and then calls retranslateUi, which sets the visible texts. The created
 * objects belong to Qt's parent-child tree under the passed widget and are deleted with it.
 */
#include "qttoolkit/entitytree/Ui_EntityTreeComposite.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include "qttoolkit/entitytree/DndTreeView.h"
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"

namespace kelQt {

namespace {

// The context string is part of the lookup key, so it has to equal the context used in the
// translation files.
QString translateTreeComposite(const char* text)
{
  return QCoreApplication::translate("EntityTreeComposite", text);
}

}

// Expects a non-null widget. The order of the addWidget and addLayout calls fixes the order on
// screen.
void Ui_EntityTreeComposite::setupUi(QWidget* entityTreeComposite)
{
  // A name the caller has already given is kept.
  if (entityTreeComposite->objectName().isEmpty())
    entityTreeComposite->setObjectName("EntityTreeComposite");
  entityTreeComposite->resize(290, 253);

  actionExpand_All = new QAction(entityTreeComposite);
  actionExpand_All->setObjectName("actionExpand_All");
  actionExpand_All->setIcon(QIcon(":/kelQt/images/Expand.png"));
  actionCollapse_All = new QAction(entityTreeComposite);
  actionCollapse_All->setObjectName("actionCollapse_All");
  actionCollapse_All->setIcon(QIcon(":/kelQt/images/Collapse.png"));

  verticalLayout = new QVBoxLayout(entityTreeComposite);
  verticalLayout->setObjectName("verticalLayout");

  countLabel = new QLabel(entityTreeComposite);
  countLabel->setObjectName("countLabel");
  verticalLayout->addWidget(countLabel);

  treeView = new DndTreeView(entityTreeComposite);
  treeView->setObjectName("treeView");
  // With this policy the context menu lists the actions added to the view itself.
  treeView->setContextMenuPolicy(Qt::ActionsContextMenu);
  treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Lets the view measure one row and reuse the height, which speeds up long lists but requires
  // all rows to be equally high.
  treeView->setUniformRowHeights(true);
  treeView->setAllColumnsShowFocus(true);
  verticalLayout->addWidget(treeView);

  // Created without a parent; addLayout below hands it to verticalLayout.
  horizontalLayout_2 = new QHBoxLayout();
  horizontalLayout_2->setObjectName("horizontalLayout_2");
  filterButton = new QToolButton(entityTreeComposite);
  filterButton->setObjectName("filterButton");
  filterButton->setMinimumSize(QSize(28, 24));
  filterButton->setIcon(QIcon(":/kelQt/images/Filter.png"));
  horizontalLayout_2->addWidget(filterButton);

  frame = new QFrame(entityTreeComposite);
  frame->setObjectName("frame");
  frame->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
  // The white frame surrounds the icon and the frameless line edit, so that together they look
  // like one input field.
  frame->setStyleSheet("background: white;");
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setFrameShadow(QFrame::Plain);
  horizontalLayout = new QHBoxLayout(frame);
  horizontalLayout->setObjectName("horizontalLayout");
  horizontalLayout->setSpacing(2);
  horizontalLayout->setContentsMargins(2, 0, 0, 0);
  label = new QLabel(frame);
  label->setObjectName("label");
  label->setPixmap(QPixmap(":/kelQt/images/Search.png"));
  horizontalLayout->addWidget(label);
  lineEdit = new EntityFilterLineEdit(frame);
  lineEdit->setObjectName("lineEdit");
  lineEdit->setFrame(false);
  horizontalLayout->addWidget(lineEdit);
  horizontalLayout_2->addWidget(frame);
  verticalLayout->addLayout(horizontalLayout_2);

  filterConfigWidget = new QWidget(entityTreeComposite);
  filterConfigWidget->setObjectName("filterConfigWidget");
  horizontalLayout_3 = new QHBoxLayout(filterConfigWidget);
  horizontalLayout_3->setObjectName("horizontalLayout_3");
  horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
  // Holds the addresses of the member pointers so that the loop can fill them: i = 0 creates
  // "f1Button" and stores it in f1Button, i = 3 ends with f4Button. The loop bound has to agree
  // with the length of this array.
  QToolButton** buttons[] = {&f1Button, &f2Button, &f3Button, &f4Button};
  for (int i = 0; i < 4; ++i)
  {
    QToolButton* button = new QToolButton(filterConfigWidget);
    button->setObjectName(QString("f%1Button").arg(i + 1));
    button->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    // Splits the button in two: the main part triggers a click, the arrow beside it opens the
    // menu.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    horizontalLayout_3->addWidget(button);
    *buttons[i] = button;
  }
  verticalLayout->addWidget(filterConfigWidget);

  // Has to come after all widgets exist, because it dereferences nearly every member set above.
  retranslateUi(entityTreeComposite);
  QObject::connect(actionExpand_All, &QAction::triggered, treeView, &QTreeView::expandAll);
  QObject::connect(actionCollapse_All, &QAction::triggered, treeView, &QTreeView::collapseAll);
}

// Can be called again after a language change. Besides translating, it empties countLabel and puts
// "Filter 1" to "Filter 4" back on the buttons, so texts set at run time must be applied again
// afterwards.
void Ui_EntityTreeComposite::retranslateUi(QWidget* entityTreeComposite)
{
  entityTreeComposite->setWindowTitle(translateTreeComposite("Form"));
  actionExpand_All->setText(translateTreeComposite("Expand All"));
  actionExpand_All->setToolTip(translateTreeComposite("Expand All"));
  actionCollapse_All->setText(translateTreeComposite("Collapse All"));
  actionCollapse_All->setToolTip(translateTreeComposite("Collapse All"));
  countLabel->setToolTip(translateTreeComposite("Number of entries in the top level hierarchy"));
  countLabel->setText(QString());
  filterButton->setToolTip(translateTreeComposite("Open the Entity Filter Dialog"));
  filterButton->setText(QString());
  label->setText(QString());
  lineEdit->setToolTip(QString());
  lineEdit->setPlaceholderText(translateTreeComposite("Search Entity Names"));
  f1Button->setText(translateTreeComposite("Filter 1"));
  f2Button->setText(translateTreeComposite("Filter 2"));
  f3Button->setText(translateTreeComposite("Filter 3"));
  f4Button->setText(translateTreeComposite("Filter 4"));
}

}
