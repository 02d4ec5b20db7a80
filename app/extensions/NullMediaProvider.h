#pragma once

#include "pluginapi/MediaProvider.h"

namespace Orvane { namespace Extensions {

/// Loads no media and hands out the bookmark provider it was given.
class NullMediaProvider : public MediaProvider
{
public:
  explicit NullMediaProvider(std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> provider)
    : provider_(std::move(provider))
  {
  }

  int loadFile(const std::string&) override { return 1; }
  std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> provider() const override { return provider_; }
  void clear() override {}

private:
  std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> provider_;
};

} }
