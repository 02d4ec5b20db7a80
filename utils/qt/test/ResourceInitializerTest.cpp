/*
 * Runs the initialization twice, to show that a repeated call is accepted, then loads each listed
 * image by its resource path; a null QImage means that it could not be loaded.
 */
#include <gtest/gtest.h>
#include <QImage>
#include "testing/QtTestApplication.h"
#include "utils/qt/ResourceInitializer.h"

TEST(ResourceInitializer, RegistersTheImagesOnce)
{
  UTILS::ResourceInitializer::initialize();
  UTILS::ResourceInitializer::initialize();
  for (const char* name : {"Folder 1.png", "blackball.png", "greenball.png", "Time.png", "Add.png", "Dock.png",
         "Warning.png", "Maximize.png", "Undock.png", "Close.png", "Remove.png", "Refresh.png", "Save.png",
         "Restore.png", "Scale.png"})
    EXPECT_FALSE(QImage(QString(":/UTILS/images/") + name).isNull()) << name;
}
