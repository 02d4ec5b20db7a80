#pragma once

namespace kelData {

// Names of the data tables and columns that the system keeps for its own use
// on entities. The data browser hides tables whose names begin "__Internal_".

/// The table of a platform's track-history colours over time.
inline constexpr char INTERNAL_TRACK_HISTORY_TABLE[] = "__Internal_TrackHistoryTable__";
/// Its colour column: unsigned 32-bit (VT_UINT32), 0xRRGGBBAA.
inline constexpr char INTERNAL_TRACK_HISTORY_COLOR_COLUMN[] = "TrackHistoryColor";

/// The table of a line-of-bearing group's draw styles over time.
inline constexpr char INTERNAL_LOB_DRAWSTYLE_TABLE[] = "__Internal_LobDrawStyleTable__";
/// Its flash column: unsigned 8-bit (VT_UINT8).
inline constexpr char INTERNAL_LOB_FLASH_COLUMN[] = "Flash";
/// Its first colour: unsigned 32-bit (VT_UINT32), 0xRRGGBBAA.
inline constexpr char INTERNAL_LOB_COLOR1_COLUMN[] = "Color1";
/// Its second colour: unsigned 32-bit (VT_UINT32), 0xRRGGBBAA.
inline constexpr char INTERNAL_LOB_COLOR2_COLUMN[] = "Color2";
/// Its first stipple pattern: unsigned 16-bit (VT_UINT16).
inline constexpr char INTERNAL_LOB_STIPPLE1_COLUMN[] = "Stipple1";
/// Its second stipple pattern: unsigned 16-bit (VT_UINT16).
inline constexpr char INTERNAL_LOB_STIPPLE2_COLUMN[] = "Stipple2";
/// Its line width in pixels: unsigned 8-bit (VT_UINT8).
inline constexpr char INTERNAL_LOB_LINEWIDTH_COLUMN[] = "LineWidth";

}
