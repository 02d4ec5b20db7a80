#include "plugins/snapshot/SaveImageThread.h"

#include <exception>

#include <gdal.h>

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

SaveImageThread::SaveImageThread(std::unique_ptr<SaveImageJob> job, const std::string& fileName)
  : job_(std::move(job)),
    fileName_(fileName)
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
  try
  {
    success_ = writePixelsToDatasetAndClose(job_->info->rgbPixels.get(), true, job_->width, job_->height, GDT_Byte, 3,
      3, format, job_->fileName.c_str(), job_->memDatasetName.c_str(), nullptr);
  }
  catch (const std::exception&)
  {
    success_ = false;
  }
  job_.reset();
}
