// The CRC-32 a document file ends with (the common reflected CRC-32:
// polynomial 0xEDB88320, initial value and final XOR 0xFFFFFFFF), computed
// eight bytes a step from eight tables, so that reading and writing a large
// document does not wait on a byte-at-a-time loop.
#pragma once

#include <cstddef>

#include "host/core/HostTypes.h"

uint32 Crc32(const uchar* data, std::size_t size);
