// A typed event with any number of listeners: a button's click, a scroll view's move, what the
// level tells the screens. Listeners may connect or disconnect listeners while it fires (new ones
// first run on the next Emit) and may destroy whatever owns the signal (a click that unloads the
// scene): firing then stops. A listener connected for a scene object is skipped and dropped once
// that object is destroyed, so nothing calls into a destroyed screen.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    ~Signal() { *alive_ = false; }
    Signal(const Signal& other) : entries_(other.entries_), lastId_(other.lastId_) {}
    Signal& operator=(const Signal& other) {
        if (this == &other) return *this;
        entries_ = other.entries_;
        lastId_ = other.lastId_;
        Compact();
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) { return Add(std::move(listener), nullptr); }

    // A listener that lives as long as `owner`: once the owner is destroyed it no longer runs.
    int AddListener(const Object& owner, Listener listener) { return Add(std::move(listener), owner.Slot()); }

    void RemoveListener(int id) {
        for (Entry& entry : entries_) {
            if (entry.id == id) entry.listener.reset();
        }
        Compact();
    }

    void RemoveAllListeners() {
        for (Entry& entry : entries_) entry.listener.reset();
        Compact();
    }

    int ListenerCount() const {
        int count = 0;
        for (const Entry& entry : entries_) count += entry.Live() ? 1 : 0;
        return count;
    }

    void Invoke(Args... args) {
        // A local handle outlives this signal should a listener destroy its owner.
        std::shared_ptr<bool> alive = alive_;
        ++invoking_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!entries_[i].Live()) continue;
            std::shared_ptr<Listener> listener = entries_[i].listener;
            if (*listener) (*listener)(args...);
            if (!*alive) return;
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        int id = 0;
        std::shared_ptr<Listener> listener;
        // Empty for a listener without an owner.
        std::shared_ptr<ObjectSlot> owner;
        bool owned = false;

        bool Live() const { return listener && (!owned || (owner && owner->object)); }
    };

    int Add(Listener listener, std::shared_ptr<ObjectSlot> owner) {
        const int id = ++lastId_;
        const bool owned = owner != nullptr;
        entries_.push_back({id, std::make_shared<Listener>(std::move(listener)), std::move(owner), owned});
        return id;
    }

    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.Live(); });
    }

    std::vector<Entry> entries_;
    int lastId_ = 0;
    int invoking_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
