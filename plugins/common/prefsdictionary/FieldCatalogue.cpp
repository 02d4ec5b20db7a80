/*
 * Fills the dictionary with a field object for each preference or data variable it should know.
 * The work goes in layers: enum dictionaries feed list editors and rule converters, these join a
 * text adapter in a Kind, and two small lambdas turn a Kind plus its names into a field that goes
 * to addField_. The parts are shared, so changing one converter, adapter or editor choice changes
 * every field whose Kind holds it. The locals end with the function, but the fields live on,
 * because they hold shared pointers and their own copy of the text adapter. The name map must be
 * set up before the first registration, and the names that stay silent when unknown are assigned
 * at the end.
 */
#include "plugins/common/prefsdictionary/FieldDictionary.h"

#include "plugins/common/prefsdictionary/EnumDictionary.h"
#include "plugins/common/prefsdictionary/FieldAdapter.h"
#include "plugins/common/prefsdictionary/FieldEditors.h"
#include "plugins/common/prefsdictionary/PrefRuleFile.h"
#include "plugins/common/prefsdictionary/ToRuleString.h"
#include "plugins/common/prefsdictionary/VariableToString.h"

// The catalogue of the entity preference fields: the shared converters, text
// adapters and field kinds, and every registration in order; the editor
// factories come from the editors the dictionary is built with. Fields of the
// common preferences are named without "commonPrefs.".

namespace Orvane::Dictionary
{

namespace
{

using Converter = std::shared_ptr<FieldDictionary::RuleStringConverter>;
using Factory = std::shared_ptr<FieldGuiFactory>;
using Adapter = FieldDictionary::ProtobufToString;

/// The three parts that a registration combines, and whether its editor stays shown.
struct Kind
{
  // Turns the value into the text of a preference rule. The pointer is copied into the field, so
  // one converter object serves many fields and must not keep state for a particular one.
  Converter converter;
  // Plain pointer to an adapter that lives on the stack of registerCatalogue_. It must not be
  // null, since the registration lambdas dereference it unchecked, and a Kind must not outlive
  // that call. The field itself is not bound by this, as it stores the adapter by value.
  const Adapter* textAdapter;
  // Makes the editor for the field. Fields of the same Kind share this one factory, and their
  // shared pointers keep it alive after registration ends.
  Factory factory;
  // Stays false when a braced Kind lists just three parts, which is how nearly all kinds below are
  // written. Keep this member last: moving it up would shift the meaning of those initialisers.
  bool persistentEditor = false;
};

}

// Expects usable factories in editors, and reads them just while it runs, because the fields copy
// the shared pointers they need. The data store goes on to one consumer, the adapter that shows
// entity ids. New fields belong after the kinds and lambdas are defined; a new Kind can also be
// declared right before its first use, as wholeLength and stipple are.
void FieldDictionary::registerCatalogue_(kelData::DataStore* dataStore, const FieldEditors& editors)
{
  using kelData::ALL;
  using kelData::BEAM;
  using kelData::CUSTOM_RENDERING;
  using kelData::GATE;
  using kelData::LASER;
  using kelData::LOB_GROUP;
  using kelData::PLATFORM;
  using kelData::PROJECTOR;

  // Enum dictionaries.
  const auto angleUnits = std::make_shared<AngleUnitEnumDictionary>();
  // From here on, each enum dictionary is created once and shared. Where an enum has both a list
  // editor and a rule converter, both are built from the same dictionary object, so the editor and
  // the rule text cannot drift apart.
  const auto antennaAlgorithm = std::make_shared<AntennaAlgorithmEnumDictionary>();
  const auto antennaPattern = std::make_shared<AntennaPatternEnumDictionary>();
  const auto antennaFileFormat = std::make_shared<AntennaFileFormatEnumDictionary>();
  const auto beamDrawMode = std::make_shared<BeamDrawModeEnumDictionary>();
  const auto beamType = std::make_shared<BeamTypeEnumDictionary>();
  // Feeds the list editor alone. The matching rule converter, CoordinateSystemToRuleString, is
  // built without a dictionary, so an entry added to this enum may need a change in that class as
  // well.
  const auto coordinateSystems = std::make_shared<CoordinateSystemEnumDictionary>();
  // Serves more than distances: label altitudes, the local grid's size and position offset, and
  // the fixed velocity vector length also use it. A change to this dictionary reaches all of these
  // fields.
  const auto distanceUnits = std::make_shared<DistanceUnitEnumDictionary>();
  const auto gateFillPattern = std::make_shared<GateFillPatternEnumDictionary>();
  const auto gateDrawMode = std::make_shared<GateDrawModeEnumDictionary>();
  const auto geodeticUnits = std::make_shared<GeodeticUnitEnumDictionary>();
  const auto localGridType = std::make_shared<LocalGridTypeEnumDictionary>();
  const auto magneticVariance = std::make_shared<MagneticVarianceEnumDictionary>();
  const auto outlinePlacement = std::make_shared<OutlinePlacementEnumDictionary>();
  const auto outlineWidth = std::make_shared<OutlineWidthEnumDictionary>();
  const auto alignment = std::make_shared<AlignmentEnumDictionary>();
  const auto platformDrawMode = std::make_shared<PlatformDrawModeEnumDictionary>();
  const auto iconRotation = std::make_shared<PlatformIconRotationEnumDictionary>();
  // Shared by the beam polarity and the polarization of a platform's radar cross section. It has
  // no enum rule converter, so both fields go through textChoice and the plain rule.
  const auto polarity = std::make_shared<PolarityEnumDictionary>();
  const auto speedUnits = std::make_shared<SpeedUnitEnumDictionary>();
  const auto timeUnits = std::make_shared<TimeUnitEnumDictionary>();
  const auto trackType = std::make_shared<TrackTypeEnumDictionary>();
  const auto timeTick = std::make_shared<TimeTickEnumDictionary>();
  const auto verticalDatum = std::make_shared<VerticalDatumEnumDictionary>();
  const auto labelUseValue = std::make_shared<LabelUseValueEnumDictionary>();
  const auto circleHighlightShape = std::make_shared<CircleHighlightShapeEnumDictionary>();

  // Text adapters.
  const Adapter simple(std::make_shared<SimpleVariableToString>());
  // Used for the stipple patterns of beams and line-of-bearing groups, where a bit pattern is
  // easier to read in hexadecimal than as a decimal number. For example, 65280 is FF00 in
  // hexadecimal: eight bits on, then eight bits off.
  const Adapter hex4(std::make_shared<SimpleVariableToHex4String>());
  // Goes with values held in radians. A field whose number is already in degrees must use the
  // simple adapter instead, as the sector angle of the local grid does, or it would be converted a
  // second time.
  const Adapter radians(std::make_shared<RadianToString>());
  const Adapter latitude(std::make_shared<LatitudeToString>());
  const Adapter longitude(std::make_shared<LongitudeToString>());
  const Adapter color(std::make_shared<ColorToString>());
  const Adapter meters(std::make_shared<MetersToString>());
  const Adapter time(std::make_shared<TimeSinceRefYearToString>());
  // The one text adapter here that is given the data store, because a bare id number means little
  // to a user and the name or alias has to be looked up. The host and target fields use it.
  const Adapter id(std::make_shared<IdToString>(dataStore));

  // Editor factories.
  const Factory& plainDefault = editors.plainDefault;
  // The factories are bound by reference, which saves copying shared pointers just to give them
  // short names. This is sound because editors outlives the call, and a Kind copies the factory
  // when it is built.
  const Factory& rasterFile = editors.rasterFile;
  const Factory& antennaFile = editors.antennaFile;
  const Factory& arepsFile = editors.arepsFile;
  const Factory& iconFile = editors.iconFile;
  const Factory& rcsFile = editors.rcsFile;
  const Factory& gogFile = editors.gogFile;
  const Factory& colorEditor = editors.colorEditor;
  const Factory& checkBox = editors.checkBox;
  const Factory& clickToClear = editors.clickToClear;
  const Factory& spin0To100 = editors.spin0To100;
  const Factory& spinCount = editors.spinCount;
  const Factory& hexEditor = editors.hexEditor;
  const Factory& spinFromMinus1 = editors.spinFromMinus1;
  const Factory& spin1To90 = editors.spin1To90;
  const Factory& spin90 = editors.spin90;
  const Factory& dblFraction = editors.dblFraction;
  const Factory& dblFromMinus1 = editors.dblFromMinus1;
  const Factory& dblFrom0 = editors.dblFrom0;
  const Factory& dblAltitude = editors.dblAltitude;
  const Factory& dblScale = editors.dblScale;
  const Factory& dblResolution = editors.dblResolution;
  const Factory& dblWhole = editors.dblWhole;
  const Factory& fontEditor = editors.fontEditor;
  const Factory& angle0To180KeptEditor = editors.angle0To180KeptEditor;
  const Factory& angle0To360KeptEditor = editors.angle0To360KeptEditor;
  const Factory& angle0To360WrappedEditor = editors.angle0To360WrappedEditor;
  const Factory& angleFovEditor = editors.angleFovEditor;
  const Factory& angle90Editor = editors.angle90Editor;
  const Factory& angle180Editor = editors.angle180Editor;
  const Factory& angle360Editor = editors.angle360Editor;
  const Factory& diameterEditor = editors.diameterEditor;
  const Factory& gogList = editors.gogList;
  const Factory& timeEditor = editors.timeEditor;
  const Factory& pythonEditor = editors.pythonEditor;
  // enumList is called once for each dictionary and the result is kept, so that fields on the same
  // enum share a factory. The time units list, for example, serves the speed rings, the velocity
  // vector and the time ticks.
  const Factory angleUnitsList = editors.enumList(angleUnits);
  const Factory antennaAlgorithmList = editors.enumList(antennaAlgorithm);
  const Factory antennaPatternList = editors.enumList(antennaPattern);
  const Factory antennaFileFormatList = editors.enumList(antennaFileFormat);
  const Factory beamDrawModeList = editors.enumList(beamDrawMode);
  const Factory beamTypeList = editors.enumList(beamType);
  const Factory coordinateSystemList = editors.enumList(coordinateSystems);
  const Factory distanceUnitsList = editors.enumList(distanceUnits);
  const Factory gateFillPatternList = editors.enumList(gateFillPattern);
  const Factory gateDrawModeList = editors.enumList(gateDrawMode);
  const Factory geodeticUnitsList = editors.enumList(geodeticUnits);
  const Factory localGridTypeList = editors.enumList(localGridType);
  const Factory magneticVarianceList = editors.enumList(magneticVariance);
  const Factory outlinePlacementList = editors.enumList(outlinePlacement);
  const Factory outlineWidthList = editors.enumList(outlineWidth);
  const Factory alignmentList = editors.enumList(alignment);
  const Factory platformDrawModeList = editors.enumList(platformDrawMode);
  const Factory iconRotationList = editors.enumList(iconRotation);
  const Factory polarityList = editors.enumList(polarity);
  const Factory speedUnitsList = editors.enumList(speedUnits);
  const Factory timeUnitsList = editors.enumList(timeUnits);
  const Factory trackTypeList = editors.enumList(trackType);
  const Factory timeTickList = editors.enumList(timeTick);
  const Factory verticalDatumList = editors.enumList(verticalDatum);
  const Factory labelUseValueList = editors.enumList(labelUseValue);
  const Factory circleHighlightShapeList = editors.enumList(circleHighlightShape);

  // Rule-string converters.
  const Converter uintRule = std::make_shared<UintToRuleString>();
  // The signed counterpart of uintRule. It is needed wherever zero or a negative number has a
  // meaning of its own, such as a track length of -1 for the entire history, or where an offset
  // can go either way.
  const Converter intRule = std::make_shared<IntToRuleString>();
  // The base converter itself, with no special treatment of the value. It serves file names,
  // fonts, free text and many of the values that come with entity properties and data points.
  const Converter plainRule = std::make_shared<RuleStringConverter>();
  const Converter stringRule = std::make_shared<StringToRuleString>();
  const Converter boolRule = std::make_shared<BoolToRuleString>();
  // The arguments are the lowest value, the highest value and the number of digits. They belong
  // together: 65535 is FFFF, the largest number that four hexadecimal digits can hold, so a wider
  // pattern would need both the limit and the digit count raised.
  const Converter hexRule = std::make_shared<HexToRuleString>(0, 65535, 4);
  const Converter degreesRule = std::make_shared<DegreesToRuleString>();
  const Converter colorRule = std::make_shared<ColorToRuleString>();
  const Converter coordinateSystemRule = std::make_shared<CoordinateSystemToRuleString>();
  // Has a single user, the clamping field of line-of-bearing groups. It stands in for the boolean
  // converter there because that keyword needs rule text of its own.
  const Converter lobClampRule = std::make_shared<LobClampToRuleString>();
  // For an action that carries no value. Removing all GOGs needs just its keyword, so there is
  // nothing to convert.
  const Converter emptyRule = std::make_shared<EmptyToRuleString>();
  const Converter doubleRule = std::make_shared<DoubleToRuleString>();
  // Takes the base type EnumDictionary, so the pointers to the derived dictionaries convert on
  // their way in. The explicit Converter in the return statement makes the lambda yield the base
  // pointer that a Kind stores, not a pointer to EnumToRuleString.
  const auto enumRule = [](const std::shared_ptr<EnumDictionary>& dictionary) {
    return Converter(std::make_shared<EnumToRuleString>(dictionary));
  };
  const Converter angleUnitsRule = enumRule(angleUnits);
  const Converter beamDrawModeRule = enumRule(beamDrawMode);
  const Converter beamTypeRule = enumRule(beamType);
  const Converter distanceUnitsRule = enumRule(distanceUnits);
  const Converter gateFillPatternRule = enumRule(gateFillPattern);
  const Converter gateDrawModeRule = enumRule(gateDrawMode);
  const Converter geodeticUnitsRule = enumRule(geodeticUnits);
  const Converter localGridTypeRule = enumRule(localGridType);
  const Converter magneticVarianceRule = enumRule(magneticVariance);
  const Converter outlinePlacementRule = enumRule(outlinePlacement);
  const Converter outlineWidthRule = enumRule(outlineWidth);
  const Converter alignmentRule = enumRule(alignment);
  const Converter platformDrawModeRule = enumRule(platformDrawMode);
  const Converter iconRotationRule = enumRule(iconRotation);
  const Converter speedUnitsRule = enumRule(speedUnits);
  const Converter timeUnitsRule = enumRule(timeUnits);
  const Converter trackTypeRule = enumRule(trackType);
  const Converter timeTickRule = enumRule(timeTick);
  const Converter verticalDatumRule = enumRule(verticalDatum);
  const Converter labelUseValueRule = enumRule(labelUseValue);
  const Converter circleHighlightShapeRule = enumRule(circleHighlightShape);
  // The limits 0 and 16 are repeated as text in the tooltips of the precision fields. Change the
  // converter and those tooltips together, or users will be told a range that the rules do not
  // follow.
  const Converter precisionRule = std::make_shared<LimitedIntToRuleString>(0, 16);

  // Field kinds.
  const Kind flag{boolRule, &simple, checkBox};
  // Colours need all three parts to be special: the rule, the text and the editor each have their
  // own form. A colour field built from another kind would show or write the raw number.
  const Kind colour{colorRule, &color, colorEditor};
  // The caller has to pass a rule and a list made from the same dictionary. Nothing checks this:
  // both parameters are base pointers, so a rule for speed units with a list of time units would
  // compile. The capture by reference makes the stored address that of the outer adapter.
  const auto choice = [&simple](const Converter& rule, const Factory& list) { return Kind{rule, &simple, list}; };
  // For enum fields that have a list editor but no enum rule converter: the antenna pattern's
  // type, file format and algorithm, and the two polarity fields. To give one of them enum rule
  // text, build a converter with enumRule and switch the field to choice.
  const auto textChoice = [&](const Factory& list) { return Kind{plainRule, &simple, list}; };
  const Kind coordinateSystem{coordinateSystemRule, &simple, coordinateSystemList};
  const Kind real{doubleRule, &simple, plainDefault};
  // Differs from real in the text adapter alone, so the rule text is produced the same way for
  // both. Use it for values held in metres. A length whose unit is chosen by another field must
  // use real, or it would be shown as metres whatever the unit is.
  const Kind length{doubleRule, &meters, plainDefault};
  // The rule and the editor are chosen separately, so an editor can serve several number types.
  // spin1To90, for example, is used with the double rule for the LOS azimuthal resolution and with
  // the unsigned rule for the beam's cap and cone resolution.
  const auto realSpin = [&](const Factory& spin) { return Kind{doubleRule, &simple, spin}; };
  const Kind integer{intRule, &simple, plainDefault};
  const auto integerSpin = [&](const Factory& spin) { return Kind{intRule, &simple, spin}; };
  // For numbers that cannot be negative. Where a negative value has a meaning, as in a limit that
  // treats it as no limit, take integer or integerSpin instead, so that the rule converter is the
  // signed one.
  const Kind count{uintRule, &simple, spinCount};
  const auto countSpin = [&](const Factory& spin) { return Kind{uintRule, &simple, spin}; };
  // The same rule as count but with the plain editor instead of the spin box. The platform's
  // polygon stipple index is its one user.
  const Kind countPlain{uintRule, &simple, plainDefault};
  // Shares its spin box factory with count, so the bounds of 0 and 16 reach the field through the
  // rule converter and not through the choice of editor.
  const Kind precision{precisionRule, &simple, spinCount};
  // Pairs the two sides of an angle held in radians: the text adapter reads radians and the rule
  // converter writes degrees. The caller picks just the editor, which sets the range and decides
  // what happens at its ends.
  const auto angle = [&](const Factory& editor) { return Kind{degreesRule, &radians, editor}; };
  const Kind string{stringRule, &simple, plainDefault};
  const Kind text{plainRule, &simple, plainDefault};
  const Kind font{plainRule, &simple, fontEditor};
  // The one kind in this function that sets persistentEditor, so that the editor of a file field
  // stays shown. Writing Kind with three parts for a new file field would silently lose this.
  const auto file = [&](const Factory& editor) { return Kind{plainRule, &simple, editor, true}; };
  // Shows metres like length does, but takes the plain rule. It is used for values that belong to
  // the entity's properties or data points, such as ranges and reference altitudes.
  const Kind shownLength{plainRule, &meters, plainDefault};
  const Kind shownAngle{plainRule, &radians, plainDefault};
  const Kind entityReference{plainRule, &id, plainDefault};

  // Four parameters are plain character pointers, so the compiler will not notice when two of them
  // are swapped. Mind the order: the keyword comes before the variable name here, while the
  // FieldAdapter constructor starts with the variable name and takes the keyword fourth, after the
  // tooltip.
  const auto add = [this](kelData::ObjectType type, const char* keyword, const char* variableName,
                     const char* friendlyName, const Kind& kind, const char* tooltip) {
    // Ownership of the field passes to addField_ through the unique pointer. The edit type is
    // fixed to SET_VALUE, so a field that adds or removes entries of a repeated variable cannot be
    // registered this way and has to go through addEntry.
    addField_(std::make_unique<FieldAdapter>(variableName, friendlyName, tooltip, keyword, kind.converter,
      *kind.textAdapter, kind.factory, type, SET_VALUE, kind.persistentEditor));
  };
  // The variable name and the entity type are fixed to the GOG files of a platform, so this lambda
  // fits no other repeated variable as it stands. The dictionary name is what keeps its fields
  // apart, since they all report the same variable name.
  const auto addEntry = [this](const char* dictionaryName, const char* keyword, const char* friendlyName,
                          const Kind& kind, EditType editType, const char* tooltip) {
    // The constructor takes the dictionary name first and then follows the order of FieldAdapter.
    // For the first entry below, dictionaryName() gives addGog while variableName() gives gogFile.
    addField_(std::make_unique<MultiEntryFieldAdapter>(dictionaryName, "gogFile", friendlyName, tooltip, keyword,
      kind.converter, *kind.textAdapter, kind.factory, PLATFORM, editType, kind.persistentEditor));
  };

  // Runs ahead of the registrations so that the map is in place while fields are being added. Do
  // not move it below the first add.
  initializeQualifiedNameMap_();

  // Common, label and local-grid preferences.
  add(ALL, "DataDraw", "dataDraw", "Data Draw", flag, "Toggle data drawing on or off");
  // Friendly names repeat: the label, the local grid and the velocity vector also have a field
  // called Draw. Code that looks for a particular field has to use the variable name, or the
  // qualified friendly name when it needs text for the user.
  add(ALL, "Draw", "draw", "Draw", flag, "Toggle drawing on or off");
  add(ALL, "", "name", "Name", text, "Entity name.  Disabled in Filter-Editing mode.");
  add(ALL, "LabelUseAlias", "useAlias", "Use Alias", flag,
    "Use alias for label. If true and alias is empty, entity name will be used and grayed out in Entity Lists");
  // The alias goes through the string converter, while the name above uses the plain one. Keep
  // this difference when changing either field, because the kind decides the form of the rule
  // text.
  add(ALL, "LabelAlias", "alias", "Alias", string, "Entity alias");
  add(ALL, "LabelDraw", "labelPrefs.draw", "Draw", flag, "Toggle label drawing on or off");
  add(ALL, "Label2DFontColor", "labelPrefs.color", "Label Color", colour, "Label text color");
  add(ALL, "LabelTextOutlineWidth", "labelPrefs.textOutline", "Text Outline", choice(outlineWidthRule,
    outlineWidthList), "Width of the outline around the label text");
  add(ALL, "OutlinePlacement", "labelPrefs.backdropType", "Text Outline Placement", choice(outlinePlacementRule,
    outlinePlacementList), "Placement of the label text's shadow or outline");
  add(ALL, "LabelTextOutlineColor", "labelPrefs.outlineColor", "Text Outline Color", colour,
    "Color of the outline around the label text");
  add(ALL, "Label2DFont", "labelPrefs.overlayFontName", "Text Font Name", font, "Label text font");
  add(ALL, "FontSizePref", "labelPrefs.overlayFontPointSize", "Text Font Size", count, "Label text size (points)");
  // Signed, because a label can be moved to either side of its default place. With the unsigned
  // rule, half of the possible positions would be lost.
  add(ALL, "Label2DFontXOffset", "labelPrefs.offsetX", "Label Offset X", integer, "Label X Offset (pixels)");
  add(ALL, "Label2DFontYOffset", "labelPrefs.offsetY", "Label Offset Y", integer, "Label Y Offset (pixels)");
  add(ALL, "Label2DFontAlignment", "labelPrefs.alignment", "Label Alignment", choice(alignmentRule, alignmentList),
    "Label position relative to the entity");
  // A plain number without a range, since negative values are meaningful here: they take the label
  // out of decluttering instead of giving it a low rank. An editor that starts at zero would make
  // that setting unreachable.
  add(ALL, "LabelPriority", "labelPrefs.priority", "Declutter Priority", real,
    "Higher values are less likely to be occluded, negative values prevent the label from being occluded");
  add(ALL, "LabelUseValues", "labelPrefs.useValues", "Use Values", choice(labelUseValueRule, labelUseValueList),
    "Select which values labels should use when showing data; display values will include adjustments such as "
    "clamping and offsets. Defaults to use display values. Currently only platforms support difference in display "
    "values.");
  add(ALL, "LabelAddToLegend", "includeInLegend", "Include in Legend", flag, "Toggle listing in the legend on or off");

  // Registers the same set of display fields for four places where text is shown, with a group
  // name and a keyword prefix for each. Another place needs one more pair here. The first pair
  // spells out its type because the element type of the braced list is deduced from it; the later
  // pairs, being bare braces, take that type over.
  for (const auto& [group, keywordPrefix] :
    {std::pair<const char*, const char*>{"displayFields", PrefRuleFile::LABEL_KEYWORD_PREFIX},
      {"legendDisplayFields", PrefRuleFile::LABEL_DISPLAY_FIELDS_LEGEND_PREFIX},
      {"hoverDisplayFields", PrefRuleFile::LABEL_DISPLAY_FIELDS_HOVER_PREFIX},
      {"hookDisplayFields", PrefRuleFile::LABEL_DISPLAY_FIELDS_HOOK_PREFIX}})
    addDisplaySettingsFields_(group, keywordPrefix, simple, plainRule, boolRule, checkBox, pythonEditor);

  add(ALL, "LabelHATCalc", "labelPrefs.applyHeightAboveTerrain", "Apply HAT", flag,
    "Toggle height above terrain in label altitudes on or off");
  add(ALL, "LabelRollBasedAlphaBetaCalc", "labelPrefs.applyRoll", "Apply Roll", flag,
    "Toggle roll in label angle of attack and sideslip on or off");
  // One of three coordinate system fields that share this kind. The others hold the system of the
  // entity's own data and that of a platform's coordinate frame, so take care to pick the right
  // variable name.
  add(ALL, "LabelCoordinateSystem", "labelPrefs.coordinateSystem", "Coordinate System", coordinateSystem,
    "Coordinate system of label positions");
  add(ALL, "LabelVerticalDatum", "labelPrefs.verticalDatum", "Vertical Datum", choice(verticalDatumRule,
    verticalDatumList), "Vertical datum of label altitudes");
  add(ALL, "LabelMagneticVariance", "labelPrefs.magneticVariance", "Magnetic Variance", choice(magneticVarianceRule,
    magneticVarianceList), "North reference of label angles");
  add(ALL, "LabelDistanceUnits", "labelPrefs.distanceUnits", "Distance Units", choice(distanceUnitsRule,
    distanceUnitsList), "Units of label distances");
  add(ALL, "LabelAngleUnits", "labelPrefs.angleUnits", "Angle Units", choice(angleUnitsRule, angleUnitsList),
    "Units of label angles");
  add(ALL, "LabelSpeedUnits", "labelPrefs.speedUnits", "Speed Units", choice(speedUnitsRule, speedUnitsList),
    "Units of label speeds");
  // The general precision of label values. The distance, angle, speed, geodetic, altitude and time
  // precisions below override it for their own sort of value, so changing this one may have no
  // visible effect on those.
  add(ALL, "LabelValuePrecision", "labelPrefs.precision", "Precision", precision,
    "Floating point precision of label (0-16)");
  // The signed rule is needed because zero and negative numbers are valid and switch the limit
  // off. With a limit of 8, the name Battleship would be cut to its first 8 characters; with 0 it
  // is displayed whole.
  add(ALL, "LabelCharacterLimit", "labelPrefs.nameLength", "Character Limit", integerSpin(spinCount),
    "Number of 'Name' characters to display (<= 0, all displayed)");
  add(ALL, "LabelGeodeticUnits", "labelPrefs.geodeticUnits", "Geodetic Units", choice(geodeticUnitsRule,
    geodeticUnitsList), "Units of label latitudes and longitudes");
  // Altitudes use the distance unit list, but the field is separate from the distance units above.
  // A label can therefore show ranges in one unit and altitudes in another.
  add(ALL, "LabelAltitudeUnits", "labelPrefs.altitudeUnits", "Altitude Units", choice(distanceUnitsRule,
    distanceUnitsList), "Units of label altitudes");
  add(ALL, "LabelValueDistancePrecision", "labelPrefs.distancePrecision", "Distance Precision", precision,
    "Overrides Precision, floating point precision of label (0-16)");
  add(ALL, "LabelValueAnglePrecision", "labelPrefs.anglePrecision", "Angle Precision", precision,
    "Overrides Precision, floating point precision of label (0-16)");
  add(ALL, "LabelValueSpeedPrecision", "labelPrefs.speedPrecision", "Speed Precision", precision,
    "Overrides Precision, floating point precision of label (0-16)");
  add(ALL, "LabelValueGeodeticPrecision", "labelPrefs.geodeticPrecision", "Geodetic Precision", precision,
    "Overrides Precision, floating point precision of label (0-16)");
  add(ALL, "LabelValueAltitudePrecision", "labelPrefs.altitudePrecision", "Altitude Precision", precision,
    "Overrides Precision, floating point precision of label (0-16)");
  add(ALL, "LabelValueTimePrecision", "labelPrefs.timePrecision", "Time Precision", precision,
    "Overrides Precision, floating point precision of label (0-16)");
  add(ALL, "", "color", "Color", colour, "Entity color");
  add(ALL, "UseOverrideColor", "useOverrideColor", "Use Override Color", flag, "Toggle the override color on or off");
  add(ALL, "OverrideColor", "overrideColor", "Override Color", colour, "Color that replaces the entity color");
  // Shares its rule keyword with the limit on points that follows, so the keyword alone does not
  // tell which of the two is meant. The two also differ in how they say no limit: a negative
  // number here, zero for the points. A time limit of 0 is therefore a real limit.
  add(ALL, "DataLimitPointsSecondsPref", "dataLimitTime", "Data Limit (Seconds)", realSpin(dblFromMinus1),
    "Data limit in seconds (<0 is no limit)");
  add(ALL, "DataLimitPointsSecondsPref", "dataLimitPoints", "Data Limit (Points)", count,
    "Data limit in number of points retained (0 is no limit)");
  add(ALL, "LocalGridType", "localGrid.gridType", "Type", choice(localGridTypeRule, localGridTypeList),
    "Local grid type");
  add(ALL, "LocalGridDrawText", "localGrid.gridLabelDraw", "Draw Label", flag, "Toggle local grid labels on or off");
  add(ALL, "LocalGridTextColor", "localGrid.gridLabelColor", "Label Color", colour, "Local grid label color");
  add(ALL, "LocalGridTextOutlineWidth", "localGrid.gridLabelTextOutline", "Text Outline", choice(outlineWidthRule,
    outlineWidthList), "Width of the outline around local grid label text");
  add(ALL, "LocalGridTextOutlineColor", "localGrid.gridLabelOutlineColor", "Text Outline Color", colour,
    "Color of the outline around local grid label text");
  add(ALL, "LocalGridFontNamePref", "localGrid.gridLabelFontName", "Text Font Name", font, "Local grid label font");
  add(ALL, "LocalGridFontSizePref", "localGrid.gridLabelFontSize", "Text Font Size", count,
    "Local grid label size (points)");
  add(ALL, "LocalGridTextPrecision", "localGrid.gridLabelPrecision", "Precision", precision,
    "Floating point precision of label (0-16)");
  add(ALL, "LocalGridDraw", "localGrid.drawGrid", "Draw", flag, "Toggle the local grid on or off");
  add(ALL, "LocalGridColor", "localGrid.gridColor", "Color", colour, "Local grid color");
  // The variable holds the radius, although the editor is the one for a diameter. Code that reads
  // it must not take it for the full width: a size of 50 means a grid that is 100 across.
  add(ALL, "LocalGridSize", "localGrid.size", "Size (Radius)", Kind{doubleRule, &simple, diameterEditor},
    "Lengthwise (radius) dimension; preference rules will show diameter");
  add(ALL, "LocalGridSpeedRingUseFixedTime", "localGrid.speedRing.useFixedTime", "Use Fixed Time", flag,
    "Toggle a fixed time for the speed rings on or off");
  add(ALL, "LocalGridSpeedRingFixedTime", "localGrid.speedRing.fixedTime", "Fixed Time",
    Kind{plainRule, &simple, timeEditor}, "Specify fixed time in DDD YYYY HH:MM:SS.sss notation");
  add(ALL, "LocalGridSpeedRingTimeFormat", "localGrid.speedRing.timeFormat", "Time Format", choice(timeUnitsRule,
    timeUnitsList), "Time units of the speed rings");
  // Measured in time, not distance, which is why it has neither the metre adapter nor a distance
  // unit. The ring lies as far out as the speed in use carries in that time: a radius of 10
  // seconds at 200 metres per second is 2000 metres.
  add(ALL, "LocalGridSpeedRingRadius", "localGrid.speedRing.radius", "Radius", realSpin(dblFrom0),
    "Speed ring radius, in time units");
  add(ALL, "LocalGridSpeedRingUsePlatformsSpeed", "localGrid.speedRing.usePlatformSpeed", "Use Platform's Speed",
    flag, "Toggle use of the platform's speed for the speed rings on or off");
  // Its unit comes from the speed units field that follows, so the bare number cannot be read
  // alone. It matters when the platform's own speed is not in use.
  add(ALL, "LocalGridSpeedRingSpeedToUse", "localGrid.speedRing.speedToUse", "Speed To Use", realSpin(dblFrom0),
    "Speed of the speed rings, in speed units");
  add(ALL, "LocalGridSpeedRingSpeedUnits", "localGrid.speedRing.speedUnits", "Speed Units", choice(speedUnitsRule,
    speedUnitsList), "Speed units of the speed rings");
  add(ALL, "LocalGridSpeedRingDisplayTimes", "localGrid.speedRing.displayTime", "Display Time(s)", flag,
    "Toggle speed ring time labels on or off");
  add(ALL, "LocalGridNumDivisions", "localGrid.gridSettings.numDivisions", "#Divisions", count,
    "Number of local grid divisions");
  add(ALL, "LocalGridNumSubdivisions", "localGrid.gridSettings.numSubDivisions", "#Subdivisions", count,
    "Number of local grid subdivisions");
  // Combines the degrees rule with the simple text adapter, unlike the angle kind, so the number
  // is shown without a conversion from radians. Changing it to angle would alter the displayed
  // value.
  add(ALL, "LocalGridSectorAngle", "localGrid.gridSettings.sectorAngle", "Sector Angle",
    Kind{degreesRule, &simple, dblFrom0}, "Angle Between polar plot grid partitions (deg)");
  // The grid offsets are in east, north, up order, while the offsets of beams and platforms are in
  // north, west, up order. The same X of 10 therefore moves a grid 10 metres east but a beam 10
  // metres north, so values cannot be copied from one to the other.
  add(ALL, "LocalGridOffsetX", "localGrid.gridPositionOffset.x", "X", length, "Offset to X position (m), ENU");
  add(ALL, "LocalGridOffsetY", "localGrid.gridPositionOffset.y", "Y", length, "Offset to Y position (m), ENU");
  add(ALL, "LocalGridOffsetZ", "localGrid.gridPositionOffset.z", "Z", length, "Offset to Z position (m), ENU");
  // Yaw takes the 360 editor, pitch the 90 one and roll the 180 one. The platform's orientation
  // offsets and clamp values repeat this choice, so a change of range in one group should be
  // weighed for the others.
  add(ALL, "LocalGridOffsetYaw", "localGrid.gridOrientationOffset.yaw", "Yaw", angle(angle360Editor),
    "Offset to yaw data (deg)");
  add(ALL, "LocalGridOffsetPitch", "localGrid.gridOrientationOffset.pitch", "Pitch", angle(angle90Editor),
    "Offset to pitch data (deg)");
  add(ALL, "LocalGridOffsetRoll", "localGrid.gridOrientationOffset.roll", "Roll", angle(angle180Editor),
    "Offset to roll data (deg)");
  add(ALL, "LocalGridFollowYaw", "localGrid.followYaw", "Follow Yaw", flag,
    "Toggle following the entity's yaw on or off");
  add(ALL, "LocalGridFollowPitch", "localGrid.followPitch", "Follow Pitch", flag,
    "Toggle following the entity's pitch on or off");
  add(ALL, "LocalGridFollowRoll", "localGrid.followRoll", "Follow Roll", flag,
    "Toggle following the entity's roll on or off");
  add(ALL, "LocalGridDistanceUnits", "localGrid.sizeUnits", "Units", choice(distanceUnitsRule, distanceUnitsList),
    "Units of the local grid size");
  // The size and the position offset of the grid have separate units. Changing one leaves the
  // other as it was, even though both use the same unit list.
  add(ALL, "LocalGridOffsetUnits", "localGrid.positionOffsetUnits", "Position Units", choice(distanceUnitsRule,
    distanceUnitsList), "Units of the local grid position offset");
  add(ALL, "LocalGridSpeedRingOnlyDisplayLine", "localGrid.speedLine", "Speed Line", flag, "N/A");

  // Beams.
  add(BEAM, "BeamsLighted", "shaded", "Lighted", flag, "Toggle beam lighting on or off");
  add(BEAM, "BeamsBlended", "blended", "Blended", flag, "Toggle beam blending on or off");
  add(BEAM, "BeamsDrawMode", "beamDrawMode", "Draw Mode", choice(beamDrawModeRule, beamDrawModeList),
    "Change beam draw mode: wire, solid, or wire on solid");
  add(BEAM, "BeamsScale", "beamScale", "Scale", realSpin(dblScale), "Beam scale factor");
  add(BEAM, "BeamsBeamType", "drawType", "Draw Type", choice(beamTypeRule, beamTypeList),
    "Rendering style for the beam: as 3 dB beam, full pattern, or coverage");
  add(BEAM, "BeamsAnimate", "animate", "Animate", flag, "Toggle beam pulse animation on or off");
  add(BEAM, "BeamsPulseLength", "pulseLength", "Pulse Length", real,
    "Distance between pulse start and finish in meters");
  add(BEAM, "BeamsPulseRate", "pulseRate", "Pulse Rate", real,
    "The rate for a beam to complete the animation pattern, in Hz");
  // Needs a kind of its own, because rule, text and editor all have to be hexadecimal. The
  // line-of-bearing stipples look the same as text but use the unsigned rule and a spin box, so
  // the two kinds cannot be merged without changing rule text.
  add(BEAM, "BeamsPulseStipple", "pulseStipple", "Stipple", Kind{hexRule, &hex4, hexEditor},
    "Stipple pattern of the beam pulse");
  add(BEAM, "BeamsCapRes", "capResolution", "Cap Resolution", countSpin(spin1To90),
    "Beam's end cap resolution (#polygons)");
  add(BEAM, "BeamsConeRes", "coneResolution", "Cone Resolution", countSpin(spin1To90),
    "Beam's cone resolution (#polygons)");
  add(BEAM, "BeamsRenderConicalBeam", "renderCone", "Render as Cone", flag, "Toggle drawing the beam as a cone");
  add(BEAM, "BeamsSensitivity", "sensitivity", "Sensitivity", real,
    "Controls antenna pattern visibility based on gain (dB)");
  add(BEAM, "", "gain", "Gain", text, "Main lobe antenna pattern gain (dB)");
  // The field of view and the beam widths use the editors that keep the end of the range, while
  // directions such as the azimuth offset use the wrapping one. For a direction, 360 and 0 degrees
  // are the same; for a width, turning 360 into 0 would make a full circle into nothing.
  add(BEAM, "BeamsAngularFOV", "fieldOfView", "Antenna pattern angular field of view (deg)",
    angle(angle0To360KeptEditor), "Field of view");
  add(BEAM, "BeamsDetail", "detail", "Detail", real, "Antenna pattern detail");
  add(BEAM, "", "power", "Power", text, "Antenna transmitter peak power in watts");
  add(BEAM, "", "frequency", "Frequency", text, "Antenna transmitter frequency (MHz)");
  add(BEAM, "", "polarity", "Polarity", textChoice(polarityList), "Antenna polarity");
  // The tooltip contains markup and a Qt resource path to an image, so it has to be displayed as
  // rich text. Escaping it or treating it as plain text would show the tag instead of the colour
  // gradient.
  add(BEAM, "BeamsColorScale", "colorScale", "Use Color Scale", flag,
    "Applies a color gradient based on antenna pattern gain:<br><img src=':/PrefsTool/images/dBColorGradient.png'>");
  add(BEAM, "", "antennaPattern.type", "Antenna Pattern Type", textChoice(antennaPatternList),
    "Source of the antenna pattern");
  add(BEAM, "", "antennaPattern.fileFormat", "Antenna Pattern File Format", textChoice(antennaFileFormatList),
    "Format of the antenna pattern file");
  // Goes with the pattern type, file format and algorithm, which are separate fields. Choosing a
  // file here does not by itself set any of them in this catalogue.
  add(BEAM, "", "antennaPattern.fileName", "Antenna Pattern Filename", file(antennaFile),
    "Antenna pattern file");
  add(BEAM, "", "antennaPattern.algorithm", "Antenna Algorithm", textChoice(antennaAlgorithmList),
    "Algorithm of the antenna pattern");
  add(BEAM, "BeamAREPSFilePref", "arepsFile", "AREPS File", file(arepsFile), "AREPS pattern file");
  add(BEAM, "BeamChannelPref", "channel", "Channel", flag, "Toggle channel display on or off");
  add(BEAM, "BeamWeightingPref", "weighting", "Weighting", flag,
    "Apply a weighting function to gain value based on beam width (table and relative patterns only)");
  add(BEAM, "BeamsInterpolatePosition", "interpolateBeamPos", "Interpolate Position", flag,
    "Toggle beam position interpolation on or off");
  // The beam can follow the offset of its host's icon, its own offsets, or both, as two
  // independent flags control them. The values in the offset fields below matter for the second
  // flag.
  add(BEAM, "BeamsUseIconOffset", "useOffsetIcon", "Host Icon Offset", flag,
    "Toggle use of icon offset (as defined by the Host Icon) in positioning beam");
  add(BEAM, "BeamsUseBeamOffset", "useOffsetBeam", "Use Beam Offsets", flag,
    "Toggle use of beam offsets (as defined by the values below) in positioning beam");
  add(BEAM, "BeamsOffsetAzim", "azimuthOffset", "Azimuth Offset", angle(angle0To360WrappedEditor),
    "Azimuth offset (deg)");
  add(BEAM, "BeamsOffsetElev", "elevationOffset", "Elevation Offset", angle(angle90Editor), "Elevation offset (deg)");
  add(BEAM, "BeamsOffsetRoll", "rollOffset", "Roll Offset", angle(angle180Editor), "Roll offset (deg)");
  add(BEAM, "BeamsOffsetX", "beamPositionOffset.x", "X", length, "Offset to X position (m), NWU");
  add(BEAM, "BeamsOffsetY", "beamPositionOffset.y", "Y", length, "Offset to Y position (m), NWU");
  add(BEAM, "BeamsOffsetZ", "beamPositionOffset.z", "Z", length, "Offset to Z position (m), NWU");
  // Registered for every entity type although it stands among the beam fields, as is the laser
  // width further down. Asking for the entity type of either gives ALL, so do not rely on the
  // grouping in this function to find out where a field applies.
  add(ALL, "", "targetId", "Target", entityReference, "Name/Alias of the target");
  add(BEAM, "BeamVertWidthPref", "verticalWidth", "Vertical Beam Width", angle(angle0To180KeptEditor),
    "Vertical beam width");
  add(BEAM, "BeamHorWidthPref", "horizontalWidth", "Horizontal Beam Width", angle(angle0To360KeptEditor),
    "Horizontal beam width");

  // Platforms, their tracks and time ticks.
  add(PLATFORM, "PlatformIcon", "icon", "Icon Model", file(iconFile), "Icon model file");
  // The sense is inverted: true switches the depth buffer off. Code that binds this to a setting
  // called depth buffer has to negate the value.
  add(PLATFORM, "PlatformIconDepthBuffer", "noDepthIcons", "Disable Depth Buffer", flag,
    "Disable depth buffer when drawing image icons so icons are not obscured by terrain");
  add(PLATFORM, "PlatformLighting", "lighted", "Lighting", flag, "Toggle platform lighting on or off");
  // The variable names of the highlight fields are spelled Hilight, while the keywords say
  // Highlight. The dictionary finds a field by its name, so correcting the spelling here would
  // turn the variable into an unknown field.
  add(PLATFORM, "PlatformDrawCircleHighlight", "drawCircleHilight", "Highlight", flag,
    "Toggle the platform highlight on or off");
  add(PLATFORM, "PlatformCircleHighlightColor", "circleHilightColor", "Highlight Color", colour, "Highlight color");
  add(PLATFORM, "PlatformCircleHighlightShape", "circleHilightShape", "Highlight Shape", choice(
    circleHighlightShapeRule, circleHighlightShapeList), "Highlight shape");
  add(PLATFORM, "PlatformBrightness", "brightness", "Brightness", integerSpin(spin0To100),
    "Ambient light factor for platform (0-100%)");
  // Uses the scale editor, as the dynamic scale factor does, while the dynamic scale offset is a
  // plain number. The offset is added to a distance and not multiplied, so the limits of a scale
  // factor would not suit it.
  add(PLATFORM, "PlatformScale", "scale", "Scale", realSpin(dblScale), "Platform scale factor");
  add(PLATFORM, "PlatformDynamicScale", "dynamicScale", "Dynamic Scale", flag, "Toggle dynamic scaling on or off");
  add(PLATFORM, "PlatformDynamicScaleOffset", "dynamicScaleOffset", "Dynamic Scale Offset", real,
    "Additive offset to increase distance for lock-in of scale");
  add(PLATFORM, "PlatformDynamicScaleScalar", "dynamicScaleScalar", "Dynamic Scale Factor", realSpin(dblScale),
    "Multiplicative factor to increase distance for lock-in of scale");
  add(PLATFORM, "PlatformDrawMode", "drawMode", "Draw Mode", choice(platformDrawModeRule, platformDrawModeList),
    "Change platform draw mode: solid, wire, or points");
  // The first of four fields on the repeated variable gogFile. This one edits the whole list and
  // is filed under the variable's own name; the three that follow add one entry, remove one entry
  // or remove them all, and need dictionary names of their own so as not to collide with it.
  add(PLATFORM, "GogFilePref", "gogFile", "GOG Files", Kind{stringRule, &simple, gogList}, "Edit Attached GOG Files");
  addEntry("addGog", "PlatformAddGOG", "Add GOG", file(gogFile), ADD_ENTRY, "Attach a GOG to the platform");
  // Takes text and not the file kind used for adding, since it names an entry that is already
  // attached and there is no need to browse for a file.
  addEntry("removeGog", "PlatformRemoveGOG", "Remove GOG", text, REMOVE_ENTRY,
    "Remove an attached GOG from the platform");
  // There is no value to enter, so the editor is just something to click and the rule consists of
  // its keyword. The edit type is what tells this field from the one that removes a single entry.
  addEntry("removeAllGog", "PlatformRemoveAllGOG", "Remove All GOGs", Kind{emptyRule, &simple, clickToClear},
    REMOVE_ALL_ENTRIES, "Remove all attached GOGs from the platform");
  add(PLATFORM, "PlatformIconBillboard", "rotateIcons", "Icon Rotation", choice(iconRotationRule, iconRotationList),
    "Image icons can be true billboards with no degree of freedom, or rotate on one axis based on azimuth");
  add(PLATFORM, "PlatformIconAlignment", "iconAlignment", "Icon Alignment", choice(alignmentRule, alignmentList),
    "Image icon position relative to the platform");
  add(PLATFORM, "PlatformBodyAxis", "drawBodyAxis", "Body Axis", flag, "Toggle the body axis on or off");
  add(PLATFORM, "PlatformInertialAxis", "drawInertialAxis", "Inertial Axis", flag,
    "Toggle the inertial axis on or off");
  add(PLATFORM, "PlatformSunVector", "drawSunVec", "Sun Vector", flag, "Toggle the sun vector on or off");
  add(PLATFORM, "PlatformMoonVector", "drawMoonVec", "Moon Vector", flag, "Toggle the moon vector on or off");
  add(PLATFORM, "PlatformAxisScale", "axisScale", "Axis Scale", real, "Scale factor of the axes and vectors");
  add(PLATFORM, "PlatformDisplayOpticalHorizon", "drawOpticLos", "Show Optical Horizon", flag,
    "Toggles optical line of sight on or off, visible sections are shaded green while obstructed sections are "
    "shaded red");
  add(PLATFORM, "PlatformDisplayRadioHorizon", "drawRfLos", "Show Radio Horizon", flag,
    "Toggles radio line of sight on or off, visible sections are shaded green while obstructed sections are "
    "shaded red");
  add(PLATFORM, "PlatformLosVisibleColor", "visibleLosColor", "Visible LOS Color", colour,
    "Color of visible line of sight sections");
  add(PLATFORM, "PlatformLosObstructedColor", "obstructedLosColor", "Obstructed LOS Color", colour,
    "Color of obstructed line of sight sections");
  add(PLATFORM, "PlatformLosAltitudeOffset", "losAltitudeOffset", "LOS Altitude Offset", realSpin(dblAltitude),
    "Altitude offset applied to the platform's altitude when calculating LOS (m)");
  add(PLATFORM, "PlatformLosRangeResolution", "losRangeResolution", "LOS Range Resolution", realSpin(dblResolution),
    "Range resolution used in LOS calculations (m)");
  // The resolution is an angle in degrees already, so it takes a number kind and not the angle
  // kind, which would treat the value as radians. The RCS elevation and angular detail are handled
  // the same way.
  add(PLATFORM, "PlatformLosAzimuthalResolution", "losAzimuthalResolution", "LOS Azimuthal Resolution",
    realSpin(spin1To90), "Azimuthal resolution used in LOS calculations (deg)");
  add(PLATFORM, "PlatformRCSFile", "rcsFile", "RCS File", file(rcsFile), "Radar cross section file");
  add(PLATFORM, "PlatformDisplayRCS", "drawRcs", "Draw 2D RCS", flag,
    "Toggles 2-D RCS pattern on or off, white ring = 0 dB, rings every 10 dB");
  add(PLATFORM, "PlatformDisplay3DRCS", "draw3dRcs", "Draw 3D RCS", flag, "Toggles 3-D RCS pattern on or off");
  add(PLATFORM, "PlatformRCSColor", "rcsColor", "RCS Color", colour, "RCS pattern color");
  add(PLATFORM, "PlatformRCSColorScale", "rcsColorScale", "RCS Color Gradient", flag,
    "Applies a color gradient based on RCS return:<br><img src=':/Prefs/images/dBColorGradient.png'>");
  add(PLATFORM, "PlatformRCSPolarity", "rcsPolarity", "RCS Pattern Polarization", textChoice(polarityList),
    "Polarization of the RCS pattern");
  add(PLATFORM, "PlatformRCSElev", "rcsElevation", "Elevation Angle On RCS Pattern", realSpin(spin90),
    "Elevation of the RCS pattern (deg)");
  add(PLATFORM, "PlatformRCSFreq", "rcsFrequency", "RF Frequency (MHz)", real, "RF frequency in MHz");
  add(PLATFORM, "PlatformDetailRCS", "rcsDetail", "Angular Detail", realSpin(spin1To90),
    "Angular detail of the RCS pattern (deg)");
  add(PLATFORM, "PlatformAnimateDOF", "animateDofNodes", "Animate DOF Nodes", flag,
    "Automatic animation of Degree-of-Freedom Nodes based on model parameters.  Only useful on nodes with DOF "
    "nodes.  Animated with time moving.");
  add(PLATFORM, "PlatformInterpolatePosition", "interpolatePos", "Interpolate Position", flag,
    "Toggle platform position interpolation on or off");
  add(PLATFORM, "PlatformEciDataMode", "eciDataMode", "ECI Data Mode", flag,
    "Toggle displaying platform and its track history as ECI.");
  add(PLATFORM, "PlatformDrawVelocityVector", "drawVelocityVec", "Draw", flag, "Toggle the velocity vector on or off");
  add(PLATFORM, "PlatformVelocityVectorColor", "velVecColor", "Velocity Color", colour, "Velocity vector color");
  add(PLATFORM, "PlatformVelocityVectorUseStaticLength", "velVecUseStaticLength", "Use Length", flag,
    "Toggle a fixed velocity vector length on or off");
  // Kept as a plain number because its unit is set by the field that follows. The length kind
  // would show it as metres even when another unit is chosen.
  add(PLATFORM, "PlatformVelocityVectorStaticLength", "velVecStaticLen", "Length", real,
    "Fixed velocity vector length, in length units");
  add(PLATFORM, "PlatformVelocityVectorStaticLengthUnits", "velVecStaticLenUnits", "Units",
    choice(distanceUnitsRule, distanceUnitsList), "Units of the fixed velocity vector length");
  // The other way to size the velocity vector: the length follows from the speed and this time, so
  // a platform at 100 metres per second with a time of 5 seconds gets a vector of 500 metres. It
  // applies when the fixed length is not in use.
  add(PLATFORM, "PlatformVelocityVectorTime", "velVecTime", "Time", real, "Velocity vector time, in time units");
  add(PLATFORM, "PlatformVelocityVectorTimeFormat", "velVecTimeUnits", "Time Units", choice(timeUnitsRule,
    timeUnitsList), "Units of the velocity vector time");
  add(PLATFORM, "PlatformAltitudeClamping", "useClampAlt", "Altitude Clamping", flag,
    "Toggle altitude clamping on or off");
  // The clamp limits are always stored, but have an effect just when altitude clamping is on.
  // Nothing here ties the minimum to the maximum, so code that reads them should not assume that
  // they are in order.
  add(PLATFORM, "PlatformAltitudeClampingMin", "clampValAltMin", "Minimum Clamp Altitude", realSpin(dblAltitude),
    "Minimum altitude when clamped (m)");
  add(PLATFORM, "PlatformAltitudeClampingMax", "clampValAltMax", "Maximum Clamp Altitude", realSpin(dblAltitude),
    "Maximum altitude when clamped (m)");
  // Not the same as clamping above the surface. Over terrain at 300 metres, a platform at 500 is
  // put at 300 by this flag but stays at 500 with the other one; a platform at 100 is raised to
  // 300 by either.
  add(PLATFORM, "PlatformSurfaceClamping", "surfaceClamping", "Clamp to Surface", flag,
    "When enabled the altitude of the platform follows the terrain.");
  add(PLATFORM, "PlatformAboveSurfaceClamping", "aboveSurfaceClamping", "Clamp Above Surface", flag,
    "When enabled the altitude of the platform will not go below the terrain.");
  add(PLATFORM, "PlatformUseClampYaw", "useClampYaw", "Enable Yaw Clamping", flag, "Toggle yaw clamping on or off");
  add(PLATFORM, "PlatformClampYaw", "clampValYaw", "Yaw Clamp Value", angle(angle360Editor), "Clamped yaw (deg)");
  add(PLATFORM, "PlatformUseClampPitch", "useClampPitch", "Enable Pitch Clamping", flag,
    "Toggle pitch clamping on or off");
  add(PLATFORM, "PlatformClampPitch", "clampValPitch", "Pitch Clamp Value", angle(angle90Editor),
    "Clamped pitch (deg)");
  add(PLATFORM, "PlatformUseClampRoll", "useClampRoll", "Enable Roll Clamping", flag,
    "Toggle roll clamping on or off");
  add(PLATFORM, "PlatformClampRoll", "clampValRoll", "Roll Clamp Value", angle(angle180Editor), "Clamped roll (deg)");
  add(PLATFORM, "PlatformUseOrientationAutoClamp", "clampOrientationAtLowVelocity",
    "Clamp Orientation at Low Velocity", flag,
    "Automatically use the platform's orientation clamp values at extremely low velocity.");
  // Like length, but with the editor for whole numbers, and declared here because the three
  // platform offsets are its sole users. The grid and beam offsets keep the plain editor.
  const Kind wholeLength{doubleRule, &meters, dblWhole};
  add(PLATFORM, "PlatformOffsetX", "platPositionOffset.x", "X", wholeLength, "Offset applied to X position (m), NWU");
  add(PLATFORM, "PlatformOffsetY", "platPositionOffset.y", "Y", wholeLength, "Offset applied to Y position (m), NWU");
  add(PLATFORM, "PlatformOffsetZ", "platPositionOffset.z", "Z", wholeLength, "Offset applied to Z position (m), NWU");
  add(PLATFORM, "PlatformOffsetYaw", "orientationOffset.yaw", "Yaw", angle(angle360Editor),
    "Offset applied to yaw value (deg)");
  add(PLATFORM, "PlatformOffsetPitch", "orientationOffset.pitch", "Pitch", angle(angle90Editor),
    "Offset applied to pitch value (deg)");
  add(PLATFORM, "PlatformOffsetRoll", "orientationOffset.roll", "Roll", angle(angle180Editor),
    "Offset applied to roll value (deg)");
  add(PLATFORM, "PlatformScaleX", "scaleXYZ.x", "X", real, "Scale factor along X");
  add(PLATFORM, "PlatformScaleY", "scaleXYZ.y", "Y", real, "Scale factor along Y");
  add(PLATFORM, "PlatformScaleZ", "scaleXYZ.z", "Z", real, "Scale factor along Z");
  add(PLATFORM, "PlatformAlphaVolume", "alphaVolume", "Alpha Volume", flag, "Toggle alpha volume drawing on or off");
  add(PLATFORM, "PlatformUseCullFace", "useCullFace", "Enable Polygon Culling", flag,
    "Toggle polygon face culling on or off");
  // Free text with the plain rule: the accepted words appear in the tooltip alone, and there is no
  // enum dictionary behind them. The same holds for the two polygon mode fields, so whoever reads
  // these values has to cope with other words.
  add(PLATFORM, "PlatformCullFace", "cullFace", "Polygon Culling Option", text,
    "Set platform icon polygon face culling option: front, back or front-and-back");
  add(PLATFORM, "PlatformPolygonModeFace", "polygonModeFace", "Polygon rasterization mode face option", text,
    "Set polygon rasterization mode face option: front, back or front-and-back");
  add(PLATFORM, "PlatformPolygonMode", "polygonMode", "Polygon rasterization mode", text,
    "Set platform icon polygon rasterization mode: point, line or fill");
  add(PLATFORM, "PlatformUsePolygonStipple", "usePolygonStipple", "Enable Polygon Stipple", flag,
    "Toggle polygon stipple on or off");
  // An index into a set of predefined patterns, not the bit pattern itself, so it needs neither
  // the hexadecimal text nor the hexadecimal rule that the beam stipple has. The range of 1 to 9
  // is stated in the tooltip and is not part of the kind.
  add(PLATFORM, "PlatformPolygonStipple", "polygonStipple", "Polygon Stipple", countPlain,
    "Set polygon stipple index (1-9) to correspond to 9 ORVANE defined patterns");
  add(PLATFORM, "TrackColorPref", "trackPrefs.trackColor", "Track Color", colour, "Track history color");
  add(PLATFORM, "TracksMultiColor", "trackPrefs.multiTrackColor", "Track Multi-color", flag,
    "Toggle multi-colored track history on or off");
  add(PLATFORM, "TracksFlat", "trackPrefs.flatMode", "Track Flatten", flag,
    "Toggle drawing the track history on the surface on or off");
  add(PLATFORM, "TracksAltimeter", "trackPrefs.altMode", "Altimeter", flag,
    "Toggle display of a vertical line from platform to the surface of the earth on or off");
  add(PLATFORM, "TracksExpire", "trackPrefs.expireMode", "Visible After Expiration", flag,
    "Track history is still visible after platform expires.");
  add(PLATFORM, "TracksUsePlatformColor", "trackPrefs.usePlatformColor", "Track Use Platform Color", flag,
    "Toggle use of the platform color for the track history on or off");
  add(PLATFORM, "TracksUseOverrideColor", "trackPrefs.useTrackOverrideColor", "Track Use Override Color", flag,
    "Toggle the track override color on or off");
  add(PLATFORM, "TracksOverrideColor", "trackPrefs.trackOverrideColor", "Track Override Color", colour,
    "Color that replaces the track history color");
  // The editor starts at -1 and the rule is signed, because -1 stands for the entire history. Zero
  // is an ordinary length and must not be treated as no limit.
  add(PLATFORM, "TracksLength", "trackPrefs.trackLength", "Track Length", integerSpin(spinFromMinus1),
    "Track history length in seconds, set to -1 to show entire history");
  add(PLATFORM, "TracksWidth", "trackPrefs.lineWidth", "Track Line Width", realSpin(spinCount),
    "Track history line width (pixels)");
  add(PLATFORM, "TracksDrawMode", "trackPrefs.trackDrawMode", "Track Draw Mode", choice(trackTypeRule, trackTypeList),
    "Change track history draw mode: none, point, line, ribbon, or bridge");
  add(PLATFORM, "TimeTicksDrawStyle", "trackPrefs.timeTicks.drawStyle", "Draw Style", choice(timeTickRule,
    timeTickList), "Change time tick draw mode: none, point, line");
  add(PLATFORM, "TimeTicksColor", "trackPrefs.timeTicks.color", "Tick Color", colour, "Time tick color");
  add(PLATFORM, "TimeTicksLineWidth", "trackPrefs.timeTicks.lineWidth", "Line Width", realSpin(spinCount),
    "Time ticks line width or point size (pixels)");
  add(PLATFORM, "TimeTicksInterval", "trackPrefs.timeTicks.interval", "Time Interval", realSpin(dblFrom0),
    "Time ticks interval (seconds)");
  // Counts in steps of the time interval, not in seconds. With an interval of 10 seconds, a factor
  // of 6 gives a large tick every 60 seconds, and a label factor of 12 gives a label every 120
  // seconds. Changing the interval therefore moves the large ticks and the labels too.
  add(PLATFORM, "TimeTicksLargeIntervalFactor", "trackPrefs.timeTicks.largeIntervalFactor", "Large Interval Factor",
    count, "Rate at which large tick is drawn, at a multiple of the time interval");
  add(PLATFORM, "TimeTicksLabelIntervalFactor", "trackPrefs.timeTicks.labelIntervalFactor", "Label Interval Factor",
    count, "Rate at which label is drawn, at a multiple of the time interval");
  add(PLATFORM, "TimeTicksLabelFont", "trackPrefs.timeTicks.labelFontName", "Tick Font Name", font,
    "Time tick label font");
  add(PLATFORM, "TimeTicksLabelPointSize", "trackPrefs.timeTicks.labelFontPointSize", "Tick Font Size", count,
    "Time tick label size (points)");
  add(PLATFORM, "TimeTIcksLabelTimeFormat", "trackPrefs.timeTicks.labelTimeFormat", "Tick Time Format",
    choice(timeUnitsRule, timeUnitsList), "Time units of the time tick labels");
  add(PLATFORM, "TimeTicksLineLength", "trackPrefs.timeTicks.lineLength", "Line Tick Length", realSpin(dblFrom0),
    "Length of line tick (meters)");
  // What is multiplied depends on the draw style. With a factor of 2, a line tick of 1000 metres
  // becomes 2000 metres long, while a point of 3 pixels becomes 6 pixels wide.
  add(PLATFORM, "TimeTicksLargeSizeFactor", "trackPrefs.timeTicks.largeSizeFactor", "Large Size Factor", count,
    "Defines length to draw large line tick or size of large point tick, as a multiple of the line length for line "
    "or a multiple of the line width for point");

  // Gates.
  add(GATE, "GatesDrawMode", "fillPattern", "Draw Mode", choice(gateFillPatternRule, gateFillPatternList),
    "Change gate draw mode: stipple, solid, alpha, wire, or centroid");
  add(GATE, "GatesDrawCross", "drawCentroid", "Centroid", flag, "Toggle the gate centroid on or off");
  add(GATE, "GatesDrawOutline", "drawOutline", "Outline", flag, "Toggle the gate outline on or off");
  add(GATE, "GatesInterpolatePosition", "interpolateGatePos", "Interpolate Position", flag,
    "Toggle gate position interpolation on or off");
  add(GATE, "GatesLighting", "gateLighting", "Lighting", flag, "Toggle gate lighting on or off");
  // The friendly names are easy to mix up: gateDrawMode is shown as Type, while the field shown as
  // Draw Mode is fillPattern. They use different enum dictionaries, so swapping the variables
  // would offer the wrong list.
  add(GATE, "GateTypePref", "gateDrawMode", "Type", choice(gateDrawModeRule, gateDrawModeList), "Gate type");
  add(GATE, "GatesOffsetAzim", "gateAzimuthOffset", "Azimuth Offset", angle(angle0To360WrappedEditor),
    "Gate azimuth offset (deg)");
  add(GATE, "GatesOffsetElev", "gateElevationOffset", "Elevation Offset", angle(angle90Editor),
    "Gate elevation offset (deg)");
  add(GATE, "GatesOffsetRoll", "gateRollOffset", "Roll Offset", angle(angle180Editor), "Gate roll offset (deg)");

  // Lasers, line-of-bearing groups, custom renderings and projectors.
  add(LASER, "", "laserXyzOffset.x", "X offset", length, "X offset from host platform");
  add(LASER, "", "laserXyzOffset.y", "Y offset", length, "Y offset from host platform");
  add(LASER, "", "laserXyzOffset.z", "Z offset", length, "Z offset from host platform");
  // An integer rule with the metre text adapter, a pairing that none of the named kinds has. It is
  // a length, in contrast to the width of a gate, which is an angle.
  add(ALL, "", "laserWidth", "Width", Kind{intRule, &meters, plainDefault}, "Laser Width");
  // The same as flag except for the converter. Using flag here would still show the check box but
  // would change the text written for the rule.
  add(LOB_GROUP, "LobClamping", "lobUseClampAlt", "Enable Ground Clamping", Kind{lobClampRule, &simple, checkBox},
    "Toggle altitude clamping of LOB on or off");
  // Limits the shown data by age, while the next field limits it by number of points. They are
  // separate settings with separate keywords, unlike the data limits common to all entities.
  add(LOB_GROUP, "LobPersistenceLimitSeconds", "maxDataSeconds", "Time Persistence", realSpin(dblFrom0),
    "Number of seconds of data to show");
  add(LOB_GROUP, "LobPersistenceLimitPoints", "maxDataPoints", "Data Persistence", count,
    "Number of historical points of data to show");
  add(LOB_GROUP, "LobUseRangeOverride", "useRangeOverride", "Use Override Range", flag,
    "Toggle the override range on or off");
  add(LOB_GROUP, "LobRangeOverrideValue", "rangeOverrideValue", "Override Range", real,
    "Value (m) to use when in range override mode");
  add(LOB_GROUP, "", "lobwidth", "LOB Width", integerSpin(spinCount), "Width");
  add(LOB_GROUP, "", "color1", "First Stipple Color", colour, "Color to apply to segments in first stipple");
  add(LOB_GROUP, "", "color2", "Second Stipple Color", colour, "Color to apply to segments in second stipple");
  // Shown as hexadecimal but edited with a spin box and written with the unsigned rule. Both
  // stipple fields use it, and the group alternates between their patterns and the two colours
  // above.
  const Kind stipple{uintRule, &hex4, spinCount};
  add(LOB_GROUP, "", "stipple1", "First Stipple Pattern", stipple, "Pattern for first stipple");
  add(LOB_GROUP, "", "stipple2", "Second Stipple Pattern", stipple, "Pattern for second stipple");
  add(LOB_GROUP, "", "xyzOffset.x", "X offset", length, "X offset from host platform (m)");
  add(LOB_GROUP, "", "xyzOffset.y", "Y offset", length, "Y offset from host platform (m)");
  add(LOB_GROUP, "", "xyzOffset.z", "Z offset", length, "Z offset from host platform (m)");
  add(CUSTOM_RENDERING, "CustomOutline", "outline", "Outline", flag, "Toggle the shape's outline on or off");
  add(CUSTOM_RENDERING, "CustomCenter", "centerAxis", "Center Axis", flag,
    "Display center axis for the shape, only visible if the shape's color is semitransparent");
  add(CUSTOM_RENDERING, "CustomLighted", "showLighted", "Lighted", flag, "Toggle shape lighting on or off");
  // The editor starts at -1 and not at zero as for the seconds of history below. The two are
  // different settings: this one is how long a shape stays after a data point, the other how much
  // of the past is shown.
  add(CUSTOM_RENDERING, "CustomPersistence", "persistence", "Time Persistence", realSpin(dblFromMinus1),
    "How long, in seconds, to display a custom rendering after a data point");
  add(CUSTOM_RENDERING, "CustomSecondsHistory", "secondsHistory", "Seconds History", realSpin(dblFrom0),
    "Length of history in seconds (not yet supported for lines)");
  add(CUSTOM_RENDERING, "CustomPointsHistory", "pointsHistory", "Points History", count,
    "Length of history in data points (not yet supported for lines)");
  add(CUSTOM_RENDERING, "CustomHistoryUseOverrideColor", "useHistoryOverrideColor", "History Use Override Color",
    flag, "Toggle override of normal history color on or off (not yet supported for lines)");
  add(CUSTOM_RENDERING, "CustomHistoryOverrideColor", "historyOverrideColor", "History Override Color", colour,
    "Color to use for history on override (not yet supported for lines)");
  add(PROJECTOR, "ProjectorRasterFile", "rasterFile", "Raster File", file(rasterFile), "Filename for projector image");
  // A fraction edited as a number but written with the plain converter, where most other decimal
  // settings use the double one. Replacing the kind with realSpin would therefore change the
  // converter as well.
  add(PROJECTOR, "ProjectorAlpha", "projectorAlpha", "Projector Alpha", Kind{plainRule, &simple, dblFraction},
    "Alpha value for projector image");
  add(PROJECTOR, "ProjectorInterpolateFov", "interpolateProjectorFov", "Interpolate FOV", flag,
    "Toggle field of view interpolation on or off");
  add(PROJECTOR, "ProjectorShowFrustum", "showFrustum", "Show Frustum", flag, "Toggle the frustum on or off");
  add(PROJECTOR, "ProjectorOverrideFOV", "overrideFov", "Override FOV", flag,
    "Toggle the override field of view on or off");
  // Like the sector angle of the grid, this has the degrees rule with the simple text adapter. The
  // field of view from the data, registered at the end, goes through the radian adapter, so the
  // two raw values must not be compared directly.
  add(PROJECTOR, "ProjectorOverrideFOVAngle", "overrideFovAngle", "Override FOV Angle",
    Kind{degreesRule, &simple, angleFovEditor}, "Frustum field of view, overriding the data values");

  // Entity properties and data points.
  add(ALL, "", "id", "Internal ID", text, "Identification number assigned by the system");
  // The number given by the user, shown as it is. It must not be given the entityReference kind,
  // which expects the id assigned by the system and looks that up in the data store.
  add(ALL, "", "originalId", "Original ID", text, "Number assigned by user");
  add(ALL, "", "source", "Source", text, "Identifies the source for the data");
  add(ALL, "", "hostId", "Host", entityReference, "Name/Alias of the host");
  add(ALL, "", "coordinateSystem", "Coordinate System", coordinateSystem, "Coordinate system");
  add(ALL, "", "azElRelativeToHostOri", "Host Relative", text, "Whether orientation data is relative to the host");
  add(PLATFORM, "", "coordinateFrame.coordinateSystem", "Coordinate System", coordinateSystem, "Coordinate system");
  // Latitude and longitude have adapters of their own and not the general angle kind, so that they
  // can be shown in the manner of positions. The reference altitude beside them is an ordinary
  // length.
  add(PLATFORM, "", "coordinateFrame.referenceLla.lat", "Reference Lat", Kind{plainRule, &latitude, plainDefault},
    "Reference latitude");
  add(PLATFORM, "", "coordinateFrame.referenceLla.lon", "Reference Lon", Kind{plainRule, &longitude, plainDefault},
    "Reference longitude");
  add(PLATFORM, "", "coordinateFrame.referenceLla.alt", "Reference Alt", shownLength, "Reference altitude");
  add(PLATFORM, "", "coordinateFrame.magneticVariance", "Magnetic Variance", choice(magneticVarianceRule,
    magneticVarianceList), "Magnetic variance");
  add(PLATFORM, "", "coordinateFrame.magneticVarianceUserValue", "User Offset to Magnetic Variance", shownLength,
    "User offset to magnetic variance");
  add(PLATFORM, "", "coordinateFrame.verticalDatum", "Vertical Datum", choice(verticalDatumRule, verticalDatumList),
    "Vertical datum");
  add(PLATFORM, "", "coordinateFrame.verticalDatumUserValue", "Vertical Datum User Offset", shownLength,
    "Vertical datum user offset");
  add(PLATFORM, "", "coordinateFrame.eciReferenceTime", "ECI Reference Time", text, "ECI reference time");
  add(PLATFORM, "", "coordinateFrame.tangentPlaneOffset.tx", "Tangent Plane X Offset", shownLength,
    "Tangent plane X offset");
  add(PLATFORM, "", "coordinateFrame.tangentPlaneOffset.ty", "Tangent Plane Y Offset", shownLength,
    "Tangent plane Y offset");
  add(PLATFORM, "", "coordinateFrame.tangentPlaneOffset.angle", "Tangent Planet Angle",
    angle(angle0To360WrappedEditor), "Clockwise Rotation angle, applied after translation (deg)");
  add(BEAM, "", "type", "Type", text, "Type");
  // The value counts from a reference year, so the number means nothing without that year. The
  // adapter made for this turns it into readable text; the simple one would show the bare count.
  add(ALL, "", "time", "Time", Kind{plainRule, &time, plainDefault}, "Time since reference year");
  // Uses the wrapping editor, as the other azimuths and headings do, because a full turn ends in
  // the same direction it started from.
  add(ALL, "", "azimuth", "Azimuth", angle(angle0To360WrappedEditor), "Azimuth angle, clockwise off true north");
  add(ALL, "", "elevation", "Elevation", angle(angle180Editor), "Elevation angle, up from horizon");
  add(ALL, "", "range", "Range", shownLength, "Range or length value");
  // For a gate, width and height are angles, while the minimum, maximum and centroid ranges below
  // are lengths. Giving the width a length kind would show an angle as metres.
  add(GATE, "", "width", "Width", shownAngle, "Width");
  add(GATE, "", "height", "Height", shownAngle, "Height");
  add(GATE, "", "minRange", "Minimum Range", shownLength, "Minimum range");
  add(GATE, "", "maxRange", "Maximum Range", shownLength, "Maximum range");
  add(GATE, "", "centroid", "Range to Centroid", shownLength, "Range to centroid");
  // The laser's yaw takes the wrapping editor from 0 to 360, whereas the platform and grid yaw
  // offsets take the 360 editor. Pitch and roll use the same editors as those offsets.
  add(LASER, "", "orientation.yaw", "Yaw", angle(angle0To360WrappedEditor), "Yaw (deg)");
  add(LASER, "", "orientation.pitch", "Pitch", angle(angle90Editor), "Pitch (deg)");
  add(LASER, "", "orientation.roll", "Roll", angle(angle180Editor), "Roll (deg)");
  add(PROJECTOR, "", "fov", "Field of View", shownAngle, "");

  // Names of message fields that no editor shows; their unknown fields are created without a message.
  silentUnknownNames_ = {"commonPrefs.labelPrefs.backdropImplementation", "drawBox", "wireFrame", "extrapolatePos",
    "useOffsetPlatform", "gateBlending", "renderer"};
}

}
