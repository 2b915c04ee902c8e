#pragma once

#include "standin/server.hpp"

/// The REST interface and the gifts' pictures.
namespace orvenda::standin {

HttpReply Answer(World& world, const HttpRequest& request);

/// The tournament score that earns a lone player that place.
int ScoreForPlace(int place);

}  // namespace orvenda::standin
