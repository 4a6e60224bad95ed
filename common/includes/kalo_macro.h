// KALO_ARGS(uid, elapsed) is the member list {{"uid", uid}, {"elapsed", elapsed}}: an event's keys
// are the names of its callback's parameters.
#pragma once

#define KALO_ARG(name) \
  { #name, name }
#define KALO_ARGS(...) \
  ::tavin::kalo::rtc::EventArgs { KALO_ARGS_1(__VA_ARGS__) }

#define KALO_ARGS_1(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARGS_2(__VA_ARGS__))
#define KALO_ARGS_2(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARGS_3(__VA_ARGS__))
#define KALO_ARGS_3(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARGS_4(__VA_ARGS__))
#define KALO_ARGS_4(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARGS_5(__VA_ARGS__))
#define KALO_ARGS_5(name, ...) KALO_ARG(name) __VA_OPT__(, KALO_ARG(__VA_ARGS__))
