#pragma once

#include <memory>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include "utils/qt/media/MediaFile.h"

namespace Ternelo2
{

/// A still image as a medium: a pixmap without time. Where it is shown is left to the derived class.
class ImageFile : public MediaFile
{
  Q_OBJECT

public:
  explicit ImageFile(QObject* parent);
  ~ImageFile() override;

  /// Whether the name's extension, lower-cased, is an image format that Qt reads.
  static bool supportsFile(const QString& filename);

  /// Loads the image of the URL's local file; an unreadable one is invalid media and reports error 1.
  /// Loading is complete when this returns.
  void setMedia(const QUrl& url) override;
  int mediaStatus() const override { return status_; }
  double duration() const override { return 0.0; }
  bool hasDuration() const override { return false; }
  bool isLoadingComplete() const override { return status_ == 3 || status_ == 8; }
  /// The image's size; empty before any image.
  QSize nativeSize() const override;

public slots:
  int seekTo(double position, double allowedDelta) override;
  void setPlaybackRate(double multipleOfRealtime) override;
  void setMuted(bool muted) override;
  void setVolume(int volume) override;
  /// Shows the image.
  void play() override;
  void pause() override;

protected:
  const QPixmap* getPixmap_() const { return pixmap_.get(); }
  const QString& getFilename_() const { return filename_; }

private:
  QString filename_;
  std::unique_ptr<QPixmap> pixmap_;
  int status_ = 1;
};

/// A still image shown in a label that the caller owns.
class ImageFileWithLabel : public ImageFile
{
  Q_OBJECT

public:
  explicit ImageFileWithLabel(QObject* parent);

  /// The label that shows the image; it must outlive its use here.
  void setImageOutput(QLabel* label) { label_ = label; }
  /// The label, titled with the image's file name; null without a label.
  QWidget* outputWidget() const override;
  osg::Node* outputNode() const override { return nullptr; }

public slots:
  /// Puts the image into the label and announces the label.
  void show() override;

private:
  QLabel* label_ = nullptr;
};

}
