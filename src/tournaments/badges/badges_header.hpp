#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

class Image;
class Text;

/// The top of the badges screen: the medal of the overall level, the title, and the medal to come. It draws together
/// as the list leaves its top.
class BadgesHeader : public Component {
public:
    struct Refs {
        Ref<Node> iconContainer;
        Ref<Image> iconImage;
        Ref<Image> ribbonImage;
        Ref<Image> levelUpDescriptionIcon;
        Ref<Node> levelUpNotification;
        Ref<Text> headerText;
        Ref<Text> levelUpDescription;
        Ref<Image> border;
        std::vector<Sprite> iconSprites;  ///< One for each overall level from 0.
    };

    explicit BadgesHeader(Refs refs) : _refs{std::move(refs)} {}

    /// A level past the last icon shows the last.
    void BadgesLevelChange(int level) const;
    /// `y` is the list's normalised position, 1 at the top.
    void BadgesScrollValueChangeVertical(float y) const;
    void CacheInitialPositions();
    void Translate() const;

private:
    void OnStart() override;

    Refs _refs;
    Vec2 _iconInitialPosition;
    Vec2 _textInitialPosition;
    Vec2 _levelUpNotificationInitialPosition;
};

}  // namespace orvenda
