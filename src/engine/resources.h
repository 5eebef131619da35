#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace quib {

/// Finds the packaged resources by their paths, which have no extension, and remembers those it could not find.
class Resources {
public:
    explicit Resources(std::string folder) : folder_(std::move(folder)) {}

    /// Null when missing.
    Sprite sprite(const std::string& path);
    /// A sheet is a folder of pictures, each at the index that its name starts with. Empty when missing.
    const std::vector<Sprite>& sheet(const std::string& path);
    /// Null when the bytes are not a PNG.
    Sprite spriteFromBytes(std::string png);
    /// Null when missing.
    const Sound* sound(const std::string& path);
    /// An error when missing.
    std::string text(const std::string& path);
    /// An empty function when missing.
    Prefab prefab(const std::string& path);

    void addPrefab(const std::string& path, Prefab prefab) { prefabs_[path] = std::move(prefab); }
    /// Puts a text in place of the packaged one, so that a test can bring its own table or script.
    void addText(const std::string& path, std::string text) { texts_[path] = std::move(text); }
    const std::set<std::string>& missing() const { return missing_; }

private:
    /// The file for a path; empty when the path would lead out of the assets.
    std::string fileOf(const std::string& path, const char* extension) const;

    std::string folder_;
    std::map<std::string, Picture> pictures_;
    std::list<Picture> downloads_;
    std::map<std::string, std::vector<Sprite>> sheets_;
    std::map<std::string, Sound> sounds_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, Prefab> prefabs_;
    std::set<std::string> missing_;
};

}  // namespace quib
