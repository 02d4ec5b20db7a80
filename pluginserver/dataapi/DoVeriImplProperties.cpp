// Display state of entities over time: the on/off status and the colour of each kind, kept as commands
// in force from their time on, the target of a beam and the track validity of a platform; and the data
// of lasers and projectors.

#include <cmath>
#include "kelVis/ProjectorNode.h"
#include "core/time/Angle.h"
#include "kelVis/ScenarioManager.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/server/CaughtExceptionReport.h"

namespace PIServer
{

namespace
{

/// How many commands before a new value the duplicate check looks at.
constexpr int DUPLICATE_LOOK_BACK = 10;

/// The command slice and the new command of one entity kind.
template <class Command>
struct Commands;

// Each use specialises Commands for one command type, so that generic code holding just the type
// can reach the store's matching functions. Commands<BeamCommand>::slice(), for example, calls
// store.beamCommandSlice(id). The primary template has no body, so a command type without a
// specialisation fails to compile rather than at run time.
#define ORVANE_COMMANDS(Type, slice_, add_)                                                                       \
  template <>                                                                                                    \
  struct Commands<kelData::Type>                                                                                 \
  {                                                                                                              \
    static const kelData::DataSlice<kelData::Type>* slice(const kelData::DataStore& store, uint64_t id)         \
    {                                                                                                            \
      return store.slice_(id);                                                                                   \
    }                                                                                                            \
    static kelData::Type* add(kelData::DataStore& store, uint64_t id, kelData::DataStore::Transaction* txn)     \
    {                                                                                                            \
      return store.add_(id, txn);                                                                                \
    }                                                                                                            \
  };
// A new kind needs a line here and a case in withCommandType(); the status and colour functions
// then reach it through their templates, subject to the kind masks below.
ORVANE_COMMANDS(BeamCommand, beamCommandSlice, addBeamCommand)
ORVANE_COMMANDS(GateCommand, gateCommandSlice, addGateCommand)
ORVANE_COMMANDS(LaserCommand, laserCommandSlice, addLaserCommand)
ORVANE_COMMANDS(ProjectorCommand, projectorCommandSlice, addProjectorCommand)
ORVANE_COMMANDS(LobGroupCommand, lobGroupCommandSlice, addLobGroupCommand)
ORVANE_COMMANDS(CustomRenderingCommand, customRenderingCommandSlice, addCustomRenderingCommand)
#undef ORVANE_COMMANDS

/// Calls `call` with a null pointer of the command type of the kind; false for a kind without commands here.
template <class Call>
bool withCommandType(kelData::ObjectType type, Call call)
{
  // The pointer is a mere type tag and must not be dereferenced. Callers pass a generic lambda and
  // recover the type with remove_pointer_t<decltype(typeTag)>, so the lambda is compiled once per
  // command type and must be valid for all six.
  switch (type)
  {
  case kelData::BEAM: call(static_cast<kelData::BeamCommand*>(nullptr)); return true;
  case kelData::GATE: call(static_cast<kelData::GateCommand*>(nullptr)); return true;
  case kelData::LASER: call(static_cast<kelData::LaserCommand*>(nullptr)); return true;
  case kelData::PROJECTOR: call(static_cast<kelData::ProjectorCommand*>(nullptr)); return true;
  case kelData::LOB_GROUP: call(static_cast<kelData::LobGroupCommand*>(nullptr)); return true;
  case kelData::CUSTOM_RENDERING: call(static_cast<kelData::CustomRenderingCommand*>(nullptr)); return true;
  default: return false;
  }
}

/// The on/off state in the common preferences.
struct DrawFlag
{
  using Value = bool;
  // has() keeps a field that was never set apart from one set to false. The history searches need
  // this, since a command may carry a colour and no on/off state.
  static bool has(const kelData::CommonPrefs& prefs) { return prefs.has_datadraw(); }
  static bool get(const kelData::CommonPrefs& prefs) { return prefs.datadraw(); }
  static void set(kelData::CommonPrefs& prefs, bool value) { prefs.set_datadraw(value); }
};

/// The colour in the common preferences.
struct Colour
{
  using Value = unsigned int;
  // Same three functions as DrawFlag, so that valueAt(), valuesIn() and setCommonValue_() work
  // with either one as their Field.
  static bool has(const kelData::CommonPrefs& prefs) { return prefs.has_color(); }
  static unsigned int get(const kelData::CommonPrefs& prefs) { return prefs.color(); }
  static void set(kelData::CommonPrefs& prefs, unsigned int value) { prefs.set_color(value); }
};

/// The value of the last command at or before the time that holds the field; the fallback when none.
template <class Field, class Command>
typename Field::Value valueAt(const kelData::DataSlice<Command>& slice, double time, typename Field::Value fallback)
{
  // Starts behind the commands at exactly this time, so they count, and walks back. Commands
  // without the field are skipped, not read as a default: with "on" at 5 and a colour alone at 7,
  // the status at 8 is still the one from 5.
  auto it = slice.upper_bound(time);
  while (const Command* command = it.previous())
  {
    if (Field::has(command->updateprefs().commonprefs()))
      return Field::get(command->updateprefs().commonprefs());
  }
  return fallback;
}

/// Appends (time, value) of every command of [start, end] that holds the field.
template <class Field, class Command, class Pair>
void valuesIn(const kelData::DataSlice<Command>& slice, double start, double end, std::vector<Pair>* values)
{
  // Both ends are inclusive. The value already in force at start is not reported unless a command
  // sits there: with commands at 2, 5 and 9, the range 3 to 9 yields those at 5 and 9. Results are
  // added behind whatever the vector already holds.
  auto it = slice.lower_bound(start);
  while (const Command* command = it.next())
  {
    // The commands come in time order, so the first one past the end finishes the search.
    if (command->time() > end)
      break;
    if (Field::has(command->updateprefs().commonprefs()))
      values->emplace_back(command->time(), Field::get(command->updateprefs().commonprefs()));
  }
}

/// The last command at or before the time that sets the beam's target; null when there is none.
const kelData::BeamCommand* mostRecentTargetCommand(const kelData::DataStore::BeamCommandSlice& slice, double time)
{
  // Walks back as valueAt() does, but returns the command itself, since null can then mean "never
  // set" while a command with target 0 still counts as one that set the target.
  auto it = slice.upper_bound(time);
  while (const kelData::BeamCommand* command = it.previous())
  {
    if (command->updateprefs().has_targetid())
      return command;
  }
  return nullptr;
}

// The kinds are or-ed as bit flags, so one bitwise test of the object type checks the whole set.
// Platforms and LOB groups are in neither mask.
constexpr int STATUS_KINDS =
  kelData::BEAM | kelData::GATE | kelData::LASER | kelData::PROJECTOR | kelData::CUSTOM_RENDERING;
// STATUS_KINDS without projectors: setColor(), getColor() and getColors() refuse a projector,
// though it has commands and an on/off state.
constexpr int COLOUR_KINDS = kelData::BEAM | kelData::GATE | kelData::LASER | kelData::CUSTOM_RENDERING;

}

// Shared by setStatus() and setColor(). Adds a command that carries just this one field and
// returns true only if it was committed; callers log on true alone. A wrong kind, a repeated value
// and a failed add all give false. lastTimes is the caller's own map of the latest time per
// entity, so status and colour are tracked apart.
template <class Field>
bool DoVeriImpl::setCommonValue_(uint64_t id, double time, typename Field::Value value, int kinds,
                                 std::map<uint64_t, double>& lastTimes, const char* outOfOrder)
{
  const kelData::ObjectType type = store_.objectTypeOf(id);
  if ((type & kinds) == 0)
    return false;
  // A negative time means "now", except for a laser, where it is kept as a real time. This must
  // come before the duplicate check, which compares and stores the time.
  if (time < 0.0 && type != kelData::LASER)
    time = clockGetTime();
  // Without a settings object the check is on.
  const bool checkDuplicates = !settings_ || settings_->rejectDuplicateData();
  bool written = false;
  withCommandType(type, [&](auto* typeTag) {
    using Command = std::remove_pointer_t<decltype(typeTag)>;
    const kelData::DataSlice<Command>* slice = Commands<Command>::slice(store_, id);
    if (checkDuplicates && slice)
    {
      const auto last = lastTimes.find(id);
      // A value older than the latest one seen for this entity skips the repeat check but is still
      // written; only the warning depends on live mode. After a value at 20, one at 15 is stored
      // even if it repeats what is in force. An equal time is not out of order.
      if (last != lastTimes.end() && last->second > time)
      {
        if (inLiveMode_())
          warningMsg_(outOfOrder);
      }
      else
      {
        // Recorded before the repeat check, so a value that is then dropped as a repeat still
        // moves the latest time forward.
        lastTimes[id] = time;
        // The value in force at the time is the last one set at or before it: a command at the same time that
        // sets another value (a reader's start state, say) is overridden by this one, which is then no repeat.
        auto it = slice->upper_bound(time);
        // The limit counts commands looked at, not commands with the field. If the last ten lack
        // the field, the search gives up and the value is written, even if an older command
        // already set the same one. This bounds the cost of each call on long histories.
        for (int looked = 0; looked < DUPLICATE_LOOK_BACK; ++looked)
        {
          const Command* command = it.previous();
          if (!command)
            break;
          const kelData::CommonPrefs& common = command->updateprefs().commonprefs();
          if (Field::has(common))
          {
            // Leaves the lambda only; written is still false, so the outer function reports that
            // nothing was stored.
            if (Field::get(common) == value)
              return;
            // The nearest command with the field decides. An older equal value does not count:
            // after on, off, a new "on" is a change and must be written.
            break;
          }
        }
      }
    }
    // Opened only after the check, so a dropped repeat starts no transaction.
    kelData::DataStore::Transaction txn;
    Command* command = Commands<Command>::add(store_, id, &txn);
    if (!command)
      return;
    // Time and value are both filled in before the commit.
    command->set_time(time);
    Field::set(*command->mutable_updateprefs()->mutable_commonprefs(), value);
    txn.commit();
    written = true;
  });
  return written;
}

// Answers from two sources: the common preferences for the current time and the command history
// for any other time. Anything not found reads as hidden, so a hidden result does not prove that a
// command turned the entity off.
DOVeri::PIVisibilityStatus_t DoVeriImpl::getStatus(unsigned long id, double time)
{
  const kelData::ObjectType type = store_.objectTypeOf(id);
  if (type == kelData::NONE)
  {
    errorMsg_("getStatus(): specified ID is not a valid entity ID.\n");
    return DOVeri::PI_STATUS_HIDDEN;
  }
  const double now = clockGetTime();
  // For most kinds any negative time also asks for the present state; for a laser it is a point in
  // its history, matching how setCommonValue_() stores it.
  const bool current = type == kelData::LASER ? time == now : (time < 0.0 || time == now);
  // Stays false for a kind that withCommandType() does not know, as the lambda is then not called.
  bool on = false;
  withCommandType(type, [&](auto* typeTag) {
    using Command = std::remove_pointer_t<decltype(typeTag)>;
    if (current)
    {
      kelData::DataStore::Transaction txn;
      on = store_.commonPrefs(id, &txn)->datadraw();
    }
    else if (const kelData::DataSlice<Command>* slice = Commands<Command>::slice(store_, id))
      on = valueAt<DrawFlag>(*slice, time, false);
  });
  return on ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN;
}

// Any status other than PI_STATUS_VISIBLE is stored as off. The work is done by setCommonValue_(),
// and live logging follows only when a command was really written, so repeats do not reach the
// log.
void DoVeriImpl::setStatus(unsigned long id, DOVeri::PIVisibilityStatus_t status, double time)
{
  const bool on = status == DOVeri::PI_STATUS_VISIBLE;
  if (!setCommonValue_<DrawFlag>(id, time, on, STATUS_KINDS, lastStatusTime_,
                                 "setStatus(): Status values received out of order while \"Reject Duplicate Data\" "
                                 "is on. Results may not be valid.\n"))
    return;
  PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_();
  if (!logging)
    return;
  // Projectors have a log call of their own. In both calls the first time is the moment of logging
  // and the later one is the caller's value: a negative time was replaced only in the copy inside
  // setCommonValue_().
  if (store_.objectTypeOf(id) == kelData::PROJECTOR)
    logging->addProjectorOnOff(clockGetTime(), id, time, on);
  else
    logging->setStatus(clockGetTime(), id, status, time);
}

// Always searches the command history, also for the current time, unlike getStatus(). The result 0
// covers an error, an entity without a colour command up to that time, and a stored colour of 0.
unsigned int DoVeriImpl::getColor(unsigned long id, double time)
{
  // NaN has to be caught here: it compares false with everything, so neither the negative test
  // below nor a search by time could treat it sensibly.
  if (!std::isfinite(time))
  {
    errorMsg_("getColor(): NaN or infinite time passed in, ignoring request.\n");
    return 0;
  }
  const kelData::ObjectType type = store_.objectTypeOf(id);
  if ((type & COLOUR_KINDS) == 0)
  {
    errorMsg_("getColor(): invalid entity or invalid entity type.\n");
    return 0;
  }
  // A negative time is replaced by the begin time here, while setCommonValue_() replaces it by the
  // clock's current time. Lasers keep their negative times in both.
  if (time < 0.0 && type != kelData::LASER)
    time = clockGetBegin();
  unsigned int colour = 0;
  withCommandType(type, [&](auto* typeTag) {
    using Command = std::remove_pointer_t<decltype(typeTag)>;
    if (const kelData::DataSlice<Command>* slice = Commands<Command>::slice(store_, id))
      colour = valueAt<Colour>(*slice, time, 0u);
  });
  return colour;
}

// Follows setStatus(), with its own kind mask and its own map of latest times, so a late status
// does not make a colour count as out of order.
void DoVeriImpl::setColor(unsigned long id, unsigned int color, double time)
{
  if (!setCommonValue_<Colour>(id, time, color, COLOUR_KINDS, lastColorTime_,
                               "setColor(): Color values received out of order while \"Reject Duplicate Data\" is "
                               "on. Results may not be valid.\n"))
    return;
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->setColor(clockGetTime(), id, color, time);
}

// Lists the changes within the range, not the state at its start; ask getStatus() for that. The
// vector is not cleared first.
void DoVeriImpl::getStates(unsigned long id, double start, double end, std::vector<std::pair<double, bool>>* states)
{
  if (!states)
    return errorMsg_("getStates(): states is NULL.\n");
  const kelData::ObjectType type = store_.objectTypeOf(id);
  // Other kinds leave the vector untouched without a message, whereas getColors() reports them.
  if ((type & STATUS_KINDS) == 0)
    return;
  withCommandType(type, [&](auto* typeTag) {
    using Command = std::remove_pointer_t<decltype(typeTag)>;
    if (const kelData::DataSlice<Command>* slice = Commands<Command>::slice(store_, id))
      valuesIn<DrawFlag>(*slice, start, end, states);
  });
}

// Same search as getStates() with the colour field. A command that sets only the on/off state adds
// no entry, so the two lists for one entity may differ in length and times.
void DoVeriImpl::getColors(unsigned long id, double start, double end,
                           std::vector<std::pair<double, unsigned int>>* colors)
{
  if (!colors)
    return errorMsg_("getColors(): colors is NULL.\n");
  const kelData::ObjectType type = store_.objectTypeOf(id);
  if ((type & COLOUR_KINDS) == 0)
    return errorMsg_("getColors(): invalid entity or invalid entity type.\n");
  withCommandType(type, [&](auto* typeTag) {
    using Command = std::remove_pointer_t<decltype(typeTag)>;
    if (const kelData::DataSlice<Command>* slice = Commands<Command>::slice(store_, id))
      valuesIn<Colour>(*slice, start, end, colors);
  });
}

// Beam targets

unsigned long DoVeriImpl::getTarget(unsigned long id, double time)
{
  // A gate has no target of its own: the call is passed on to its host beam by replacing the ID,
  // and everything after this block works on the beam.
  if (store_.objectTypeOf(id) == kelData::GATE)
  {
    id = store_.entityHostId(id);
    if (store_.objectTypeOf(id) != kelData::BEAM)
    {
      errorMsg_("getTarget(): gate does not have host beam\n");
      return 0;
    }
  }
  kelData::DataStore::Transaction txn;
  const kelData::BeamPrefs* prefs = store_.beamPrefs(id, &txn);
  if (!prefs)
    return 0;
  // Only -1 exactly, or the clock's time, reads the current preference; other times go to the
  // command history.
  if (time == -1.0 || time == clockGetTime())
    return prefs->targetid();
  const kelData::DataStore::BeamCommandSlice* slice = store_.beamCommandSlice(id);
  const kelData::BeamCommand* command = slice ? mostRecentTargetCommand(*slice, time) : nullptr;
  // 0 means no target, be it that no command set one or that the last one set it to 0.
  return command ? command->updateprefs().targetid() : 0;
}

// Adds a target command to a beam, or to the host beam of a gate, unless the target in force is
// already the same. The last value is looked up as getTarget() would do it, in the preferences for
// the present and in the history otherwise.
void DoVeriImpl::setTarget(unsigned long id, unsigned long targetId, double time)
{
  if (store_.objectTypeOf(id) == kelData::GATE)
  {
    id = store_.entityHostId(id);
    if (store_.objectTypeOf(id) != kelData::BEAM)
      return errorMsg_("setTarget(): gate does not have host beam\n");
  }
  // After the gate has been replaced by its host, anything that is not a beam is ignored without a
  // message.
  if (store_.objectTypeOf(id) != kelData::BEAM)
    return;
  if (time == -1.0 || time == clockGetTime())
  {
    // For the present, a beam with no target yields 0 here, so setting target 0 on it adds no
    // command.
    if (getTarget(id, time) == targetId)
      return;
  }
  else
  {
    // Only a target command in force repeats the new target: a beam without one gets the command,
    // also for target 0.
    const kelData::DataStore::BeamCommandSlice* slice = store_.beamCommandSlice(id);
    if (!slice)
      return;
    // Searches at the given time, not at the end of the history: with target 7 set at 10 and
    // target 8 at 20, setting 7 at 15 is a repeat and is dropped, while setting 7 at 25 is stored.
    const kelData::BeamCommand* last = mostRecentTargetCommand(*slice, time);
    if (last && last->updateprefs().targetid() == targetId)
      return;
  }
  kelData::DataStore::Transaction txn;
  kelData::BeamCommand* command = store_.addBeamCommand(id, &txn);
  if (!command)
    return;
  // The special value -1 must not be stored as a command time, so it is turned into the current
  // time here.
  command->set_time(nowIfNegative_(time));
  command->mutable_updateprefs()->set_targetid(targetId);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->setTarget(clockGetTime(), id, targetId, time);
}

// For a gate the changes are those of its host beam. Entries with target 0 are listed too, as they
// mark where a target was dropped.
void DoVeriImpl::getTargets(unsigned long id, double start, double end,
                            std::vector<std::pair<double, unsigned long>>* targets)
{
  if (!targets)
    return errorMsg_("getTargets(): targets is NULL.\n");
  if (store_.objectTypeOf(id) == kelData::GATE)
  {
    id = store_.entityHostId(id);
    if (store_.objectTypeOf(id) != kelData::BEAM)
      return errorMsg_("getTargets(): gate does not have host beam\n");
  }
  const kelData::DataStore::BeamCommandSlice* slice = store_.beamCommandSlice(id);
  if (!slice)
    return;
  // Runs forward from the first command at or after start, like valuesIn(). That template cannot
  // be used here because the target lies outside the common preferences.
  auto it = slice->lower_bound(start);
  while (const kelData::BeamCommand* command = it.next())
  {
    if (command->time() > end)
      break;
    if (command->updateprefs().has_targetid())
      targets->emplace_back(command->time(), command->updateprefs().targetid());
  }
}

// Runs forward from time 0 and keeps the last validity seen. With valid at 2 and invalid at 8,
// time 1 gives invalid, time 5 valid and time 8 invalid. Invalid therefore also stands for "no
// status yet" and, with a message, for an ID that is not a platform.
DOVeri::PITrackingStatus_t DoVeriImpl::getTrackingStatus(unsigned long platformId, double time)
{
  const kelData::DataStore::PlatformCommandSlice* slice = store_.platformCommandSlice(platformId);
  if (!slice)
  {
    errorMsg_("getTrackingStatus(): Data object not found or not a platform.\n");
    return DOVeri::PI_TRACKING_STATUS_INVALID;
  }
  // Commands before the scenario's start never count, so a time before it finds no status.
  DOVeri::PITrackingStatus_t status = DOVeri::PI_TRACKING_STATUS_INVALID;
  auto it = slice->lower_bound(0.0);
  while (const kelData::PlatformCommand* command = it.next())
  {
    // A command at exactly the asked time still counts; only later ones end the loop.
    if (command->time() > time)
      break;
    // Platform commands that do not carry the validity leave the status found so far in force.
    if (command->updateprefs().has_trackvalidity())
      status = command->updateprefs().trackvalidity() == kelData::PlatformPrefs::VALID_TRACK
                 ? DOVeri::PI_TRACKING_STATUS_VALID
                 : DOVeri::PI_TRACKING_STATUS_INVALID;
  }
  return status;
}

// Any status other than valid is stored as an invalid track. There is no repeat check, so every
// successful call adds a command, even if the status does not change.
void DoVeriImpl::setTrackingStatus(unsigned long platformId, DOVeri::PITrackingStatus_t status, double time)
{
  kelData::DataStore::Transaction txn;
  kelData::PlatformCommand* command = store_.addPlatformCommand(platformId, &txn);
  if (!command)
    return errorMsg_("setTrackingStatus(): Specified object is not a platform.\n");
  command->set_time(nowIfNegative_(time));
  command->mutable_updateprefs()->set_trackvalidity(status == DOVeri::PI_TRACKING_STATUS_VALID
                                                        ? kelData::PlatformPrefs::VALID_TRACK
                                                        : kelData::PlatformPrefs::INVALID_TRACK);
  txn.commit();
}

// Lasers

template <class Set>
int DoVeriImpl::addLaserCommand_(const char* call, unsigned long laserId, double time, Set set)
{
  // Common path for laser preferences that change over time: checks time and kind, adds a command
  // and lets set fill in the one field. Returns 0 on success and 1 on failure, the reverse of the
  // projector calls below. The call name only serves as prefix of the error messages.
  if (!isValidTime_(time))
    return 1;
  if (store_.objectTypeOf(laserId) != kelData::LASER)
  {
    errorMsg_(std::string(call) + "(): object is not a laser.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  kelData::LaserCommand* command = store_.addLaserCommand(laserId, &txn);
  if (!command)
  {
    errorMsg_(std::string(call) + "(): laser does not exist.\n");
    return 1;
  }
  // The time is set here so that the callbacks deal with the preference alone; both must be in
  // place before the commit.
  command->set_time(time);
  set(*command->mutable_updateprefs());
  txn.commit();
  return 0;
}

// Orientation is stored as a laser update, not as a command, which is why it does not go through
// addLaserCommand_(). Returns 0 on success and 1 on failure.
int DoVeriImpl::addLaserOriDataPoint(unsigned long laserId, DOVeri::PILaserPoint const* point)
{
  // The null test has to stand first, since isDefined() takes the point by dereferencing it.
  if (!point || !DOVeri::isDefined(*point))
  {
    warningMsg_(point ? "addLaserOriDataPoint(): invalid data point.\n"
                      : "addLaserOriDataPoint(): data point is NULL\n");
    return 1;
  }
  if (!isValidTime_(point->time))
    return 1;
  kelData::DataStore::Transaction txn;
  kelData::LaserUpdate* update = store_.addLaserUpdate(laserId, &txn);
  if (!update)
  {
    errorMsg_("addLaserOriDataPoint(): laser does not exist.\n");
    return 1;
  }
  update->set_time(point->time);
  kelData::BodyOrientation* orientation = update->mutable_orientation();
  // Azimuth, elevation and roll go into yaw, pitch and roll with their values unchanged.
  orientation->set_yaw(point->azimuth);
  orientation->set_pitch(point->elevation);
  orientation->set_roll(point->roll);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addLaserOriDataPoint(clockGetTime(), laserId, point);
  return 0;
}

// Stores the range as a preference in a command, so it holds from its time until a later command
// sets another one.
int DoVeriImpl::addLaserMaxRangeDataPoint(unsigned long laserId, double time, double maxRange)
{
  // Tested ahead of addLaserCommand_() so that an undefined time gets a message naming this call.
  if (!DOVeri::isDefined(time))
  {
    errorMsg_("addLaserMaxRangeDataPoint(): time is not valid.\n");
    return 1;
  }
  // Anything but 0 means that no command was committed, so the live log must not see the point
  // either.
  if (addLaserCommand_("addLaserMaxRangeDataPoint", laserId, time,
                       [maxRange](kelData::LaserPrefs& prefs) { prefs.set_maxrange(maxRange); }) != 0)
    return 1;
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addLaserMaxRangeDataPoint(clockGetTime(), laserId, time, maxRange);
  return 0;
}

// Works like addLaserMaxRangeDataPoint(); the width itself is passed on without a range check.
int DoVeriImpl::addLaserWidthDataPoint(unsigned long laserId, double time, int width)
{
  if (!DOVeri::isDefined(time))
  {
    errorMsg_("addLaserWidthDataPoint(): time is not valid.\n");
    return 1;
  }
  if (addLaserCommand_("addLaserWidthDataPoint", laserId, time,
                       [width](kelData::LaserPrefs& prefs) { prefs.set_laserwidth(width); }) != 0)
    return 1;
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addLaserWidthDataPoint(clockGetTime(), laserId, time, width);
  return 0;
}

// The time travels inside the offset structure, so the single isDefined() check is given the whole
// structure instead of a separate time.
int DoVeriImpl::addLaserOffsetDataPoint(unsigned long laserId, DOVeri::PILaserOffset const* offset)
{
  if (!offset || !DOVeri::isDefined(*offset))
  {
    errorMsg_("addLaserOffsetDataPoint(): offset is not valid.\n");
    return 1;
  }
  // The lambda keeps only the caller's pointer. That is enough because addLaserCommand_() runs it
  // before returning and does not store it.
  if (addLaserCommand_("addLaserOffsetDataPoint", laserId, offset->time, [offset](kelData::LaserPrefs& prefs) {
        kelData::Position* position = prefs.mutable_laserxyzoffset();
        position->set_x(offset->x);
        position->set_y(offset->y);
        position->set_z(offset->z);
      }) != 0)
    return 1;
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addLaserOffsetDataPoint(clockGetTime(), laserId, offset);
  return 0;
}

// Projectors

int DoVeriImpl::addProjectorFOV(unsigned long projectorId, double time, double fovDegrees)
{
  // The projector calls return 1 on success and 0 on failure, the opposite of the laser calls
  // above.
  if (!isValidTime_(time))
    return 0;
  kelData::DataStore::Transaction txn;
  kelData::ProjectorUpdate* update = store_.addProjectorUpdate(projectorId, &txn);
  if (!update)
  {
    errorMsg_("addProjectorFOV(): projector does not exist.\n");
    return 0;
  }
  update->set_time(time);
  // The store holds radians while the API and the live log use degrees: 90 comes in, about 1.5708
  // is stored and 90 is logged.
  update->set_fov(fovDegrees * kelCore::DEG2RAD);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addProjectorFOV(clockGetTime(), projectorId, time, fovDegrees);
  return 1;
}

// Hands over to setStatus(), which also does the logging through addProjectorOnOff(), so logging
// here would record it twice. The result is always 1 and does not tell whether a command was
// written.
int DoVeriImpl::addProjectorOnOff(unsigned long projectorId, double time, bool on)
{
  setStatus(projectorId, on ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time);
  return 1;
}

// Stores the name in the projector's preferences without opening the file. It has no time: a new
// name replaces the old one for the whole scenario.
int DoVeriImpl::setProjectorRasterFileName(unsigned long projectorId, std::string const& fileName)
{
  kelData::DataStore::Transaction txn;
  kelData::ProjectorPrefs* prefs = store_.mutable_projectorPrefs(projectorId, &txn);
  if (!prefs)
  {
    errorMsg_("setProjectorRasterFileName(): projector does not exist.\n");
    return 0;
  }
  prefs->set_rasterfile(fileName);
  txn.commit();
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->setProjectorRasterFilename(clockGetTime(), projectorId, fileName);
  return 1;
}

// On either failure the caller's string keeps its former content, so the return value must be
// checked before using it.
int DoVeriImpl::getProjectorRasterFileName(unsigned long projectorId, std::string* fileName)
{
  if (!fileName)
  {
    errorMsg_("getProjectorRasterFileName(): rasterFileName is NULL.\n");
    return 0;
  }
  kelData::DataStore::Transaction txn;
  const kelData::ProjectorPrefs* prefs = store_.projectorPrefs(projectorId, &txn);
  if (!prefs)
  {
    errorMsg_("getProjectorRasterFileName(): projector does not exist.\n");
    return 0;
  }
  *fileName = prefs->rasterfile();
  return 1;
}

// Sets the image directly on the projector's scene node and leaves the preference record alone, so
// getProjectorRasterFileName() does not show the change.
int DoVeriImpl::setProjectorRasterID(unsigned long projectorId, long textureId)
{
  // lock() fills in a counted reference, which keeps the scene manager alive until this call ends.
  osg::ref_ptr<kelVis::ScenarioManager> scene;
  if (!scenarioManager_.lock(scene))
    return 0;
  kelVis::ProjectorNode* projector = scene->find<kelVis::ProjectorNode>(projectorId);
  if (!projector)
  {
    errorMsg_("setProjectorRasterID(): Could not find projector.\n");
    return 0;
  }
  // With no source for images there is nothing to look up: the call reports success and the
  // projector keeps its image.
  if (!imageForTextureId_)
    return 1;
  // Checked before the lookup, so that an unknown ID leaves the current image in place.
  if (!imageForTextureId_->isValidTextureId(textureId))
  {
    errorMsg_("setProjectorRasterID(): Could not find texture ID.\n");
    return 0;
  }
  projector->setImage(imageForTextureId_->imageForTextureId(textureId));
  return 1;
}

// Logs and then removes the entity. The result is 1 in every case, also when there is no scenario
// or an exception was caught, so it does not confirm the removal.
int DoVeriImpl::removeProjector(unsigned long projectorId)
{
  // Covers the logging as well as the removal: an exception from either is reported below and does
  // not reach the caller. If the logging throws, the removal is skipped.
  try
  {
    if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
      logging->removeProjector(clockGetTime(), projectorId);
    if (scenario_)
      scenario_->removeEntity(projectorId, true);
  }
  catch (...)
  {
    reportCaughtException("during DoVeriImpl removeProjector");
  }
  return 1;
}

}
