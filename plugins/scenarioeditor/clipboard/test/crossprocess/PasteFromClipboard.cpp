// The second process of the cross-process paste test: a running host with a platform "ship" and a clock
// from 0 s to 10 s pastes the block that the system clipboard holds, then prints what its scenario holds:
// each platform and beam with its host, each beam point's target, and the clock's span.

#include <cfloat>
#include <cstdio>
#include <vector>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  ShellTest::EditorHost editor;
  ShellTest::platform("ship", 5.0);
  DOVeri::clockSetBegin(0.0);
  DOVeri::clockSetEnd(10.0);
  const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  QtSep::EntityMimeData clipboard;
  std::printf("paste %d local %d\n", clipboard.paste({}, mimeData), clipboard.isLocalData(mimeData) ? 1 : 0);
  std::vector<DOVeri::UniqueID_t> ids;
  DOVeri::getObjectList(&ids);
  for (const DOVeri::UniqueID_t id : ids)
  {
    std::printf("entity %s on %s\n", QtSep::getEntityName(id).c_str(),
      QtSep::getEntityName(DOVeri::getObjectHost(id)).c_str());
    if (QtSep::getEntityType(id) == DOVeri::PI_OBJECT_BEAM)
      std::printf("target %s\n", QtSep::getEntityName(DOVeri::getTarget(id, 100.0)).c_str());
  }
  std::printf("clock %g %g\n", DOVeri::clockGetBegin(), DOVeri::clockGetEnd());
  return 0;
}
