#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataTables.h"
#include "plugins/scenarioeditor/shell/EntityInfo.h"

class QMimeData;

namespace QtSep
{

class ClipboardReader;
class ClipboardWriter;
class DataSource;

/**
 * The editor's entity clipboard block under the mime type CP_VERSION: which selections it can be made
 * from, which selections a block fits, and whether a block was written by this process. A block starts
 * with its writer's process id and the child flag; a child block then names the kind of its one entity.
 * A block whose header cannot be read fits no selection and is not this process's.
 *
 * Copying writes each entity's record with its header fields, its points, category and generic data,
 * its data tables (internal tables left out) and the records of the entities it hosts, all cells in the
 * sources' raw form. Pasting creates each record's entity anew and hands the cells back to its sources.
 * A paste stops at the first field that cannot be read or taken, or at an entity the host refuses to
 * create; what was pasted before stays, and a warning names the record and the field of the stop.
 */
class EntityMimeData
{
public:
  EntityMimeData() = default;
  virtual ~EntityMimeData() = default;

  /// Whether the selection gives a block: platforms and host-less custom renderings, or exactly one other
  /// entity; never with the scenario (id 0) in it.
  bool isValidCopy(const std::vector<EntityInfo>& entities) const;
  /// Whether the block fits the selection: a top-level block any selection, a child block exactly one
  /// selected entity that can host its kind.
  bool isValidPaste(const std::vector<EntityInfo>& entities, const QMimeData* mimeData) const;
  /// Whether the block was written by this process.
  bool isLocalData(const QMimeData* mimeData) const;

  /// The block of the selection under CP_VERSION, owned by the caller; null when it cannot be copied.
  QMimeData* copy(const std::vector<EntityInfo>& entities) const;
  /**
   * Creates the block's entities: a top-level block's at top level, a child block's on the first selected
   * entity. 1 when the block does not fit the selection or its header cannot be read; otherwise 0, also
   * when the paste stopped part-way. After a top-level block of another process, the clock's span is
   * configured again to take in the new data.
   */
  int paste(const std::vector<EntityInfo>& entities, const QMimeData* mimeData);

private:
  /// This process's id, as every block written here records it.
  uint64_t getPid_() const;
  /// Whether the selection can be copied; the child answer tells whether it is one child entity.
  bool isValidCopy_(const std::vector<EntityInfo>& entities, bool* child) const;

  // Writers; an entity whose header cannot be read is left out with everything below it.
  void copyDataSource_(const DataSource& source, ClipboardWriter& out) const;
  void copyEntity_(uint64_t id, ClipboardWriter& out) const;
  void copyTable_(DataTableId_t tableId, ClipboardWriter& out) const;
  void copyPlatform_(uint64_t id, ClipboardWriter& out) const;
  void copyBeam_(uint64_t id, ClipboardWriter& out) const;
  void copyGate_(uint64_t id, ClipboardWriter& out) const;
  void copyLaser_(uint64_t id, ClipboardWriter& out) const;
  void copyLob_(uint64_t id, ClipboardWriter& out) const;
  void copyProjector_(uint64_t id, ClipboardWriter& out) const;
  void copyCustomRendering_(uint64_t id, ClipboardWriter& out) const;
  /// The record of an entity of any kind that the block carries.
  void copyRecord_(uint64_t id, ClipboardWriter& out) const;
  /// The records of the listed entities.
  void copyRecords_(const std::vector<uint64_t>& ids, ClipboardWriter& out) const;

  // Readers, each 0 or 1 after a stop; a record reader starts after its record's keyword.
  int pasteDataSource_(DataSource& source, const std::string& part, ClipboardReader& in);
  int pasteEntity_(uint64_t id, ClipboardReader& in);
  int pasteTable_(uint64_t id, ClipboardReader& in);
  int pasteTopLevel_(ClipboardReader& in);
  int pasteChild_(uint64_t host, ClipboardReader& in);
  int pastePlatform_(ClipboardReader& in);
  int pasteBeam_(uint64_t host, ClipboardReader& in);
  int pasteGate_(uint64_t host, ClipboardReader& in);
  int pasteLaser_(uint64_t host, ClipboardReader& in);
  int pasteLob_(uint64_t host, ClipboardReader& in);
  int pasteProjector_(uint64_t host, ClipboardReader& in);
  int pasteCustomRendering_(uint64_t host, ClipboardReader& in);
  /// The record that the keyword opens, when it is one of the allowed ones; the record's own stop otherwise.
  int pasteRecord_(const std::string& keyword, const std::vector<const char*>& allowed, uint64_t host,
    ClipboardReader& in);
  /// Reads the hosted records up to the "Definition End" that closes them.
  int pasteChildren_(const std::vector<const char*>& allowed, uint64_t host, ClipboardReader& in);
  /// Names the record being pasted after its created entity; a refused create (id 0) stops the paste.
  int beginRecord_(const std::string& name, uint64_t id);
  /// Reads the keyword; a missing one stops the paste.
  int expect_(const char* keyword, ClipboardReader& in);
  /// Records the first stop of a paste at the field; always 1.
  int stop_(const std::string& field);

  /// Whether the block being pasted was written by this process; a beam target then travels by id.
  bool localData_ = true;
  /// The record being pasted, as the warning names it.
  std::string record_;
  /// The record and field of the first stop; empty while the paste goes on.
  std::string stopRecord_;
  std::string stopField_;
};

}
