// Reading options that carry the scenario clock, and a projector's replaceable picture.

#include <gtest/gtest.h>
#include <osg/observer_ptr>
#include "core/time/ClockImpl.h"
#include "kelVis/ClockOptions.h"
#include "kelVis/ProjectorTexture.h"

TEST(ClockOptions, CarryTheClockThroughTheCopiesTheReadersMake)
{
  kelCore::ClockImpl clock;
  osg::ref_ptr<kelVis::ClockOptions> options = new kelVis::ClockOptions(&clock);
  EXPECT_EQ(options->clock(), &clock);
  osg::ref_ptr<kelVis::ProjectorTexture> texture = new kelVis::ProjectorTexture;
  // Plugin data is a bare pointer that the options do not own, so the texture must be held
  // elsewhere for as long as the options or their copies are used.
  options->setPluginData("ProjectorTextureProvider", texture.get());

  // The file registry reads with a copy of the options it is given.
  osg::ref_ptr<osgDB::Options> copy = options->cloneOptions();
  // A copy that came back as a plain osgDB::Options would fail this cast, and readers would lose
  // the clock.
  const auto* clockOptions = dynamic_cast<const kelVis::ClockOptions*>(copy.get());
  ASSERT_NE(clockOptions, nullptr);
  EXPECT_EQ(clockOptions->clock(), &clock);
  EXPECT_EQ(copy->getPluginData("ProjectorTextureProvider"), texture.get());

  // Readers have to cope with two cases: ClockOptions without a clock, and options that are not
  // ClockOptions at all.
  EXPECT_EQ(osg::ref_ptr<kelVis::ClockOptions>(new kelVis::ClockOptions)->clock(), nullptr);
  EXPECT_EQ(dynamic_cast<kelVis::ClockOptions*>(osg::ref_ptr<osgDB::Options>(new osgDB::Options).get()), nullptr);
}

TEST(ProjectorTexture, ShowsTheLatestImageInTheSameTexture)
{
  osg::ref_ptr<kelVis::ProjectorTexture> projector = new kelVis::ProjectorTexture;
  // An observer does not keep the texture alive, so the checks below also show that the projector
  // holds it throughout.
  osg::observer_ptr<osg::Texture2D> texture = projector->getTexture();
  EXPECT_EQ(projector->getImage(), nullptr);

  osg::ref_ptr<osg::Image> first = new osg::Image, second = new osg::Image;
  first->allocateImage(4, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  // The second image differs in size, yet it must go into the same texture object, so that whoever
  // already uses the texture sees the new picture.
  second->allocateImage(640, 480, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  projector->setImage(first);
  EXPECT_EQ(texture->getImage(), first.get());
  projector->setImage(second);
  EXPECT_EQ(projector->getImage(), second.get());
  EXPECT_EQ(projector->getTexture(), texture.get());
  projector->setImage(nullptr);
  EXPECT_EQ(texture->getImage(), nullptr);
}
