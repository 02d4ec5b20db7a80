#pragma once

class QButtonGroup;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace kelQt
{
class DirectorySelectorWidget;
class FileSelectorWidget;
}

namespace Quorra
{

/**
 * The child widgets of the media timing window: the help line, the prefix,
 * the mode buttons with the directory and zip selectors, the Console and
 * "Sync Files..." buttons, and the console below. setupUi builds them on the
 * window's content widget; the widgets belong to it, the record only points
 * at them.
 */
class Ui_SyncWindow
{
public:
  /// Builds the widgets and layouts on the content widget and sets their texts.
  void setupUi(QWidget* syncWindow);
  /// Sets the visible texts, translated in the context "SyncWindow".
  void retranslateUi(QWidget* syncWindow);

  QVBoxLayout* verticalLayout_2 = nullptr;
  QWidget* contentWidget = nullptr;
  QVBoxLayout* verticalLayout = nullptr;
  QLabel* helpLabel = nullptr;
  QFrame* lineUpper = nullptr;
  QWidget* widget = nullptr;
  QHBoxLayout* horizontalLayout = nullptr;
  QGridLayout* gridLayout = nullptr;
  QLineEdit* prefixLineEdit = nullptr;
  QLabel* prefixLabel = nullptr;
  QButtonGroup* buttonGroup = nullptr;
  QRadioButton* directoryRadio = nullptr;
  QRadioButton* zipRadio = nullptr;
  kelQt::DirectorySelectorWidget* directoryWidget = nullptr;
  kelQt::FileSelectorWidget* zipFileWidget = nullptr;
  QHBoxLayout* horizontalLayout_2 = nullptr;
  QPushButton* showConsoleButton = nullptr;
  QPushButton* syncButton = nullptr;
  QTextEdit* console = nullptr;
};

}
