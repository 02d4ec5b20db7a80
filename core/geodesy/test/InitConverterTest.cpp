/*
 * Checks how initConverter chooses between the caller's CoordinateConverter and a fallback of its
 * own, and when convertPosition and localFrameDifference refuse. The caller's object comes back
 * only if its reference origin equals the requested one; otherwise the calling thread's fallback
 * is aimed there. A fallback pointer therefore describes just the latest such request on that
 * thread.
 */
#include <thread>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/InitConverter.h"
#include "testing/NotifyCapture.h"

using namespace kelCore;

TEST(InitConverterTest, WithoutASuitableConverterAimsTheFallbackAtTheOrigin)
{
  const Vec3 origin(0.5, -1.2, 300.0);
  CoordinateConverter noOrigin;
  CoordinateConverter elsewhere;
  // Only the altitude differs, 301 against 300, so matching latitude and longitude is not enough.
  elsewhere.setReferenceOrigin(0.5, -1.2, 301.0);
  const CoordinateConverter* candidates[] = {nullptr, &noOrigin, &elsewhere};
  for (const CoordinateConverter* cc : candidates)
  {
    const CoordinateConverter* used = initConverter(cc, origin);
    ASSERT_NE(nullptr, used);
    EXPECT_NE(cc, used);
    EXPECT_EQ(origin, used->referenceOrigin());
  }
  // The rejected candidates must keep their own state: aiming happens on the fallback, not on the
  // object passed in.
  EXPECT_FALSE(noOrigin.hasReferenceOrigin());
  EXPECT_EQ(301.0, elsewhere.referenceAlt());
}

TEST(InitConverterTest, ReturnsTheCallersConverterWhenCentredOnTheOrigin)
{
  CoordinateConverter cc;
  cc.setReferenceOrigin(0.5, -1.2, 300.0);
  // A separate Vec3 shows that origins are matched by value, not by address.
  const Vec3 equal(0.5, -1.2, 300.0);
  EXPECT_EQ(&cc, initConverter(&cc, equal));
  EXPECT_EQ(&cc, initConverter(&cc, cc.referenceOrigin()));
}

TEST(InitConverterTest, TheFallbackIsReAimedByEachCall)
{
  const CoordinateConverter* first = initConverter(nullptr, Vec3(0.1, 0.2, 0.0));
  const CoordinateConverter* second = initConverter(nullptr, Vec3(-0.3, 0.4, 10.0));
  // Both pointers name one object, so the second call has also changed what first describes.
  EXPECT_EQ(first, second);
  EXPECT_EQ(Vec3(-0.3, 0.4, 10.0), second->referenceOrigin());
}

TEST(InitConverterTest, EachThreadHasItsOwnFallback)
{
  const CoordinateConverter* mine = initConverter(nullptr, Vec3(0.1, 0.2, 0.0));
  const CoordinateConverter* theirs = nullptr;
  std::thread other([&theirs] { theirs = initConverter(nullptr, Vec3(0.7, 0.8, 0.0)); });
  // Joining orders the write to theirs before the read below; theirs is then compared only as an
  // address, because the thread that owned that fallback has ended.
  other.join();
  EXPECT_NE(mine, theirs);
  EXPECT_EQ(Vec3(0.1, 0.2, 0.0), mine->referenceOrigin());
}

TEST(InitConverterTest, ConvertPositionReportsARefusal)
{
  CoordinateConverter atPole;
  atPole.setReferenceOrigin(1.5707963267948966, 0.0, 0.0);
  Vec3 out(7, 7, 7);
  kelTest::NotifyCapture capture;
  EXPECT_FALSE(convertPosition(atPole, Vec3(1.5, 0.0, 0.0), COORD_SYS_ENU, out));
  EXPECT_EQ(Vec3(7, 7, 7), out);
  EXPECT_EQ(1u, capture.messages().size());  // the converter's own reason
  // The same point and origin convert to XEAST, so the refusal above comes from asking for ENU at
  // the pole.
  EXPECT_TRUE(convertPosition(atPole, Vec3(1.5, 0.0, 0.0), COORD_SYS_XEAST, out));
  EXPECT_NE(Vec3(7, 7, 7), out);
}

TEST(InitConverterTest, LocalFrameDifferenceNeedsALocalModel)
{
  CoordinateConverter cc;
  cc.setReferenceOrigin(0.0, 0.0, 0.0);
  Vec3 delta;
  ASSERT_TRUE(localFrameDifference(Vec3(0.0, 0.0, 5.0), Vec3(0.0, 0.0, 25.0), FLAT_EARTH, &cc, delta));
  EXPECT_EQ(Vec3(0.0, 0.0, 20.0), delta);
  ASSERT_TRUE(localFrameDifference(Vec3(0.0, 0.0, 5.0), Vec3(0.0, 0.0, 25.0), TANGENT_PLANE, nullptr, delta));
  EXPECT_NEAR(20.0, delta[2], 1e-8);
  // FLAT_EARTH needs a converter, unlike TANGENT_PLANE above, which accepts null.
  EXPECT_FALSE(localFrameDifference(Vec3(), Vec3(), FLAT_EARTH, nullptr, delta));
  EXPECT_FALSE(localFrameDifference(Vec3(), Vec3(), WGS_84, &cc, delta));
  EXPECT_FALSE(localFrameDifference(Vec3(), Vec3(), SPHERICAL_EARTH, &cc, delta));
}
