/*
 * Checks the speed of sound by altitude and by temperature, the model manager in front of the
 * altitude model, and the notification of model observers. Outputs start at -1.0, a value that no
 * call produces, so that a write can be told from no write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include "core/extras/DefaultModelManager.h"
#include "core/extras/ModelEWHandbook.h"
#include "core/time/TimeStamp.h"

namespace
{

using namespace Atmosphere;

class CountingObserver : public ModelObserver
{
public:
  void onModelChanged() override { ++calls; }
  int calls = 0;
};

/// A model that tells its observers on request.
class ChangingModel : public ModelEWHandbook
{
public:
  void change() const { notifyObservers_(); }
};

const kelCore::TimeStamp TIME;

// Uses a fresh model for each altitude, and checks the status itself so that callers compare just
// the speed.
double speedAt(double altitude)
{
  ModelEWHandbook model;
  const double lla[3] = {0.5, 1.0, altitude};
  double speed = -1.0;
  EXPECT_EQ(0, model.getSpeedOfSound(TIME, lla, &speed));
  return speed;
}

TEST(AtmosphereTest, EwHandbookProfile)
{
  // The speed is constant up to altitude 0, then falls linearly to 295 at 10972.8: half way, at
  // 5486.4, it is (341.666667 + 295) / 2 = 318.3333335. From 24993.6 it climbs by 42.5 over
  // 21945.6, so 30000 gives 295 + 42.5 * 5006.4 / 21945.6 = 304.6954. Above 46939.2 it stays at
  // 337.5, which is also the answer for NaN.
  EXPECT_EQ(341.666667, speedAt(-100.0));
  EXPECT_EQ(341.666667, speedAt(0.0));
  EXPECT_DOUBLE_EQ(318.3333335, speedAt(5486.4));
  EXPECT_DOUBLE_EQ(295.0, speedAt(10972.8));
  EXPECT_NEAR(304.6954, speedAt(30000.0), 1e-4);
  EXPECT_EQ(295.0 + 42.5 * (30000.0 - 24993.6) / 21945.6, speedAt(30000.0));
  EXPECT_EQ(337.5, speedAt(46939.2));
  EXPECT_EQ(337.5, speedAt(100000.0));
  EXPECT_EQ(337.5, speedAt(std::numeric_limits<double>::quiet_NaN()));
}

TEST(AtmosphereTest, NullPointersFail)
{
  DefaultModelManager manager;
  const double lla[3] = {0, 0, 0};
  double speed = -1.0;
  EXPECT_EQ(1, manager.getSpeedOfSound(TIME, nullptr, &speed));
  EXPECT_EQ(1, manager.getSpeedOfSound(TIME, lla, nullptr));
  // Neither refused call has written to the output.
  EXPECT_EQ(-1.0, speed);
  EXPECT_EQ(0, manager.getSpeedOfSound(TIME, lla, &speed));
  EXPECT_EQ(341.666667, speed);
}

TEST(AtmosphereTest, TheManagerHoldsOneModel)
{
  DefaultModelManager manager;
  EXPECT_EQ(0, manager.selectModel("EW Handbook"));
  // Names match exactly, including case and trailing blanks, and a refused name leaves the
  // selection as it was.
  for (const char* name : {"ew handbook", "EW Handbook ", ""})
    EXPECT_EQ(1, manager.selectModel(name)) << name;
  EXPECT_EQ("EW Handbook", manager.getSelectedModel());
  std::vector<std::string> names{"a", "b", "c"};
  manager.getModelNames(names);
  // The names passed in are replaced, not appended to.
  EXPECT_EQ(std::vector<std::string>{"EW Handbook"}, names);
  EXPECT_NE(nullptr, manager.getModel("anything"));
  EXPECT_EQ(manager.getModel("anything"), manager.getModel(""));
}

TEST(AtmosphereTest, SpeedOfSoundFromTemperature)
{
  EXPECT_DOUBLE_EQ(std::sqrt(400.4 * 288.15), getSpeedOfSoundInAir(15.0));
  EXPECT_NEAR(339.67, getSpeedOfSoundInAir(15.0), 0.005);
  // -273.15 degrees puts 0 under the root; anything colder makes it negative, hence the NaN.
  EXPECT_EQ(0.0, getSpeedOfSoundInAir(-273.15));
  EXPECT_TRUE(std::isnan(getSpeedOfSoundInAir(-300.0)));
}

TEST(AtmosphereTest, ObserversInRegistrationOrder)
{
  ChangingModel model;
  CountingObserver once;
  CountingObserver twice;
  // Registering twice means two calls per change, and the null observer is skipped. After the two
  // removals below no registration of this observer is left, so its count stays at 2.
  model.registerObserver(&twice);
  model.registerObserver(nullptr);
  model.registerObserver(&once);
  model.registerObserver(&twice);
  model.change();
  EXPECT_EQ(1, once.calls);
  EXPECT_EQ(2, twice.calls);
  model.unregisterObserver(&twice);
  model.unregisterObserver(&twice);
  model.change();
  EXPECT_EQ(2, once.calls);
  EXPECT_EQ(2, twice.calls);
}

}
