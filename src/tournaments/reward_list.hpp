#pragma once

#include "engine/ui/recycling_list.hpp"
#include "tournaments/reward_groups.hpp"

namespace orvenda {

class Image;
class Text;

/// The reward table: a row for each run of places that win the same.
class Reward_Manager final : public Component {
public:
    struct Refs {
        Ref<RecyclingList> inf_scroller;  ///< Of `Reward_Item`.
        PlaceMarks marks;
    };

    explicit Reward_Manager(const Refs& refs) : _refs{refs} {}

    static inline Handle<Reward_Manager> instance;

    /// Replaces the rows. `rewards` are those of place 1 onwards.
    void InitScroller(const std::vector<std::string>& rewards);

    const RewardGroup& Get_Group(int index) const { return _groups.at(static_cast<size_t>(index)); }
    const PlaceMark& Get_Place_Mark(int index) const { return _refs.marks.Of(index); }

private:
    void OnCreate() override { instance = this; }

    Refs _refs;
    std::vector<RewardGroup> _groups;
};

class Reward_Item final : public ListRow {
public:
    struct Refs {
        Ref<Text> reward;
        Ref<Text> position;
        Ref<Image> place_image;
    };

    explicit Reward_Item(const Refs& refs) : _refs{refs} {}

    void Reload(int index) override;

private:
    Refs _refs;
};

}  // namespace orvenda
