#pragma once

#include <string>
#include <vector>

#include "engine/signal.hpp"
#include "tournaments/badges/badge.hpp"

namespace orvenda {

class Button;
class ScrollerFocus;

/// One item of the badge strip. It glints now and then while it can be tapped.
class BadgeUserInfo : public Component {
public:
    struct Refs {
        Ref<Badge> badge;
        BadgeSlot slot;
        Ref<Button> button;
    };

    explicit BadgeUserInfo(Refs refs) : _refs{refs} {}

    /// Shows the badge at its level, or only its slot at level 0.
    void Initialize(int level, const std::string& id);
    void SetActive(bool active) const;
    void Shine() const;
    const std::string& Id() const { return _id; }
    Button& GetButton() const { return *_refs.button; }

private:
    void OnFrame() override;

    Refs _refs;
    std::string _id;
    float _cooldown = 0;
};

/// The strip of badges in the player-info panel. `Badges` fills it, an item for each of its rows.
class BadgeStrip : public Component {
public:
    struct Refs {
        std::vector<BadgeUserInfo*> userInfoBadges;  ///< As many as there are badges; inactive until they are filled.
        Ref<ScrollerFocus> scroller;
    };

    static inline Handle<BadgeStrip> instance;

    explicit BadgeStrip(Refs refs) : _refs{std::move(refs)} {}

    Signal<BadgeUserInfo*> onItemClick;

    /// Hides every item.
    void Clear() const;
    /// Shows a badge in the item of its row. A level that no badge has changes nothing.
    void Show(size_t row, int level, const std::string& id) const;
    /// Turns the first `count` items round until the one at `focus` is in the middle.
    void FocusUserPanelBadges(size_t focus, size_t count) const;

private:
    void OnCreate() override;

    Refs _refs;
};

}  // namespace orvenda
