#pragma once

#include <map>
#include <memory>
#include <string>
#include <QObject>
#include <QString>
#include <QVariant>
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsfieldgui/GogListButton.h"
#include "plugins/common/prefsfieldgui/ValueEditors.h"
#include "qtpropertybrowser/QtPropertyBrowser.h"
#include "qtpropertybrowser/QtVariantProperty.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "utils/qt/EditorFactories.h"

namespace Orvane::Dictionary
{

class FieldGuiUpdateListener;

/**
 * A kind of preference editor for the property trees. For every property
 * browser it serves, it owns one property manager and the editor factory that
 * edits the manager's properties (the pair), made when the browser asks for its
 * first property and deleted when the browser goes. Every value change of the
 * pair's properties reaches the listener of that first request. The properties
 * hold the fields' stored values; a kind that shows them otherwise (angles in
 * degrees, sizes as radii) does so in its own manager and editors. One instance
 * serves all the fields of its kind; GUI thread only.
 */
class PropertyBrowserMgr : public QObject
{
  Q_OBJECT

public:
  PropertyBrowserMgr();
  /// Deletes every browser's manager, with its properties, and editor factory.
  ~PropertyBrowserMgr() override;

  /**
   * A new property of the value type for the field in the browser, named by the field's friendly
   * name, with the field's tool tip as tool tip and what's-this help, appended to the group of the
   * path (backslash-separated; the field group manager must exist). Null when the browser's manager
   * does not hold the type.
   */
  QtVariantProperty* getProperty(QtAbstractPropertyBrowser* browser, FieldGuiUpdateListener* listener, int valueType,
    const FieldDictionary::Field& field, const std::string& groupPath);
  /// The manager serving the browser; null before the browser's first property.
  QtVariantPropertyManager* propertyManager(const QtAbstractPropertyBrowser* browser) const;
  /// The editor factory serving the browser; null before the browser's first property.
  QtAbstractEditorFactory<QtVariantPropertyManager>* editorFactory(const QtAbstractPropertyBrowser* browser) const;

protected:
  /// The manager and editor factory of one browser. The manager, declared last, goes first.
  struct ManagerFactoryPair
  {
    ManagerFactoryPair(std::unique_ptr<QtVariantPropertyManager> manager,
      std::unique_ptr<QtAbstractEditorFactory<QtVariantPropertyManager>> factory);
    std::unique_ptr<QtAbstractEditorFactory<QtVariantPropertyManager>> factory;
    std::unique_ptr<QtVariantPropertyManager> manager;
    /// The browser served, set when the pair is stored.
    QtAbstractPropertyBrowser* browser = nullptr;
  };

  /// A new manager and editor factory of the kind.
  virtual std::unique_ptr<ManagerFactoryPair> createManagerFactory_() = 0;
  /// The pair of a new browser, its manager's value changes connected to the listener.
  virtual std::unique_ptr<ManagerFactoryPair> newManagerFactoryPair_(FieldGuiUpdateListener* listener);

public slots:
  /// Deletes the browser's pair and has the field group manager forget the browser.
  void browserDestroyed(QObject* browser);

private:
  std::map<const QObject*, std::unique_ptr<ManagerFactoryPair>> pairs_;
};

/// An editor kind of one property manager type and one editor factory type.
template <class Factory, class Manager>
class PropertyBrowserMgrT : public PropertyBrowserMgr
{
protected:
  std::unique_ptr<ManagerFactoryPair> createManagerFactory_() override
  {
    return std::make_unique<ManagerFactoryPair>(std::make_unique<Manager>(), std::make_unique<Factory>());
  }
};

/// The plain editor kind of the variant manager.
using PlainPropertyBrowserMgr = PropertyBrowserMgrT<QtVariantEditorFactory, QtVariantPropertyManager>;

/// Sizes stored as a diameter, shown and edited as a radius within limits.
class DiameterPropertyBrowserMgr : public PropertyBrowserMgr
{
public:
  /// The limits are those of the radius.
  DiameterPropertyBrowserMgr(double minimum, double maximum);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }

protected:
  /// A diameter manager and a radius editor factory of the limits.
  std::unique_ptr<ManagerFactoryPair> createManagerFactory_() override;

private:
  double minimum_;
  double maximum_;
};

/// A file name chosen in a file selector with a dialog title, a remembered directory, a start directory and a filter.
class FilePropertyBrowserMgr : public PropertyBrowserMgr
{
public:
  FilePropertyBrowserMgr(const QString& title, const QString& settingsKey, const QString& defaultDirectory,
    kelQt::FileSelectorWidget::FilterOptions filterOption);
  const QString& title() const { return title_; }
  const QString& settingsKey() const { return settingsKey_; }
  const QString& defaultDirectory() const { return defaultDirectory_; }
  kelQt::FileSelectorWidget::FilterOptions filterOption() const { return filterOption_; }

protected:
  /// A variant manager and a file selector factory of the title, settings key, directory and filter.
  std::unique_ptr<ManagerFactoryPair> createManagerFactory_() override;

private:
  QString title_;
  QString settingsKey_;
  QString defaultDirectory_;
  kelQt::FileSelectorWidget::FilterOptions filterOption_;
};

/// The list of a platform's attached overlay files, edited in a list window.
class GogListPropertyBrowserMgr : public PropertyBrowserMgrT<GogListWidgetFactory, QtVariantPropertyManager>
{
};

/// Integers shown in hexadecimal with the prefix "0x", zero-filled to a number of digits, and edited
/// in a hexadecimal spin box within limits.
class HexPropertyBrowserMgr : public PropertyBrowserMgr
{
public:
  HexPropertyBrowserMgr(int minimum, int maximum, int digits);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int digits() const { return digits_; }

protected:
  /// A hexadecimal manager of the digits and a hexadecimal editor factory of the limits.
  std::unique_ptr<ManagerFactoryPair> createManagerFactory_() override;

private:
  int minimum_;
  int maximum_;
  int digits_;
};

/// Angles stored in radians, shown and edited in degrees within [minimum, maximum).
class RadiansPropertyBrowserMgr : public PropertyBrowserMgr
{
public:
  /// The limits are in degrees. With `keepMaximum`, a value within 1e-6 of the maximum is shown as
  /// the maximum instead of the minimum.
  RadiansPropertyBrowserMgr(double minimum, double maximum, bool keepMaximum);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  bool keepMaximum() const { return keepMaximum_; }

protected:
  /// A radians manager and a degrees editor factory of the range.
  std::unique_ptr<ManagerFactoryPair> createManagerFactory_() override;

private:
  double minimum_;
  double maximum_;
  bool keepMaximum_;
};

}
