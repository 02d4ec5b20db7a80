#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace NET::UTILS
{

/// The limited broadcast address.
inline constexpr char LIMITED_BROADCAST_ADDRESS[] = "255.255.255.255";
/// The loopback address.
inline constexpr char LOCALHOST_IP_STR[] = "127.0.0.1";

// IPv4 addresses are unsigned 32-bit values in network byte order, as the sockets
// interface keeps them (the first octet of the dotted form in the lowest-addressed byte).
namespace IPv4Utils
{

/// True for "255.255.255.255", "127.0.0.1" and any other text the sockets library reads as an address (short, octal and hexadecimal forms too) other than 0.0.0.0 and 255.255.255.255.
bool isValidAddress(const std::string& text);

/// True when the text reads as an address whose first octet lies from 224 to 239.
bool isMulticastAddress(const std::string& text);

/// The host name; "" when the system cannot tell it.
std::string getHostname();

/// The dotted decimal text of an address.
std::string convertIpToString(uint32_t address);

/// The IPv4 addresses of the machine's interfaces in the system's order (0.0.0.0 left out, and 127.x.x.x unless `includeLoopback`).
std::vector<uint32_t> generateInterfaceIpList(bool includeLoopback);

/// generateInterfaceIpList as dotted decimal texts.
std::vector<std::string> generateInterfaceList(bool includeLoopback);

/// The first non-loopback interface address; 127.0.0.1 when there is none.
uint32_t getDefaultInterfaceIp();

/// getDefaultInterfaceIp as dotted text; "" for the address 0.
std::string getDefaultInterface();

}

}
