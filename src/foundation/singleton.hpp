#pragma once

#include "engine/node.hpp"

namespace orvenda {

/// Registers `newcomer` in `instance`, unless another lives there: then it destroys the newcomer's node and says false.
template <class T>
bool ClaimInstance(Handle<T>& instance, T& newcomer) {
    if (instance && instance != &newcomer) {
        newcomer.GetNode().Destroy();
        return false;
    }
    instance = &newcomer;
    return true;
}

/// The base of a component `T` of which one lives at a time. The first that is created is the instance; a later one
/// destroys its own node. A subclass that overrides `OnCreate` calls this one first.
template <class T>
class Singleton : public Component {
public:
    /// Empty before the first is created and after it is destroyed.
    static const Handle<T>& Instance() { return _instance; }

protected:
    explicit Singleton(bool dontDestroyOnLoad = true) : _dontDestroyOnLoad{dontDestroyOnLoad} {}

    void OnCreate() override {
        if (ClaimInstance(_instance, static_cast<T&>(*this)) && _dontDestroyOnLoad) GetNode().SurviveSceneLoads();
    }

private:
    static inline Handle<T> _instance;
    bool _dontDestroyOnLoad;
};

}  // namespace orvenda
