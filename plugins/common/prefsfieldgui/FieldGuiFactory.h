#pragma once

#include <memory>
#include <string>
#include "plugins/common/prefsdictionary/FieldDictionary.h"

class QtAbstractPropertyBrowser;
class QtVariantProperty;
namespace google::protobuf { class FieldDescriptor; }

namespace Orvane::Dictionary
{

class EnumDictionary;
class FieldGuiUpdateListener;
class PropertyBrowserMgr;

/// Attribute names of the properties' limits and enumeration texts.
extern const char* const QTPROPERTY_MIN_NAME;
extern const char* const QTPROPERTY_MAX_NAME;
extern const char* const QTPROPERTY_ENUM_NAME;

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

  /**
   * A new property of the dictionary field in the browser, under the group of the path, made by
   * the editor kind with the browser's manager; `descriptor` is the field in the tree's message, and
   * the browser's manager reports value changes to the listener of the browser's first request.
   * Null when the kind's manager cannot hold the property's type, or the field has none.
   */
  virtual QtVariantProperty* createGuiAdapter(const FieldDictionary::Field& field, QtAbstractPropertyBrowser* browser,
    const google::protobuf::FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
    const std::string& groupPath) const = 0;
  /// The editor kind.
  const std::shared_ptr<PropertyBrowserMgr>& manager() const { return manager_; }

private:
  std::shared_ptr<PropertyBrowserMgr> manager_;
};

/// A property whose type follows the field's type: integer, double, on/off, the enumeration's value names, text
/// (64-bit integers too); none for a message field.
class FieldGuiFactoryDefault : public FieldGuiFactory
{
public:
  using FieldGuiFactory::FieldGuiFactory;
  QtVariantProperty* createGuiAdapter(const FieldDictionary::Field& field, QtAbstractPropertyBrowser* browser,
    const google::protobuf::FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
    const std::string& groupPath) const override;
};

/// An on/off property (check box).
class FieldGuiFactoryBool : public FieldGuiFactory
{
public:
  using FieldGuiFactory::FieldGuiFactory;
  QtVariantProperty* createGuiAdapter(const FieldDictionary::Field& field, QtAbstractPropertyBrowser* browser,
    const google::protobuf::FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
    const std::string& groupPath) const override;
};

/// A colour property of a 32-bit RGBA number.
class FieldGuiFactoryColor : public FieldGuiFactory
{
public:
  using FieldGuiFactory::FieldGuiFactory;
  QtVariantProperty* createGuiAdapter(const FieldDictionary::Field& field, QtAbstractPropertyBrowser* browser,
    const google::protobuf::FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
    const std::string& groupPath) const override;
};

/// A text property.
class FieldGuiFactoryString : public FieldGuiFactory
{
public:
  using FieldGuiFactory::FieldGuiFactory;
  QtVariantProperty* createGuiAdapter(const FieldDictionary::Field& field, QtAbstractPropertyBrowser* browser,
    const google::protobuf::FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
    const std::string& groupPath) const override;
};

/// An integer property between a minimum and a maximum.
class FieldGuiFactorySpinBox : public FieldGuiFactory
{
public:
  FieldGuiFactorySpinBox(std::shared_ptr<PropertyBrowserMgr> manager, int minimum, int maximum);
  QtVariantProperty* createGuiAdapter(const FieldDictionary::Field& field, QtAbstractPropertyBrowser* browser,
    const google::protobuf::FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
    const std::string& groupPath) const override;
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
  QtVariantProperty* createGuiAdapter(const FieldDictionary::Field& field, QtAbstractPropertyBrowser* browser,
    const google::protobuf::FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
    const std::string& groupPath) const override;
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

/// An enumeration property listing the dictionary's labels in the enumeration's declaration order (the value's own
/// name where it has no label); none without a dictionary.
class FieldGuiFactoryEnum : public FieldGuiFactory
{
public:
  FieldGuiFactoryEnum(std::shared_ptr<PropertyBrowserMgr> manager, std::shared_ptr<EnumDictionary> dictionary);
  QtVariantProperty* createGuiAdapter(const FieldDictionary::Field& field, QtAbstractPropertyBrowser* browser,
    const google::protobuf::FieldDescriptor& descriptor, FieldGuiUpdateListener* listener,
    const std::string& groupPath) const override;
  const std::shared_ptr<EnumDictionary>& dictionary() const { return dictionary_; }

private:
  std::shared_ptr<EnumDictionary> dictionary_;
};

}
