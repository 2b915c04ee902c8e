#pragma once

#include "engine/ui/recycling_list.hpp"
#include "tournaments/reward_groups.hpp"

namespace orvenda {

class Button;
class Image;
class Text;

/// The leaderboard: one page of a tournament's players, each marked by the reward group of their place.
class Position_Manager final : public Component {
public:
    struct Refs {
        Ref<RecyclingList> inf_scroller;  ///< Of `Position_Item`.
        Ref<ScrollView> scroll_rect;
        Ref<Button> scroll_up_btn;
        PlaceMarks marks;
        Color unrewardedColor;
    };

    struct Player {
        std::string name;
        std::int64_t points = 0;
        int games = 0;
    };
    struct Page {
        std::vector<Player> players;
        std::vector<std::string> rewards;  ///< The tournament's, from place 1 on.
        int maxGames = 0;
        int startPosition = 0;  ///< The number of places before the page.
        int userPosition = 0;
    };

    explicit Position_Manager(const Refs& refs) : _refs{refs} {}

    static inline Handle<Position_Manager> instance;

    /// Replaces the rows, and scrolls to the user's own, or to the top when the page lacks it.
    void InitScroller(Page page);
    void Scroll_Up() const;

    const Player& Get_Player(int index) const { return _page.players.at(static_cast<size_t>(index)); }
    std::int64_t Get_Position(int index) const { return std::int64_t{_page.startPosition} + index + 1; }
    bool IsUser(int index) const { return Get_Position(index) == _page.userPosition; }
    int Get_Max_Game() const { return _page.maxGames; }
    /// A place without a reward has no image.
    PlaceMark Get_Place_Mark(int index) const;

private:
    void OnCreate() override;
    void ScrollToRow(float index, float count) const;

    Refs _refs;
    Page _page;
    std::vector<RewardGroup> _groups;
};

class Position_Item final : public ListRow {
public:
    struct Refs {
        Ref<Text> name;
        Ref<Text> reward;  ///< Shows the score.
        Ref<Text> game;
        Ref<Text> position;
        Ref<Image> place_image;
        Ref<Node> userMark;  ///< Active on the user's own row.
    };

    explicit Position_Item(const Refs& refs) : _refs{refs} {}

    void Reload(int index) override;

private:
    Refs _refs;
};

}  // namespace orvenda
