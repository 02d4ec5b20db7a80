#pragma once

#include <osg/Group>

namespace kelVis {

/// The scenario's entities in the scene.
class ScenarioManager : public osg::Group
{
public:
  ScenarioManager();

protected:
  ~ScenarioManager() override;
};

}
