#pragma once

#include <cstdint>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace Lintra { namespace Extensions {

/// Clicked an entity; CLICKED_PROPERTY_ENTITY_ID holds its id (unsigned 64-bit).
static const QString CLICKED_ENTITY = QStringLiteral("Entity");
/// Clicked the mini-map.
static const QString CLICKED_MINIMAP = QStringLiteral("MiniMap");
/// Clicked a legend.
static const QString CLICKED_LEGEND = QStringLiteral("Legend");
/// Clicked the scene where no listener identified anything.
static const QString CLICKED_SCENE = QStringLiteral("Scene");
/// Entities chosen in a list of the user interface; CLICKED_PROPERTY_ENTITY_LIST names them.
static const QString CLICKED_GUI_ENTITIES = QStringLiteral("GUI Entities");
/// GOG overlays; CLICKED_GOG_ID names them.
static const QString CLICKED_GOG = QStringLiteral("GOG");
/// Bookmarks; CLICKED_BOOKMARK_LIST names them.
static const QString CLICKED_BOOKMARKS = QStringLiteral("Bookmarks");
/// Property key of the clicked entity's id.
static const QString CLICKED_PROPERTY_ENTITY_ID = QStringLiteral("EntityId");
/// Property key of the clicked legend's manager.
static const QString CLICKED_PROPERTY_LEGEND_MANAGER = QStringLiteral("LegendManager");
/// Property key of the chosen entities.
static const QString CLICKED_PROPERTY_ENTITY_LIST = QStringLiteral("EntityList");
/// Property key of the clicked GOG overlays.
static const QString CLICKED_GOG_ID = QStringLiteral("GogList");
/// Property key of the clicked bookmarks.
static const QString CLICKED_BOOKMARK_LIST = QStringLiteral("BookmarkList");

/// What a right click hit: one of the CLICKED_ types with the properties that type needs.
struct WhatWasClicked
{
  QString type;
  QMap<QString, QVariant> properties;
};

/// The record of entities chosen in a list: CLICKED_GUI_ENTITIES with their ids, in order, each a signed 64-bit integer.
inline WhatWasClicked guiEntitiesClicked(const QList<uint64_t>& ids)
{
  QVariantList list;
  for (const uint64_t id : ids)
    list.append(QVariant(static_cast<qlonglong>(id)));
  return WhatWasClicked{CLICKED_GUI_ENTITIES, {{CLICKED_PROPERTY_ENTITY_LIST, list}}};
}

} }
