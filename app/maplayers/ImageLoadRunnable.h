#pragma once

#include <istream>
#include <string>
#include <QMetaType>
#include <QObject>
#include <QRunnable>
#include <QVariantMap>
#include <osg/Image>
#include <osg/ref_ptr>
#include <osgDB/ReaderWriter>

Q_DECLARE_METATYPE(osg::ref_ptr<osg::Image>)

namespace Orvane::Plugin
{

/**
 * A one-shot job for a worker thread (or, being a runnable, a thread pool)
 * that decodes an encoded image held in memory with an image reader and hands
 * the image back through imageReadDone, with the caller's options. The whole
 * input is copied when the job is made, so the caller's stream is free at once
 * and the worker touches nothing shared; an input larger than the bound of the
 * images that plug-ins hand over (PIGUI::PNG_CONTENTS_LIMIT) is not kept. On
 * failure the image is null (or flagged by the reader) and the options carry
 * "error": "Reader-writer not specified.\n" or "Image load failed: " and the
 * reader's message or why the input was not kept. Connect with a queued (or automatic)
 * connection, so that the image is handled on the receiver's thread.
 */
class ImageLoadRunnable : public QObject, public QRunnable
{
  Q_OBJECT

public:
  /// Keeps the reader and copies the stream's content from its start (from where it stands, when it cannot seek)
  /// to its end, unless it holds more than the bound.
  ImageLoadRunnable(osgDB::ReaderWriter* reader, std::istream& in);

  /// Why the stream's content was not kept, "Larger than N bytes" or "Read failed"; empty where it was.
  const std::string& refusal() const { return refusal_; }

  /// Replaces the options that travel with the image.
  void setOptions(const QVariantMap& options) { options_ = options; }
  const QVariantMap& options() const { return options_; }

  /// Decodes and emits imageReadDone once.
  void run() override;

signals:
  void imageReadDone(osg::ref_ptr<osg::Image> image, QVariantMap options);

private:
  osg::ref_ptr<osgDB::ReaderWriter> reader_;
  std::string data_;
  std::string refusal_;
  QVariantMap options_;
};

}
