#pragma once
// Decoding a UPS file from its bytes; no file access.

#include "core/format/UpsData.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace relinkor {

/// True when the buffer begins with the exact signature "USPrGMILHEAD".
bool hasUpsSignature(const std::uint8_t* data, std::size_t size);

/// Decodes a whole UPS file. Throws UpsError (NotUpsFile or Incomplete) when
/// the bytes are not a complete UPS file; `fileName` names it in the message.
UpsData parseUpsData(const std::uint8_t* data, std::size_t size, const std::string& fileName);

} // namespace relinkor
