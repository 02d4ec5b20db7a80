#pragma once

#include <memory>
#include <vector>
#include "kelRF/ProfileDataProvider.h"

namespace kelRF
{

/// The data providers of one profile, in the order they were added.
class CompositeProfileProvider
{
public:
  void addProvider(std::shared_ptr<const ProfileDataProvider> provider);
  size_t numProviders() const { return providers_.size(); }
  /// The first provider of that type; null when there is none.
  const ProfileDataProvider* getProvider(int type) const;
  /// The first provider of that type as that class; null when there is none or it is another class.
  template <typename T>
  const T* getProviderAs(int type) const { return dynamic_cast<const T*>(getProvider(type)); }

private:
  std::vector<std::shared_ptr<const ProfileDataProvider>> providers_;
};

}
