#pragma once

// A read of an ASI scenario file by the project's file reader, through its reader thread and the GUI-thread
// side of its engine, into whatever host serves the plug-in calls (a PluginDataHost's store, say).
// Header-only; the program links fileReaderAsiReader.

#include <string>
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filereader/asireader/AsiParser.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"

namespace kelTest
{

/// Reads the file as the main program's reader does; true when the read succeeded.
inline bool readAsiScenario(const std::string& path)
{
  FileReaderPlugin::MessageManager messages;
  AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  FileReaderPlugin::FileReaderEngine engine(parser);
  FileReaderPlugin::NullFileReaderProgress progress;
  return engine.execute(path, messages, progress) == FileReaderPlugin::FileReaderEngine::READ;
}

}
