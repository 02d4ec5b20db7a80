#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "plugins/filewriter/asiwriter/AsiOutputFile.h"
#include "plugins/filewriter/format/FileFormat.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "utils/files/FilePathSubstitution.h"

namespace FileWriterLib
{

/**
 * The ASI scenario text form of the file format: every call becomes keyword lines of the ASI line library,
 * written at once into the output (a plain file, or the single member of a ".zip" archive). The scenario
 * header also names the files the scenario refers to (view, rules, overlays, media, range tool), saving the
 * host's companion files beside the output when the options ask for it, and keeps them for read-back. The
 * host's preference rules are saved beside the output also when no single rule file of the host holds them,
 * unless new files are asked for: a scenario names one rule file, which then holds every rule.
 * Referenced names are written in the options' path form, the relative one relative to the output's directory.
 * Inside the companion plotting program the columns that a platform's, beam's or gate's own samples already carry
 * are left out of their tables named "default". The ASI reader creates no laser without a name, so a laser without
 * one is written under the name that the reader gives a beam or gate without one, "Laser " and its id. A platform
 * point is written with the digits the store holds of it: lengths to the micrometre (to fourteen significant digits
 * of the position's distance from 1e8 m on, but in NED, NWU and ENU), geodetic degrees to 1e-8, angles to 1e-4 degrees,
 * velocities to six significant digits of the speed, so that round values come back round and an export read
 * back exports the same numbers; the velocity the store holds is written with the point's angles, which come
 * before it on the line, a rest's zero included. A save's point without angles (the first point of a track given
 * without attitude, or every point of one when orientations are not generated), and a live log's point that has a
 * velocity and no angles, is written with the orientation the scene draws it with, so that the read-back holds
 * the attitude the scene holds and a velocity is kept: the angles the store holds at the point's time, which a
 * live log's point, given as its feed sent it, may lack where the store derived them; else
 * the scene keeps, fixed to the earth, the orientation it drew last before the point's time, where it draws the last
 * point stored at each time (and turns towards the first on a leg it interpolates), or north and level where it
 * draws the platform's first time without angles; those angles are written in the export's system. But angles the
 * host worked out from the positions, or the orientation the scene holds where the host worked one out without angles,
 * are left out of a save's point without a velocity, so that the read-back works them out again as the host did; and
 * a live log's point at rest for which the host has no angles yet, the platform waiting from its first point on for
 * the heading of its first move, is written at once as its position alone where the read-back works out the same rest
 * from it (the platform's first line in the file, or one standing where the line before it stands), and so takes
 * that heading over the stop once the move comes, as the scene does: the first move's line then follows one of its
 * position alone, from which the read-back works the move out and heads the stop. A point given without a velocity at
 * which the host has no angles yet, written as the platform's first line in the file, waits so too, and so does the
 * stop it begins: the read-back takes the heading of a first line from the move after it only where it works out the
 * move's velocity, and would draw the line north and level before a move given with its velocity. Where a point given
 * at rest rests elsewhere it is written with the orientation the scene holds now, and the leg of the first move starts
 * with a second line (below).
 * A live log is flushed to its disk after a fix written a flush interval or more after the last flush, the first fix
 * of the file too, so that a program killed while it logs keeps every fix but those of the last interval, and what
 * else it logged up to the last of them.
 * A platform's first line without angles, with points of the platform before it, is written with the angles the
 * scene draws there, where it draws angles, unless the platform moves on from it along a leg the scene starts with
 * those: the read-back has no leg arriving at it to work them out from, and gives it the heading of the leg after it.
 * A save's first line of a platform whose velocity the host worked out, where the platform's first move or a point of
 * the stop before it has a given velocity, is written with the angles and the velocity the scene draws there, at the
 * platform's first point too: the read-back takes a first line's heading and velocity from the move only where it
 * works out the velocity there as well; and so is a live log's first line of a platform with points before it. A
 * live log's first line at the platform's first point, with angles and without a velocity, is followed once the first
 * move comes with its velocity by a line at its time with the velocity the scene then draws there and the angles it
 * starts the leg with, which the host worked out from the move only then. A
 * save's line without the velocity the host worked out at it, before a leg the scene draws on the cubic many times as
 * long as the one before (a pause), is followed by one with the angles and velocity the scene starts that leg with:
 * the read-back would work that velocity out again from the positions as rounded in the file, and the cubic over the
 * long leg magnifies its error past a centimetre; for the same reason the ends of such a leg whose velocities are
 * written, where their rounding to six digits would stray it so, are written with a digit more, the start in a second
 * line at its time. And where
 * the scene's leg after a line starts with other angles than the read-back would draw, a second line at that time
 * with the angles the leg starts with comes before the next point's: the read-back of a leg between two lines of which
 * one has angles blends the lines' angles, where the scene draws the angles the host worked out along the leg's path,
 * turning at the fix.
 * (-1, -1, -1), the line's "no velocity", is never written.
 * A beam point of negative length, which the reader takes from a "BeamData" line alone, is written as one, with
 * the colour in force at its time and the beam's type. Write operations without an open file write nothing.
 */
class AsiFormat : public FileFormat
{
public:
  /// The most times of a platform's stored points that the orientation's walk reads at once (inside a save's window,
  /// about as many), and of a live log the times between two of the walk's states it keeps.
  static constexpr uint64_t READ_AHEAD_TIMES = 4096;

  /// The options are not owned and must outlive the format; `writing` says how each file is written (a save
  /// or a live log).
  AsiFormat(FileWriterPreferences& options, AsiOutputFile::Writing writing);
  /// Closes a file still open.
  ~AsiFormat() override;
  AsiFormat(const AsiFormat&) = delete;
  AsiFormat& operator=(const AsiFormat&) = delete;

  int openFile(const std::string& fileName, double time) override;
  int closeFile(double time) override;
  /// Releases the file without keeping it: a save's new file is removed and the file it was to replace stays as
  /// it was.
  void abandonFile();
  int addComment(const std::string& text) override;
  int addScenarioIdentifier(const std::string& identifier) override;
  double scenarioTime() const override;
  void setScenarioTime(double time) override;
  void flushWhenDue() override { output_.flushWhenDue(); }
  void flushNow() override { output_.flush(); }
  void writeScenarioHeader(int version) override;

  void getMediaFiles(std::vector<std::string>& files) const override;
  std::string viewFilename() const override;
  std::string ruleFilename() const override;
  void getFilenames(std::vector<std::string>& files) const override;

  void writePlatformHeader(uint64_t platformId, const DOVeri::PICoordReferenceFrame& frame) override;
  void writeAttachedGOG(uint64_t platformId) override;
  void writePlatformPoint(uint64_t platformId, const DOVeri::PIPlatformPoint& point) override;
  void noteStoredPlatformPoint(uint64_t platformId, const DOVeri::PIPlatformPoint& point) override;
  void noteDroppedPlatformPoints(uint64_t platformId) override;
  void writeBeamHeader(uint64_t hostId, uint64_t beamId) override;
  void writeBeamData(uint64_t beamId, const DOVeri::PIBeamPoint& point) override;
  void writeGateHeader(uint64_t beamId, uint64_t gateId) override;
  void writeGateData(uint64_t gateId, DOVeri::PIGatePoint point, double horizontalBeamWidth,
    double verticalBeamWidth) override;
  void writeLaserHeader(uint64_t hostId, uint64_t laserId) override;
  void writeLaserData(uint64_t laserId, const DOVeri::PILaserPoint& point) override;
  void writeLaserMaxRange(uint64_t laserId, double time, double maxRange) override;
  void writeLaserWidth(uint64_t laserId, double time, int width) override;
  void writeLaserOffset(uint64_t laserId, DOVeri::PILaserOffset offset) override;
  void writeLobHeader(uint64_t hostId, uint64_t lobId) override;
  void writeLobData(uint64_t lobId, const DOVeri::PILobPoint& point) override;
  void writeLobDrawStyle(uint64_t lobId, const DOVeri::PILobDrawStyle& style) override;
  void writeTableInitialization(uint64_t ownerId, uint64_t hostTableId, uint64_t fileTableId,
    const std::string& tableName, std::vector<uint64_t>& columnIds) override;
  void writeTableData(uint64_t fileTableId, const std::vector<uint64_t>& columnIds,
    const DataTableRowT& row) override;
  void writeProjectorInitialization(uint64_t hostId, uint64_t projectorId, const std::string& name,
    const std::string& rasterFile, bool interpolateFov) override;
  void writeProjectorData(uint64_t projectorId, double time, double fieldOfView) override;
  void writeProjectorOnOff(uint64_t projectorId, double time, bool on) override;
  void writeCustomRenderingHeader(uint64_t hostId, uint64_t customRenderingId) override;
  void writeCategoryData(uint64_t id, const DOVeri::PICategoryDataPoint& point) override;
  void writeGenericData(uint64_t id, const DOVeri::PIGenericDataPoint& point) override;
  void writeColor(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, uint32_t color) override;
  void writeState(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, bool on) override;
  void writeTarget(uint64_t beamId, double time, uint64_t targetId) override;
  /// Empty: a live log writes into the named file, and a failed save keeps nothing beside it.
  std::string incompleteFilename() const override { return {}; }
  std::string replaceFailure() const override { return {}; }
  bool writeFailed() const override { return output_.writeFailed(); }
  /// About the time of the last line that reached the file: the output passes on what it buffers in blocks.
  double keptThrough() const override { return output_.keptThrough(); }

private:
  /// The open output, or a stream that drops everything while no file is open.
  std::ostream& out_();
  /// The name in the options' path form, as it is written into the file; "" for "".
  std::string formatFilename_(const std::string& name) const;
  std::vector<std::string> formatFilenames_(const std::vector<std::string>& names) const;
  /// The options' output name with another extension: the default name of a companion file.
  std::string companionName_(const std::string& extension) const;

  /// The referenced-files block that ends the scenario header.
  void writeReferencedFiles_();
  void writeViewFile_();
  void writeRuleFile_();
  void writeMediaFiles_();
  void saveRangeTool_();
  /// The antenna lines of a beam outside the plotting program.
  void writeAntenna_(uint64_t beamId);
  /// The earth-fixed orientation the scene draws the platform with at the time, for its point there at the
  /// earth-fixed position, as the scene draws the platform's stored points in time order: at each time it draws the
  /// last point stored there, with its angles (the store's own, which it may have derived for a point given
  /// without); a point without angles it draws holding the orientation from before its time, and north and level
  /// where it stands at the platform's first time. The orientation held from before a time is the one drawn at the
  /// time before, or, where the platform interpolates and the point drawn there and the first point of the time both
  /// have angles, the first point's, towards which the leg into the time turns. The walk stops at the stored point
  /// written, not taking in one stored after it at the same time. None where no point lies at or before the time,
  /// and at the first time for a point without angles, which is drawn north and level where it stands. Points come
  /// in time order, each stored point taken in once; a live log's point up to the late span behind the latest time
  /// walks on from the state held at the time before its own, over the few points stored since, and one further
  /// behind from the state kept last before its time, at most about READ_AHEAD_TIMES times before it.
  std::optional<kelCore::Vec3> drawnOrientation_(uint64_t platformId, double time, const kelCore::Vec3& position);
  /// Writes the platform's point.
  void writePoint_(uint64_t platformId, const DOVeri::PIPlatformPoint& point);
  struct LastLine;
  /// Whether a live log's point of the coordinate, without angles, given at rest or without a velocity, after the
  /// platform's last line `last` (none before its first), is one at which the host works out the orientation and has
  /// none yet, the platform resting from its first point on until it first moves, and its line the platform's first in
  /// the file or one standing where the line before it stands (a point without a velocity only after one that waits):
  /// the read-back of its position alone works out the same rest and, once the move comes, the same heading over it.
  bool waitsForAHeading_(uint64_t platformId, const LastLine* last, const DOVeri::PIPlatformPoint& point,
    const kelCore::Coordinate& coordinate);
  /// Whether a live log's point of the coordinate, after the platform's last line `last` that waited for the heading
  /// of the first move, is the point the host draws at a time it stores none, as at a file's end, away from the stop
  /// on the first move, whose heading the scene now gives the stop: written as its position alone, it lets the
  /// read-back work out the move and head the stop with it, where angles written would leave the stop drawn north.
  bool leavesAWaitAtAFilesEnd_(uint64_t platformId, const LastLine* last, const DOVeri::PIPlatformPoint& point,
    const kelCore::Coordinate& coordinate);
  /// Whether the coordinate in the frame stands at the place of the line.
  bool standsAtTheLine_(const LastLine& line, const kelCore::Coordinate& coordinate,
    const DOVeri::PICoordReferenceFrame& frame);
  /// Whether the point of the coordinate, with a velocity and without angles, is the first move of a platform whose
  /// last line in the file, `last`, waited for its heading: the host now has angles at it.
  bool movesOnFromAWait_(uint64_t platformId, const LastLine* last, const DOVeri::PIPlatformPoint& point,
    const kelCore::Coordinate& coordinate) const;
  /// For a live log's point of the coordinate with a velocity, the platform's first move from its first point, whose
  /// line, at the platform's first time in the file, `last`, carries angles and no velocity: that line's point with the
  /// angles and velocity the scene now draws there, which the host worked out from the move once it came, and which
  /// the read-back does not work out before a move given with its velocity. None where the scene draws it at rest.
  std::optional<kelCore::Coordinate> movesOnFromTheFirstPoint_(uint64_t platformId, const LastLine* last,
    double time, const kelCore::Coordinate& coordinate);
  /// Whether the host works out the orientation of the platform's point at the time from the positions.
  static bool orientationWorkedOutAt_(uint64_t platformId, double time);
  /// Of the points stored at one time, the first, to which the leg into the time runs, or the last, which the scene
  /// draws there.
  enum class PointOfATime
  {
    FIRST,
    LAST
  };
  /// The same, for a save at the point of the time from what the host worked out at each point, read once for the
  /// platform it writes, and for a live log without asking the store where the last point it stored at the time came
  /// with angles of its own.
  bool orientationWorkedOut_(uint64_t platformId, double time, PointOfATime which = PointOfATime::LAST);
  /// What a platform's first line of the file without a velocity takes of what the scene draws there: the earth-fixed
  /// angles, where it has none of its own, and whether the velocity too.
  struct FirstLine
  {
    std::optional<kelCore::Vec3> angles;
    bool withVelocity;
  };
  /// What the scene draws the platform with at its first line of the file at the time, without a velocity, where the
  /// read-back would not draw it so: for a line without angles (`hasAngles` false) the angles, where the platform has
  /// points before the time or a save's window ends in the stop its first point begins, where two points at one time
  /// end the stop the line stands in (twoPlacesAtOneTimeEndTheStop_), and otherwise, for a save, unless the
  /// scene draws it moving on from there with those angles, which the read-back works out towards one place; for a
  /// live log's line after the platform's first point the velocity too, which the host worked out from the point
  /// before; and for a save whose first move away from the line, or a point of the stop before it, the host was given a
  /// velocity at, which its line carries, the angles and the velocity at any first line. The read-back has no leg
  /// arriving at a first line, and gives it the heading and velocity of the platform's first move only where it works
  /// those out at the move too. A live log cannot tell yet where the platform goes on. None where the scene draws no
  /// angles there.
  std::optional<FirstLine> firstLine_(uint64_t platformId, double time, bool hasAngles);
  /// Whether the scene heads the platform, standing at the time, from a first move away from there that comes after the
  /// save's window, which the file then does not hold: the window ends in the stop, or at its end.
  bool headsTheStopAfterTheWindow_(uint64_t platformId, double time) const;
  /// Whether the platform, standing at the time, stands there at each stored point from the time on up to a time that
  /// holds a point there and, last, one away from it: two points at one time end the stop, which the read-back then
  /// heads from no move.
  bool twoPlacesAtOneTimeEndTheStop_(uint64_t platformId, double time) const;
  /// Whether the platform's next time after the time holds points at two places: the read-back works out the angles
  /// of a first line before them towards the last, where the scene starts the leg towards the first.
  static bool nextTimeHoldsTwoPlaces_(uint64_t platformId, double time);
  /// Whether the scene starts the leg after the platform's line at the time, at the earth-fixed position, with other
  /// angles than the earth-fixed ones it draws there: as where the host works out the line's angles from the last
  /// point of the next time, while the leg runs to the first.
  static bool turnsAtTheFirstLine_(uint64_t platformId, double time, const kelCore::Vec3& position,
    const kelCore::Vec3& angles);
  /// Whether the host worked out the velocity at each of the platform's points after the time up to the first that
  /// stands away from where it stands at the time, that one included: the points of a stop before the platform's first
  /// move and the move.
  static bool firstMoveVelocityWorkedOut_(uint64_t platformId, double time);
  /// The point the scene draws the platform with at the time, in the frame; none where it draws none.
  static std::optional<DOVeri::PIPlatformPoint> drawnAt_(uint64_t platformId, double time,
    const DOVeri::PICoordReferenceFrame& frame);
  /// The earth-fixed angles the scene draws the platform with at the time, the host's; none where it draws none.
  static std::optional<kelCore::Vec3> anglesDrawnAt_(uint64_t platformId, double time);
  /// Sets the converter for coordinates in the frame, where it or the export's system is laid about an origin.
  void setConverterFrame_(const DOVeri::PICoordReferenceFrame& frame);
  /// The coordinate in the frame taken to the earth; none where it cannot be.
  std::optional<kelCore::Coordinate> earthFixed_(const kelCore::Coordinate& coordinate,
    const DOVeri::PICoordReferenceFrame& frame);
  /// The coordinate in the frame with the earth-fixed angles: in its own system where that is geodetic, else taken to
  /// the earth; none where it cannot be.
  std::optional<kelCore::Coordinate> withAngles_(const kelCore::Coordinate& coordinate,
    const DOVeri::PICoordReferenceFrame& frame, const kelCore::Vec3& angles);
  /// What drawLeg_ gives for the line that ends a leg: the coordinate with its own angles, where it took those the
  /// scene ends the leg with, the coordinate earth-fixed, where it keeps a velocity and the store's angles and the
  /// leg needed it, and whether the host worked out the orientation at the line's time, where it was asked.
  struct LegEnd
  {
    std::optional<kelCore::Coordinate> own;
    std::optional<kelCore::Coordinate> stored;
    std::optional<bool> workedOut;
    /// Whether the line is written with a digit more of its velocity, as the end of a long leg on the cubic.
    bool fineVelocity = false;
  };
  /// Before the platform's line at `time` of the coordinate in the frame, which ends the leg from the platform's last
  /// line `last`, where one of the two has angles: the read-back blends the leg's angles between its lines, while the
  /// scene may draw the leg from or into angles the host worked out along its path, where it worked out those of either
  /// end and does not draw the leg on the cubic through both ends' velocities. The coordinate's angles, where the host
  /// worked them out, become those the scene ends the leg with, and the coordinate with its own is returned; and where
  /// the scene starts the leg with other angles than the read-back would, a given heading before a worked-out one
  /// among them, a line at the last line's time with those is written. A leg the scene draws on the cubic from a last
  /// line written without its velocity, which strays the read-back's (see strayingCubicStart_), starts instead at a
  /// line with the scene's angles and velocity, whoever gave the angles. `drawsStored` tells that the coordinate has a
  /// velocity and the angles the store holds at it, which the scene draws there.
  LegEnd drawLeg_(uint64_t platformId, LastLine* last, double time, kelCore::Coordinate& coordinate,
    const DOVeri::PICoordReferenceFrame& frame, bool drawsStored);
  /// For the leg from the platform's last line `line` into its line at `time` of the coordinate, written without the
  /// velocity the host worked out at the point: whether the read-back may draw it on the cubic where the scene does
  /// not (see mayTakeTheCubicAsWritten).
  bool mayTakeTheCubicAtTheEnd_(uint64_t platformId, const LastLine& line, double time,
    const kelCore::Coordinate& coordinate) const;
  /// The most a position as written lies from the one stored (m), in the export's system.
  double positionRounding_() const;
  /// For a line at `lineTime` written without the velocity the host worked out there, which the read-back works out
  /// again from the positions of the line before and this one, rounded as written: where the scene draws the leg from
  /// it to the earth-fixed `end` at `time` on the cubic through the two velocities, and the velocity's error so worked
  /// out may stray that leg by half the position resolution or more (a long leg after a short one, as over a pause),
  /// the earth-fixed coordinate of the angles and velocity the scene starts the leg with. So too where a live log's
  /// file ends amid the leg at `time` with the motion the scene draws there, along the leg's path or its cubic, and the
  /// read-back would draw the cubic through the end and the velocity the scene starts the leg with a hair after the
  /// line; and for a save where the scene draws that leg along its path while the velocity so worked out may agree
  /// with the end's, and take the read-back onto the cubic (see mayAgreeWorkedOutAgain), that of the velocity and of
  /// the angles the scene starts the leg with a hair after the line. None elsewhere.
  std::optional<kelCore::Coordinate> strayingCubicStart_(uint64_t platformId, double lineTime,
    const kelCore::Coordinate& end, double time) const;
  /// Writes, after each platform's last line that took the angles the scene ends its leg with, a line with the point's
  /// own, which the scene draws at that time.
  void writeOwnLines_();
  /// Writes one platform line at the time of the point in the frame: the coordinate in the export system, rounded as
  /// the store holds it, its velocity with a digit more where `fineVelocity`; kept in `line` as the platform's last
  /// line.
  void writePlatformLine_(uint64_t platformId, LastLine& line, double time, const DOVeri::PICoordReferenceFrame& frame,
    const kelCore::Coordinate& coordinate, bool fineVelocity = false);

  /// How far a platform's stored points were taken in for drawnOrientation_, the orientation the scene draws with
  /// the last point taken in and the one it holds on the leg into that point's time.
  struct WalkState
  {
    double through = std::numeric_limits<double>::lowest();
    std::optional<kelCore::Vec3> orientation;
    /// Whether the last point taken in has angles of its own, and whether the host worked its orientation out from the
    /// positions (a point standing before the platform's first move may have none).
    bool drawnHadAngles = false;
    bool drawnWorkedOut = false;
    /// The orientation held on the leg into the time of the last point taken in; none at the first time.
    std::optional<kelCore::Vec3> before;
    /// The time of the platform's first point.
    double firstTime = std::numeric_limits<double>::quiet_NaN();
    /// How many times of stored points were taken in; a walk on that finds the states after a late point unchanged
    /// counts the late point's time in its own state only.
    uint64_t times = 0;

    /// Whether the walk on from this state and from the other takes in the points after them alike: all but the
    /// count of times are the same.
    bool walksOnAlike(const WalkState& other) const
    {
      return through == other.through && orientation == other.orientation && drawnHadAngles == other.drawnHadAngles &&
        drawnWorkedOut == other.drawnWorkedOut && before == other.before && firstTime == other.firstTime;
    }
  };
  /// The walk of one platform: its state; the stored points read after it but not yet taken in, from `next` on; the
  /// time from which the store's points are not read yet, whether the reads have started from the platform's first
  /// point, and the time of the platform's last stored point, which a save's reads do not pass; and for a live log the
  /// state as it stood when each time of the late span behind the latest began, before the points of that time were
  /// taken in, by the time before (`through`), and of the states older than that one every READ_AHEAD_TIMES times,
  /// oldest first.
  /// A late point leaves the states from its time on as they were, and the state at the latest time: the walk on
  /// from it compares the state it reaches at each time with the one held there, and where they are alike, the point
  /// no longer changes what the scene draws after it, and the walk takes up the held states and the latest one again.
  /// So a late point costs the walk over the few times whose drawing it changes, however far behind it comes.
  struct DrawnOrientation : WalkState
  {
    std::vector<DOVeri::PIPlatformPoint> ahead;
    /// For a save, the times of the points read ahead whose orientations the host worked out.
    std::vector<double> aheadWorkedOut;
    size_t next = 0;
    double unread = std::numeric_limits<double>::lowest();
    bool readStarted = false;
    double lastStored = std::numeric_limits<double>::infinity();
    /// For a save, the span of its next piece inside the window.
    double pieceSpan = std::numeric_limits<double>::infinity();
    /// The latest time taken in, which a walk back does not take back.
    double newest = std::numeric_limits<double>::lowest();
    std::map<double, WalkState> recent;
    /// The recent states from this time of `through` on were held before a late point at or before it was taken in.
    double recentHeldFrom = std::numeric_limits<double>::infinity();
    /// The state at the latest time as it stood when the walk last went back from there.
    WalkState latest;
    std::vector<WalkState> kept;
    /// The times of the next piece read before a save's window and in a live log: a walk on from a late point reads
    /// a few first, twice as many each piece after, up to READ_AHEAD_TIMES, as it mostly ends after a few times.
    uint64_t pieceTimes = READ_AHEAD_TIMES;
  };
  /// Where the stored points read are all taken in, reads the platform's next piece of them, at most up to the limit:
  /// the points of at most READ_AHEAD_TIMES times, of about so many inside a save's window, or `inOnePiece` every point
  /// up to it.
  void readAhead_(uint64_t platformId, DrawnOrientation& drawn, double limit, bool inOnePiece);
  /// The end of the platform's next piece of stored points, from the first time not read on: inside a save's window
  /// about its READ_AHEAD_TIMES-th time at the density of the piece before; else the time of its READ_AHEAD_TIMES-th
  /// time of points; `last` where fewer times lie up to it.
  double pieceEnd_(uint64_t platformId, const DrawnOrientation& drawn, double last) const;
  /// For a live log that took in every point it read, through its latest time, and is asked for a fix at that time:
  /// where the last point stored there stands at the fix's earth-fixed position, that point is the one left to take in,
  /// as the point written, which the scene draws there (every point stored there before it was taken in). Else nothing
  /// is read ahead, and the points are read from the time on.
  void readTheLatestAlone_(uint64_t platformId, DrawnOrientation& drawn, const kelCore::Vec3& position);
  /// Takes the walk back to the state held before the time, from the recent states, else from the last state kept
  /// before it, or to the start where neither reaches back so far; the states from the time on are held, to be
  /// compared with those the walk on reaches.
  static void walkBack_(DrawnOrientation& drawn, double time);
  /// Keeps the live log's state as the time of the point it is about to take in begins, and drops the states that
  /// fell out of the late span. True where the state is alike the one held there since before a late point: the walk
  /// has then taken up the held states and the latest one, and reads on from there.
  static bool keepRecentState_(DrawnOrientation& drawn, double pointTime);

  FileWriterPreferences& options_;
  AsiOutputFile output_;
  /// A stream without buffer: it is bad from the start and drops what it is given.
  std::ostream discard_{nullptr};
  int referenceYear_ = 1970;
  const bool insidePlotter_;
  /// Whether the file is a save, which reads the stored points of a platform ahead to the window's end and writes
  /// every point without angles with those the scene draws, or a live log, which reads them up to each time.
  const bool saves_;
  UTILS::FilePathSubstitution substitution_;
  double scenarioTime_ = -1.0;
  std::string viewFile_;
  std::string ruleFile_;
  std::vector<std::string> mediaFiles_;
  std::vector<std::string> otherFiles_;
  kelCore::CoordinateConverter converter_;
  std::set<std::string> platformLeaveOut_;
  std::set<std::string> beamLeaveOut_;
  std::set<std::string> gateLeaveOut_;
  std::map<uint64_t, DrawnOrientation> drawnOrientations_;
  /// The room of the stored points a platform read ahead and took in, kept for the next platform's.
  std::vector<DOVeri::PIPlatformPoint> spareRoom_;
  /// The earth-fixed orientation of a platform's last line, where the scene holds it for want of angles in the store,
  /// and that line's time.
  struct HeldLine
  {
    double time;
    kelCore::Vec3 orientation;
  };
  std::map<uint64_t, HeldLine> heldLines_;
  /// A platform's last line in the file: its time, the coordinate and frame it was written from, where it took the
  /// angles the scene ends its leg with, the coordinate with the point's own, and where it carries a velocity and the
  /// angles the store holds at its point, the coordinate earth-fixed.
  struct LastLine
  {
    double time = 0.0;
    kelCore::Coordinate coordinate;
    DOVeri::PICoordReferenceFrame frame;
    std::optional<kelCore::Coordinate> own;
    /// Whether the line is the position alone of a live log's point that waits for the heading of the first move.
    bool waits = false;
    std::optional<kelCore::Coordinate> stored;
    /// Whether the host worked out the orientation at the line's time, where drawLeg_ asked it for the line's point.
    std::optional<bool> workedOut;
    /// The time of the platform's first line in the file.
    double firstTime = 0.0;
  };
  std::map<uint64_t, LastLine> lastLines_;
  /// For a save, the times of the points of the platform written from `from` to the window's end, in order, each with
  /// what the host worked out at it (DOVeri::WorkedOut values).
  struct WorkedOutMarks
  {
    uint64_t platform = 0;
    double from = 0.0;
    std::vector<std::pair<double, int>> marks;
  };
  WorkedOutMarks workedOut_;
  /// For a live log, the last times of a platform's points at which the last point the host stored came with angles of
  /// its own: the host worked out no orientation there. Each new one takes the place of the oldest; a time that a point
  /// without angles took off is not a number, which matches none. None once the host dropped the platform's points.
  struct OwnAngleTimes
  {
    OwnAngleTimes() { times.fill(std::numeric_limits<double>::quiet_NaN()); }
    std::array<double, 8> times;
    size_t next = 0;
  };
  std::unordered_map<uint64_t, OwnAngleTimes> ownAngleTimes_;
};

}
