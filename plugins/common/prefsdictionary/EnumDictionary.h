#pragma once

#include <map>
#include <string>

namespace Orvane::Dictionary
{

/// The rule string of the values of a dictionary whose values have labels only.
extern const std::string NO_RULE_STRING;

/**
 * The two texts of each value of one preference enumeration: the rule string
 * under which preference-rule files write and read it, and the label that the
 * editor's list shows. A dictionary is complete when its constructor returns.
 * Rule strings are matched without regard to ASCII letter case; labels are
 * never matched.
 */
class EnumDictionary
{
public:
  EnumDictionary();
  virtual ~EnumDictionary();

  /// The label of the value; empty when it has none.
  virtual std::string getLabelString(int value) const;
  /// Whether the text is a rule string of the dictionary; never for the empty text.
  virtual bool foundRuleString(const std::string& text) const;
  /// The rule string of the value, or the default rule string when it has none.
  virtual std::string getRuleString(int value) const;
  /// The value whose rule string matches the text, or the default value.
  virtual int getEnumValue(const std::string& text) const;

protected:
  /// Sets both texts of the value.
  void addEnumToStringMapping(int value, const std::string& ruleString, const std::string& label);
  void setDefaultEnumRuleValue(int value);
  void setDefaultStringRuleValue(std::string text);
  /// The value that a rule text matching nothing yields.
  int defaultEnumRuleValue() const { return defaultEnumRuleValue_; }

private:
  /// The table entry whose rule string matches the text, or the end.
  std::map<int, std::string>::const_iterator findRuleString_(const std::string& text) const;

  std::map<int, std::string> ruleStrings_;
  std::map<int, std::string> labels_;
  int defaultEnumRuleValue_;
  std::string defaultStringRuleValue_;
};

/**
 * A dictionary of unit codes: rule texts are normalised by the unit parser, so
 * that every spelling of a unit (abbreviation, full name, any case, the code
 * as a number) finds its abbreviation's entry.
 */
class UnitEnumDictionary : public EnumDictionary
{
public:
  /// True for every non-empty text that the unit parser knows, whether or not the unit is in this dictionary.
  bool foundRuleString(const std::string& text) const override;
  int getEnumValue(const std::string& text) const override;

protected:
  /// Sets the default value and its abbreviation as the default rule string.
  void setDefaultUnit(int unit);
  /// Adds a unit under its abbreviation.
  void addUnit(int unit, const std::string& label);
};

class AngleUnitEnumDictionary : public UnitEnumDictionary { public: AngleUnitEnumDictionary(); };
class DistanceUnitEnumDictionary : public UnitEnumDictionary { public: DistanceUnitEnumDictionary(); };
class GeodeticUnitEnumDictionary : public UnitEnumDictionary { public: GeodeticUnitEnumDictionary(); };
class SpeedUnitEnumDictionary : public UnitEnumDictionary { public: SpeedUnitEnumDictionary(); };

class AlignmentEnumDictionary : public EnumDictionary { public: AlignmentEnumDictionary(); };
class AntennaAlgorithmEnumDictionary : public EnumDictionary { public: AntennaAlgorithmEnumDictionary(); };
class AntennaFileFormatEnumDictionary : public EnumDictionary { public: AntennaFileFormatEnumDictionary(); };
class AntennaPatternEnumDictionary : public EnumDictionary { public: AntennaPatternEnumDictionary(); };
class BeamDrawModeEnumDictionary : public EnumDictionary { public: BeamDrawModeEnumDictionary(); };
class BeamTypeEnumDictionary : public EnumDictionary { public: BeamTypeEnumDictionary(); };
class CircleHighlightShapeEnumDictionary : public EnumDictionary { public: CircleHighlightShapeEnumDictionary(); };
class CoordinateSystemEnumDictionary : public EnumDictionary { public: CoordinateSystemEnumDictionary(); };
class GateDrawModeEnumDictionary : public EnumDictionary { public: GateDrawModeEnumDictionary(); };
class GateFillPatternEnumDictionary : public EnumDictionary { public: GateFillPatternEnumDictionary(); };
class LabelUseValueEnumDictionary : public EnumDictionary { public: LabelUseValueEnumDictionary(); };
class LocalGridTypeEnumDictionary : public EnumDictionary { public: LocalGridTypeEnumDictionary(); };
class MagneticVarianceEnumDictionary : public EnumDictionary { public: MagneticVarianceEnumDictionary(); };
class OutlinePlacementEnumDictionary : public EnumDictionary { public: OutlinePlacementEnumDictionary(); };
class OutlineWidthEnumDictionary : public EnumDictionary { public: OutlineWidthEnumDictionary(); };
class PlatformDrawModeEnumDictionary : public EnumDictionary { public: PlatformDrawModeEnumDictionary(); };
class PlatformIconRotationEnumDictionary : public EnumDictionary { public: PlatformIconRotationEnumDictionary(); };
class PolarityEnumDictionary : public EnumDictionary { public: PolarityEnumDictionary(); };
class TimeTickEnumDictionary : public EnumDictionary { public: TimeTickEnumDictionary(); };
class TimeUnitEnumDictionary : public EnumDictionary { public: TimeUnitEnumDictionary(); };
class TrackTypeEnumDictionary : public EnumDictionary { public: TrackTypeEnumDictionary(); };
class VerticalDatumEnumDictionary : public EnumDictionary { public: VerticalDatumEnumDictionary(); };

}
