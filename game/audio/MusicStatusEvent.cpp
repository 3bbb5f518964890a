#include "game/audio/MusicStatusEvent.h"

#include <algorithm>

int MusicStatusEvent::Add(std::function<void()> handler) {
    int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void MusicStatusEvent::Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void MusicStatusEvent::Invoke() const {
    // A handler may subscribe or unsubscribe others while the event runs.
    auto handlers = handlers_;
    for (const auto& entry : handlers) {
        if (entry.second) entry.second();
    }
}
