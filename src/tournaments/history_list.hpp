#pragma once

#include "engine/ui/recycling_list.hpp"
#include "tournaments/reward_groups.hpp"

namespace orvenda {

class Image;
class Text;

/// The list of the tournaments that the player has played.
class History_Manager final : public Component {
public:
    struct Refs {
        Ref<RecyclingList> inf_scroller;  ///< Of `History_Item`.
        PlaceMarks marks;
    };

    struct Entry {
        std::string name;
        std::string date;
        std::string reward;  ///< Not shown when it is empty.
        int place = 0;       ///< From 1; not shown otherwise.
    };

    explicit History_Manager(const Refs& refs) : _refs{refs} {}

    static inline Handle<History_Manager> instance;

    /// Replaces the rows.
    void InitScroller(std::vector<Entry> entries);

    const Entry& Get_Entry(int index) const { return _entries.at(static_cast<size_t>(index)); }
    const PlaceMark& Get_Place_Mark(int place) const { return _refs.marks.Of(place - 1); }

private:
    void OnCreate() override { instance = this; }

    Refs _refs;
    std::vector<Entry> _entries;
};

class History_Item final : public ListRow {
public:
    struct Refs {
        Ref<Text> name;
        Ref<Text> date;
        Ref<Node> rewardView;  ///< Holds the next.
        Ref<Text> reward;
        Ref<Node> placeView;  ///< Holds the next three.
        Ref<Text> position;
        Ref<Text> place;  ///< The word.
        Ref<Image> place_image;
    };

    explicit History_Item(const Refs& refs) : _refs{refs} {}

    void Reload(int index) override;

private:
    Refs _refs;
};

}  // namespace orvenda
