#pragma once

#include <string>
#include <vector>
#include <QString>
#include "plugins/scenarioeditor/shell/Action.h"

class FunctorTwoParams__;
class PIObject;
class QAction;
class QWidget;

namespace QtSep
{

/**
 * A track operation on platforms: it offers one entry, in the host's context menu and in the editor's
 * entity-list menu, at its weight, when every clicked entity is a platform. The entry's command runs on
 * the platforms of the request that offered it, and forgets them whatever it did, so that a second
 * trigger without a new request does nothing. The host menu's entry is bound to one call-back, made with the
 * action and freed by the plug-in's clean-up, whatever the number of requests.
 */
class PlatformAction : public Action
{
  Q_OBJECT

public:
  void menuRequested(PIORVANE::WhatWasClicked clicked, const std::vector<EntityInfo>& entities,
    PIORVANE::ContextMenu* menu) override;
  void menuRequested(const std::vector<EntityInfo>& entities, std::vector<MenuInfo*>& records) override;

  /// Runs the command on the platforms of the last request that offered the entry; 1. The host menu's
  /// call-back and the editor menu's entry both end here.
  long onCommand(PIObject* sender, void* data);

protected:
  /// hostMenu false offers the entry in the editor's menu only.
  PlatformAction(QWidget* parentWidget, const std::string& entryText, bool hostMenu = true);

  /// The widget that the operation's dialogs open over.
  QWidget* parentWidget() const { return parentWidget_; }
  /// The entry's text at the time of the request; the text given by default.
  virtual std::string entryText_() const;
  /// The text of the editor menu's entry at the time of the request; the entry's text by default, which the host's
  /// context menu shows as it stands.
  virtual QString actionText_() const;
  /// The operation on the platforms, never empty.
  virtual void run_(const std::vector<EntityInfo>& platforms) = 0;

private:
  QWidget* parentWidget_;
  std::string text_;
  QAction* action_;
  /// The host menu's call-back; null when the entry is offered in the editor's menu only.
  FunctorTwoParams__* hostCommand_;
  std::vector<EntityInfo> platforms_;
};

}
