#pragma once

#include <memory>

namespace Orvane::Dictionary
{

class EnumDictionary;
class FieldGuiFactory;

/**
 * The editor factories that the catalogue gives its fields, one for each kind
 * of editor it names. A default-built set has no factories, so that a
 * dictionary built on it describes the fields without editors (the fields'
 * guiAdapterFactory is null); the property-browser editors fill every one.
 */
class FieldEditors
{
public:
  using Factory = std::shared_ptr<FieldGuiFactory>;

  virtual ~FieldEditors();

  /// The factory of a list editor over the values of `dictionary`; null in a default-built set.
  virtual Factory enumList(const std::shared_ptr<EnumDictionary>& dictionary) const;

  Factory plainDefault;
  Factory rasterFile;
  Factory antennaFile;
  Factory arepsFile;
  Factory iconFile;
  Factory rcsFile;
  Factory gogFile;
  Factory colorEditor;
  Factory checkBox;
  Factory clickToClear;
  Factory spin0To100;
  Factory spinCount;
  Factory hexEditor;
  Factory spinFromMinus1;
  Factory spin1To90;
  Factory spin90;
  Factory dblFraction;
  Factory dblFromMinus1;
  Factory dblFrom0;
  Factory dblAltitude;
  Factory dblScale;
  Factory dblResolution;
  Factory dblWhole;
  Factory fontEditor;
  Factory angle0To180KeptEditor;
  Factory angle0To360KeptEditor;
  Factory angle0To360WrappedEditor;
  Factory angleFovEditor;
  Factory angle90Editor;
  Factory angle180Editor;
  Factory angle360Editor;
  Factory diameterEditor;
  Factory gogList;
  Factory timeEditor;
  Factory pythonEditor;
};

}
