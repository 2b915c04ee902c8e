#pragma once

#include "net/listener.hpp"

namespace orvenda {

/// What the server connection asks of the fast game's pop-up.
class FastGameListener : public Listener<FastGameListener> {
public:
    /// A video can be watched after this long; at once for 0 or less.
    virtual void Init(int milliseconds) = 0;
    /// The fast game may be entered without another video.
    virtual void SetVideoViewed() = 0;
    virtual void Hide() = 0;
};

}  // namespace orvenda
