/*
 * Checks how ImageFileWithLabel loads an image and shows it in a label, and what it signals for a
 * file that holds no image. Signal spies are attached before setMedia because the results are
 * expected as soon as that call returns, with no event loop run in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "utils/qt/media/ImageFile.h"
#include "testing/QtTestApplication.h"

namespace
{

using Ternelo2::ImageFileWithLabel;
using Ternelo2::MediaFile;

TEST(ImageFileTest, AStillImageLoadsAndShowsInItsLabel)
{
  QTemporaryDir directory;
  const QString path = directory.filePath("red square.png");
  QImage image(12, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(path));

  ImageFileWithLabel file(nullptr);
  EXPECT_EQ(1, file.mediaStatus());
  EXPECT_FALSE(file.isLoadingComplete());
  QSignalSpy errors(&file, &MediaFile::error);
  QSignalSpy loaded(&file, &MediaFile::loadingComplete);
  QSignalSpy playing(&file, &MediaFile::mediaPlaying);
  file.setMedia(QUrl::fromLocalFile(path));
  EXPECT_EQ(0, errors.count());
  EXPECT_EQ(1, loaded.count());
  EXPECT_EQ(3, file.mediaStatus());
  EXPECT_TRUE(file.isLoadingComplete());
  EXPECT_EQ(QSize(12, 8), file.nativeSize());
  EXPECT_FALSE(file.hasDuration());

  file.play();
  ASSERT_EQ(1, playing.count());
  // Without a label, play still signals, with a null widget as its argument.
  EXPECT_EQ(nullptr, playing.at(0).at(0).value<QWidget*>());

  QLabel label;
  file.setImageOutput(&label);
  file.play();
  ASSERT_EQ(2, playing.count());
  EXPECT_EQ(&label, playing.at(1).at(0).value<QWidget*>());
  // The title is the file name without its directory, with the space intact.
  EXPECT_EQ("red square.png", label.windowTitle());
  const QPixmap shown = label.pixmap(Qt::ReturnByValue);
  EXPECT_EQ(QSize(12, 8), shown.size());
  EXPECT_EQ(QColor(Qt::red), shown.toImage().pixelColor(3, 3));
}

TEST(ImageFileTest, AFileThatIsNoImageIsInvalidMedia)
{
  QTemporaryDir directory;
  // The name promises an image but the bytes are text, so the content has to decide.
  const QString path = directory.filePath("notes.png");
  QFile text(path);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not an image\n");
  text.close();

  ImageFileWithLabel file(nullptr);
  QSignalSpy loaded(&file, &MediaFile::loadingComplete);
  std::vector<MediaFile::Error> errors;
  QObject::connect(&file, &MediaFile::error, [&errors, &loaded](MediaFile::Error error) {
    // Runs while the error is being signalled and so fixes the order: the error comes before
    // loadingComplete.
    EXPECT_EQ(0, loaded.count());
    errors.push_back(error);
  });
  file.setMedia(QUrl::fromLocalFile(path));
  EXPECT_EQ(std::vector<MediaFile::Error>{MediaFile::RESOURCE_ERROR}, errors);
  // Completion means that loading has ended, not that it succeeded, so it follows a failure as
  // well.
  EXPECT_EQ(1, loaded.count());
  EXPECT_EQ(8, file.mediaStatus());
  EXPECT_TRUE(file.isLoadingComplete());
  EXPECT_EQ(QSize(0, 0), file.nativeSize());
  QLabel label;
  file.setImageOutput(&label);
  file.show();
  EXPECT_EQ("", label.windowTitle());
}

}
