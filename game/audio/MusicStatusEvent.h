// An argument-less event: the music switches subscribe to it to refresh their look when the
// music is switched on or off.
#pragma once

#include <functional>
#include <utility>
#include <vector>

class MusicStatusEvent {
public:
    // Returns an id for Remove.
    int Add(std::function<void()> handler);
    void Remove(int id);
    // Calls every handler subscribed when the call starts.
    void Invoke() const;
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }

private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int nextId_ = 1;
};
