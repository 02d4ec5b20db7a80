#pragma once

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QSplitter;
class QStackedWidget;
class QToolButton;
class QTreeView;
class QWidget;

namespace kelQt {
class TimeWidget;
}

namespace Ternelo2 {
namespace BookmarkEvents {

/// The bookmark window's widgets: a row of tool buttons over a splitter that
/// holds the bookmark table above the editor pane.
struct Ui_Bookmarks
{
  QToolButton* buttonOpen = nullptr;
  QToolButton* buttonSave = nullptr;
  QToolButton* buttonCreateList = nullptr;
  QToolButton* buttonFilter = nullptr;
  QToolButton* buttonSettings = nullptr;
  QToolButton* buttonDetail = nullptr;
  QToolButton* unitsButton = nullptr;
  QToolButton* buttonExecute = nullptr;
  QSplitter* splitter = nullptr;
  QTreeView* eventTree = nullptr;
  QWidget* editFrameWidget = nullptr;
  QToolButton* buttonAdd = nullptr;
  QToolButton* buttonReplace = nullptr;
  QToolButton* buttonRemove = nullptr;
  QToolButton* buttonRemoveAll = nullptr;
  QToolButton* previewButton = nullptr;
  QWidget* widget = nullptr;
  QScrollArea* scrollArea = nullptr;
  QWidget* scrollAreaWidgetContents = nullptr;
  QLabel* label = nullptr;
  QComboBox* eventType = nullptr;
  QLabel* modifiedLabel = nullptr;
  kelQt::TimeWidget* eventTime = nullptr;
  QPushButton* nowButton = nullptr;
  QSlider* eventTimeSlider = nullptr;
  QFrame* line = nullptr;
  QStackedWidget* customFrame = nullptr;
  QAction* actionRemoveEvent = nullptr;

  /// Builds the widgets on the content widget, with their texts and icons.
  void setupUi(QWidget* content);
};

}
}
