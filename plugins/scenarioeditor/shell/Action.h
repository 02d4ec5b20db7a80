#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <QObject>
#include "pluginapi/PIORVANEContextMenu.h"
#include "plugins/scenarioeditor/shell/EntityInfo.h"
#include "plugins/scenarioeditor/shell/MenuInfo.h"

namespace QtSep
{

/**
 * An entity operation of the editor. It adds its entries to the host's context menus, each bound to a
 * call-back functor of its own that the action makes once (a request adds no call-back), and its records to
 * the editor's own entity-list menu. Its top-level entries carry its weight in both menus. An action with
 * nothing to offer adds nothing.
 */
class Action : public QObject
{
  Q_OBJECT

public:
  using QObject::QObject;

  /// The sort key of the action's entries in every menu.
  virtual int weight() const = 0;
  /// Adds the action's entries for the entities to the host's menu.
  virtual void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) = 0;
  /// Appends the action's records for the entities; the caller owns and deletes them.
  virtual void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) = 0;

  /// Writes one audit entry with the text as generic data at the entity's earliest data time (the
  /// scenario's when the entity has none), tagged with the audit prefix and a running number.
  static void addAudit(uint64_t id, const std::string& text);
};

/// The tag prefix of the audit entries that the editor leaves on entities.
inline constexpr char AUDIT_TAG_PREFIX[] = "Qt Scenario Editor ";

}
