/*
 * Declares a plain holder of pointers to the preferences window's widgets. They are null until
 * setupUi has run, so nothing may read them before that. Afterwards they do not own what they
 * point to: Qt deletes the widgets with their parents, and the pointers dangle from then on. The
 * widget classes are only forward-declared, so code that calls into one must include its header.
 */
#pragma once

class QFrame;
class QHBoxLayout;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
namespace kelQt
{
class CategoryDataBreadcrumbs;
class CategoryFilterWidget;
class EntityFilterLineEdit;
class EntityTreeComposite;
class EntityTypeFilterWidget;
}

namespace Orvane::PrefsTool
{

class RulesEditor;

/// The widgets of the preferences window, built on an inner widget; no logic beyond their settings.
class Ui_MainWindow
{
public:
  /// Builds the widget tree on the widget.
  void setupUi(QWidget* mainWindow);

  // The outermost layout, installed on the main window; the tool bar, the recording banner and the
  // pages are stacked in it.
  QVBoxLayout* verticalLayout_6 = nullptr;
  QHBoxLayout* toolBarLayout = nullptr;
  QToolButton* openButton = nullptr;
  QToolButton* saveButton = nullptr;
  QToolButton* recordButton = nullptr;
  QToolButton* undoButton = nullptr;
  QToolButton* redoButton = nullptr;
  QToolButton* applyCurrentValueButton = nullptr;
  QFrame* line = nullptr;
  QToolButton* prefRulesButton = nullptr;
  QToolButton* dataBrowserButton = nullptr;
  QToolButton* fenceSelectButton = nullptr;
  QToolButton* preferManualEditsButton = nullptr;
  QToolButton* helpButton = nullptr;
  QLabel* clientModeLabel = nullptr;
  QLabel* recordingLabel = nullptr;
  // Holds editPrefsPage at index 0 and rulesEditor at index 1.
  QStackedWidget* stackedWidget = nullptr;
  QWidget* editPrefsPage = nullptr;
  QSplitter* editPrefsSplitter = nullptr;
  QTabWidget* entityFilterTabWidget = nullptr;
  QWidget* entityTab = nullptr;
  kelQt::EntityTreeComposite* entityTreeComposite = nullptr;
  QWidget* filterTab = nullptr;
  kelQt::EntityTypeFilterWidget* entityTypeFilterWidget = nullptr;
  kelQt::CategoryFilterWidget* categoryFilterWidget = nullptr;
  kelQt::EntityFilterLineEdit* nameFilter = nullptr;
  QToolButton* nameFilterHelpButton = nullptr;
  QWidget* tabsAndBreadcrumbs = nullptr;
  kelQt::CategoryDataBreadcrumbs* breadcrumbs = nullptr;
  QTabWidget* prefsTabWidget = nullptr;
  /// The rules editor's page.
  RulesEditor* rulesEditor = nullptr;
};

}
