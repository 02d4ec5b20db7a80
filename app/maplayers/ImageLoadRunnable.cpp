#include "app/maplayers/ImageLoadRunnable.h"

#include <sstream>
#include "core/text/RegularFile.h"
#include "pluginapi/PngContentsLength.h"

namespace Orvane::Plugin
{

namespace
{

/// The key of the options under which a failure is told.
const QString ERROR_KEY = QStringLiteral("error");

}

ImageLoadRunnable::ImageLoadRunnable(osgDB::ReaderWriter* reader, std::istream& in)
  : reader_(reader)
{
  // From the stream's start where it can seek, from where it stands otherwise, with the bound of the images that
  // plug-ins hand over: the reason stays empty where the content is kept.
  in.seekg(0, std::ios::beg);
  in.clear();
  kelCore::readStream(in, PIGUI::PNG_CONTENTS_LIMIT, data_, refusal_);
  static const int registered = qRegisterMetaType<osg::ref_ptr<osg::Image>>("osg::ref_ptr<osg::Image>");
  (void)registered;
  setAutoDelete(true);
}

void ImageLoadRunnable::run()
{
  osg::ref_ptr<osg::Image> image;
  if (!refusal_.empty())
  {
    options_[ERROR_KEY] = QString::fromStdString("Image load failed: " + refusal_);
  }
  else if (!reader_.valid())
  {
    options_[ERROR_KEY] = QStringLiteral("Reader-writer not specified.\n");
  }
  else
  {
    std::istringstream in(data_);
    osgDB::ReaderWriter::ReadResult result = reader_->readImage(in, nullptr);
    image = result.getImage();
    if (!image.valid() || result.status() == osgDB::ReaderWriter::ReadResult::ERROR_IN_READING_FILE)
      options_[ERROR_KEY] = QString::fromStdString("Image load failed: " + result.statusMessage());
  }
  emit imageReadDone(image, options_);
}

}
