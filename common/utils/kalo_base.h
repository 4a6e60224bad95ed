// The process-wide settings that all engines share. Safe to read and write from any thread.
#pragma once

namespace tavin::kalo {

inline constexpr int kBuildNumber = 31673;

// Hosts of this app type must not be called on the SDK's CDN and metadata threads.
inline constexpr int kAppTypeOffThreadEvents = 2;

void SetAppType(int app_type);
int GetAppType();

// Whether spectrum events carry JSON arrays instead of raw buffers.
bool UseJsonArray();

}  // namespace tavin::kalo
