// The orbit model against the published verification cases of SGP4/SDP4: 33 element sets, each with
// its start, stop and step times, and the states that the reference implementation computed for them
// with WGS-72 and operation mode 'i'. Debian's python3-sgp4 installs both files beside its module;
// only the data files are read here.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filereader/orbit/sgp4io.h"
#include "plugins/filereader/orbit/sgp4unit.h"

namespace sgp4Verification
{

const std::string DATA_DIR = "/usr/lib/python3/dist-packages/sgp4/";
const std::string ELEMENT_FILE = DATA_DIR + "SGP4-VER.TLE";
const std::string REFERENCE_FILE = DATA_DIR + "tcppver.out";

/// The reference prints positions to 1e-8 km and velocities to 1e-9 km/s.
constexpr double POSITION_TOLERANCE_KM = 2e-6;
constexpr double VELOCITY_TOLERANCE_KMS = 2e-9;

/// One verification case: the element lines and the span it is propagated over (minutes from epoch).
struct Case
{
  std::string line1, line2;
  long satnum = 0;
  double start = 0.0, stop = 0.0, step = 0.0;
};

/// One reference state: time (minutes from epoch), position (km), velocity (km/s).
struct State
{
  double t = 0.0;
  double r[3] = {}, v[3] = {};
};

/// The cases that the model cannot propagate to their stop time, by satellite number and start
/// time, with the code of the failure that ends them; every other case reaches its stop time.
const std::map<std::pair<long, double>, int> FAILURES = {
  {{22312, 54.2028672}, 1},  // eccentricity driven to 1 by drag
  {{28350, 0.0}, 1},
  {{28872, 0.0}, 6},  // sub-orbital: below the surface within the hour
  {{29141, 0.0}, 6},  // last stage of decay
  {{33333, 0.0}, 4},  // negative semi-latus rectum
  {{33334, 0.0}, 3},  // fails at its epoch already
  {{20413, 1844000.0}, 6},
};

std::vector<Case> readCases()
{
  std::vector<Case> cases;
  std::ifstream in(ELEMENT_FILE);
  std::string line;
  std::string line1;
  while (std::getline(in, line))
  {
    if (line.rfind("1 ", 0) == 0)
      line1 = line;
    else if (line.rfind("2 ", 0) == 0)
    {
      Case c;
      c.line1 = line1;
      c.line2 = line;
      c.satnum = std::stol(line.substr(2, 5));
      std::istringstream span(line.substr(69));
      span >> c.start >> c.stop >> c.step;
      cases.push_back(c);
    }
  }
  return cases;
}

/// The reference states of each case in file order: a header "<satellite number> xx" starts a case.
std::vector<std::vector<State>> readReference()
{
  std::vector<std::vector<State>> reference;
  std::ifstream in(REFERENCE_FILE);
  std::string line;
  while (std::getline(in, line))
  {
    if (line.find("xx") != std::string::npos)
    {
      reference.emplace_back();
      continue;
    }
    std::istringstream fields(line);
    State s;
    if (!reference.empty() && fields >> s.t >> s.r[0] >> s.r[1] >> s.r[2] >> s.v[0] >> s.v[1] >> s.v[2])
      reference.back().push_back(s);
  }
  return reference;
}

/// Reads the element set with the system's reader, then initialises the model as the reference
/// did: WGS-72 and operation mode 'i', from the fields as read. The reader's own initialisation
/// replaces the mean motion, so it is taken again from its columns of line 2 (revolutions per day).
AIAA::elsetrec initialise(const Case& c)
{
  std::vector<char> line1(c.line1.begin(), c.line1.end());
  std::vector<char> line2(c.line2.begin(), c.line2.end());
  line1.resize(130, '\0');
  line2.resize(130, '\0');
  AIAA::elsetrec record;
  AIAA::twoline2rv(line1.data(), line2.data(), record);
  const double meanMotion = std::atof(c.line2.substr(52, 11).c_str()) * 2.0 * M_PI / 1440.0;
  AIAA::sgp4init(AIAA::wgs72, 'i', static_cast<int>(record.satnum), record.jdsatepoch - 2433281.5, record.bstar,
    record.ecco, record.argpo, record.inclo, record.mo, meanMotion, record.nodeo, record);
  return record;
}

/// The times of a case in the reference's order: the epoch, then from the start (the start itself
/// unless it is the epoch) by the step up to the stop, the last step cut at the stop.
std::vector<double> timesOf(const Case& c)
{
  std::vector<double> times{0.0};
  double t = std::fabs(c.start) > 1e-8 ? c.start - c.step : c.start;
  while (t < c.stop)
  {
    t = std::min(t + c.step, c.stop);
    times.push_back(t);
  }
  return times;
}

class Sgp4VerificationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    if (!std::ifstream(ELEMENT_FILE) || !std::ifstream(REFERENCE_FILE))
      GTEST_SKIP() << "the verification files " << ELEMENT_FILE << " and " << REFERENCE_FILE
                   << " are missing (Debian package python3-sgp4)";
    cases_ = readCases();
    reference_ = readReference();
    ASSERT_EQ(33u, cases_.size());
    ASSERT_EQ(cases_.size(), reference_.size());
  }

  std::vector<Case> cases_;
  std::vector<std::vector<State>> reference_;
};

TEST_F(Sgp4VerificationTest, EveryStateMatchesTheReferenceAndFailuresStopWithItsCode)
{
  for (size_t i = 0; i < cases_.size(); ++i)
  {
    const Case& c = cases_[i];
    const std::vector<State>& expected = reference_[i];
    SCOPED_TRACE("satellite " + std::to_string(c.satnum) + " from " + std::to_string(c.start));
    AIAA::elsetrec record = initialise(c);

    size_t compared = 0;
    int code = 0;
    for (const double t : timesOf(c))
    {
      double r[3];
      double v[3];
      if (!AIAA::sgp4(AIAA::wgs72, record, t, r, v))
      {
        code = record.error;
        break;
      }
      ASSERT_LT(compared, expected.size()) << "propagates past the reference's last state, t " << t;
      const State& s = expected[compared];
      ASSERT_NEAR(s.t, t, 1e-6);
      for (int k = 0; k < 3; ++k)
      {
        EXPECT_NEAR(s.r[k], r[k], POSITION_TOLERANCE_KM) << "t " << t << " position " << k;
        EXPECT_NEAR(s.v[k], v[k], VELOCITY_TOLERANCE_KMS) << "t " << t << " velocity " << k;
      }
      ++compared;
    }

    const auto failure = FAILURES.find({c.satnum, c.start});
    EXPECT_EQ(failure == FAILURES.end() ? 0 : failure->second, code);
    // The reference prints a line at the epoch even for a case that fails there, with the state
    // that the failed propagation left unwritten; only the cases that fail later compare it.
    const size_t referenceStates = code != 0 && compared == 0 ? 0 : expected.size();
    EXPECT_EQ(referenceStates, compared) << "states compared against the reference's " << expected.size();
  }
}

}
