// The global error code through which commands report failure.
#pragma once

#include "host/core/HostTypes.h"

class PMString;

namespace ErrorUtils {
void PMSetGlobalErrorCode(ErrorCode code, const PMString* message = nullptr, const PMString* detail = nullptr,
                          void* data = nullptr);
ErrorCode PMGetGlobalErrorCode();
}  // namespace ErrorUtils
