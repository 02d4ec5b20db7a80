#pragma once

#include "plugins/scenarioeditor/trackops/DecimateAlgorithm.h"

namespace kelData
{
class PlatformUpdate;
}

namespace QtSep
{

/// Keeps every n-th point (indices 0, n, 2n, ...) and, when asked, the last point.
class ByPointDecimation : public DecimateAlgorithm
{
public:
  /// 0 is taken as 1, which keeps every point, with a warning that says so.
  void setKeepEveryNumPoints(unsigned long keepEvery);
  unsigned long keepEveryNumPoints() const { return keepEvery_; }
  void setKeepLastPoint(bool keepLastPoint) { keepLastPoint_ = keepLastPoint; }
  bool keepLastPoint() const { return keepLastPoint_; }

  std::string auditText(const std::string& name) const override;
  /// 1 for an empty input.
  int execute_(const std::vector<DOVeri::PIPlatformPoint>& input,
    std::vector<DOVeri::PIPlatformPoint>& output) override;

protected:
  std::string algoSuffix_() const override;

private:
  unsigned long keepEvery_ = 10;
  bool keepLastPoint_ = true;
};

/**
 * Keeps points at least the minimum data interval apart: the first point at or after each planned time,
 * or with interpolation samples at the start time and every interval after it. The last point is kept
 * when asked.
 */
class ByTimeDecimation : public DecimateAlgorithm
{
public:
  void setMinimumDataInterval(double seconds) { interval_ = seconds; }
  double minimumDataInterval() const { return interval_; }
  void setKeepLastPoint(bool keepLastPoint) { keepLastPoint_ = keepLastPoint; }
  bool keepLastPoint() const { return keepLastPoint_; }
  void setInterpolate(bool interpolate) { interpolate_ = interpolate; }
  bool interpolate() const { return interpolate_; }

  std::string auditText(const std::string& name) const override;
  /// 1 for an empty input; with interpolation also for an interval of 0 or less, no valid position or
  /// nothing sampled.
  int execute_(const std::vector<DOVeri::PIPlatformPoint>& input,
    std::vector<DOVeri::PIPlatformPoint>& output) override;

protected:
  std::string algoSuffix_() const override;

private:
  int executeWithoutInterpolate_(const std::vector<DOVeri::PIPlatformPoint>& input,
    std::vector<DOVeri::PIPlatformPoint>& output) const;
  int executeInterpolate_(const std::vector<DOVeri::PIPlatformPoint>& input,
    std::vector<DOVeri::PIPlatformPoint>& output) const;
  /// Time and position, and the orientation and velocity where all three components are set.
  void convert_(const DOVeri::PIPlatformPoint& point, kelData::PlatformUpdate& update) const;
  void convert_(const kelData::PlatformUpdate& update, DOVeri::PIPlatformPoint& point) const;

  double interval_ = 10.0;
  bool keepLastPoint_ = true;
  bool interpolate_ = false;
};

/// Keeps the points where the track turns away from its direction by more than the cull angle.
class CullAngleDecimation : public DecimateAlgorithm
{
public:
  /// Radians; wrapped into [-pi, pi] and taken as its magnitude.
  void setCullAngle(double radians) { cullAngle_ = radians; }
  double cullAngle() const { return cullAngle_; }
  void setKeepLastPoint(bool keepLastPoint) { keepLastPoint_ = keepLastPoint; }
  bool keepLastPoint() const { return keepLastPoint_; }

  std::string auditText(const std::string& name) const override;
  /// 1 when the input is the output.
  int execute_(const std::vector<DOVeri::PIPlatformPoint>& input,
    std::vector<DOVeri::PIPlatformPoint>& output) override;

protected:
  std::string algoSuffix_() const override;

private:
  double cullAngle_ = 0.0;
  bool keepLastPoint_ = true;
};

/// Keeps a point each time the path travelled since the last kept point reaches the distance.
class DistanceDecimation : public DecimateAlgorithm
{
public:
  /// Metres.
  void setDistance(double metres) { distance_ = metres; }
  double distance() const { return distance_; }
  void setKeepLastPoint(bool keepLastPoint) { keepLastPoint_ = keepLastPoint; }
  bool keepLastPoint() const { return keepLastPoint_; }

  std::string auditText(const std::string& name) const override;
  /// 1 when the input is the output; two points or fewer are kept whole.
  int execute_(const std::vector<DOVeri::PIPlatformPoint>& input,
    std::vector<DOVeri::PIPlatformPoint>& output) override;

protected:
  std::string algoSuffix_() const override;

private:
  double distance_ = 1000.0;
  bool keepLastPoint_ = true;
};

/**
 * Drops a fraction of the points by area: repeatedly the middle point of the triangle of three
 * consecutive kept points with the smallest area goes (the Visvalingam line simplification). The first
 * and last point always stay.
 */
class VisvalingamDecimation : public DecimateAlgorithm
{
public:
  /// The fraction of the points to drop.
  void setPercentageDrop(double fraction) { fraction_ = fraction; }
  double percentageDrop() const { return fraction_; }

  std::string auditText(const std::string& name) const override;
  /// 1 when the input is the output; three points or fewer are kept whole.
  int execute_(const std::vector<DOVeri::PIPlatformPoint>& input,
    std::vector<DOVeri::PIPlatformPoint>& output) override;

protected:
  std::string algoSuffix_() const override;

private:
  /// The whole percentage, cut toward zero.
  int percentage_() const;

  double fraction_ = 0.75;
};

}
