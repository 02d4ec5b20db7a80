// The nine entry points of the scenario-editor plug-in, the only symbols it exports. The editor is
// written against API version 1.22.0 and accepts hosts from build 12200 on.
#include <QCoreApplication>
#include "pluginapi/XPIEntryPoints.h"
#include "plugins/scenarioeditor/EditorActions.h"
#include "plugins/scenarioeditor/pointeditor/PointEditorWidget.h"
#include "plugins/scenarioeditor/scenariotools/AutomaticMergeWidget.h"
#include "plugins/scenarioeditor/scenariotools/DndEntityTreeModel.h"
#include "plugins/scenarioeditor/scenariotools/ManualMergeWidget.h"
#include "plugins/scenarioeditor/scenariotools/MiscellaneousWidget.h"
#include "plugins/scenarioeditor/scenariotools/NewScenario.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/shell/ViZidudidiDurediPlugin.h"
#include "plugins/scenarioeditor/trackops/MakeStationaryWidget.h"

namespace
{

/// The editor with its tool tabs, in their order in the window, and the actions of its later parts.
class EditorPlugin : public QtSep::ViZidudidiDurediPlugin
{
protected:
  void addActions_(QtSep::ActionManager& actions) override
  {
    QtSep::addEditorActions(actions);
  }

  bool createScenario_(QWidget* parent) override
  {
    return QtSep::createScenario(parent);
  }

  PluginUtils::EntityTreeModel* createEntityModel_(QObject* parent) override
  {
    return new QtSep::DndEntityTreeModel(parent);
  }

  void addTabs_(QtSep::MainDialog& dialog) override
  {
    dialog.addTab(new QtSep::AutomaticMergeWidget(&dialog), QCoreApplication::translate("MainDialog", "Auto Merge"));
    dialog.addManualMergeTab(new QtSep::ManualMergeWidget(*dialog.entityList(), &dialog),
      QCoreApplication::translate("MainDialog", "Manual Merge"));
    dialog.addTab(new QtSep::MakeStationaryWidget(*dialog.entityModel(), &dialog),
      QCoreApplication::translate("MainDialog", "Make Stationary"));
    dialog.addPointEditorTab(new QtSep::PointEditorWidget(*dialog.entityList(), &dialog),
      QCoreApplication::translate("MainDialog", "Point Editor"));
    auto* miscellaneous = new QtSep::MiscellaneousWidget(&dialog);
    QObject::connect(miscellaneous, &QtSep::MiscellaneousWidget::unitsChanged, &dialog,
      &QtSep::MainDialog::applyUnitsChange);
    dialog.addTab(miscellaneous, QCoreApplication::translate("MainDialog", "Miscellaneous"));
  }
};

}

XPI_DEFINE_ENTRY_POINTS_FOR_VERSION(EditorPlugin, (XPI::DeclaredVersion{1, 22, 0, 12200}))
