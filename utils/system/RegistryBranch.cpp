/*
 * Answers each registry operation with the failure value 1 and touches no argument, so a caller's
 * buffers keep what they held. The only state in use is the branch number, which the constructor
 * stores and branchName returns.
 */
#include "utils/system/RegistryBranch.h"

namespace UTILS
{

RegistryBranch::RegistryBranch(BranchName branchName)
  : key_(nullptr),
    branchName_(branchName)
{
}

RegistryBranch::~RegistryBranch() = default;

RegistryBranch::BranchName RegistryBranch::branchName() const
{
  return branchName_;
}

int RegistryBranch::open(const std::string&, ReadWriteFlag)
{
  return 1;
}

int RegistryBranch::close()
{
  return 1;
}

int RegistryBranch::readData(const std::string&, std::vector<unsigned char>&, unsigned long&)
{
  return 1;
}

int RegistryBranch::writeValue(const std::string&, const void*, unsigned long, unsigned long)
{
  return 1;
}

int RegistryBranch::writeValue(const std::string&, const std::vector<unsigned char>&, unsigned long)
{
  return 1;
}

// The base class receives the branch number; no key is opened here.
HkcuRegistry::HkcuRegistry()
  : RegistryBranch(CURRENT_USER)
{
}

int HkcuRegistry::removeKey(const std::string&)
{
  return 1;
}

int HkcuRegistry::broadcastEnvironmentChanges(unsigned int)
{
  return 1;
}

}
