#pragma once

// Tracks drawn at random from a seed as devices and feeds write them, for the property that every road which writes
// or copies what the host drew reads back as the scene drew it: legs of positions at a fix every few seconds, giving
// speeds and headings at every fix, at some fixes or at none; rests exact or wandering under a metre at the start,
// inside and at the end; pauses of the receiver, turns, U-turns and tacks; two points at one time; heights given or
// left out. A draw is the list of the track's pieces, so that a failing draw can be shrunk piece by piece to the
// smallest track that still fails, and it tells itself in a line. Header-only; the program links the plug-in API.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include "testing/HeadingTracks.h"

namespace kelTest
{

/// The kinds of track a draw may hold, each on unless switched off (where a road does not yet read that kind back
/// as the scene drew it).
struct TrackKinds
{
  bool speeds = true;          ///< fixes that give speeds, along the course the positions run, at every fix or some
  bool someSpeeds = true;      ///< speeds at some fixes only (with speeds)
  bool headings = true;        ///< fixes that give headings, the course with a crab of up to 20 degrees
  bool someHeadings = true;    ///< headings at some fixes only (with headings)
  bool tacks = true;           ///< a fix with a heading followed by one without, both with a speed
  bool shortMoves = true;      ///< legs that move under 10 m from fix to fix, a walker's or a slow boat's
  bool exactRests = true;      ///< fixes at one place
  bool wanderingRests = true;  ///< fixes at anchor, wandering under a metre, a given speed of zero
  bool restAtTheStart = true;  ///< a rest as the first piece (with a kind of rest)
  bool restAtTheEnd = true;    ///< a rest as the last piece (with a kind of rest)
  bool turns = true;           ///< the course turning some degrees at every fix
  bool uTurns = true;          ///< the course reversed at one fix
  bool pauses = true;          ///< the receiver silent for one to ten minutes, the next fix far on
  bool longPauses = true;      ///< pauses of ten to thirty minutes (with pauses)
  bool givenPauses = true;     ///< pauses in a track whose fixes give both speeds and headings (with pauses)
  bool sameTimes = true;       ///< a second fix at the time of one, a little further on
  bool heights = true;         ///< legs that climb or descend; off, every fix is at height 0 as a file without heights
  bool workedOut = true;       ///< fixes without a speed or a heading, which the host works out from the positions; off,
                               ///< every fix gives both
};

/// What the fixes of a track give: at every fix, at some (drawn fix by fix), or at none.
enum class Given
{
  EVERY,
  SOME,
  NONE
};

/// A piece of a drawn track, after the one before it.
struct TrackPiece
{
  enum Kind
  {
    LEG,        ///< `steps` fixes on the course at the speed, climbing `climb` metres a step
    TURN,       ///< `steps` fixes, the course turning `turn` degrees at each
    U_TURN,     ///< `steps` fixes back on the reversed course
    REST,       ///< `steps` fixes at one place, wandering under a metre where `wanders`
    PAUSE,      ///< the next fix `gap` seconds later, on at the speed
    SAME_TIME,  ///< a fix at the time of the last, `speed` metres further on the course
  } kind;
  int steps = 0;
  double speed = 0.0;
  double course = 0.0;
  double climb = 0.0;
  double turn = 0.0;
  double gap = 0.0;
  bool wanders = false;
};

/// A track drawn from a seed: its first second and step, what its fixes give, its pieces, and the seed of what is
/// drawn fix by fix (which fixes give a speed or a heading, the wander at anchor, the crab).
struct TrackDraw
{
  uint32_t seed = 0;
  double t0 = 0.0;
  double step = 1.0;
  Given speeds = Given::NONE;
  Given headings = Given::NONE;
  std::vector<TrackPiece> pieces;

  /// The draw in a line: the seed, what the fixes give and the pieces.
  std::string told() const
  {
    static const char* const givings[] = {"every fix", "some fixes", "no fix"};
    std::ostringstream line;
    line << "seed " << seed << ", from " << t0 << " s every " << step << " s, speeds at "
         << givings[static_cast<int>(speeds)] << ", headings at " << givings[static_cast<int>(headings)] << ":";
    for (const TrackPiece& piece : pieces)
      switch (piece.kind)
      {
      case TrackPiece::LEG:
        line << " leg of " << piece.steps << " at " << piece.speed << " m/s on " << piece.course << " deg climbing "
             << piece.climb << " m;";
        break;
      case TrackPiece::TURN:
        line << " turn of " << piece.steps << " by " << piece.turn << " deg at " << piece.speed << " m/s;";
        break;
      case TrackPiece::U_TURN:
        line << " U-turn and " << piece.steps << " back at " << piece.speed << " m/s;";
        break;
      case TrackPiece::REST:
        line << (piece.wanders ? " wandering" : " exact") << " rest of " << piece.steps << ";";
        break;
      case TrackPiece::PAUSE:
        line << " pause of " << piece.gap << " s at " << piece.speed << " m/s;";
        break;
      case TrackPiece::SAME_TIME:
        line << " second fix at one time " << piece.speed << " m on;";
        break;
      }
    return line.str();
  }
};

/// A number drawn evenly from `low` to `high`.
inline double drawnBetween(std::mt19937& random, double low, double high)
{
  return std::uniform_real_distribution<>(low, high)(random);
}

/// Draws a track of the kinds from the seed: two to six pieces, some 10 to 60 fixes.
inline TrackDraw drawTrack(uint32_t seed, const TrackKinds& kinds)
{
  std::mt19937 random(seed);
  const auto uniform = [&random](double low, double high) { return drawnBetween(random, low, high); };
  const auto whole = [&random](int low, int high) { return std::uniform_int_distribution<>(low, high)(random); };
  const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
  TrackDraw draw;
  draw.seed = seed;
  const double steps[] = {1.0, 2.0, 5.0, 10.0};
  draw.step = steps[whole(0, 3)];
  draw.t0 = 1000.0 + whole(0, 100);
  const auto drawGiven = [&](bool some, bool any) {
    if (!kinds.workedOut)
      return Given::EVERY;
    std::vector<Given> givings{Given::NONE};
    if (any)
      givings.push_back(Given::EVERY);
    if (any && some)
      givings.push_back(Given::SOME);
    return givings[whole(0, static_cast<int>(givings.size()) - 1)];
  };
  draw.speeds = drawGiven(kinds.someSpeeds, kinds.speeds);
  draw.headings = drawGiven(kinds.someHeadings, kinds.headings);
  // A heading at some fixes among speeds, or speeds at some fixes among headings, makes tacks.
  if (!kinds.tacks && draw.headings != Given::NONE && draw.speeds != Given::NONE &&
      (draw.headings == Given::SOME || draw.speeds == Given::SOME))
    draw.headings = Given::NONE;

  std::vector<TrackPiece::Kind> moving{TrackPiece::LEG};
  if (kinds.turns)
    moving.push_back(TrackPiece::TURN);
  if (kinds.uTurns)
    moving.push_back(TrackPiece::U_TURN);
  if (kinds.pauses && (kinds.givenPauses || draw.speeds == Given::NONE || draw.headings == Given::NONE))
    moving.push_back(TrackPiece::PAUSE);
  if (kinds.sameTimes)
    moving.push_back(TrackPiece::SAME_TIME);
  const bool rests = kinds.exactRests || kinds.wanderingRests;
  const auto rest = [&]() {
    TrackPiece piece{TrackPiece::REST};
    piece.steps = whole(2, 6);
    piece.wanders = kinds.wanderingRests && (!kinds.exactRests || chance(0.5));
    return piece;
  };
  const int count = whole(2, 6);
  for (int k = 0; k < count; ++k)
  {
    const bool first = k == 0;
    const bool last = k == count - 1;
    const bool restHere = rests && (first ? kinds.restAtTheStart : last ? kinds.restAtTheEnd : true) && chance(0.3);
    if (restHere)
    {
      draw.pieces.push_back(rest());
      continue;
    }
    TrackPiece piece{moving[whole(0, static_cast<int>(moving.size()) - 1)]};
    // A track begins on a leg, and ends on one where it does not end at rest.
    if ((first || last) && (piece.kind == TrackPiece::PAUSE || piece.kind == TrackPiece::SAME_TIME))
      piece.kind = TrackPiece::LEG;
    piece.steps = piece.kind == TrackPiece::PAUSE || piece.kind == TrackPiece::SAME_TIME ? 1 : whole(2, 8);
    piece.speed = uniform(kinds.shortMoves ? 0.5 : std::max(0.5, 10.0 / draw.step), 25.0);
    piece.course = uniform(0.0, 360.0);
    piece.climb = kinds.heights && chance(0.5) ? uniform(-3.0, 3.0) : 0.0;
    piece.turn = (chance(0.5) ? 1.0 : -1.0) * uniform(2.0, 20.0);
    piece.gap = std::round(uniform(60.0, kinds.longPauses ? 1800.0 : 600.0));
    if (piece.kind == TrackPiece::SAME_TIME)
      piece.speed = kinds.shortMoves ? uniform(0.2, 3.0) : uniform(10.0, 30.0);
    draw.pieces.push_back(piece);
  }
  return draw;
}

/// The fixes of the draw, from its origin.
inline std::vector<headingTracks::Fix> fixesOf(const TrackDraw& draw)
{
  using namespace headingTracks;
  std::mt19937 random(draw.seed ^ 0x9e3779b9u);
  const auto uniform = [&random](double low, double high) { return drawnBetween(random, low, high); };
  const auto given = [&random](Given giving) {
    return giving == Given::EVERY || (giving == Given::SOME && std::bernoulli_distribution(0.4)(random));
  };
  std::vector<Fix> fixes;
  double course = 0.0;
  double speed = 0.0;
  // The place of the last fix the track moved from; a wandering rest's fixes lie about it.
  Fix at{draw.t0, 0.0, 0.0};
  const auto add = [&](const Fix& fix, double movingAt) {
    Fix next = fix;
    next.speed = given(draw.speeds) ? movingAt : -1.0;
    next.yaw = given(draw.headings) ? std::remainder(course + uniform(-20.0, 20.0), 360.0) : std::nan("");
    fixes.push_back(next);
  };
  const auto advance = [&](double seconds, double metresPerSecond, double climb) {
    at.time += seconds;
    at.east += metresPerSecond * seconds * std::sin(course * RADIANS_PER_DEGREE);
    at.north += metresPerSecond * seconds * std::cos(course * RADIANS_PER_DEGREE);
    at.up += climb;
  };
  if (!draw.pieces.empty() && draw.pieces.front().kind == TrackPiece::LEG)
    course = draw.pieces.front().course;
  add(at, draw.pieces.empty() ? 0.0 : draw.pieces.front().speed);
  for (const TrackPiece& piece : draw.pieces)
    switch (piece.kind)
    {
    case TrackPiece::LEG:
    case TrackPiece::TURN:
    case TrackPiece::U_TURN:
      if (piece.kind != TrackPiece::TURN)
        course = piece.kind == TrackPiece::U_TURN ? course + 180.0 : piece.course;
      speed = piece.speed;
      for (int k = 0; k < piece.steps; ++k)
      {
        if (piece.kind == TrackPiece::TURN)
          course += piece.turn;
        advance(draw.step, speed, piece.climb);
        add(at, speed);
      }
      break;
    case TrackPiece::REST:
      for (int k = 0; k < piece.steps; ++k)
      {
        advance(draw.step, 0.0, 0.0);
        Fix anchored = at;
        if (piece.wanders)
        {
          anchored.east += uniform(-0.4, 0.4);
          anchored.north += uniform(-0.4, 0.4);
        }
        add(anchored, 0.0);
      }
      break;
    case TrackPiece::PAUSE:
      advance(piece.gap, speed > 0.0 ? speed : piece.speed, 0.0);
      add(at, speed);
      break;
    case TrackPiece::SAME_TIME:
      advance(0.0, 0.0, 0.0);
      at.east += piece.speed * std::sin(course * RADIANS_PER_DEGREE);
      at.north += piece.speed * std::cos(course * RADIANS_PER_DEGREE);
      add(at, speed);
      break;
    }
  return fixes;
}

/// The draw's track, named "drawn", about a place in the south of France.
inline Track trackOf(const TrackDraw& draw)
{
  return {"drawn", headingTracks::pointsOf(fixesOf(draw), 43.7, 5.9)};
}

/// Whether the draw begins and ends on a leg or a rest, as every draw does.
inline bool wellFormed(const TrackDraw& draw)
{
  const auto onTheWay = [](const TrackPiece& piece) {
    return piece.kind == TrackPiece::PAUSE || piece.kind == TrackPiece::SAME_TIME;
  };
  return !draw.pieces.empty() && !onTheWay(draw.pieces.front()) && !onTheWay(draw.pieces.back());
}

/// The smallest draw found from `draw` that still `fails`: pieces left out one at a time, and pieces of several
/// fixes cut to fewer, as long as the draw stays well formed and still fails.
inline TrackDraw shrunk(TrackDraw draw, const std::function<bool(const TrackDraw&)>& fails)
{
  for (bool smaller = true; smaller;)
  {
    smaller = false;
    for (size_t k = 0; k < draw.pieces.size() && !smaller; ++k)
    {
      TrackDraw without = draw;
      without.pieces.erase(without.pieces.begin() + k);
      if (wellFormed(without) && fails(without))
      {
        draw = without;
        smaller = true;
      }
    }
    for (size_t k = 0; k < draw.pieces.size() && !smaller; ++k)
    {
      TrackDraw shorter = draw;
      if (shorter.pieces[k].steps <= 1)
        continue;
      --shorter.pieces[k].steps;
      if (fails(shorter))
      {
        draw = shorter;
        smaller = true;
      }
    }
  }
  return draw;
}

}
