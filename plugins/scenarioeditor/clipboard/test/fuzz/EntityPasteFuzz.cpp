// Pastes arbitrary bytes as an entity clipboard block under its mime type, through the data sources of
// every kind, into the fuzz host's stand-in scenario: onto a platform, or onto a beam when only a beam can
// hold the block's entity. Each block is pasted twice: as written by another process (beam targets by
// name), then as written by this one (targets by id) with the host refusing the later half of the
// entities. No block may crash or hang; no entity may be made on a host the paste did not make or select,
// and no data may go to an entity or table the paste did not make (the stand-in ends the run); an entity
// that the host refuses, also one whose host cannot hold it, stops the paste with the warning that names it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <QByteArray>
#include <QCoreApplication>
#include <QMimeData>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/ClipboardStream.h"
#include "testing/NotifyCapture.h"
#include "testing/PluginFuzzHost.h"
#include "utils/qt/test/fuzz/FuzzApplication.h"

namespace
{

void require(bool condition)
{
  if (!condition)
    __builtin_trap();
}

kelTest::NotifyCapture* warnings = nullptr;

/// Pastes the block onto a new platform, or onto a beam on it when only a beam fits; the warnings written.
std::string paste(const QByteArray& block, int refuseFrom)
{
  kelTest::ScenarioStandIn& scenario = kelTest::PluginFuzzHost::instance().scenario();
  scenario.clear();
  const DOVeri::PIPlatformHeader platformHeader("host", 0, "aircraft");
  const DOVeri::PIPlatformPoint point(0.0, DOVeri::PIPoint(0.5, 0.25, 1000.0));
  const uint64_t platform = DOVeri::createPlatform(&platformHeader, &point);
  DOVeri::PIBeamHeader beamHeader;
  beamHeader.description = "radar";
  const DOVeri::PIBeamPoint beamPoint(0.0, 0.0, 0.0, 0.0);
  const uint64_t beam = DOVeri::createBeam(platform, &beamHeader, &beamPoint, true);
  require(platform != 0 && beam != 0);
  scenario.refuseCreatesFrom(refuseFrom);

  QMimeData mimeData;
  mimeData.setData(QtSep::CP_VERSION, block);
  QtSep::EntityMimeData clipboard;
  std::vector<QtSep::EntityInfo> selection{{platform, DOVeri::PI_OBJECT_PLATFORM, "host"}};
  if (!clipboard.isValidPaste(selection, &mimeData))
    selection = {{beam, DOVeri::PI_OBJECT_BEAM, "radar"}};
  warnings->clear();
  clipboard.paste(selection, &mimeData);
  const std::string written = warnings->text();
  if (scenario.refusals() > 0)
    require(written.find("The paste stopped at the creation of the entity of ") != std::string::npos);
  return written;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  kelUtilsQtFuzz::makeApplication();
  kelTest::PluginFuzzHost::instance();
  warnings = new kelTest::NotifyCapture;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  QByteArray block(reinterpret_cast<const char*>(data), static_cast<int>(size));
  paste(block, -1);
  const int made = kelTest::PluginFuzzHost::instance().scenario().creates();

  // The same block as this process's own: its leading process id replaced by this one's.
  QtSep::ClipboardReader reader(block);
  uint64_t pid = 0;
  if (!reader.readId(&pid))
    return 0;
  QByteArray ownId;
  QtSep::ClipboardWriter writer(&ownId);
  writer.writeId(static_cast<uint64_t>(QCoreApplication::applicationPid()));
  block.replace(0, ownId.size(), ownId);
  paste(block, made / 2);
  return 0;
}
