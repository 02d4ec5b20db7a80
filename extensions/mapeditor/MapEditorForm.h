#pragma once

class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeView;
class QVBoxLayout;
class QWidget;

namespace Orvane { namespace MapEditor {

/**
 * The map editor window's form: a row of tool buttons over a splitter with the layer tree and its
 * hint on the left and the details pane, a scroll area round a stack of settings panels, on the right.
 * The stack's first page says that the selection has no settings. Texts are translated in the context
 * "MapEditor".
 */
class Ui_MapEditor
{
public:
  /// Builds the form on the widget, which gets the object name "MapEditor" when it has none.
  void setupUi(QWidget* mapEditor);

  QVBoxLayout* verticalLayout_2 = nullptr;
  QHBoxLayout* horizontalLayout_2 = nullptr;
  QToolButton* loadConfigButton = nullptr;
  QToolButton* saveConfigButton = nullptr;
  QToolButton* reloadDefaultButton = nullptr;
  QFrame* line = nullptr;
  QToolButton* addLayerButton = nullptr;
  QToolButton* deleteButton = nullptr;
  QToolButton* upButton = nullptr;
  QToolButton* downButton = nullptr;
  QToolButton* toggleSettingsButton = nullptr;
  QToolButton* helpButton = nullptr;
  QSplitter* splitter = nullptr;
  QWidget* layoutWidget = nullptr;
  QVBoxLayout* verticalLayout = nullptr;
  QTreeView* treeView = nullptr;
  QLabel* label = nullptr;
  QScrollArea* scrollArea = nullptr;
  QWidget* scrollAreaWidgetContents = nullptr;
  QHBoxLayout* horizontalLayout = nullptr;
  QStackedWidget* stackedWidget = nullptr;
  QWidget* page = nullptr;
  QHBoxLayout* horizontalLayout_3 = nullptr;
  QLabel* label_2 = nullptr;
};

} }
