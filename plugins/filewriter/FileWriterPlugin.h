#pragma once

#include <string>
#include "pluginapi/PIApplication.h"
#include "plugins/filewriter/FileWriterAdapter.h"

/**
 * The file writer's plug-in object. Its start-up registers the file-writer service and the host's export
 * handlers of ASI files and scenario archives; Close withdraws the service. It answers the host's questions
 * about itself. Everything arrives on the host's GUI thread.
 */
class FileWriterPlugin : public PIApp::PIApplication_v1_24
{
public:
  std::string Name() override;
  int Callback() override;
  int Close() override;
  bool LoadInORVANE() override;
  bool LoadInLintra() override;
  bool LoadInKestro() override;
  bool LoadInPellam() override;
  std::string Description() const override;
  std::string Author() const override;
  std::string Version() const override;
  std::string URL() const override;
  std::string ContactInfo() const override;
  bool LoadInORVANE10() override;
  int StartUp(const PIApp::CommandLineArguments& args) override;

private:
  FileWriterLib::FileWriterService fileWriterService_;
};
