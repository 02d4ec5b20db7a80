#pragma once

#include <memory>
#include <string>

class QtVariantProperty;
namespace google::protobuf { class FieldDescriptor; }

namespace Orvane::Dictionary
{

class EnumDictionary;
class PropertyBrowserMgr;

/**
 * Makes the property of a preference field in a property tree, through the
 * property manager of its editor kind. The field catalogue builds each
 * factory once and shares it among the fields of its kind.
 */
class FieldGuiFactory
{
public:
  explicit FieldGuiFactory(std::shared_ptr<PropertyBrowserMgr> manager);
  virtual ~FieldGuiFactory();

  /// A new property, labelled `label`, of the field, held by the manager's property manager; null when the manager cannot hold its type.
  virtual QtVariantProperty* createProperty(const std::string& label,
    const google::protobuf::FieldDescriptor& field) const = 0;
  /// The editor kind.
  const std::shared_ptr<PropertyBrowserMgr>& manager() const { return manager_; }

private:
  std::shared_ptr<PropertyBrowserMgr> manager_;
};

/// A property whose type follows the field's type: integer, double, on/off, the enumeration's value names, text.
class FieldGuiFactoryDefault : public FieldGuiFactory
{
public:
  using FieldGuiFactory::FieldGuiFactory;
  QtVariantProperty* createProperty(const std::string& label,
    const google::protobuf::FieldDescriptor& field) const override;
};

/// An on/off property (check box).
class FieldGuiFactoryBool : public FieldGuiFactory
{
public:
  using FieldGuiFactory::FieldGuiFactory;
  QtVariantProperty* createProperty(const std::string& label,
    const google::protobuf::FieldDescriptor& field) const override;
};

/// A colour property of a 32-bit RGBA number.
class FieldGuiFactoryColor : public FieldGuiFactory
{
public:
  using FieldGuiFactory::FieldGuiFactory;
  QtVariantProperty* createProperty(const std::string& label,
    const google::protobuf::FieldDescriptor& field) const override;
};

/// A text property.
class FieldGuiFactoryString : public FieldGuiFactory
{
public:
  using FieldGuiFactory::FieldGuiFactory;
  QtVariantProperty* createProperty(const std::string& label,
    const google::protobuf::FieldDescriptor& field) const override;
};

/// An integer property between a minimum and a maximum.
class FieldGuiFactorySpinBox : public FieldGuiFactory
{
public:
  FieldGuiFactorySpinBox(std::shared_ptr<PropertyBrowserMgr> manager, int minimum, int maximum);
  QtVariantProperty* createProperty(const std::string& label,
    const google::protobuf::FieldDescriptor& field) const override;
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

private:
  int minimum_;
  int maximum_;
};

/// A double property between a minimum and a maximum, with a step and a number of decimals.
class FieldGuiFactoryDblSpinBox : public FieldGuiFactory
{
public:
  FieldGuiFactoryDblSpinBox(std::shared_ptr<PropertyBrowserMgr> manager, double minimum, double maximum,
    double singleStep, int decimals);
  QtVariantProperty* createProperty(const std::string& label,
    const google::protobuf::FieldDescriptor& field) const override;
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double singleStep() const { return singleStep_; }
  int decimals() const { return decimals_; }

private:
  double minimum_;
  double maximum_;
  double singleStep_;
  int decimals_;
};

/// An enumeration property listing the dictionary's labels in the enumeration's declaration order (the value's own name where it has no label).
class FieldGuiFactoryEnum : public FieldGuiFactory
{
public:
  FieldGuiFactoryEnum(std::shared_ptr<PropertyBrowserMgr> manager, std::shared_ptr<EnumDictionary> dictionary);
  QtVariantProperty* createProperty(const std::string& label,
    const google::protobuf::FieldDescriptor& field) const override;
  const std::shared_ptr<EnumDictionary>& dictionary() const { return dictionary_; }

private:
  std::shared_ptr<EnumDictionary> dictionary_;
};

}
