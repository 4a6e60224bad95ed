#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "object.h"

namespace tavin::standin {

// The players or recorders of an engine, numbered from 1. Each is kept until it is destroyed or the
// engine goes, so one whose destruction is refused can go on calling its observers.
template <class T>
class Roster {
 public:
  // A script withholds the object, unless its first out is the label of one to hand out again.
  SdkRefPtr<T> Create(const Reply& reply) {
    const std::lock_guard lock(mutex_);
    if (reply.scripted()) {
      const char* label = "";
      reply.Fill(label);
      const auto found = objects_.find(label);
      return found == objects_.end() ? SdkRefPtr<T>() : found->second;
    }
    const SdkRefPtr<T> object(new T(++last_number_));
    objects_.emplace(object->label(), object);
    return object;
  }

  // Returns once no callback of `object` is running.
  int Destroy(const Reply& reply, auto& object) {
    if (!reply.accepted()) return reply;
    static_cast<T&>(object).Retire();
    const std::lock_guard lock(mutex_);
    objects_.erase(LabelOf(object));
    return reply;
  }

  static const std::string& LabelOf(auto& object) { return static_cast<T&>(object).label(); }

 private:
  std::mutex mutex_;
  int last_number_ = 0;
  std::unordered_map<std::string, SdkRefPtr<T>> objects_;
};

}  // namespace tavin::standin
