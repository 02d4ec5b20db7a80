#pragma once

#include <vector>
#include <osg/Group>
#include <osg/Texture2D>
#include <osg/Vec3d>
#include <osg/ref_ptr>

namespace kelVis {

/// A row of puffs that a moving entity leaves behind: each puff starts at an initial radius where
/// the entity was, grows and fades out; a new puff is left once the entity has moved a number of
/// the last puff's radii away from it. Puffs are kept by the time they were left, so that the clock
/// can go back.
class VaporTrail : public osg::Group
{
public:
  struct VaporTrailData
  {
    double startTime = 0.0;
    /// The trail leaves puffs until this time; at or before the start time it never stops.
    double endTime = 0.0;
    double numRadiiFromPreviousSmoke = 2.0;
    /// How far behind the entity (along its heading) the puffs are left, in metres.
    double metersBehindCurrentPosition = 0.0;
    /// A wake is drawn on the surface: the puffs are flat discs instead of balls.
    bool isWake = false;
  };

  struct VaporPuffData
  {
    double initialRadius = 3.0;             ///< metres
    double radiusExpansionRate = 1.0;       ///< metres a second
    double fadeTime = 60.0;                 ///< seconds until a puff is gone
  };

  struct Puff
  {
    osg::Vec3d position;  ///< ECEF metres
    double time;          ///< when it was left
  };

  VaporTrail(const VaporTrailData& trail, const VaporPuffData& puff,
             const std::vector<osg::ref_ptr<osg::Texture2D>>& textures);

  /// Moves the trail to `time`, with the entity at `body` (its body-to-world matrix; null when it is
  /// not drawn): drops the puffs left after `time` and those faded out, leaves a new one when due and
  /// redraws the puffs.
  void update(double time, const osg::Matrixd* body);

  const std::vector<Puff>& puffs() const { return puffs_; }
  /// A puff's radius and opacity (1 to 0) at `time`.
  double radiusAt(const Puff& puff, double time) const;
  double opacityAt(const Puff& puff, double time) const;
  /// The textures the trail was made with, in their order; the puffs wear the first.
  const std::vector<osg::ref_ptr<osg::Texture2D>>& textures() const { return textures_; }

protected:
  ~VaporTrail() override;

private:
  bool leaving_(double time) const;
  void draw_(double time);

  VaporTrailData trail_;
  VaporPuffData puff_;
  std::vector<osg::ref_ptr<osg::Texture2D>> textures_;
  osg::ref_ptr<osg::StateSet> puffState_;
  std::vector<Puff> puffs_;
};

}
