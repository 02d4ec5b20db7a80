/*
 * Collects providers and finds them by type: of two with the same type the one added first wins,
 * and null is dropped on adding.
 */
#include "kelRF/CompositeProfileProvider.h"

namespace kelRF
{

void CompositeProfileProvider::addProvider(std::shared_ptr<const ProfileDataProvider> provider)
{
  if (provider)
    providers_.push_back(std::move(provider));
}

const ProfileDataProvider* CompositeProfileProvider::getProvider(int type) const
{
  for (const auto& provider : providers_)
  {
    if (provider->type() == type)
      return provider.get();
  }
  return nullptr;
}

}
