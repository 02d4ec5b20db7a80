/*
 * Presents an archive as a single scenario by unpacking it and passing its members to fresh clones
 * of another reader. The identifier check and the read both get their files through one helper,
 * which reuses the shared extractor's last result while it still belongs to this archive. The read
 * stops at the first member that does not answer READ.
 */
#include "plugins/filereader/readers/ZipReader.h"

#include <algorithm>
#include <memory>
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/zip/Unzip.h"

namespace FileReaderPlugin
{

ZipReader::ZipReader(PUUnzip::Unzip& unzip, const FileReader& memberReader)
  : unzip_(unzip), memberReader_(memberReader), supportedExtensions_{".asi"}
{
}

ZipReader::~ZipReader() = default;

int ZipReader::canReadFile(const std::string& path) const
{
  if (kelCore::getExtension(path, true) != ".zip")
    return OTHER_FORMAT;
  if (!kelCore::RegularFileStream(path).is_open())
    return CANNOT_OPEN;
  std::vector<std::string> members;
  // Only a negative answer refuses the archive: 1, which LegacyReader turns into SEVERAL_TYPES, is
  // accepted here.
  return unzip_.getSupportedFile(path, supportedExtensions_, members) < 0 ? OTHER_FORMAT : CAN_READ;
}

int ZipReader::memberFiles_(const std::string& path, std::vector<std::string>& files) const
{
  if (unzip_.hasCurrentExtraction(path))
  {
    files = unzip_.lastFilenames();
    return 0;
  }
  return unzip_.unzipFile(path, supportedExtensions_, files);
}

std::unique_ptr<FileReader> ZipReader::readerOfMember_(const std::string& archive, const std::string& file) const
{
  std::unique_ptr<FileReader> reader(memberReader_.clone());
  reader->setShownName(kelCore::toNativeSeparators(archive) + ": " + unzip_.memberName(file));
  return reader;
}

FileReaderEngine::Result ZipReader::getScenarioIdentifier(const std::string& path, std::string& identifier) const
{
  identifier.clear();
  std::vector<std::string> files;
  if (const int extracted = memberFiles_(path, files))
    return extractionFailure(extracted);
  if (files.empty())
    return FileReaderEngine::FAILED;
  // Sorting settles which member supplies the identifier, whatever order the extractor listed them
  // in.
  std::stable_sort(files.begin(), files.end());
  readerOfMember_(path, files.front())->getScenarioIdentifier(files.front(), identifier);
  for (size_t i = 1; i < files.size(); ++i)
  {
    std::string other;
    readerOfMember_(path, files[i])->getScenarioIdentifier(files[i], other);
    // Comparing with the first member is enough to prove all equal: for A, A, B the third ends the
    // check. The identifier then still holds A, although the result is FAILED.
    if (other != identifier)
    {
      ZADezuri::notify("ZIP contains multiple files with different Scenario IDs\n", ZADezuri::NOTIFY_ERROR, "");
      return FileReaderEngine::FAILED;
    }
  }
  return FileReaderEngine::READ;
}

FileReaderEngine::Result ZipReader::read(const std::string& path)
{
  std::vector<std::string> files;
  if (const int extracted = memberFiles_(path, files))
    return extractionFailure(extracted);
  if (files.empty())
    return FileReaderEngine::FAILED;
  FileReaderEngine::Result result = FileReaderEngine::READ;
  for (size_t i = 0; i < files.size() && result == FileReaderEngine::READ; ++i)
  {
    const std::unique_ptr<FileReader> reader = readerOfMember_(path, files[i]);
    // A new clone knows neither mode nor resolver, so both are set before its read. Three members
    // with append_ false get false, true, true.
    reader->setAppend(i == 0 ? append_ : true, resolver_);
    // Any result but READ ends the loop; members read before it are not withdrawn here.
    result = memberResult(reader->read(files[i]), i);
    // The first read named the scenario after its extracted file.
    if (i == 0 && result == FileReaderEngine::READ && !append_)
      DOVeri::setScenarioFileName(path);
  }
  return result;
}

// Takes effect at the next read(). The resolver is kept as a plain pointer, so it must stay valid
// until then.
void ZipReader::setAppend(bool append, AsiInterface::Resolver* resolver)
{
  append_ = append;
  resolver_ = resolver;
}

FileReader* ZipReader::clone() const
{
  // The clone shares the extractor and the member prototype but starts with append_ false and no
  // resolver.
  return new ZipReader(unzip_, memberReader_);
}

void ZipReader::getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const
{
  extensions["*.zip"] = "ZIP Archive Of Supported Formats";
}

}
