#include <algorithm>
#include <map>
#include <utility>
#include "core/geodesy/VectorMath.h"
#include "plugins/scenarioeditor/trackops/DecimationAlgorithms.h"

namespace QtSep
{

namespace
{

struct Triangle;
/// The triangles by area, ascending; equal areas in the order they were inserted.
using AreaMap = std::multimap<double, Triangle*>;

/// Three consecutive kept points, linked to the triangles that share two of them.
struct Triangle
{
  unsigned first;
  unsigned middle;
  unsigned last;
  Triangle* previous;
  Triangle* next;
  /// The triangle's own entry in the area map.
  AreaMap::iterator entry;
};

double calculateArea(const std::vector<DOVeri::PIPlatformPoint>& points, const Triangle& triangle)
{
  const auto position = [&](unsigned index) {
    const DOVeri::PIPoint& p = points[index].position;
    return kelCore::Vec3(p.x, p.y, p.z);
  };
  const kelCore::Vec3 b = position(triangle.middle);
  return 0.5 * kelCore::v3Length(kelCore::v3Cross(position(triangle.first) - b, position(triangle.last) - b));
}

/// Gives the triangle its new area: it goes after the triangles of an equal area already there. Its map
/// node is moved, not made anew.
void reinsert(const std::vector<DOVeri::PIPlatformPoint>& points, AreaMap& areas, Triangle& triangle)
{
  AreaMap::node_type node = areas.extract(triangle.entry);
  node.key() = calculateArea(points, triangle);
  triangle.entry = areas.insert(std::move(node));
}

}

int VisvalingamDecimation::execute_(const std::vector<DOVeri::PIPlatformPoint>& input,
  std::vector<DOVeri::PIPlatformPoint>& output)
{
  if (&input == &output)
    return 1;
  const size_t n = input.size();
  if (n <= 3)
  {
    output = input;
    return 0;
  }
  const auto drop = static_cast<size_t>(fraction_ * static_cast<double>(n));
  if (drop == 0)
  {
    output = input;
    return 0;
  }
  if (drop >= n - 2)
  {
    output.push_back(input.front());
    output.push_back(input.back());
    return 0;
  }

  std::vector<Triangle> triangles(n - 2);
  std::vector<std::pair<double, unsigned>> byArea;
  byArea.reserve(triangles.size());
  for (size_t i = 0; i < triangles.size(); ++i)
  {
    Triangle& triangle = triangles[i];
    triangle.first = static_cast<unsigned>(i);
    triangle.middle = static_cast<unsigned>(i + 1);
    triangle.last = static_cast<unsigned>(i + 2);
    triangle.previous = i > 0 ? &triangles[i - 1] : nullptr;
    triangle.next = i + 1 < triangles.size() ? &triangles[i + 1] : nullptr;
    byArea.emplace_back(calculateArea(input, triangle), static_cast<unsigned>(i));
  }
  // Inserted in ascending order of area and, among equal areas, of index, each at the map's end.
  std::sort(byArea.begin(), byArea.end());
  AreaMap areas;
  for (const auto& [area, index] : byArea)
    triangles[index].entry = areas.emplace_hint(areas.end(), area, &triangles[index]);
  for (size_t k = 0; k < drop; ++k)
  {
    Triangle* smallest = areas.begin()->second;
    areas.erase(areas.begin());
    // Each neighbour's entry is its own: no search through the map.
    if (Triangle* previous = smallest->previous)
    {
      previous->last = smallest->last;
      previous->next = smallest->next;
      reinsert(input, areas, *previous);
    }
    if (Triangle* next = smallest->next)
    {
      next->first = smallest->first;
      next->previous = smallest->previous;
      reinsert(input, areas, *next);
    }
  }

  // The points of the remaining triangles, in ascending order.
  std::vector<bool> kept(n, false);
  for (const auto& entry : areas)
    kept[entry.second->first] = kept[entry.second->middle] = kept[entry.second->last] = true;
  output.reserve(n - drop);
  for (size_t index = 0; index < n; ++index)
    if (kept[index])
      output.push_back(input[index]);
  return 0;
}

}
