/*
 * Asks the host about its loaded files and moves configurations through streams, with one function
 * code for the whole group. The selector in ints[0] names the question, and three helpers cover
 * the reply shapes: a code in ints[1], a code in ints[2] behind the format, or a string filled
 * through pointers[0]. Results land directly in the caller's objects, whose addresses travel
 * untyped, so the compiler cannot catch a wrong pointer order.
 */
#include "pluginapi/PIORVANEFileInfo.h"

#include <utility>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

// The numbers travel in ints[0], so an existing value must keep its meaning for the host.
enum FileInfoSelector : int32_t
{
  FILEINFO_SOUND_FILE = 0,
  FILEINFO_DED_FILES = 1,
  FILEINFO_WVS_FILES = 2,
  FILEINFO_GOG_FILES = 3,
  FILEINFO_VIEW_FILE = 4,
  FILEINFO_MEDIA_FILE = 5,
  FILEINFO_IT_CONFIG_FILE = 6,
  FILEINFO_RULE_FILE = 7,
  FILEINFO_ATTACHED_GOG_FILES = 8,
  FILEINFO_MEDIA_FILES = 9,
  FILEINFO_DESERIALIZE = 10,
  FILEINFO_SERIALIZE = 11,
  FILEINFO_METADATA = 12
};

/// The preset of the file-list getters' slot ints[1]; an answering host writes its own code.
constexpr int32_t UNANSWERED_LIST_STATUS = 0;
/// The preset of the serialisation calls' slot ints[2].
constexpr int32_t UNANSWERED_FORMAT_STATUS = 1;

/// A file-list request: ints [selector, preset 0], the pointers as given, answered in ints[1].
int32_t listRequest(FileInfoSelector selector, std::vector<void*> pointers)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEINFO)
    .ints({selector, UNANSWERED_LIST_STATUS})
    .pointers(std::move(pointers))
    .send()
    .ints[1];
}

/// A file-name request: ints [selector] alone; the host places the name in the string at pointers[0].
std::string fileNameRequest(FileInfoSelector selector)
{
  // The host fills this local through its address; left alone, it is returned empty.
  std::string result;
  CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEINFO).ints({selector}).pointers({&result}).send();
  return result;
}

/// A request about a format: ints [selector, format, preset 1], answered in ints[2].
int32_t formatRequest(FileInfoSelector selector, FileFormat format, std::vector<void*> pointers)
{
  // Serialising a view sends [11, 1, 1]. The format takes index 1, so the status slot is index 2
  // here, not 1 as in listRequest.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_FILEINFO)
    .ints({selector, format, UNANSWERED_FORMAT_STATUS})
    .pointers(std::move(pointers))
    .send()
    .ints[2];
}

}

int getSoundFile(std::string* fileName, double* first, double* second)
{
  return listRequest(FILEINFO_SOUND_FILE, {fileName, first, second});
}

int getDEDFiles(std::vector<std::string>* files)
{
  return listRequest(FILEINFO_DED_FILES, {files});
}

int getWVSFiles(std::vector<std::string>* files)
{
  return listRequest(FILEINFO_WVS_FILES, {files});
}

int getGOGFiles(std::vector<std::string>* files)
{
  return listRequest(FILEINFO_GOG_FILES, {files});
}

std::string getViewFile()
{
  return fileNameRequest(FILEINFO_VIEW_FILE);
}

std::string getMediaFile()
{
  return fileNameRequest(FILEINFO_MEDIA_FILE);
}

std::string getITConfigFile()
{
  return fileNameRequest(FILEINFO_IT_CONFIG_FILE);
}

std::string getRuleFile()
{
  return fileNameRequest(FILEINFO_RULE_FILE);
}

int getAttachedGOGFiles(DOVeri::UniqueID_t platformId, std::vector<std::string>* files)
{
  // The first address is that of the by-value parameter, which ends with this call; the list
  // pointer follows it.
  return listRequest(FILEINFO_ATTACHED_GOG_FILES, {&platformId, files});
}

int getMediaFiles(std::vector<std::string>* files)
{
  return listRequest(FILEINFO_MEDIA_FILES, {files});
}

int deserializeStream(FileFormat format, std::istream& input, const std::map<std::string, std::string>& options)
{
  // The pointer list holds void*, so const has to be cast away, although the caller still expects
  // the options unchanged.
  return formatRequest(FILEINFO_DESERIALIZE, format, {&input, const_cast<std::map<std::string, std::string>*>(&options)});
}

int deserializeStream(FileFormat format, std::istream& input)
{
  // The empty map is a temporary that lives until the full expression ends, so its address holds
  // throughout the request.
  return deserializeStream(format, input, {});
}

int serializeToStream(FileFormat format, std::ostream& output, const std::map<std::string, std::string>& options)
{
  return formatRequest(FILEINFO_SERIALIZE, format, {&output, const_cast<std::map<std::string, std::string>*>(&options)});
}

int serializeToStream(FileFormat format, std::ostream& output)
{
  return serializeToStream(format, output, {});
}

int getFileMetadata(FileFormat format, std::map<std::string, std::string>* metadata)
{
  return formatRequest(FILEINFO_METADATA, format, {metadata});
}

}
