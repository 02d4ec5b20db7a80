#pragma once

// A read of an ASI scenario file by the project's file reader, through its reader thread and the GUI-thread
// side of its engine, into whatever host serves the plug-in calls (a PluginDataHost's store, say), and of a
// zip archive of such files through the reader's archive reader. Header-only; the program links
// fileReaderAsiReader, and fileReaders for archives.

#include <map>
#include <string>
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filereader/asireader/AsiParser.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "plugins/filereader/readers/ZipReader.h"
#include "plugins/filereader/zip/Unzip.h"

namespace kelTest
{

/// How a read meets the scenario the host holds: opening the file in its place (File > Open), or appending it
/// (File > Append), which also takes a file of static entities alone.
enum class AsiRead
{
  OPEN,
  APPEND
};

/// Reads the file as the main program's reader does; true when the read succeeded.
inline bool readAsiScenario(const std::string& path, AsiRead how = AsiRead::OPEN)
{
  FileReaderPlugin::MessageManager messages;
  AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  parser.setAppend(how == AsiRead::APPEND);
  FileReaderPlugin::FileReaderEngine engine(parser);
  FileReaderPlugin::NullFileReaderProgress progress;
  return engine.execute(path, messages, progress) == FileReaderPlugin::FileReaderEngine::READ;
}

/// Reads an archive as the main program's reader does: the ASI members extracted into the temporary folder
/// and read one after the other; true when every member was read.
inline bool readZipScenario(const std::string& path)
{
  class MemberReader : public FileReaderPlugin::FileReader
  {
  public:
    FileReaderPlugin::FileReaderEngine::Result read(const std::string& member) override
    {
      return readAsiScenario(member) ? FileReaderPlugin::FileReaderEngine::READ
                                     : FileReaderPlugin::FileReaderEngine::FAILED;
    }
    int canReadFile(const std::string& member) const override { return canReadAsiFile(member); }
    FileReaderPlugin::FileReaderEngine::Result getScenarioIdentifier(const std::string&,
                                                                     std::string& identifier) const override
    {
      identifier.clear();
      return FileReaderPlugin::FileReaderEngine::READ;
    }
    void setAppend(bool, AsiInterface::Resolver*) override {}
    FileReader* clone() const override { return new MemberReader; }
    void getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const override
    {
      extensions["*.asi"] = "ASI Files";
    }
  };
  PUUnzip::Unzip unzip;
  const MemberReader member;
  FileReaderPlugin::ZipReader reader(unzip, member);
  return reader.read(path) == FileReaderPlugin::FileReaderEngine::READ;
}

}
