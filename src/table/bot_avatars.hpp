#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

/// The looks that bots take. Each seat's choice is stored, so that a resumed game shows the same bots.
class BotAvatars : public Component {
public:
    struct Look {
        std::string name;
        Sprite picture;
    };

    /// There must be at least one look.
    explicit BotAvatars(std::vector<Look> looks) : _looks{std::move(looks)} {}

    static inline Handle<BotAvatars> instance;

    /// The look stored for that seat if `fromLastSession`, else a random one: a free one as long as there is any.
    static const Look& GetAvatar(int userPosition, bool fromLastSession);
    /// Frees every look.
    static void ResetAvatars();
    /// Forgets the stored choices.
    static void RescueOldAvatars();

private:
    void OnCreate() override { instance = this; }
    int Draw() const;

    std::vector<Look> _looks;
    std::vector<int> _busyAvatars;
};

}  // namespace orvenda
