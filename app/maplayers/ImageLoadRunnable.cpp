#include "app/maplayers/ImageLoadRunnable.h"

#include <iterator>
#include <sstream>

namespace Orvane::Plugin
{

namespace
{

/// The key of the options under which a failure is told.
const QString ERROR_KEY = QStringLiteral("error");

/// The whole content of the stream from its start; the rest from where it stands when it cannot seek.
std::string readAll(std::istream& in)
{
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  if (in && length >= 0)
  {
    in.seekg(0, std::ios::beg);
    std::string data(static_cast<size_t>(length), '\0');
    in.read(&data[0], length);
    data.resize(static_cast<size_t>(in.gcount()));
    return data;
  }
  in.clear();
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}

ImageLoadRunnable::ImageLoadRunnable(osgDB::ReaderWriter* reader, std::istream& in)
  : reader_(reader),
    data_(readAll(in))
{
  static const int registered = qRegisterMetaType<osg::ref_ptr<osg::Image>>("osg::ref_ptr<osg::Image>");
  (void)registered;
  setAutoDelete(true);
}

void ImageLoadRunnable::run()
{
  osg::ref_ptr<osg::Image> image;
  if (!reader_.valid())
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
