#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"

namespace orvenda {

/// A scene that is being loaded.
struct SceneLoad {
    float progress = 0;
    bool isDone = false;
};

/// The scenes by name, and those that are loaded, of which the later lie on top. Loading and unloading take effect at
/// the end of the frame. An unknown name throws, and so does the frame in which a builder does.
class Scenes {
public:
    /// Makes a scene's nodes under `root`, which is as large as the canvas.
    using Builder = std::function<void(Node& root)>;

    /// The run's scenes.
    static Scenes& Current();
    Scenes();
    ~Scenes();

    void Register(std::string name, Builder builder);

    /// Replaces all loaded scenes.
    void Load(std::string_view name);
    /// Loads all art in the background, then adds the scene to those that are loaded. From then on only the art that
    /// is in use stays loaded.
    std::shared_ptr<const SceneLoad> LoadAdditiveAsync(std::string_view name);
    void Unload(std::string_view name);

    bool IsLoaded(std::string_view name) const;
    /// The name of the first loaded scene.
    std::string ActiveName() const;

    /// The parent of every scene's root.
    Node& Stage() { return _stage; }
    /// The parent of the nodes that have outlived their scene. What is added here lasts for the run.
    Node& Survivors() { return *_survivors; }

    /// Carries out the loads and unloads that are due. The engine calls it at the end of each frame.
    void Update();
    /// Destroys every node.
    void Clear();

private:
    struct Change;
    const Builder& BuilderOf(std::string_view name) const;
    bool Apply(const Change& change);
    void Build(const std::string& name);
    void Remove(Node& root);
    Node* RootOf(std::string_view name) const;

    Node _stage{"Stage"};
    Node* _survivors;
    std::map<std::string, Builder, std::less<>> _builders;
    std::vector<Change> _changes;
};

}  // namespace orvenda
