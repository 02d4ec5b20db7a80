#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include "plugins/filereader/asi/EntityIndex.h"
#include "plugins/filereader/engine/CacheLine.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/ZADezuriApplication.h"

namespace FileReaderPlugin
{
class CommandParser;
class MessageManager;
class Transfer;
}

namespace AsiInterface
{

class BaseParser;
class BeamEntity;
class CustomRenderingEntity;
class Entity;
class GateEntity;
class LaserEntity;
class LobEntity;
class PlatformEntity;
class Projector;
class Resolver;
class Table;

/**
 * What the commands of one read of a scenario file share: what the file
 * declared so far (version, reference years, reference frame, angle unit),
 * its entities, tables and projectors by file id, the records of commands
 * allowed once, and the commands held until the entity (or projector) they
 * need exists in the host. Projectors have an id space and held queues of
 * their own. It also runs the end-of-file checks. The reader side creates the
 * entities, tables and projectors and sends the scenario reference. The
 * operations that report a failure return true for it.
 *
 * Threads: stage 1 runs on the reader thread or the GUI thread, stage 2 on
 * the GUI thread. The reference years and the angle unit, which every data
 * line reads, are atomic; the rest of the declared state with the once-only
 * records, and the maps, are guarded here by two locks never held together;
 * the held queues are used on the GUI thread only. The scenario takes whole
 * cache lines: each command's share of it is counted on the reader thread,
 * and that count must not share a line with what the GUI thread reads for
 * every data line.
 */
class alignas(FileReaderPlugin::CACHE_LINE_BYTES) ScenarioProvider
{
public:
  ScenarioProvider(int version, ZADezuri::PIApplicationHost_t host, bool independentEntityRequired);
  virtual ~ScenarioProvider();
  ScenarioProvider(const ScenarioProvider&) = delete;
  ScenarioProvider& operator=(const ScenarioProvider&) = delete;

  /// Sends the reference origin and tangent plane to the host.
  virtual bool transmitScenarioReference() = 0;
  virtual bool supportThreads() const = 0;
  /// Takes the entity; true (and the entity deleted) when the id is in use. Sets its file and original id.
  virtual bool addEntity(uint64_t id, Entity* entity);
  /// The entity of the file id, or null.
  virtual Entity* getEntity(uint64_t id);
  virtual PlatformEntity* createPlatformEntity(const DOVeri::PICoordReferenceFrame& frame) = 0;
  virtual BeamEntity* createBeamEntity(uint64_t hostId) = 0;
  virtual GateEntity* createGateEntity(uint64_t hostId) = 0;
  virtual LobEntity* createLobEntity(uint64_t hostId) = 0;
  virtual LaserEntity* createLaserEntity(uint64_t hostId, const std::string& name) = 0;
  virtual CustomRenderingEntity* createCustomRenderingEntity(uint64_t hostId, const std::string& name) = 0;
  /// Takes the table; true (the caller keeps it) when the id is in use.
  virtual bool addTable(uint64_t id, Table* table);
  virtual Table* getTable(uint64_t id);
  virtual Table* createTable(const std::string& name, Entity* entity) = 0;
  /// Takes the projector; true (the caller keeps it) when the projector id is in use.
  virtual bool addProjector(uint64_t id, Projector* projector);
  virtual Projector* getProjector(uint64_t id);
  virtual Projector* createProjector(const std::string& name, uint64_t projectorId, uint64_t hostId) = 0;
  /// True (the old value kept) when the key is present.
  virtual bool addEvent(uint64_t key, uint64_t value);
  /// False with the value when found.
  virtual bool getEvent(uint64_t key, uint64_t& value);
  virtual bool addGenericDeprecated(uint64_t key, uint64_t value);
  virtual bool getGenericDeprecated(uint64_t key, uint64_t& value);
  /// The end-of-file checks: 0 when complete, 1 for incomplete definitions or undefined references,
  /// -1 when the read fails.
  virtual int didComplete(FileReaderPlugin::MessageManager& messages);
  /// Whether the read needs a non-static independent entity (a timed platform or a custom rendering of its own)
  /// and has seen none, as the end-of-file checks refuse.
  bool lacksRequiredIndependent() const;

  int version() const { return version_; }
  bool isAppending() const;
  /// Appending also lifts the need for a non-static independent entity.
  void setAppending(bool value);
  /// The main display program of either series.
  bool runningInORVANE9or10() const;
  /// The plotting program.
  bool runninginLintra() const;

  /// Sets the frame's coordinate system and marks it as given.
  void setCoordSystem(DOVeri::PICoordSystem_t system);
  void referenceFrame(DOVeri::PICoordReferenceFrame& frame) const;
  /// Replaces the frame; does not mark the coordinate system as given.
  void setReferenceFrame(const DOVeri::PICoordReferenceFrame& frame);
  // The reference years and the angle unit are read inline: every data line asks them.
  int referenceYear() const { return referenceYear_; }
  void setReferenceYear(int year);
  /// The host scenario's reference year.
  int scenarioReferenceYear() const { return scenarioReferenceYear_; }
  void setScenarioReferenceYear(int year);
  bool isDegrees() const { return degrees_; }
  void setIsDegrees(bool value);
  Resolver* resolver() const { return resolver_; }
  void setResolver(Resolver* resolver) { resolver_ = resolver; }
  FileReaderPlugin::Transfer* transfer() const { return transfer_; }
  void setTransfer(FileReaderPlugin::Transfer* transfer) { transfer_ = transfer; }
  bool hasScenarioFlushed() const { return flushed_; }
  bool hasLoadedAllEntities() const { return allEntitiesLoaded_; }
  void setHaveNonStaticIndependent();
  bool hasNonStaticIndependent() const;

  PlatformEntity* getPlatformEntity(uint64_t id);
  BeamEntity* getBeamEntity(uint64_t id);
  GateEntity* getGateEntity(uint64_t id);
  LobEntity* getLobEntity(uint64_t id);
  LaserEntity* getLaserEntity(uint64_t id);
  CustomRenderingEntity* getCustomRenderingEntity(uint64_t id);
  /// False with the file id of the first platform (by file id) of exactly that name.
  bool getPlatformAsiId(const std::string& name, uint64_t& id);
  /// Appends the host ids of the custom renderings that exist in the host.
  void getCustomRenderings(std::vector<uint64_t>& ids);
  /// Sets the point's value to the category text of a platform type word or row number.
  bool platformType(const std::string& text, DOVeri::PICategoryDataPoint& point) const;
  /// A time relative to the file's reference year made relative to the scenario's; -1 stays -1. Inline while both
  /// years are the same: every data line asks.
  double normalizeTime(double time) const
  {
    const int fileYear = referenceYear();
    const int scenarioYear = scenarioReferenceYear();
    return fileYear == scenarioYear || time == -1.0 ? time : moveToYear_(time, fileYear, scenarioYear);
  }

  /// Holds the command (now the scenario's) until the entity of the file id exists in the host.
  void addCommand(uint64_t id, FileReaderPlugin::CommandParser* command);
  /// Transmits the commands held for the entity, in order; stops at the first with an error (true).
  bool transmitCommands(uint64_t id);
  /// Holds the command (now the scenario's) until the projector of the projector id exists in the host.
  void addProjectorCommand(uint64_t id, FileReaderPlugin::CommandParser* command);
  /// Transmits the commands held for the projector, like transmitCommands.
  bool transmitProjectorCommands(uint64_t id);
  /// Sends the scenario reference once and releases the scenario's held commands; true with the text when
  /// the coordinate system or the reference origin is missing.
  bool flushScenarioCommands(std::string& error);

  bool doneOnce(uint64_t id, const std::string& key) const;
  void setDoneOnce(uint64_t id, const std::string& key);
  /// Records the command's keyword plus suffix for the id; warns and answers true when it was recorded already.
  bool checkAndSetDoneOnce(uint64_t id, BaseParser& command, const std::string& suffix);

  /// Destroys the held commands, projectors, tables and entities.
  void clear();

private:
  /// The time, seconds since the start of the year `from`, as seconds since the start of the year `to`; the lowest
  /// double when it falls before that.
  static double moveToYear_(double time, int from, int to);

  using CommandQueue = std::deque<std::unique_ptr<FileReaderPlugin::CommandParser>>;
  using PendingMap = std::map<uint64_t, std::unique_ptr<CommandQueue>>;

  /// Transmits and destroys the queue of the id in the map, stopping at the first error (true).
  static bool transmitQueue_(PendingMap& pending, uint64_t id);
  /// Reports the held queues of ids that name nothing, in ascending id; true when it reported one.
  template <typename Named>
  bool reportUndefined_(const PendingMap& pending, Named names, bool& headerGiven,
                        FileReaderPlugin::MessageManager& messages);
  /// Reports the held queues of defined things that were never released; true when it reported one.
  template <typename Lookup>
  bool reportStranded_(const PendingMap& pending, Lookup find, bool& headerGiven,
                       FileReaderPlugin::MessageManager& messages);

  PendingMap pending_;
  PendingMap pendingProjectors_;
  /// The entities by file id (what lists entities sorts them by file id), owned.
  std::unordered_map<uint64_t, std::unique_ptr<Entity>> entities_;
  /// The same entities for the lookups of data lines, which take no lock.
  EntityIndex index_;
  std::map<uint64_t, std::unique_ptr<Table>> tables_;
  std::map<uint64_t, std::unique_ptr<Projector>> projectors_;
  std::map<uint64_t, uint64_t> events_;
  std::map<uint64_t, uint64_t> genericDeprecated_;
  std::set<std::pair<uint64_t, std::string>> doneOnce_;
  DOVeri::PICoordReferenceFrame frame_;
  const int version_;
  bool flushed_ = false;
  bool nonStaticIndependent_ = false;
  bool allEntitiesLoaded_ = false;
  bool coordSystemGiven_ = false;
  std::atomic<int> referenceYear_{1970};
  std::atomic<int> scenarioReferenceYear_{1970};
  std::atomic<bool> degrees_{false};
  const ZADezuri::PIApplicationHost_t host_;
  bool independentRequired_;
  bool appending_ = false;
  Resolver* resolver_ = nullptr;
  FileReaderPlugin::Transfer* transfer_ = nullptr;
  /// Guards the declared state, the flags and the once-only records.
  mutable std::mutex stateMutex_;
  /// Guards the entity, table, projector, event and generic-id maps; never held with stateMutex_.
  std::mutex mapsMutex_;
};

}
