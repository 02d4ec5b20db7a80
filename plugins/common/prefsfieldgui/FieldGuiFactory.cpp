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

QtVariantProperty* addProperty(PropertyBrowserMgr& manager, int type, const std::string& label)
{
  return manager.propertyManager()->addProperty(type, QString::fromStdString(label));
}

/// The list texts of an enumeration field: the dictionary's label of each value, or its name where it has none.
QStringList enumNames(const FieldDescriptor& field, const EnumDictionary* dictionary)
{
  QStringList names;
  const google::protobuf::EnumDescriptor* enumeration = field.enum_type();
  if (!enumeration)
    return names;
  for (int index = 0; index < enumeration->value_count(); ++index)
  {
    const google::protobuf::EnumValueDescriptor* value = enumeration->value(index);
    const std::string label = dictionary ? dictionary->getLabelString(value->number()) : std::string();
    names << QString::fromStdString(label.empty() ? value->name() : label);
  }
  return names;
}

}

FieldGuiFactory::FieldGuiFactory(std::shared_ptr<PropertyBrowserMgr> manager)
  : manager_(std::move(manager))
{
}

FieldGuiFactory::~FieldGuiFactory() = default;

QtVariantProperty* FieldGuiFactoryDefault::createProperty(const std::string& label,
  const FieldDescriptor& field) const
{
  if (field.cpp_type() == FieldDescriptor::CPPTYPE_ENUM && !field.is_repeated())
  {
    QtVariantProperty* property = addProperty(*manager(), QtVariantPropertyManager::enumTypeId(), label);
    if (property)
      property->setAttribute("enumNames", enumNames(field, nullptr));
    return property;
  }
  int type = QVariant::String;
  if (!field.is_repeated())
  {
    switch (field.cpp_type())
    {
    case FieldDescriptor::CPPTYPE_INT32: type = QVariant::Int; break;
    case FieldDescriptor::CPPTYPE_UINT32: type = QVariant::UInt; break;
    case FieldDescriptor::CPPTYPE_INT64: type = QVariant::LongLong; break;
    case FieldDescriptor::CPPTYPE_UINT64: type = QVariant::ULongLong; break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
    case FieldDescriptor::CPPTYPE_FLOAT: type = QVariant::Double; break;
    case FieldDescriptor::CPPTYPE_BOOL: type = QVariant::Bool; break;
    default: break;
    }
  }
  return addProperty(*manager(), type, label);
}

QtVariantProperty* FieldGuiFactoryBool::createProperty(const std::string& label, const FieldDescriptor&) const
{
  return addProperty(*manager(), QVariant::Bool, label);
}

QtVariantProperty* FieldGuiFactoryColor::createProperty(const std::string& label, const FieldDescriptor&) const
{
  return addProperty(*manager(), QVariant::UInt, label);
}

QtVariantProperty* FieldGuiFactoryString::createProperty(const std::string& label, const FieldDescriptor&) const
{
  return addProperty(*manager(), QVariant::String, label);
}

FieldGuiFactorySpinBox::FieldGuiFactorySpinBox(std::shared_ptr<PropertyBrowserMgr> manager, int minimum,
  int maximum)
  : FieldGuiFactory(std::move(manager)),
    minimum_(minimum),
    maximum_(maximum)
{
}

QtVariantProperty* FieldGuiFactorySpinBox::createProperty(const std::string& label, const FieldDescriptor&) const
{
  QtVariantProperty* property = addProperty(*manager(), QVariant::Int, label);
  if (property)
  {
    property->setAttribute("minimum", minimum_);
    property->setAttribute("maximum", maximum_);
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

QtVariantProperty* FieldGuiFactoryDblSpinBox::createProperty(const std::string& label, const FieldDescriptor&) const
{
  QtVariantProperty* property = addProperty(*manager(), QVariant::Double, label);
  if (property)
  {
    property->setAttribute("minimum", minimum_);
    property->setAttribute("maximum", maximum_);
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

QtVariantProperty* FieldGuiFactoryEnum::createProperty(const std::string& label, const FieldDescriptor& field) const
{
  QtVariantProperty* property = addProperty(*manager(), QtVariantPropertyManager::enumTypeId(), label);
  if (property)
    property->setAttribute("enumNames", enumNames(field, dictionary_.get()));
  return property;
}

}
