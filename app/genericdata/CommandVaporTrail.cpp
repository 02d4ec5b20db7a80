/*
 * Builds vapor trails for platforms from comma-separated name and value items. execute() starts
 * from default trail and puff data, lets each item change one setting, and then adds the whole to
 * storage_ in a single call. Bad items cost a warning and not the command: the remaining items
 * still count. update() and remove() pass on to the same storage.
 */
#include "app/genericdata/CommandVaporTrail.h"
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include "pluginapi/GenericDataKeys.h"
#include "app/genericdata/GenericDataValues.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "kelVis/Registry.h"
#include "kelVis/VaporTrailStorage.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"

namespace Orvane::Plugin {

namespace {

std::ostream& warn() { return kelNotify::notify(kelNotify::NOTIFY_WARN); }

/// Reads a real number into the field; 0 after the parse warning otherwise.
void readReal(const std::string& keyword, const std::string& value, double& field)
{
  if (!kelCore::isValidNumber(value, field, true))
  {
    // A bad number overwrites the default as well: a "fadeTime" that fails to parse ends as 0, not
    // as the value puff started with.
    field = 0.0;
    warn() << ORVANE_GD_VAPORTRAIL_TEXT << ": Failed to parse " << keyword << "'" << value << "'.\n";
  }
}

/// Appends a texture for each name of "a.png:b.png" that the registry finds.
void readTextures(const std::string& value, std::vector<osg::ref_ptr<osg::Texture2D>>& textures)
{
  const std::vector<std::string> names = splitFields(value, ":", true);
  if (names.empty())
    warn() << ORVANE_GD_VAPORTRAIL_TEXT << ": Failed to parse vaporTextureNames'" << value << "'.\n";
  // A name that cannot be used is skipped with a warning; the others keep their order in the list.
  for (const std::string& name : names)
  {
    const std::string path = kelVis::Registry::instance()->findModelFile(name);
    if (path.empty())
    {
      warn() << ORVANE_GD_VAPORTRAIL_TEXT << ": vaporTextureNames failed to find specified texture '" << value
        << "'.\n";
      continue;
    }
    // The image reader opens the file itself: what is no regular file (a FIFO would hold it) is refused here.
    const kelCore::RegularFileStream file(path);
    // Opened just for this check; the stream itself is not read here.
    if (!file.is_open())
    {
      warn() << ORVANE_GD_VAPORTRAIL_TEXT << ": " << kelCore::cannotRead(path, file.error()) << "\n";
      continue;
    }
    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D;
    texture->setImage(osgDB::readImageFile(path, osgDB::Registry::instance()->getOptions()));
    textures.push_back(texture);
  }
}

}

CommandVaporTrail::CommandVaporTrail(kelData::DataStore& store, kelVis::ScenarioManager& scenarioManager)
  : storage_(std::make_unique<kelVis::VaporTrailStorage>(store, scenarioManager))
{
}

// Defaulted here, where VaporTrailStorage is complete, as unique_ptr needs to delete it.
CommandVaporTrail::~CommandVaporTrail() = default;

void CommandVaporTrail::execute(uint64_t entityId, const kelData::GenericData& data, const std::string&,
  const std::string& arguments)
{
  uint32_t trailId = 0;
  if (!kelCore::isValidNumber(arguments, trailId, true))
    trailId = 0;
  const std::vector<std::string> items = splitFields(data.entry(0).value(), ",", true);
  if (items.empty())
  {
    warn() << "Invalid " << ORVANE_GD_VAPORTRAIL_TEXT << " generic data entry.\n";
    return;
  }
  kelVis::VaporTrail::VaporTrailData trail;
  kelVis::VaporTrail::VaporPuffData puff;
  trail.startTime = data.time();
  // With time 20 and expire time 5 the trail ends at 25. Without an expire time, or with -1, the
  // end equals the start, 20.
  trail.endTime = data.has_expiretime() && data.expiretime() != -1.0 ? data.time() + data.expiretime() : data.time();
  std::vector<osg::ref_ptr<osg::Texture2D>> textures;
  // Maps token names to the fields they set. The pointers go into the local trail and puff above,
  // so those must be declared first. A further real-valued setting needs no more than a row here.
  const struct { const char* name; double* field; } reals[] = {
    {"initialRadius", &puff.initialRadius},
    {"fadeTime", &puff.fadeTime},
    {"radiusExpansionRate", &puff.radiusExpansionRate},
    {"numRadiiFromPreviousSmoke", &trail.numRadiiFromPreviousSmoke},
    {"numRadiFromPreviousSmoke", &trail.numRadiiFromPreviousSmoke},
    {"metersBehindCurrentPosition", &trail.metersBehindCurrentPosition},
  };
  for (const std::string& item : items)
  {
    std::string name, value;
    const std::string error = kelCore::getNameAndValueFromToken(item, name, value);
    // Leaves out this item alone; the loop goes on with the next.
    if (!error.empty())
    {
      warn() << "Invalid " << ORVANE_GD_VAPORTRAIL_TEXT << " generic data entry." << error << "\n";
      continue;
    }
    bool known = false;
    for (const auto& real : reals)
    {
      if (name != real.name)
        continue;
      // Both spellings of the radii setting report the one name.
      readReal(real.field == &trail.numRadiiFromPreviousSmoke ? "numRadiiFromPreviousSmoke" : name, value, *real.field);
      known = true;
    }
    if (known)
      continue;
    if (name == "wake")
    {
      uint8_t wake = 0;
      const bool valid = kelCore::isValidNumber(value, wake, true);
      // A wake value that fails to parse turns the wake off rather than keeping the default.
      trail.isWake = valid && wake != 0;
      if (!valid)
        warn() << ORVANE_GD_VAPORTRAIL_TEXT << ": Failed to parse wake'" << value << "'.\n";
    }
    else if (name == "vaporTextureNames")
      readTextures(value, textures);
    else if (name == "si")
    {
      // Warned of once; later "si" tokens are accepted in silence, so a stream of commands does
      // not flood the log.
      if (!siWarned_)
        warn() << ORVANE_GD_VAPORTRAIL_TEXT << ": si is not implemented.\n";
      siWarned_ = true;
    }
    else
      warn() << "Unrecognized " << ORVANE_GD_VAPORTRAIL_TEXT << " token name (" << name << ").\n";
  }
  // Reached even if every item was refused, in which case the trail has its default settings. Any
  // result but 0 counts as failure.
  if (storage_->addVaporTrail(entityId, trailId, trail, puff, textures) != 0)
    warn() << "Failed to add vapor trail to platform " << entityId << "\n";
}

void CommandVaporTrail::remove(uint64_t entityId) { storage_->removeVaporTrailsForPlatform(entityId); }

void CommandVaporTrail::update(double time) { storage_->update(time); }

}
