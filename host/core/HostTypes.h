// Basic scalar types and result codes shared by the host and its plug-ins.
#pragma once

#include <cstdint>

using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uchar = unsigned char;

// The host's 16-bit boolean, kept distinct in name from bool for interfaces.
using bool16 = std::int16_t;
constexpr bool16 kTrue = 1;
constexpr bool16 kFalse = 0;

using PMReal = double;

// Host error codes: 0 is success, anything else a failure.
using ErrorCode = int32;
constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;
