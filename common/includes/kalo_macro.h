// What every emission shares: its log line, and the spelling of its arguments.
#pragma once

#include <string>

#include "kalo_logger.h"
#include "kalo_redaction.h"

namespace tavin::kalo::rtc {

// Event lines carry this file's name, which sets them apart in the log.
inline void LogEvent(const char* name, const std::string& data) {
  if (!KaloLogger::IsEnabled(KALO_LOG_LEVEL_DEBUG)) return;
  std::string masked = data;
  MaskTokenParam(masked);
  KALO_LOG_DEBUG("event {}, data: {}", name, Excerpt(masked));
}

}  // namespace tavin::kalo::rtc

// KALO_ARGS(uid, elapsed) is the member list {{"uid", uid}, {"elapsed", elapsed}}: an event's keys
// are the names of its callback's parameters.
#define KALO_ARG(name) \
  { #name, name }
#define KALO_ARGS(...) \
  ::tavin::kalo::rtc::EventArgs { KALO_ARGS_1(__VA_ARGS__) }

#define KALO_ARGS_1(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARGS_2(__VA_ARGS__))
#define KALO_ARGS_2(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARGS_3(__VA_ARGS__))
#define KALO_ARGS_3(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARGS_4(__VA_ARGS__))
#define KALO_ARGS_4(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARGS_5(__VA_ARGS__))
#define KALO_ARGS_5(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARG(__VA_ARGS__))
