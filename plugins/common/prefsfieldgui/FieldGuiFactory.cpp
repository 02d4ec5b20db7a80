/*
 * Turns a field into an editable property of a browser. Each factory picks a variant type, asks
 * the shared PropertyBrowserMgr for a property of that type under the group path, and then sets
 * the limits or list texts that the editor needs. Attributes are set only after getProperty has
 * returned a property, and a null result is passed on to the caller. The default factory derives
 * the type from the field's descriptor, while the others have theirs fixed by their class.
 */
#include "plugins/common/prefsfieldgui/FieldGuiFactory.h"

#include <QStringList>
#include <google/protobuf/descriptor.h>
#include "plugins/common/prefsdictionary/EnumDictionary.h"
#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"

namespace Orvane::Dictionary
{

namespace
{

using google::protobuf::FieldDescriptor;

/// The list texts of an enumeration field: the dictionary's label of each value, or its name where it has none.
QStringList enumNames(const FieldDescriptor& field, const EnumDictionary* dictionary)
{
  // Texts follow the order of declaration, so a text's position is not the value's number: an
  // enumeration with the values 1 and 2 fills positions 0 and 1. Code that reads the property's
  // index must map it back through the descriptor. A field that is not an enumeration gives an
  // empty list.
  QStringList names;
  const google::protobuf::EnumDescriptor* enumeration = field.enum_type();
  if (!enumeration)
    return names;
  for (int index = 0; index < enumeration->value_count(); ++index)
  {
    const google::protobuf::EnumValueDescriptor* value = enumeration->value(index);
    // Without a dictionary the label stays empty, so the value's own name is used, as it is for a
    // value that the dictionary has no label for. Each value thus keeps its place in the list.
    const std::string label = dictionary ? dictionary->getLabelString(value->number()) : std::string();
    names << QString::fromStdString(label.empty() ? value->name() : label);
  }
  return names;
}

}

// These spellings are the attribute names that QtVariantPropertyManager knows. An attribute it
// does not know is not applied, so a changed spelling would silently lose the limit or the list.
const char* const QTPROPERTY_MIN_NAME = "minimum";
const char* const QTPROPERTY_MAX_NAME = "maximum";
const char* const QTPROPERTY_ENUM_NAME = "enumNames";

// The manager is shared between factories and must not be null, since createGuiAdapter calls
// through it without testing.
FieldGuiFactory::FieldGuiFactory(std::shared_ptr<PropertyBrowserMgr> manager)
  : manager_(std::move(manager))
{
}

FieldGuiFactory::~FieldGuiFactory() = default;

// The tests run from special to general: messages get no property, repeated or not; a single
// enumeration gets a list; what is left gets an editor by type. A repeated enumeration passes the
// second test by and ends up as text.
QtVariantProperty* FieldGuiFactoryDefault::createGuiAdapter(const FieldDictionary::Field& field,
  QtAbstractPropertyBrowser* browser, const FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
  const std::string& groupPath) const
{
  if (descriptor.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
    return nullptr;
  if (descriptor.cpp_type() == FieldDescriptor::CPPTYPE_ENUM && !descriptor.is_repeated())
  {
    // No dictionary is at hand here, so the list shows the names declared in the enumeration.
    const QStringList names = enumNames(descriptor, nullptr);
    QtVariantProperty* property =
      manager()->getProperty(browser, listener, QtVariantPropertyManager::enumTypeId(), field, groupPath);
    if (property)
      property->setAttribute(QTPROPERTY_ENUM_NAME, names);
    return property;
  }
  // Repeated fields are edited as their joined text, and so are 64-bit integers, which no spin box holds.
  // Unsigned 32-bit integers are edited as their text too: a spin box holds only the signed range, and a
  // value above it (a stipple's bit pattern) would change when it is shown.
  int type = QVariant::String;
  // A single float becomes a Double, for example, while a repeated one skips the switch and stays
  // a String.
  if (!descriptor.is_repeated())
  {
    switch (descriptor.cpp_type())
    {
    case FieldDescriptor::CPPTYPE_INT32: type = QVariant::Int; break;
    case FieldDescriptor::CPPTYPE_UINT32: type = QVariant::UInt; break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
    case FieldDescriptor::CPPTYPE_FLOAT: type = QVariant::Double; break;
    case FieldDescriptor::CPPTYPE_BOOL: type = QVariant::Bool; break;
    // Strings and 64-bit integers arrive here and keep the String chosen above.
    default: break;
    }
  }
  return manager()->getProperty(browser, listener, type, field, groupPath);
}

// The descriptor is ignored, here and in the colour, string and spin box factories, so whoever
// pairs a factory with a field must see to it that the type fits.
QtVariantProperty* FieldGuiFactoryBool::createGuiAdapter(const FieldDictionary::Field& field,
  QtAbstractPropertyBrowser* browser, const FieldDescriptor&, FieldGuiUpdateListener* listener,
  const std::string& groupPath) const
{
  return manager()->getProperty(browser, listener, QVariant::Bool, field, groupPath);
}

QtVariantProperty* FieldGuiFactoryColor::createGuiAdapter(const FieldDictionary::Field& field,
  QtAbstractPropertyBrowser* browser, const FieldDescriptor&, FieldGuiUpdateListener* listener,
  const std::string& groupPath) const
{
  return manager()->getProperty(browser, listener, QVariant::UInt, field, groupPath);
}

QtVariantProperty* FieldGuiFactoryString::createGuiAdapter(const FieldDictionary::Field& field,
  QtAbstractPropertyBrowser* browser, const FieldDescriptor&, FieldGuiUpdateListener* listener,
  const std::string& groupPath) const
{
  return manager()->getProperty(browser, listener, QVariant::String, field, groupPath);
}

// The limits are kept as given and applied to each property made, so one factory can serve several
// fields with the same range.
FieldGuiFactorySpinBox::FieldGuiFactorySpinBox(std::shared_ptr<PropertyBrowserMgr> manager, int minimum,
  int maximum)
  : FieldGuiFactory(std::move(manager)),
    minimum_(minimum),
    maximum_(maximum)
{
}

QtVariantProperty* FieldGuiFactorySpinBox::createGuiAdapter(const FieldDictionary::Field& field,
  QtAbstractPropertyBrowser* browser, const FieldDescriptor&, FieldGuiUpdateListener* listener,
  const std::string& groupPath) const
{
  QtVariantProperty* property = manager()->getProperty(browser, listener, QVariant::Int, field, groupPath);
  if (property)
  {
    property->setAttribute(QTPROPERTY_MIN_NAME, minimum_);
    property->setAttribute(QTPROPERTY_MAX_NAME, maximum_);
  }
  return property;
}

FieldGuiFactoryDblSpinBox::FieldGuiFactoryDblSpinBox(std::shared_ptr<PropertyBrowserMgr> manager, double minimum,
  double maximum, double singleStep, int decimals)
  : FieldGuiFactory(std::move(manager)),
    minimum_(minimum),
    maximum_(maximum),
    singleStep_(singleStep),
    decimals_(decimals)
{
}

QtVariantProperty* FieldGuiFactoryDblSpinBox::createGuiAdapter(const FieldDictionary::Field& field,
  QtAbstractPropertyBrowser* browser, const FieldDescriptor&, FieldGuiUpdateListener* listener,
  const std::string& groupPath) const
{
  QtVariantProperty* property = manager()->getProperty(browser, listener, QVariant::Double, field, groupPath);
  if (property)
  {
    property->setAttribute(QTPROPERTY_MIN_NAME, minimum_);
    property->setAttribute(QTPROPERTY_MAX_NAME, maximum_);
    // These two matter only to a Double property: the change made by one step of the spin box, and
    // the number of digits after the decimal point.
    property->setAttribute("singleStep", singleStep_);
    property->setAttribute("decimals", decimals_);
  }
  return property;
}

FieldGuiFactoryEnum::FieldGuiFactoryEnum(std::shared_ptr<PropertyBrowserMgr> manager,
  std::shared_ptr<EnumDictionary> dictionary)
  : FieldGuiFactory(std::move(manager)),
    dictionary_(std::move(dictionary))
{
}

QtVariantProperty* FieldGuiFactoryEnum::createGuiAdapter(const FieldDictionary::Field& field,
  QtAbstractPropertyBrowser* browser, const FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
  const std::string& groupPath) const
{
  // Without a dictionary the field gets no property at all; there is no fallback to the declared
  // names as in the default factory.
  if (!dictionary_)
    return nullptr;
  // The dictionary is only read while the list is built; the property receives finished texts and
  // does not depend on the dictionary later.
  const QStringList names = enumNames(descriptor, dictionary_.get());
  QtVariantProperty* property =
    manager()->getProperty(browser, listener, QtVariantPropertyManager::enumTypeId(), field, groupPath);
  if (property)
    property->setAttribute(QTPROPERTY_ENUM_NAME, names);
  return property;
}

}
