// A bounded map that forgets its least recently used entry.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace velmaro::precise::detail {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(capacity) {}

    // The value of a key, marked as just used; nullptr when absent. The
    // pointer stays valid until the next Put or Clear.
    Value* Find(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->second;
    }

    Value& Put(const Key& key, Value value) {
        const auto found = index_.find(key);
        if (found != index_.end()) {
            found->second->second = std::move(value);
            entries_.splice(entries_.begin(), entries_, found->second);
            return found->second->second;
        }
        entries_.emplace_front(key, std::move(value));
        index_.emplace(key, entries_.begin());
        if (entries_.size() > capacity_) {
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
        return entries_.front().second;
    }

    void Clear() {
        index_.clear();
        entries_.clear();
    }

    size_t Size() const { return entries_.size(); }

private:
    size_t capacity_;
    std::list<std::pair<Key, Value>> entries_;
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator, Hash> index_;
};

}  // namespace velmaro::precise::detail
