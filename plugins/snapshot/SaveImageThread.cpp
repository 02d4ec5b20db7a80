#include "plugins/snapshot/SaveImageThread.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include <cpl_vsi.h>
#include <gdal.h>

#include "core/text/AtomicFileWriter.h"
#include "utils/gdal/GdalBuffers.h"
#include "utils/snapshot/RasterFormats.h"
#include "utils/snapshot/ScreenPixels.h"

SaveImageJob::SaveImageJob(std::unique_ptr<UTILS::OpenGLSnapShotInfo> picture, const std::string& fileName,
  const std::string& extension)
  : info(std::move(picture)),
    width(info->width),
    height(info->height),
    fileName(fileName),
    extension(extension)
{
}

SaveImageJob::~SaveImageJob() = default;

SaveImageThread::SaveImageThread(std::unique_ptr<SaveImageJob> job, const std::string& fileName, Write write)
  : job_(std::move(job)),
    fileName_(fileName),
    write_(std::move(write))
{
}

SaveImageThread::~SaveImageThread()
{
  // Reaps a started thread, so that nothing of it runs on once the object is gone.
  if (started_)
    join();
}

int SaveImageThread::start()
{
  started_ = true;
  return OpenThreads::Thread::start();
}

void SaveImageThread::run()
{
  if (!job_)
    return;
  const uint8_t format = UTILS::GetRasterFormatFromExt(job_->extension);
  // GDAL writes the picture into memory: some of its drivers do not report a write to the disk that failed.
  // The file is then replaced with the picture whole, or kept as it was.
  const std::string memoryFile =
    "/vsimem/snapshot-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + job_->extension;
  try
  {
    const bool written = writePixelsToDatasetAndClose(job_->info->rgbPixels.get(), true, job_->width, job_->height,
      GDT_Byte, 3, 3, format, memoryFile.c_str(), job_->memDatasetName.c_str(), nullptr);
    vsi_l_offset size = 0;
    const GByte* picture = VSIGetMemFileBuffer(memoryFile.c_str(), &size, FALSE);
    if (!written || picture == nullptr)
      error_ = "the picture could not be encoded";
    else
      success_ = write_(job_->fileName,
        std::string_view(reinterpret_cast<const char*>(picture), static_cast<size_t>(size)), error_);
  }
  catch (const std::exception& e)
  {
    error_ = e.what();
    success_ = false;
  }
  VSIUnlink(memoryFile.c_str());
  job_.reset();
}

bool SaveImageThread::writeWhole(const std::string& fileName, std::string_view picture, std::string& error)
{
  return kelCore::AtomicFileWriter().write(fileName, picture, error);
}
