/*
 * Builds the complete set of property-browser editors and creates the field dictionary with it.
 * The constructor works in two stages: it makes the managers first, then wraps them in the
 * factories that the base class exposes as members. Some managers serve one factory, while the
 * plain one serves many. List editors differ, since each needs its own dictionary of values, so
 * enumList makes them on request. FieldDictionary::create ties it together by passing a temporary
 * set to the overload that takes the editors.
 */
#include "plugins/common/prefsdictionary/FieldDictionary.h"

#include <limits>
#include "plugins/common/prefsdictionary/FieldEditors.h"
#include "plugins/common/prefsfieldgui/FieldGuiFactory.h"
#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"
#include "plugins/common/prefsfieldgui/PythonLabelCodeEditor.h"

// The property-browser editors of the preference fields: the editor kinds
// (property managers) and the editor factories over them that the catalogue
// gives its fields, and the dictionary built with them.

namespace Orvane::Dictionary
{

namespace
{

using Manager = std::shared_ptr<PropertyBrowserMgr>;

// Also used negated as a lower bound, because numeric_limits<double>::min() is the smallest
// positive normal value and not the most negative one.
constexpr double LARGEST = std::numeric_limits<double>::max();
// Upper bound for integer editors that have no limit of their own; a larger value would not fit
// the int.
constexpr int LARGEST_INT = std::numeric_limits<int>::max();

// Returns the file manager as the base pointer, so that the callers can store it beside the other
// kinds. The directory is handed on as written: a "$(ORVANE_DIR)" in it is not expanded here.
Manager fileManager(const char* title, const char* settingsKey, const char* directory,
  kelQt::FileSelectorWidget::FilterOptions filter)
{
  return std::make_shared<FilePropertyBrowserMgr>(title, settingsKey, directory, filter);
}

/// Every editor factory of the catalogue, over editor kinds shared as the catalogue names them.
class PropertyBrowserEditors : public FieldEditors
{
public:
  // Every factory member of the base class is assigned in this body. A member added to
  // FieldEditors needs a line here too, or it stays null and its fields are described without an
  // editor, as in a default-built set.
  PropertyBrowserEditors()
    : plainManager_(std::make_shared<PlainPropertyBrowserMgr>())
  {
    using Filter = kelQt::FileSelectorWidget::FilterOptions;
    // An alias of the member, so the factories below and those from enumList work over the same
    // manager object.
    const Manager& plainManager = plainManager_;
    const Manager rasterFileManager = fileManager("Load Raster File", "Private/LastProjectorRasterFile",
      "$(ORVANE_DIR)", Filter::ALL_ORVANE_TEXTURE_FILE_PATTERNS);
    // Antenna and RCS files start from the same directory but have separate settings keys and
    // filters, so the two kinds need a manager each.
    const Manager antennaFileManager = fileManager("Load Antenna File", "Private/LastAntennaFile",
      "$(ORVANE_DIR)/demos/ORVANE/import", Filter::ANTENNA_FILE_PATTERNS);
    const Manager arepsFileManager = fileManager("Load AREPS File", "Private/LastArepsFile",
      "$(ORVANE_DIR)/demos/RFProp", Filter::AREPS_CONFIG_FILE_PATTERNS);
    const Manager iconFileManager = fileManager("Load Icon Model File", "Private/LastIconFile",
      "$(ORVANE_DIR)/data/models", Filter::ORVANE_MODEL_FILE_PATTERNS);
    const Manager rcsFileManager = fileManager("Load RCS File", "Private/LastRcsFile",
      "$(ORVANE_DIR)/demos/ORVANE/import", Filter::RCS_CONFIG_FILE_PATTERNS);
    const Manager gogFileManager = fileManager("Find GOG File", "Private/LastAddGogFile", "$(ORVANE_DIR)/data/GOG",
      Filter::GOG_FILE_PATTERNS);
    const Manager colorManager = std::make_shared<PropertyBrowserMgrT<UTILS::ColorWidgetFactory, ColorPropertyManager>>();
    const Manager checkBoxManager = std::make_shared<PropertyBrowserMgrT<CheckBoxFactory, BoolPropertyManager>>();
    const Manager fontManager =
      std::make_shared<PropertyBrowserMgrT<UTILS::FontSelectorFactory, QtVariantPropertyManager>>();
    // The limits of an angle belong to its manager, not to its factory, so each range needs a
    // manager of its own. The 0 to 360 range appears twice because the two differ in the last
    // argument: true for the kept form, false for the wrapped one.
    const Manager angle0To180Kept = std::make_shared<RadiansPropertyBrowserMgr>(0, 180, true);
    const Manager angle0To360Kept = std::make_shared<RadiansPropertyBrowserMgr>(0, 360, true);
    const Manager angle0To360Wrapped = std::make_shared<RadiansPropertyBrowserMgr>(0, 360, false);
    // The lower limit is 0.01 and not 0, which leaves a zero angle outside the range.
    const Manager angleFovKept = std::make_shared<RadiansPropertyBrowserMgr>(0.01, 180, true);
    const Manager angle90Kept = std::make_shared<RadiansPropertyBrowserMgr>(-90, 90, true);
    const Manager angle180Kept = std::make_shared<RadiansPropertyBrowserMgr>(-180, 180, true);
    const Manager angle360Kept = std::make_shared<RadiansPropertyBrowserMgr>(-360, 360, true);
    const Manager diameterManager = std::make_shared<DiameterPropertyBrowserMgr>(1, 1000000);
    // 65535 is FFFF in hexadecimal, the largest value that four hexadecimal digits can show.
    const Manager hexManager = std::make_shared<HexPropertyBrowserMgr>(0, 65535, 4);
    const Manager gogListManager = std::make_shared<GogListPropertyBrowserMgr>();
    const Manager timeManager =
      std::make_shared<PropertyBrowserMgrT<TimeEditorWidgetFactory, QtVariantPropertyManager>>();
    const Manager emptyManager = std::make_shared<PropertyBrowserMgrT<EmptyValueFactory, EmptyPropertyManager>>();
    const Manager pythonManager = std::make_shared<PythonPropertyBrowserMgr>();


    // From here on the managers are only wrapped. A factory's class follows the kind of value,
    // while the manager decides the kind of editor: file names, the GOG list, the time and the
    // Python code all use the string factory over different managers.
    plainDefault = std::make_shared<FieldGuiFactoryDefault>(plainManager);
    rasterFile = std::make_shared<FieldGuiFactoryString>(rasterFileManager);
    antennaFile = std::make_shared<FieldGuiFactoryString>(antennaFileManager);
    arepsFile = std::make_shared<FieldGuiFactoryString>(arepsFileManager);
    iconFile = std::make_shared<FieldGuiFactoryString>(iconFileManager);
    rcsFile = std::make_shared<FieldGuiFactoryString>(rcsFileManager);
    gogFile = std::make_shared<FieldGuiFactoryString>(gogFileManager);
    colorEditor = std::make_shared<FieldGuiFactoryColor>(colorManager);
    checkBox = std::make_shared<FieldGuiFactoryBool>(checkBoxManager);
    // The same string factory as for the file fields, but over the manager of empty values.
    clickToClear = std::make_shared<FieldGuiFactoryString>(emptyManager);
    // Spin boxes take their limits from the factory, unlike the angles, so all of them can share
    // the plain manager.
    spin0To100 = std::make_shared<FieldGuiFactorySpinBox>(plainManager, 0, 100);
    spinCount = std::make_shared<FieldGuiFactorySpinBox>(plainManager, 0, LARGEST_INT);
    hexEditor = std::make_shared<FieldGuiFactoryDefault>(hexManager);
    // Starts at -1 where spinCount starts at 0; otherwise the two are alike.
    spinFromMinus1 = std::make_shared<FieldGuiFactorySpinBox>(plainManager, -1, LARGEST_INT);
    spin1To90 = std::make_shared<FieldGuiFactorySpinBox>(plainManager, 1, 90);
    spin90 = std::make_shared<FieldGuiFactorySpinBox>(plainManager, -90, 90);
    dblFraction = std::make_shared<FieldGuiFactoryDblSpinBox>(plainManager, 0, 1, 0.01, 2);
    dblFromMinus1 = std::make_shared<FieldGuiFactoryDblSpinBox>(plainManager, -1, LARGEST, 0.1, 2);
    dblFrom0 = std::make_shared<FieldGuiFactoryDblSpinBox>(plainManager, 0, LARGEST, 0.1, 2);
    // The range reaches below zero, down to -100000, so negative altitudes are accepted.
    dblAltitude = std::make_shared<FieldGuiFactoryDblSpinBox>(plainManager, -100000, 1e12, 1, 1);
    dblScale = std::make_shared<FieldGuiFactoryDblSpinBox>(plainManager, 0.001, 1e12, 1, 3);
    dblResolution = std::make_shared<FieldGuiFactoryDblSpinBox>(plainManager, 100, 100000, 1, 2);
    // Covers the whole finite range of a double, in both directions.
    dblWhole = std::make_shared<FieldGuiFactoryDblSpinBox>(plainManager, -LARGEST, LARGEST, 1, 3);
    fontEditor = std::make_shared<FieldGuiFactoryDefault>(fontManager);
    angle0To180KeptEditor = std::make_shared<FieldGuiFactoryDefault>(angle0To180Kept);
    angle0To360KeptEditor = std::make_shared<FieldGuiFactoryDefault>(angle0To360Kept);
    angle0To360WrappedEditor = std::make_shared<FieldGuiFactoryDefault>(angle0To360Wrapped);
    angleFovEditor = std::make_shared<FieldGuiFactoryDefault>(angleFovKept);
    angle90Editor = std::make_shared<FieldGuiFactoryDefault>(angle90Kept);
    angle180Editor = std::make_shared<FieldGuiFactoryDefault>(angle180Kept);
    angle360Editor = std::make_shared<FieldGuiFactoryDefault>(angle360Kept);
    diameterEditor = std::make_shared<FieldGuiFactoryDefault>(diameterManager);
    gogList = std::make_shared<FieldGuiFactoryString>(gogListManager);
    timeEditor = std::make_shared<FieldGuiFactoryString>(timeManager);
    pythonEditor = std::make_shared<FieldGuiFactoryString>(pythonManager);
  }

  // Makes a new factory at each call and keeps no record of it: two calls with the same dictionary
  // give two separate factories over the one plain manager.
  Factory enumList(const std::shared_ptr<EnumDictionary>& dictionary) const override
  {
    return std::make_shared<FieldGuiFactoryEnum>(plainManager_, dictionary);
  }

private:
  // Held as a member because enumList needs it after the constructor has ended; the other managers
  // are locals of the constructor.
  const Manager plainManager_;
};

}

void FieldDictionary::create(kelData::DataStore* dataStore)
{
  // The temporary editor set lives until this call returns. The overload may copy the shared
  // factories out of it, but must not keep a reference to the set itself.
  create(dataStore, PropertyBrowserEditors());
}

}
