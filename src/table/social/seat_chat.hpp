#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

class Image;
class Text;

/// The emojis' pictures. Ids count from 1.
class Emojies : public Component {
public:
    explicit Emojies(std::vector<Sprite> emojiSprites) : _emojiSprites{std::move(emojiSprites)} {}

    static inline Handle<Emojies> instance;

    /// The first picture for an id that has none.
    static Sprite GetEmoji(int index);

private:
    void OnCreate() override { instance = this; }

    std::vector<Sprite> _emojiSprites;
};

/// Pops a seat's emoji up for six seconds. Another takes its place at once.
class EmojiShow : public Component {
public:
    explicit EmojiShow(Image& emojiImage) : _emojiImage{&emojiImage} {}

    void ShowEmoji(int index);
    void Hide();

private:
    void OnCreate() override;

    Image* _emojiImage;
};

/// Shows a seat's phrase for three seconds. Another takes its place at once.
class ChatCloud : public Component {
public:
    struct Refs {
        Ref<Text> dialogueText;
        Ref<Node> cloudTransform;
    };

    explicit ChatCloud(Refs refs) : _refs{refs} {}

    /// An unknown id shows an empty cloud.
    void Say(int id);
    void Hide();

private:
    void OnCreate() override;

    Refs _refs;
};

}  // namespace orvenda
