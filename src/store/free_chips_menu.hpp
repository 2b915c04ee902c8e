#pragma once

#include "engine/component.hpp"

namespace orvenda {

class Button;
class Text;

/// The free chips screen, which shows what a video is worth. Invitations are not on offer, so their row is hidden.
class FreeChipsMenu final : public Component {
public:
    struct Refs {
        Ref<Button> buttonFriend;
        Ref<Node> friendPlusRect;
        Ref<Node> friendGameobject;
        Ref<Node> videoGameobject;
        Ref<Text> textVideoChips;
        Ref<Text> textInviteChips;
    };

    explicit FreeChipsMenu(Refs refs) : _refs{refs} { instance = this; }

    static inline Handle<FreeChipsMenu> instance;

    void SetChips(int videoChips, int inviteChips) const;

private:
    void OnStart() override;
    void OnFriend() const;

    Refs _refs;
};

}  // namespace orvenda
