#pragma once

#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zip
{
class izipfile;
class ozipfile;
}

/**
 * Zip-archive chores over the archive classes: testing, listing and reading
 * archives and adding files to one being written. Every call given an
 * archive's name opens its own archive handle, so calls may run on several
 * threads at once; the calls given an open archive serve a caller that reads
 * many members through one handle.
 */
namespace UTILS
{

class DirectoryRecurse;

/// How a member's copy ended.
enum class ZipCopyResult
{
  COPIED,
  EMPTY,    ///< the member holds no bytes: nothing to copy
  FAILED,   ///< the archive or member would not open, a read failed or ended early, or the bytes read do not match the member's checksum
  CANCELED  ///< the cancel flag was seen set between two pieces
};

/// Whether the file opens as a zip archive.
bool isZipFile(const std::string& path);
/// Whether the archive opens and holds a member of exactly that name that opens.
bool zipContainsFile(const std::string& archive, const std::string& member);
/// The member's uncompressed size; 0 when the archive or member does not open.
uint64_t zipGetFileSize(const std::string& archive, const std::string& member);
/// Copies the member's bytes into the stream in pieces of 4096 bytes, testing the cancel flag (when given) before each.
ZipCopyResult copyMemberFromZip(const std::string& archive, const std::string& member, std::ostream& out,
                                const std::atomic<bool>* cancel = nullptr);
/// copyMemberFromZip for the archive's open member (FAILED when none is open); the member is ended.
ZipCopyResult copyOpenMember(zip::izipfile& archive, std::ostream& out, const std::atomic<bool>* cancel = nullptr);
/// copyMemberFromZip without a cancel flag: 0 when the whole member was copied, 1 otherwise (an empty member too).
int saveFileFromZip(const std::string& archive, const std::string& member, std::ostream& out);
/// Adds the file baseDirectory + "/" + relativeName as a member named relativeName: 0 added, 1 not (also when
/// the member is refused or cannot be finished).
int writeFileToZip(zip::ozipfile& archive, const std::string& baseDirectory, const std::string& relativeName);
/**
 * Creates the archive and adds every file the walker finds under the
 * directory for the pattern, each as a member named by the directory's last
 * component, "/" and the file's path below the directory, announcing each on
 * the standard output. 0 when all were added; 1 when the archive does not
 * open, the directory is blank, no file is found, a file cannot be added
 * (reported on the standard error; the members added before stay), or the
 * archive's directory cannot be written (a full disk).
 */
int writeDirectoryToZip(DirectoryRecurse* walker, const std::string& archive, const std::string& directory,
                        const std::string& pattern);
/// The names of all members in archive order, directory members with their trailing "/"; empty when it does not open.
std::vector<std::string> listFilesInZip(const std::string& archive);
/// listFilesInZip for an open archive, walking its handle from the first member; empty when it is not open.
std::vector<std::string> listFilesInZip(zip::izipfile& archive);
/// Whether the member name has a component of exactly two dots ("\" separates as well as "/").
bool hasParentDirectoryComponent(const std::string& name);
/// Whether the member name holds a control character (a byte below 32, or 127): a line feed, say, which
/// would start a line of its own wherever the extracted path is written down.
bool hasControlCharacter(const std::string& name);
/// Whether the member name is rooted ("/" or "\" first) or begins with a drive ("c:").
bool isRootedName(const std::string& name);

}
