#pragma once

#include <string>

namespace Orvane { namespace CustomUncertainties {

class ShapeColumns;

/// The data table that the shapes of a renderer draw from: its name and the
/// columns they read, declared in their fixed order.
struct ShapeConvention
{
  /// The renderer name of the custom rendering.
  const char* renderer;
  /// The name of the entity's table that the shape binds.
  const char* tableName;
  /// Declares the shape's columns.
  void (*declareColumns)(ShapeColumns& columns);
};

/// The convention of a renderer name (exact), or null for a renderer that draws no uncertainty shape.
const ShapeConvention* findShapeConvention(const std::string& renderer);

} }
