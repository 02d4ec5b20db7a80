#pragma once

#include <memory>
#include <QObject>
#include <QString>
#include "plugins/common/bookmarks/PrefRuleChange.h"

class QWidget;
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; } }

namespace Orvane { namespace BookmarkEvents {

class Ui_RuleChangeFrame;

/**
 * The editor of a preference-rule bookmark: Clear, Append or Load, and the rule file, usable
 * only for Append and Load. The frame is the page's Qt child and is found again through the
 * page's dynamic property "ui".
 */
class RuleChangeFrame : public QObject
{
  Q_OBJECT

public:
  RuleChangeFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider);
  ~RuleChangeFrame() override;

  QString filename() const;
  void setFilename(const QString& filename);
  Ternelo2::BookmarkEvents::PrefRuleBookmarkType changeType() const;
  /// Checks the button of the type; any other value changes nothing.
  void setChangeType(int type);
  /// Clear, or a rule file named.
  bool isValid() const;

signals:
  void isValidChanged(bool isValid);

private slots:
  void validatePrefRule_();

private:
  std::unique_ptr<Ui_RuleChangeFrame> form_;
  bool valid_ = true;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::RuleChangeFrame*)
