#pragma once

#include <string>

#include "engine/placement.hpp"
#include "lobby/carousel.hpp"

namespace orvenda {

struct CarouselViewParts {
    Node& root;             ///< For the component that derives from `Carousel`.
    Node& strip;            ///< The tiles' parent. They are placed about its middle.
    Carousel::Setup setup;  ///< With its references set.
};

/// The scroll view of a carousel, as large as `parent`. Its strip is `span` units wider, which lets a tile at up to
/// half that from the strip's middle reach the centre.
CarouselViewParts CarouselView(Node& parent, std::string name, float span);

/// Makes a tile sound as it passes the centre.
void AddCarouselContact(Node& tile);

}  // namespace orvenda
