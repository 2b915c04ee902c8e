#pragma once

#include <cstdint>

#include "engine/component.hpp"

namespace orvenda {

class Button;

/// What both kinds of mute switch share. A switch sits on the node of a `Button`, whose click mutes or unmutes, and
/// follows the changes made with any other switch.
class AudioSwitch : public Component {
public:
    enum class AudioType : std::uint8_t { Music, Sound };

    /// On means that its audio is heard.
    bool IsOn() const { return _isOn; }

protected:
    explicit AudioSwitch(AudioType audioType) : _audioType{audioType} {}

    virtual void Toggle();
    virtual void ShowState() = 0;
    Button& GetButton() const;

private:
    void OnStart() override;
    void Follow(bool muted);

    AudioType _audioType;
    bool _isOn = true;
};

}  // namespace orvenda
