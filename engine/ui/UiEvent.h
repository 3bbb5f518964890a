// A list of callbacks a UI element fires: a button's click, a scroll view's move. Listeners may
// add or remove listeners while it fires (added ones first run on the next Invoke), and may
// destroy the element that owns the event (a click that loads another scene): firing stops.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    ~UiEvent() { *alive_ = false; }
    UiEvent(const UiEvent& other) : entries_(other.entries_), lastId_(other.lastId_) {}
    UiEvent& operator=(const UiEvent& other) {
        if (this == &other) return *this;
        entries_ = other.entries_;
        lastId_ = other.lastId_;
        Compact();
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        int id = ++lastId_;
        entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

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
        for (const Entry& entry : entries_) count += entry.listener ? 1 : 0;
        return count;
    }

    void Invoke(Args... args) {
        // Local handles outlive this event should a listener destroy its owner.
        std::shared_ptr<bool> alive = alive_;
        ++invoking_;
        std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            std::shared_ptr<Listener> listener = entries_[i].listener;
            if (listener && *listener) (*listener)(args...);
            if (!*alive) return;
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        int id = 0;
        std::shared_ptr<Listener> listener;
    };

    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.listener; });
    }

    std::vector<Entry> entries_;
    int lastId_ = 0;
    int invoking_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
