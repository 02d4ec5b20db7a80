/*
 * Pins down the defaults of MediaParameters, the way its placement setters interact, the guess of
 * a type from a file name and the special placement of audio. A position has both a rectangle and
 * marks for the parts that were set, and the tests check the two separately.
 */
#include <gtest/gtest.h>

#include "utils/qt/media/MediaParameters.h"
#include "testing/QtTestApplication.h"

namespace
{

using Ternelo2::MediaParameters;

TEST(MediaParametersTest, DefaultsAndTheFullConstructorLeaveThePositionUnset)
{
  const MediaParameters defaults;
  EXPECT_EQ(MediaParameters::NO_TYPE, defaults.fileType());
  EXPECT_FALSE(defaults.isPositionSet());
  EXPECT_TRUE(defaults.displayDecorations());
  EXPECT_TRUE(defaults.realtimeForwardCase());
  EXPECT_EQ(1.0, defaults.allowableDelta());
  EXPECT_EQ(QRectF(0, 0, 10, 10), defaults.position());

  const kelCore::TimeStamp start(2020, kelCore::Seconds(5.0));
  const MediaParameters full(MediaParameters::VIDEO, "a.mpg", start, start, start, QRectF(1, 2, 3, 4), true, false,
    true);
  // The rectangle given to the constructor is stored, but it does not count as set.
  EXPECT_FALSE(full.isPositionSet());
  EXPECT_EQ(QRectF(1, 2, 3, 4), full.position());
  EXPECT_TRUE(full.mute());
  EXPECT_FALSE(full.displayDecorations());
  EXPECT_TRUE(full.alwaysOnTop());
  EXPECT_TRUE(full.realtimeForwardCase());
  EXPECT_EQ(2020, full.startTime().referenceYear());
}

TEST(MediaParametersTest, PlacementSettersMoveEdgesAndMarkWhatTheySet)
{
  MediaParameters widthFirst;
  widthFirst.setWidth(1.0);
  EXPECT_TRUE(widthFirst.isWidthSet());
  EXPECT_FALSE(widthFirst.isXSet());
  EXPECT_TRUE(widthFirst.isPositionSet());
  // The default rectangle spans 0 to 10. Width 1 puts the right edge at 1, and setX then moves
  // just the left edge, so the width becomes 1 - (-400) = 401.
  widthFirst.setX(-400.0);
  EXPECT_EQ(401.0, widthFirst.position().width());

  MediaParameters xFirst;
  xFirst.setX(4.0);
  // The right edge stays at 10, which leaves 10 - 4 = 6; in the same way y = -40 gives a height of
  // 10 + 40 = 50.
  EXPECT_EQ(6.0, xFirst.position().width());
  xFirst.setY(-40.0);
  EXPECT_EQ(50.0, xFirst.position().height());
  // Set after x, the width is kept as given, so the order of the calls decides the result.
  xFirst.setWidth(1.0);
  EXPECT_EQ(QRectF(4.0, -40.0, 1.0, 50.0), xFirst.position());

  MediaParameters whole;
  whole.setPosition(QRectF(1, 1, 2, 2));
  EXPECT_TRUE(whole.isXSet() && whole.isYSet() && whole.isWidthSet() && whole.isHeightSet());
}

TEST(MediaParametersTest, FileTypesAreGuessedFromTheName)
{
  // Letter case counts for audio but not for images: "clip.WAV" becomes a video, "picture.PNG" an
  // image. Names that match neither, with or without an extension, are videos.
  const struct
  {
    const char* name;
    MediaParameters::FileType type;
  } cases[] = {{"clip.wav", MediaParameters::AUDIO}, {"dir.x/song.mp3", MediaParameters::AUDIO},
    {"clip.WAV", MediaParameters::VIDEO}, {"picture.PNG", MediaParameters::IMAGE},
    {"picture.jpg", MediaParameters::IMAGE}, {"noextension", MediaParameters::VIDEO},
    {"movie.mpg", MediaParameters::VIDEO}};
  for (const auto& test : cases)
  {
    MediaParameters parameters;
    parameters.guessFileType(test.name);
    EXPECT_EQ(test.type, parameters.fileType()) << test.name;
  }
}

TEST(MediaParametersTest, AudioEntriesMoveOutOfSight)
{
  MediaParameters video;
  video.setFileType(MediaParameters::VIDEO);
  // The call changes nothing for a type other than audio.
  video.setAudioPosition();
  EXPECT_FALSE(video.isPositionSet());
  EXPECT_TRUE(video.displayDecorations());

  MediaParameters audio;
  audio.setFileType(MediaParameters::AUDIO);
  audio.setAudioPosition();
  // The one-unit rectangle lies wholly at negative coordinates.
  EXPECT_EQ(QRectF(-400.0, -40.0, 1.0, 1.0), audio.position());
  EXPECT_TRUE(audio.isXSet() && audio.isYSet() && audio.isWidthSet() && audio.isHeightSet());
  EXPECT_FALSE(audio.displayDecorations());
}

}
