#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <osg/Vec4f>
#include "core/geodesy/RadarCalculations.h"
#include "kelData/ObjectType.h"
#include "kelRF/Profile.h"

namespace kelCore { class TimeStamp; }

namespace kelRF
{

/// The RF propagation state of one beam: the radar parameters, the probability-of-detection
/// thresholds, how the coverage is drawn, the input files of the propagation models and the
/// propagation profiles by azimuth slot, with point queries over them.
///
/// A point query interpolates each profile's values bilinearly by height and range. Between the
/// bearings of two neighbouring profiles whose sectors meet or overlap it interpolates linearly
/// by bearing between the two (where one of them has no data the nearer one answers); elsewhere
/// it takes the profile whose slot holds the azimuth (see getSlotData). Outside every slot, or
/// outside the profile's range and height samples, it answers no data: 0 for a probability of
/// detection, -300 for every other value. Setters answer 0 when done and 1 when the value is refused.
class RFPropagationFacade
{
public:
  using ColorMap = std::map<float, osg::Vec4f>;

  /// Number of thresholds of a probability-of-detection table (0 to 99 percent).
  static constexpr size_t POD_THRESHOLD_COUNT = 100;

  explicit RFPropagationFacade(kelData::ObjectId beamId);

  kelData::ObjectId beamId() const { return beamId_; }
  /// True once radar parameters are set: profiles need them to compute powers and beam widths.
  bool valid() const { return valid_; }

  // Radar and thresholds
  int setRadarParams(const kelCore::RadarParameters& radarParams);
  const kelCore::RadarParameters& radarParams() const { return radarParams_; }
  /// Refused (1) unless it holds POD_THRESHOLD_COUNT values.
  int setPODLossThreshold(const std::vector<float>& podLoss);
  /// Empty until set: every probability of detection is then 0.
  const std::vector<float>& getPODLossThreshold() const { return podLossThreshold_; }
  void setAntennaHeight(double height) { antennaHeight_ = height; }
  double antennaHeight() const { return antennaHeight_; }

  // Display
  int setDisplay(bool display);
  bool display() const { return display_; }
  int setAglActive(bool active);
  bool aglActive() const { return aglActive_; }
  int setHeight(double height);
  double height() const { return height_; }
  int setDrawMode(int mode);
  int drawMode() const { return drawMode_; }
  int setThickness(unsigned int thickness);
  unsigned int thickness() const { return thickness_; }
  int setHistory(int length);
  int history() const { return history_; }
  int setTransparency(int transparency);
  int transparency() const { return transparency_; }
  /// The colour mode: 0 below the threshold, 1 above, 2 above and below, 3 the entire spectrum.
  int setThresholdMode(int mode);
  int thresholdMode() const { return thresholdMode_; }
  /// A ThresholdType from THRESHOLD_POD to THRESHOLD_OSPL; others are refused.
  int setThresholdType(int type);
  int thresholdType() const { return thresholdType_; }
  int setThresholdValue(int value);
  int thresholdValue() const { return thresholdValue_; }
  int setAboveColor(const osg::Vec4f& color);
  const osg::Vec4f& aboveColor() const { return aboveColor_; }
  int setBelowColor(const osg::Vec4f& color);
  const osg::Vec4f& belowColor() const { return belowColor_; }
  /// The colours by threshold of a ThresholdType; refused for other types.
  int setColorMap(int type, const ColorMap& colors);
  /// The colour map of that type; null when none was set.
  const ColorMap* colorMap(int type) const;

  // Input files
  void setInputFiles(const std::vector<std::string>& files) { inputFiles_ = files; }
  /// Appends the input files that hold at `time` (the files do not vary with time); 0 when there were any.
  int getInputFiles(std::vector<std::string>& files, const kelCore::TimeStamp& time) const;

  // Profiles
  /// Keeps the profile, replacing one of the same bearing; profiles stay in ascending bearing. Refuses a null profile.
  /// The profile's bearing and half beam width are read here: they must not change once it is handed over.
  int setSlotData(std::shared_ptr<Profile> profile);
  /// The profile whose sector (bearing plus or minus its half beam width, inclusive) holds the
  /// azimuth (radians), the nearest bearing when sectors overlap; null when none does.
  const Profile* getSlotData(double azimuth) const;
  size_t numProfiles() const { return profiles_.size(); }
  /// Profile `index` in ascending bearing; null past the end.
  const Profile* getProfile(size_t index) const;
  /// Drops every profile; with `reset` also forgets the input files. 0.
  int clearCache(bool reset);

  // Point queries: azimuth in radians, ranges and heights in metres, gains in dB, cross section in square metres.
  double getPOD(double azimuth, double groundRange, double height) const;
  double getLoss(double azimuth, double groundRange, double height) const;
  double getPPF(double azimuth, double groundRange, double height) const;
  double getCNR(double azimuth, double groundRange) const;
  double getSNR(double azimuth, double slantRange, double height, double xmtGain, double rcvGain, double rcs,
    double groundRange) const;
  double getOneWayPower(double azimuth, double slantRange, double height, double xmtGain, double groundRange,
    double rcvGain) const;
  double getReceivedPower(double azimuth, double slantRange, double height, double xmtGain, double rcvGain,
    double rcs, double groundRange) const;

private:
  /// Keeps the profiles' bearings (in their order) and their widest half width for the look-ups.
  void indexProfiles_();
  /// The index of the first profile whose bearing, taken in [0, 2pi), lies beyond `key` (an azimuth
  /// in [0, 2pi)); 0 past the last. There must be profiles.
  size_t firstBeyond_(double key) const;
  /// `valueOf` the profiles at the azimuth, interpolated by bearing between neighbours; `noData` outside every slot.
  double query_(double azimuth, const std::function<double(const Profile&)>& valueOf, double noData) const;
  /// The interpolated value of the first provider of `type`, or `noData` where there is none.
  double interpolate_(double azimuth, int type, double height, double range, double noData) const;

  kelData::ObjectId beamId_;
  bool valid_ = false;
  kelCore::RadarParameters radarParams_;
  std::vector<float> podLossThreshold_;
  double antennaHeight_ = 0.0;
  bool display_ = false;
  bool aglActive_ = false;
  double height_ = 0.0;
  int drawMode_ = 0;
  unsigned int thickness_ = 1;
  int history_ = 0;
  int transparency_ = 0;
  int thresholdMode_ = 1;
  int thresholdType_ = 2;
  int thresholdValue_ = 0;
  osg::Vec4f aboveColor_{0.0f, 1.0f, 0.0f, 1.0f};
  osg::Vec4f belowColor_{1.0f, 0.0f, 0.0f, 1.0f};
  std::map<int, ColorMap> colorMaps_;
  std::vector<std::string> inputFiles_;
  std::vector<std::shared_ptr<Profile>> profiles_;
  /// Each profile's bearing in [0, 2pi), ascending.
  std::vector<double> keys_;
  double widestHalfWidth_ = 0.0;
};

}
