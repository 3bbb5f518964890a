// The resource folders of the running game: assets (clips, object templates, textures) under
// paths such as "Sounds/Button2", found by path or a folder at a time. Content registers what
// it makes; a folder may have a loader that fills it the first time it is read, so assets are
// made on first use.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class ResourceRegistry {
public:
    template <typename T>
    void Add(const std::string& path, std::shared_ptr<T> asset) {
        Entry entry{std::type_index(typeid(T)), std::move(asset)};
        auto [it, inserted] = assets_.insert_or_assign(path, std::move(entry));
        if (inserted) order_.push_back(path);
    }

    // The asset at `path` when it exists and is a T; null otherwise.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& path) {
        RunLoaderFor(path);
        auto it = assets_.find(path);
        if (it == assets_.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(it->second.asset);
    }

    // Every T directly or indirectly under `folder` ("Sounds" or "Sounds/"), in the order they
    // were added. A folder is a whole path segment: "Packs/Pack1" does not reach "Packs/Pack10/".
    template <typename T>
    std::vector<std::pair<std::string, std::shared_ptr<T>>> LoadAll(std::string folder) {
        if (!folder.empty() && folder.back() != '/') folder += '/';
        RunLoaderFor(folder);
        std::vector<std::pair<std::string, std::shared_ptr<T>>> found;
        for (const std::string& path : order_) {
            if (path.rfind(folder, 0) != 0) continue;
            const Entry& entry = assets_.at(path);
            if (entry.type == std::type_index(typeid(T))) found.emplace_back(path, std::static_pointer_cast<T>(entry.asset));
        }
        return found;
    }

    // Runs `loader` once, the first time anything under `folder` is read.
    void SetFolderLoader(const std::string& folder, std::function<void(ResourceRegistry&)> loader) {
        loaders_[folder] = std::move(loader);
    }

    bool Contains(const std::string& path) const { return assets_.contains(path); }

    // The last segment of a path: "Sounds/Button2" -> "Button2".
    static std::string NameOf(const std::string& path) {
        auto slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };

    void RunLoaderFor(const std::string& path) {
        for (auto it = loaders_.begin(); it != loaders_.end();) {
            if (path.rfind(it->first, 0) != 0) {
                ++it;
                continue;
            }
            auto loader = std::move(it->second);
            it = loaders_.erase(it);
            loader(*this);
        }
    }

    std::map<std::string, Entry> assets_;
    std::vector<std::string> order_;
    std::map<std::string, std::function<void(ResourceRegistry&)>> loaders_;
};

}  // namespace engine
