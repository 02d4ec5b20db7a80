#pragma once

#include <cstddef>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * The calls that ask the host which files it has loaded and that move whole
 * configurations (preference rules, view, map, range-tool configuration)
 * between the host and a stream in their file format (code 439). Unanswered,
 * the file-list getters and getSoundFile return 0 and leave their lists
 * untouched, the serialisation calls return 1 and the file-name getters an
 * empty string.
 */
namespace PIORVANE
{

/// What a serialisation call moves.
enum FileFormat : int32_t
{
  FILE_FORMAT_RULES = 0,
  FILE_FORMAT_VIEW = 1,
  FILE_FORMAT_EARTH = 2,
  FILE_FORMAT_RANGE_TOOL_CONFIG = 3
};

/// The most bytes of a range-tool configuration file that the host or a reader takes, whether it is dropped on
/// the window or named by a scenario.
constexpr std::size_t MAX_RANGE_TOOL_CONFIG_BYTES = 10 << 20;

/// Option key of the reading calls: a true value adds what is read to what is loaded.
inline const std::string OPT_APPEND = "Append";
/// Option key of the map calls: the directory that relative paths are written against.
inline const std::string OPT_RELATIVETO = "RelativeTo";

/// Fills the sound file's name and its two values.
int getSoundFile(std::string* fileName, double* first, double* second);
/// Fills files with the loaded DED files.
int getDEDFiles(std::vector<std::string>* files);
/// Fills files with the loaded WVS files.
int getWVSFiles(std::vector<std::string>* files);
/// Fills files with the loaded GOG files.
int getGOGFiles(std::vector<std::string>* files);
/// The loaded view file; empty when none or unanswered.
std::string getViewFile();
/// The loaded media file; empty when none or unanswered.
std::string getMediaFile();
/// The loaded IT configuration file; empty when none or unanswered.
std::string getITConfigFile();
/// The loaded rule file; empty when none or unanswered.
std::string getRuleFile();
/// Fills files with the GOG files attached to the platform.
int getAttachedGOGFiles(DOVeri::UniqueID_t platformId, std::vector<std::string>* files);
/// Fills files with the loaded media files.
int getMediaFiles(std::vector<std::string>* files);
/// Reads the configuration of the format from input, with host-interpreted options; 0 on success.
int deserializeStream(FileFormat format, std::istream& input, const std::map<std::string, std::string>& options);
/// Reads the configuration of the format from input without options.
int deserializeStream(FileFormat format, std::istream& input);
/// Writes the configuration of the format to output, with host-interpreted options; 0 on success.
int serializeToStream(FileFormat format, std::ostream& output, const std::map<std::string, std::string>& options);
/// Writes the configuration of the format to output without options.
int serializeToStream(FileFormat format, std::ostream& output);
/// Fills metadata with the format's metadata.
int getFileMetadata(FileFormat format, std::map<std::string, std::string>* metadata);

}
