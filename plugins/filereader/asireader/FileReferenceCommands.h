#pragma once

#include "plugins/filereader/asi/DEDMap.h"
#include "plugins/filereader/asi/File.h"
#include "plugins/filereader/asi/FileReferenceKeywords.h"
#include "plugins/filereader/asi/GOGFile.h"
#include "plugins/filereader/asi/ImageFile.h"
#include "plugins/filereader/asi/ImageFileDeprecated.h"
#include "plugins/filereader/asi/SoundFile.h"
#include "plugins/filereader/asi/WVSMap.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The side files a scenario names, handed to the main program by path as
 * written (the host resolves them); only File finds its range-tool
 * configuration through the host's file locator and reads it. In the
 * plotting program nothing is loaded. A line that must wait (for the
 * scenario flush, or the end of the file) is held under file id 0.
 */
namespace AsiReader
{

/// A range-tool configuration (".xml"), loaded after the last line of the file.
class File : public ReaderCommand<File, AsiInterface::File>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// Overlay files, loaded once the scenario is flushed, also when appending.
class GOGFile : public ReaderCommand<GOGFile, AsiInterface::GOGFile>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// Media files of versions 14 and later.
class ImageFile : public ReaderCommand<ImageFile, AsiInterface::ImageFile>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// A terrain configuration; Base reads the ITConfigFile line or, below version 14, the ImageFile line.
template <typename Base>
class TerrainConfigurationCommand : public ReaderCommand<TerrainConfigurationCommand<Base>, Base>
{
public:
  using ReaderCommand<TerrainConfigurationCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using ITConfigFile = TerrainConfigurationCommand<AsiInterface::ITConfigFile>;
using ImageFileDeprecated = TerrainConfigurationCommand<AsiInterface::ImageFileDeprecated>;

/// A preference-rule file; a first read removes the host's rules before.
class RuleFile : public ReaderCommand<RuleFile, AsiInterface::RuleFile>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// A view file, loaded after the last line of the file.
class ViewFile : public ReaderCommand<ViewFile, AsiInterface::ViewFile>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// A media file, loaded after the last line of the file.
class MediaFile : public ReaderCommand<MediaFile, AsiInterface::MediaFile>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;
};

/// Retired keywords: a warning, nothing sent. The text is the keyword's.
template <typename Base>
class RetiredCommand : public ReaderCommand<RetiredCommand<Base>, Base>
{
public:
  using ReaderCommand<RetiredCommand<Base>, Base>::ReaderCommand;
  void transmit() override;
};
using DEDMap = RetiredCommand<AsiInterface::DEDMap>;
using WVSMap = RetiredCommand<AsiInterface::WVSMap>;
using SoundFile = RetiredCommand<AsiInterface::SoundFile>;

}
