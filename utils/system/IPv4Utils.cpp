/*
 * Checks address texts, converts addresses to text and lists the machine's IPv4 interface
 * addresses. Text goes through parseAddress, and values stay in network byte order except where
 * firstOctet swaps them to look at the leading number. The interface functions all rest on
 * generateInterfaceIpList, which asks the system anew on each call, so two calls may differ when
 * interfaces change.
 */
#include "utils/system/IPv4Utils.h"

#include <algorithm>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

namespace NET::UTILS::IPv4Utils
{

namespace
{

/// The address in network byte order, or false when the text is not one.
bool parseAddress(const std::string& text, uint32_t& address)
{
  in_addr parsed;
  if (::inet_aton(text.c_str(), &parsed) == 0)
    return false;
  address = parsed.s_addr;
  return true;
}

uint32_t firstOctet(uint32_t address)
{
  return ntohl(address) >> 24;
}

}

bool isValidAddress(const std::string& text)
{
  if (text.empty())
    return false;
  // Must come before the numeric test, which refuses all ones: the dotted broadcast text is
  // accepted, while "0xffffffff" is not.
  if (text == LIMITED_BROADCAST_ADDRESS || text == LOCALHOST_IP_STR)
    return true;
  uint32_t address = 0;
  return parseAddress(text, address) && address != 0 && address != 0xFFFFFFFFu;
}

bool isMulticastAddress(const std::string& text)
{
  uint32_t address = 0;
  if (!parseAddress(text, address))
    return false;
  const uint32_t octet = firstOctet(address);
  return octet >= 224 && octet <= 239;
}

std::string getHostname()
{
  char name[1024];
  if (::gethostname(name, sizeof(name)) != 0)
    return "";
  // A name cut to fit the buffer may arrive without a terminator.
  name[sizeof(name) - 1] = '\0';
  return name;
}

std::string convertIpToString(uint32_t address)
{
  in_addr value;
  value.s_addr = address;
  char text[INET_ADDRSTRLEN];
  return ::inet_ntop(AF_INET, &value, text, sizeof(text)) != nullptr ? std::string(text) : std::string();
}

std::vector<uint32_t> generateInterfaceIpList(bool includeLoopback)
{
  std::vector<uint32_t> addresses;
  ifaddrs* interfaces = nullptr;
  if (::getifaddrs(&interfaces) != 0)
    return addresses;
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next)
  {
    // An interface entry may carry no address at all, and the cast below is valid only for the
    // AF_INET family.
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET)
      continue;
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
    if (address == 0 || (!includeLoopback && firstOctet(address) == 127))
      continue;
    // An interface with several IPv4 addresses adds one element for each.
    addresses.push_back(address);
  }
  ::freeifaddrs(interfaces);
  return addresses;
}

std::vector<std::string> generateInterfaceList(bool includeLoopback)
{
  const std::vector<uint32_t> addresses = generateInterfaceIpList(includeLoopback);
  std::vector<std::string> texts(addresses.size());
  std::transform(addresses.begin(), addresses.end(), texts.begin(), convertIpToString);
  return texts;
}

uint32_t getDefaultInterfaceIp()
{
  const std::vector<uint32_t> addresses = generateInterfaceIpList(false);
  // INADDR_LOOPBACK is defined in host order, unlike the list's elements, hence the swap.
  return addresses.empty() ? htonl(INADDR_LOOPBACK) : addresses.front();
}

std::string getDefaultInterface()
{
  const uint32_t address = getDefaultInterfaceIp();
  return address == 0 ? std::string() : convertIpToString(address);
}

}
