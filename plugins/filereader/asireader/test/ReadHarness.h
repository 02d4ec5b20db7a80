#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/asi/Resolver.h"
#include "plugins/filereader/asireader/AsiParser.h"
#include "plugins/filereader/asireader/test/RecordingTransfer.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "plugins/filereader/engine/test/RecordingMessages.h"

namespace AsiReaderTest
{

/// The read's parser with a recording transfer, which the test may script before the read.
class RecordingParser : public AsiReader::AsiParser
{
public:
  explicit RecordingParser(ZADezuri::PIApplicationHost_t host) : AsiParser(host) {}
  std::function<void(RecordingTransfer&)> script;
  mutable RecordingTransfer* transfer = nullptr;

protected:
  FileReaderPlugin::Transfer* createTransfer_() const override
  {
    transfer = new RecordingTransfer();
    if (script)
      script(*transfer);
    return transfer;
  }
};

/**
 * A resolver that merges the file ids it was given into host ids and creates
 * every other entity; it keeps each entity the reader records with it as
 * "kind owner/fileId name=newId" (no owner for platforms), in order.
 */
class ScriptedResolver : public AsiInterface::Resolver
{
public:
  /// File id to the host id it merges into.
  std::map<uint64_t, uint64_t> merges;
  /// The entities the reader recorded, in order.
  std::vector<std::string> recorded;

  void initialize() override {}
  uint64_t getPlatformId(uint64_t fileId, const DOVeri::PIPlatformHeader&) override { return merged_(fileId); }
  void setPlatformId(uint64_t fileId, const DOVeri::PIPlatformHeader& header, uint64_t newId) override
  {
    recorded.push_back("platform " + std::to_string(fileId) + " " + header.callsign + "=" + std::to_string(newId));
  }
  uint64_t getBeamId(uint64_t, uint64_t fileId, const DOVeri::PIBeamHeader&) override { return merged_(fileId); }
  void setBeamId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIBeamHeader& header, uint64_t newId) override
  {
    record_("beam", ownerId, fileId, header.description, newId);
  }
  uint64_t getGateId(uint64_t, uint64_t fileId, const DOVeri::PIGateHeader&) override { return merged_(fileId); }
  void setGateId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIGateHeader& header, uint64_t newId) override
  {
    record_("gate", ownerId, fileId, header.description, newId);
  }
  uint64_t getLobGroupId(uint64_t, uint64_t fileId, const DOVeri::PILobHeader&) override { return merged_(fileId); }
  void setLobGroupId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILobHeader& header, uint64_t newId) override
  {
    record_("lob", ownerId, fileId, header.description, newId);
  }
  uint64_t getProjectorId(uint64_t, uint64_t fileId, const DOVeri::PIProjectorHeader&) override
  {
    return merged_(fileId);
  }
  void setProjectorId(uint64_t ownerId, uint64_t fileId, const DOVeri::PIProjectorHeader& header,
                      uint64_t newId) override
  {
    record_("projector", ownerId, fileId, header.name, newId);
  }
  uint64_t getLaserId(uint64_t, uint64_t fileId, const DOVeri::PILaserHeader&, uint64_t) override
  {
    return merged_(fileId);
  }
  void setLaserId(uint64_t ownerId, uint64_t fileId, const DOVeri::PILaserHeader& header, uint64_t,
                  uint64_t newId) override
  {
    record_("laser", ownerId, fileId, header.name, newId);
  }
  uint64_t getCustomRenderingId(uint64_t, uint64_t fileId, const DOVeri::PICustomRenderingHeader&) override
  {
    return merged_(fileId);
  }
  void setCustomRenderingId(uint64_t ownerId, uint64_t fileId, const DOVeri::PICustomRenderingHeader& header,
                            uint64_t newId) override
  {
    record_("customRendering", ownerId, fileId, header.description, newId);
  }

private:
  void record_(const char* kind, uint64_t ownerId, uint64_t fileId, const std::string& name, uint64_t newId)
  {
    recorded.push_back(std::string(kind) + " " + std::to_string(ownerId) + "/" + std::to_string(fileId) + " " + name +
                       "=" + std::to_string(newId));
  }
  uint64_t merged_(uint64_t fileId) const
  {
    const auto found = merges.find(fileId);
    return found == merges.end() ? 0 : found->second;
  }
};

/**
 * One read of a scenario text into a recording transfer, through the reader
 * thread and the GUI-thread side of the engine, with a recording host that
 * answers whether it holds a scenario (loaded when appending).
 */
struct ScenarioRead
{
  explicit ScenarioRead(ZADezuri::PIApplicationHost_t hostApplication = ZADezuri::PI_APPLICATIONHOST_ORVANE10)
    : parser(hostApplication)
  {
  }

  /// Reads the text; appending into a loaded host scenario when asked.
  void read(const std::string& text, bool append = false, AsiInterface::Resolver* resolver = nullptr)
  {
    const std::string path =
      (std::filesystem::temp_directory_path() / ("asi-transmit-" + std::to_string(getpid()) + ".asi")).string();
    std::ofstream(path, std::ios::binary) << text;
    readFile(path, append, resolver);
    std::filesystem::remove(path);
  }

  /// Reads the file; appending into a loaded host scenario when asked.
  void readFile(const std::string& path, bool append = false, AsiInterface::Resolver* resolver = nullptr)
  {
    host.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [append](PI_DATA_CATCHALL& record) -> void* {
      record.ints[0] = append ? 1 : 0;
      return &record;
    });
    parser.setAppend(append);
    parser.setResolver(resolver);
    FileReaderPlugin::FileReaderEngine engine(parser);
    FileReaderPlugin::NullFileReaderProgress progress;
    result = engine.execute(path, messages, progress);
  }

  /// The texts of the messages, in order.
  std::vector<std::string> texts() const { return messages.texts(); }
  /// The transfer's calls, in order.
  const std::vector<std::string>& calls() const { return parser.transfer->calls; }

  PITest::RecordingHost host;
  RecordingParser parser;
  FileReaderTest::RecordingMessages messages;
  int result = -99;
};

/// The lines every test file starts with: version 24, reference year 1970, an origin in degrees.
inline std::string header()
{
  return "Version 24\nCoordSystem LLA\nRefLLA 10 20 0\nDegreeAngles 1\n";
}

/// The header and platform 1 "Alpha", which its first point creates in the host as id 101.
inline std::string withPlatform()
{
  return header() + "PlatformID 1\nPlatformName 1 Alpha\nPlatformData 1 0 10 20 0\n";
}

/// The call that creates platform 1 of withPlatform().
inline const char* CREATE_ALPHA = "createPlatform(Alpha//1, t=0 system=3)";

}
