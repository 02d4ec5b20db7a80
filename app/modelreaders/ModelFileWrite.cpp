#include "app/modelreaders/ModelFileWrite.h"

#include "core/text/AtomicFileWriter.h"

namespace ModelReaders
{

ModelFileWrite writeModelFile(const std::string& fileName, const std::string& text, std::string& error)
{
  // The output has failed before anything was appended only when the file could not be opened.
  bool opened = true;
  const bool written = kelCore::AtomicFileWriter().write(fileName,
    [&](kelCore::AtomicFileWriter::Output& file) {
      opened = !file.failed();
      file.append(text);
    },
    error);
  if (written)
    return ModelFileWrite::WRITTEN;
  return opened ? ModelFileWrite::FAILED : ModelFileWrite::NOT_OPENED;
}

}
