#pragma once

#include <memory>
#include <string>
#include <vector>
#include <osg/MatrixTransform>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgText/Text>
#include "app/genericdata/TextCommand.h"

namespace kelUtil { class HudPositionEditor; }
namespace kelVis { class View; }

namespace Orvane::Plugin {

class CommandlessText;

/// Shows the scenario's generic data that is no command in the movable HUD window "Scenario
/// Generic Data": one line per key, in the order the keys first arrived.
class CommandlessTextManager : public TextCommand
{
public:
  CommandlessTextManager(kelVis::View* view, kelData::DataStore& store, kelUtil::HudPositionEditor& hudEditor);
  ~CommandlessTextManager() override;

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& key,
               const std::string& arguments) override;
  void remove(uint64_t) override {}
  void update(double time) override;
  void clearStorage() override;
  void setShow(bool show) override;

  osg::MatrixTransform* transform() const { return transform_.get(); }
  osgText::Text* text() const { return text_.get(); }

private:
  osg::observer_ptr<kelVis::View> view_;
  kelData::DataStore& store_;
  osg::ref_ptr<osg::MatrixTransform> transform_;
  osg::ref_ptr<osgText::Text> text_;
  std::vector<std::unique_ptr<CommandlessText>> lines_;
  bool show_ = false;
  bool repositionPending_ = false;
  int hudHeight_ = 0;
};

}
