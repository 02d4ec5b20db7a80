#pragma once

#include <cstdint>
#include <vector>
#include "plugins/scenarioeditor/shell/EntityInfo.h"

class QMimeData;

namespace QtSep
{

class ClipboardReader;

/**
 * The editor's entity clipboard block under the mime type CP_VERSION: which selections it can be made
 * from, which selections a block fits, and whether a block was written by this process. A block starts
 * with its writer's process id and the child flag; a child block then names the kind of its one entity.
 * A block whose header cannot be read fits no selection and is not this process's.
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

private:
  /// This process's id, as every block written here records it.
  uint64_t getPid_() const;
  /// Whether the selection can be copied; the child answer tells whether it is one child entity.
  bool isValidCopy_(const std::vector<EntityInfo>& entities, bool* child) const;
};

}
