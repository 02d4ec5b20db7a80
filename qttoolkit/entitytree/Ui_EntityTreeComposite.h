#pragma once

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace kelQt {

class DndTreeView;
class EntityFilterLineEdit;

/**
 * The child widgets of the entity tree composite: a count label, the tree
 * view, a row with the filter-dialog button and the name search, and a row
 * of four saved-filter buttons. setupUi builds them on the composite; the
 * widgets belong to it, the record only points at them.
 */
class Ui_EntityTreeComposite
{
public:
  /// Builds the widgets, layouts and actions on the composite and sets their texts.
  void setupUi(QWidget* entityTreeComposite);
  /// Sets the visible texts, translated in the context "EntityTreeComposite".
  void retranslateUi(QWidget* entityTreeComposite);

  QAction* actionExpand_All = nullptr;
  QAction* actionCollapse_All = nullptr;
  QVBoxLayout* verticalLayout = nullptr;
  QLabel* countLabel = nullptr;
  DndTreeView* treeView = nullptr;
  QHBoxLayout* horizontalLayout_2 = nullptr;
  QToolButton* filterButton = nullptr;
  QFrame* frame = nullptr;
  QHBoxLayout* horizontalLayout = nullptr;
  QLabel* label = nullptr;
  EntityFilterLineEdit* lineEdit = nullptr;
  QWidget* filterConfigWidget = nullptr;
  QHBoxLayout* horizontalLayout_3 = nullptr;
  QToolButton* f1Button = nullptr;
  QToolButton* f2Button = nullptr;
  QToolButton* f3Button = nullptr;
  QToolButton* f4Button = nullptr;
};

}
