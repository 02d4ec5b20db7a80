// The editor's images as the program finds them in its resources: each a PNG file of 32 x 32 pixels
// with a drawing on it, at the size the buttons and the menu item show.
#include <QImage>
#include <QImageReader>
#include <QString>
#include <gtest/gtest.h>

namespace
{

TEST(EditorImagesTest, EveryImageIsAPngOfThirtyTwoPixelsWithADrawing)
{
  for (const char* name : {"Find", "Add", "Refresh", "Delete", "Check In", "Selection", "Edit"})
  {
    SCOPED_TRACE(name);
    QImageReader reader(QString(":/ViZidudidiDuredi/images/%1.png").arg(name));
    reader.setDecideFormatFromContent(true);
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ("png", reader.format().toStdString());
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(QSize(32, 32), image.size());
    EXPECT_TRUE(image.hasAlphaChannel());
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        opaque += qAlpha(image.pixel(x, y)) == 255;
    EXPECT_GT(opaque, 100) << "a drawing, not an empty square";
    EXPECT_LT(opaque, 32 * 32) << "a silhouette on a transparent ground";
  }
}

}
