#pragma once

#include <memory>
#include <QImage>
#include <QObject>
#include <QSharedPointer>

namespace FFmpeg
{

class Frame;

/// Copies each converted BGRA frame, while enabled, into an image of its own.
class ToQImageFilter : public QObject
{
  Q_OBJECT

public:
  explicit ToQImageFilter(QObject* parent = nullptr);
  bool isEnabled() const { return enabled_; }

public slots:
  void createImage(std::shared_ptr<FFmpeg::Frame> frame);
  void setEnabled(bool isEnabled) { enabled_ = isEnabled; }

signals:
  void imageReady(QSharedPointer<QImage> image);

private:
  bool enabled_ = true;
};

}
