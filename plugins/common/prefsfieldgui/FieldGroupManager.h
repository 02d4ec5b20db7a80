#pragma once

#include <map>
#include <memory>
#include <string>
#include <QMap>
#include <QString>

class QtAbstractPropertyBrowser;
class QtGroupPropertyManager;
class QtProperty;

namespace Orvane::Dictionary
{

/**
 * The group properties (headings and sub-headings) under which the field properties of each
 * property browser hang. A group is named by a path whose parts are separated by a backslash;
 * missing groups are made on first use, in the order in which they are asked for. One instance
 * serves the process, between the tool's start-up and its close. GUI thread only.
 */
class FieldGroupManager
{
public:
  virtual ~FieldGroupManager();

  /// Makes the process's instance unless there is one.
  static void create();
  /// The process's instance, or null.
  static FieldGroupManager* instance();
  /// Deletes the process's instance.
  static void destroy();

  /// The group of the path in the browser, made with the groups missing on its way.
  QtProperty* groupProperty(QtAbstractPropertyBrowser* browser, const std::string& groupPath);
  /// Forgets the browser and deletes its group properties.
  void removeBrowser(QtAbstractPropertyBrowser* browser);

private:
  /// The groups of one browser: their manager, which owns them, and the top-level ones by name.
  struct BrowserGroups
  {
    BrowserGroups();
    ~BrowserGroups();
    std::unique_ptr<QtGroupPropertyManager> manager;
    QMap<QString, QtProperty*> topLevel;
  };

  QtProperty* getTopLevelGroup_(QtAbstractPropertyBrowser* browser, BrowserGroups& groups, const QString& name);
  /// The last sub-group of `parent` of the name, appended when there is none.
  QtProperty* getSubProperty_(BrowserGroups& groups, QtProperty* parent, const QString& name);

  std::map<QtAbstractPropertyBrowser*, std::unique_ptr<BrowserGroups>> browsers_;
  static std::unique_ptr<FieldGroupManager> instance_;
};

}
