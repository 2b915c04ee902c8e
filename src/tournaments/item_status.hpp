#pragma once

#include "engine/sprite.hpp"
#include "engine/ui/recycling_list.hpp"

namespace orvenda {

class Button;
class Image;
class Text;

/// One game of the `Status_Scroller`: a played one shows its score, the next a play button, a later one only its
/// number. It grows as it nears the strip's centre.
class Item_Status final : public ListRow {
public:
    struct Refs {
        Ref<Image> back;
        Sprite back_sp_1;
        Sprite back_sp_2;  ///< For the next game.

        Ref<Text> text_0;  ///< The number of a game still to be played.
        Color text_0_normal;
        Color text_0_play;
        Ref<Button> play_btn;

        Ref<Node> text_parent;  ///< The view of a played game, which holds
        Ref<Text> text_1;       ///< its number,
        Ref<Text> text_2;       ///< its score
        Ref<Text> info_name;    ///< and its name.
    };

    explicit Item_Status(const Refs& refs) : _refs{refs} {}

    void Reload(int index) override;
    /// Whether the play button responds.
    void Set_Button(bool b) const;

private:
    void OnCreate() override;
    void Update_Distance(Vec2 center);

    Refs _refs;
};

}  // namespace orvenda
