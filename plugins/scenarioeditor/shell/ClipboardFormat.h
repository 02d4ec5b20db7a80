#pragma once

/**
 * The texts of the editor's entity clipboard block: the mime type under which the block travels, the
 * keywords that open and close its records, and the prefix of the host's internal data tables, which are
 * never copied.
 */
namespace QtSep
{

inline constexpr char CP_VERSION[] = "application/asi.1.0";
inline constexpr char CP_PLATFORM[] = "Platform Definition";
inline constexpr char CP_BEAM[] = "Beam Definition";
inline constexpr char CP_GATE[] = "Gate Definition";
inline constexpr char CP_LASER[] = "Laser Definition";
inline constexpr char CP_LOB[] = "LOB Definition";
inline constexpr char CP_PROJECTOR[] = "Projector Definition";
inline constexpr char CP_CUSTOM_RENDERING[] = "Custom Rendering Definition";
inline constexpr char CP_CHILDREN[] = "Children Definition";
inline constexpr char CP_CATEGORY_DATA[] = "Category Data Definition";
inline constexpr char CP_GENERIC_DATA[] = "Generic Data Definition";
inline constexpr char CP_DATA_TABLES[] = "Data Tables Definition";
inline constexpr char CP_DATA_TABLE[] = "Data Table Definition";
inline constexpr char CP_COLUMNS[] = "Columns Definition";
inline constexpr char CP_DEFINITION_END[] = "Definition End";
inline constexpr char INTERNAL_TABLE_PREFIX[] = "__Internal_";

}
