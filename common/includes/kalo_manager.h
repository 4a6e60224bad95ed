// The base of the modules whose SDK objects exist many at a time.
#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "kalo_wrapper.h"

namespace tavin::kalo {

// Keeps one Wrapper for each SDK object. The manager's own table creates and destroys them; every
// other call goes to the wrapper whose Key the params name.
template <class Key, class Wrapper>
class KaloManager : public KaloWrapper {
 public:
  int Call(std::string_view api_name, Json& params, Json& output) final {
    // Held through a forwarded call too, so that its wrapper cannot be destroyed meanwhile.
    const std::lock_guard lock(mutex_);
    const int own_code = KaloWrapper::Call(api_name, params, output);
    if (own_code != KALO_ERROR_UNKNOWN_API) return own_code;

    int code = KALO_ERROR_INVALID_ARGUMENT;
    const auto forward = [&] {
      const auto found = Find(params);
      code = found == wrappers_.end() ? Answer(output, kNoSuchObject)
                                      : found->second->Call(api_name, params, output);
    };
    // As the table does with a handler's.
    if (FindMember(params, key_name_.text) && !Guarded(forward, key_name_.where)) Release(output);
    return code;
  }

 protected:
  // `key_name` is the member of the params that selects an object.
  explicit KaloManager(RowName key_name) : key_name_(key_name) {}

  // Keeps a Wrapper(object, args...), in place of any other object's under that key. An object
  // that is wrapped already keeps its wrapper, whose end would destroy it.
  void Adopt(const Key& key, const auto& object, const auto&... args) {
    const auto found = wrappers_.find(key);
    if (found != wrappers_.end() && found->second->GetSdkObject(nullptr, nullptr) == object.get()) {
      return;
    }
    wrappers_.insert_or_assign(key, std::make_unique<Wrapper>(object, args...));
  }

  // A name that reports the code of `destroy` and forgets the object, whatever that code is. With
  // `applies`, an object for which that is false counts as unknown.
  void RegisterDestroy(RowName name, int (Wrapper::*destroy)(),
                       bool (Wrapper::*applies)() const = nullptr) {
    RegisterApi(
        name,
        [this, destroy, applies](Json& params, Json& output) {
          const auto found = Find(params);
          if (found == wrappers_.end() || (applies && !(*found->second.*applies)())) {
            return Answer(output, kNoSuchObject);
          }
          const int code = (*found->second.*destroy)();
          wrappers_.erase(found);
          return Answer(output, code);
        },
        Takes<Key>{key_name_.text}, Gives<int>{"result"});
  }

  void DestroyAll() { wrappers_.clear(); }

 private:
  using Wrappers = std::unordered_map<Key, std::unique_ptr<Wrapper>>;

  static constexpr int kNoSuchObject = KALO_ERROR_INVALID_ARGUMENT;

  typename Wrappers::iterator Find(Json& params) {
    return wrappers_.find(ReadMember<Key>(params, key_name_.text));
  }

  const RowName key_name_;
  std::mutex mutex_;
  Wrappers wrappers_;
};

}  // namespace tavin::kalo
