/*
 * Queues scene changes as they are asked for and carries them out in `Update`, so that a request
 * does not tear down nodes in the middle of a frame. Names are checked at the request; `Apply`
 * later builds or removes a root under the stage. `Clear` drops what is still queued and empties
 * the stage at once.
 */
#include "engine/scenes.hpp"

#include <stdexcept>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/lifecycle.hpp"
#include "engine/run_state.hpp"

namespace orvenda {
namespace {

/// The share of a load that is art; building the nodes is the rest.
constexpr float kArtShare = 0.9F;

}  // namespace

struct Scenes::Change {
    enum class Kind : std::uint8_t { Replace, Add, Unload };
    Kind kind;
    std::string name;
    std::shared_ptr<SceneLoad> load;
};

Scenes& Scenes::Current() {
    return Engine::Current().GetScenes();
}

// The survivors stay the stage's last child; all before them are scenes.
Scenes::Scenes() : _survivors(&_stage.AddChild("Survivors")) {}
Scenes::~Scenes() = default;

void Scenes::Register(std::string name, Builder builder) {
    _builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(std::string_view name) {
    // Called for its exception alone, so that an unknown name fails at the caller and not at the
    // end of the frame.
    BuilderOf(name);
    _changes.push_back({Change::Kind::Replace, std::string{name}});
}

std::shared_ptr<const SceneLoad> Scenes::LoadAdditiveAsync(std::string_view name) {
    BuilderOf(name);
    assets::BeginLoadingArt();
    _changes.push_back({Change::Kind::Add, std::string{name}, std::make_shared<SceneLoad>()});
    return _changes.back().load;
}

void Scenes::Unload(std::string_view name) {
    BuilderOf(name);
    _changes.push_back({Change::Kind::Unload, std::string{name}});
}

bool Scenes::IsLoaded(std::string_view name) const {
    return RootOf(name) != nullptr;
}

std::string Scenes::ActiveName() const {
    return _stage.ChildCount() > 1 ? _stage.Child(0).name : "";
}

void Scenes::Update() {
    // The queue is taken out first, as a builder may ask for changes too, which would otherwise
    // grow the vector being walked. Those wait for the next call.
    for (Change& change : std::exchange(_changes, {})) {
        if (!Apply(change)) _changes.push_back(std::move(change));
    }
}

void Scenes::Clear() {
    _changes.clear();
    while (_stage.ChildCount() > 1) Remove(_stage.Child(0));
    while (_survivors->ChildCount() > 0) Lifecycle::DestroyNow(_survivors->Child(_survivors->ChildCount() - 1));
}

const Scenes::Builder& Scenes::BuilderOf(std::string_view name) const {
    const auto found = _builders.find(name);
    if (found == _builders.end()) throw std::logic_error{"There is no scene " + std::string{name}};
    return found->second;
}

bool Scenes::Apply(const Change& change) {
    switch (change.kind) {
        case Change::Kind::Replace:
            while (_stage.ChildCount() > 1) Remove(_stage.Child(0));
            Build(change.name);
            break;
        case Change::Kind::Add:
            // With half of the art loaded this shows 0.45; the last tenth comes with `isDone`.
            change.load->progress = assets::ArtProgress() * kArtShare;
            if (assets::ArtProgress() < 1) return false;
            Build(change.name);
            // Comes after the build, so that the art of the new nodes counts as in use.
            assets::KeepArtInUse();
            *change.load = {.progress = 1, .isDone = true};
            break;
        case Change::Kind::Unload:
            if (Node* root = RootOf(change.name)) Remove(*root);
            break;
    }
    return true;
}

void Scenes::Build(const std::string& name) {
    Node& root = _stage.AddChild(name);
    // The new root was added behind the survivors: Menu, Survivors, Shop becomes Menu, Shop,
    // Survivors.
    _survivors->SetAsLastSibling();
    PerRun<Lifecycle>().BuildWhole([&] { BuilderOf(name)(root); });
}

void Scenes::Remove(Node& root) {
    // Collected first, since moving nodes during the visit would change the tree being walked.
    std::vector<Node*> surviving;
    root.Visit([&surviving](Node& node) {
        if (node._survives) surviving.push_back(&node);
    });
    for (Node* node : surviving) {
        // A survivor whose surviving ancestor has already moved is no longer within `root` and
        // keeps its parent.
        if (node->IsWithin(root) && node != &root) node->SetParent(*_survivors);
    }
    Lifecycle::DestroyNow(root);
}

Node* Scenes::RootOf(std::string_view name) const {
    Node* root = _stage.Find(name);
    return root == _survivors ? nullptr : root;
}

}  // namespace orvenda
