/*
 * Keeps the refusal messages of the polygon and volume shapes as inline constants, so that sources
 * including them share one definition of each.
 */
#pragma once

namespace UTILS
{

// The texts that the shapes write to the standard error stream when they refuse their vertices.
inline constexpr char POLYGON_NO_ORIGIN[] =
  "\nInvalid geo-filter polygon:  \n\t\tReference origin must be specified before adding vertices\n";
inline constexpr char POLYGON_TOO_FEW_VERTICES[] =
  "\nInvalid geo-filter polygon:  \n\t\tPolygon must contain at least 3 vertices\n";
inline constexpr char POLYGON_NOT_CONVEX[] = "\nInvalid geo-filter polygon:  \n\t\tPolygon failed convex test\n";
// A volume is given as two faces, the first and the last half of its vertices. With at least 3
// vertices a face, 6 is the least, and the count must be even.
inline constexpr char VOLUME_TOO_FEW_VERTICES[] =
  "\nInvalid geo-filter volume:  \n\t\tVolume must contain at least 6 vertices\n";
inline constexpr char VOLUME_ODD_VERTEX_COUNT[] = "\nInvalid geo-filter volume:  \n\t\tVolume must have an even # of points\n";
inline constexpr char VOLUME_NO_ORIGIN[] = "\nInvalid geo-filter volume:  \n\t\tNo reference origin specified\n";
inline constexpr char VOLUME_FIRST_FACE_NOT_CONVEX[] =
  "\nInvalid geo-filter volume:  \n\t\tVolume face defined by first half of vertices failed convex test\n";
inline constexpr char VOLUME_LAST_FACE_NOT_CONVEX[] =
  "\nInvalid geo-filter volume:  \n\t\tVolume face defined by last half of vertices failed convex test\n";

}
