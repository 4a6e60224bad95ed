// What every emission shares: its log line, and the spelling of its arguments.
#pragma once

#include <string>

#include "kalo_logger.h"
#include "kalo_redaction.h"

namespace tavin::kalo::rtc {

// An event's data as it may be logged, whatever the event.
inline std::string MaskEventCredentials(std::string data) {
  MaskTokenParam(data);
  return data;
}

// Event lines carry this file's name, which sets them apart in the log.
inline void LogEvent(const char* name, const std::string& data) {
  if (!KaloLogger::IsEnabled(KALO_LOG_LEVEL_DEBUG)) return;
  KALO_LOG_DEBUG("event {}, data: {}", name, Excerpt(MaskEventCredentials(data)));
}

}  // namespace tavin::kalo::rtc

// KALO_ARGS(uid, elapsed) is the member list {{"uid", uid}, {"elapsed", elapsed}}: an event's keys
// are the names of its callback's parameters. It takes 256 names and more: each KALO_ARGS_AGAIN is
// expanded by one of KALO_ARGS_EXPAND's 256 scans, since a macro cannot call itself.
#define KALO_ARG(name) \
  { #name, name }
#define KALO_ARGS(...) \
  ::tavin::kalo::rtc::EventArgs { KALO_ARGS_EXPAND(KALO_ARGS_NEXT(__VA_ARGS__)) }

#define KALO_ARGS_NEXT(name, ...) \
  KALO_ARG(name) __VA_OPT__(, KALO_ARGS_AGAIN KALO_ARGS_PARENS(__VA_ARGS__))
#define KALO_ARGS_AGAIN() KALO_ARGS_NEXT
#define KALO_ARGS_PARENS ()
#define KALO_ARGS_EXPAND(...) \
  KALO_ARGS_EXPAND4(KALO_ARGS_EXPAND4(KALO_ARGS_EXPAND4(KALO_ARGS_EXPAND4(__VA_ARGS__))))
#define KALO_ARGS_EXPAND4(...) \
  KALO_ARGS_EXPAND3(KALO_ARGS_EXPAND3(KALO_ARGS_EXPAND3(KALO_ARGS_EXPAND3(__VA_ARGS__))))
#define KALO_ARGS_EXPAND3(...) \
  KALO_ARGS_EXPAND2(KALO_ARGS_EXPAND2(KALO_ARGS_EXPAND2(KALO_ARGS_EXPAND2(__VA_ARGS__))))
#define KALO_ARGS_EXPAND2(...) \
  KALO_ARGS_EXPAND1(KALO_ARGS_EXPAND1(KALO_ARGS_EXPAND1(KALO_ARGS_EXPAND1(__VA_ARGS__))))
#define KALO_ARGS_EXPAND1(...) __VA_ARGS__
