#pragma once

#include <functional>
#include <QObject>
#include <QString>
#include <QVariant>

class QBrush;
class QFont;
namespace kelQt { class WeightedMenuManager; }

namespace Orvane::Extensions
{

/**
 * One node of the host's tree of map layers: a text with optional check box and opacity control, ordered
 * among its siblings by weight, with values kept under text keys. The layer manager emits the signals as
 * the user works on the item: rightClicked while it builds the item's pop-up menu, so that receivers add
 * their entries to that menu. GUI thread only.
 */
class AbstractLayerItem : public QObject
{
  Q_OBJECT

public:
  explicit AbstractLayerItem(QObject* parent = nullptr) : QObject(parent) {}

  /// The direct children, counted from 0.
  virtual int childCount() const = 0;
  virtual AbstractLayerItem* child(int index) const = 0;
  /// The direct child with the text; null when there is none.
  virtual AbstractLayerItem* findChild(const QString& text) const = 0;
  /// A new child with the text; the weight orders it among its siblings.
  virtual AbstractLayerItem* addChild(const QString& text, int weight) = 0;
  virtual bool isCheckable() const = 0;
  /// Shows or hides the check box.
  virtual void setCheckable(bool checkable) = 0;
  virtual Qt::CheckState checkState() const = 0;
  /// The displayed text.
  virtual QString text() const = 0;
  /// A rich-text tool tip.
  virtual void setToolTip(const QString& toolTip) = 0;
  virtual bool supportsOpacity() const = 0;
  /// Offers or hides the opacity control.
  virtual void setSupportsOpacity(bool supports) = 0;
  /// From 0 to 1.
  virtual double opacity() const = 0;
  /// Whether the user may delete the item.
  virtual void setDeletable(bool deletable) = 0;
  /// Keeps the value under the key; an invalid value clears the key.
  virtual void setUserData(const QString& key, const QVariant& value) = 0;
  /// The value under the key; invalid when none is kept.
  virtual QVariant userData(const QString& key) const = 0;
  virtual void setForeground(const QBrush& brush) = 0;
  virtual void setFont(const QFont& font) = 0;
  virtual QFont font() const = 0;
  /// Calls the function for every item below this one, at any depth.
  virtual void forEachDescendant(const std::function<void(AbstractLayerItem*)>& function) = 0;

  /// The direct child with the text; when there is none, a new child with the text at the weight. Two
  /// callers that ask for one text share one item. Never null.
  AbstractLayerItem* getOrCreateChild(const QString& text, int weight)
  {
    AbstractLayerItem* child = findChild(text);
    return child ? child : addChild(text, weight);
  }

public slots:
  virtual void setCheckState(Qt::CheckState state) = 0;
  virtual void setText(const QString& text) = 0;
  virtual void setOpacity(double opacity) = 0;
  virtual void setSelected(bool selected) = 0;
  /// Checks or unchecks the item.
  void setChecked(bool checked) { setCheckState(checked ? Qt::Checked : Qt::Unchecked); }

signals:
  void doubleClicked(Orvane::Extensions::AbstractLayerItem* item = nullptr);
  void rightClicked(kelQt::WeightedMenuManager* menu, Orvane::Extensions::AbstractLayerItem* item = nullptr);
  void opacityChanged(double opacity, Orvane::Extensions::AbstractLayerItem* item = nullptr);
  void selectionChanged(bool selected, Orvane::Extensions::AbstractLayerItem* item = nullptr);
  void checkStateChanged(Qt::CheckState state, Orvane::Extensions::AbstractLayerItem* item = nullptr);
  void toggled(bool checked, Orvane::Extensions::AbstractLayerItem* item = nullptr);
  void aboutToBeDeleted(Orvane::Extensions::AbstractLayerItem* item = nullptr);
};

}
