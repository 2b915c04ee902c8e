#pragma once

/// The scenes that come before the main scene.
namespace orvenda {

class Node;

void BuildSplashScene(Node& root);
void BuildLanguageScene(Node& root);
void BuildLoadingScene(Node& root);

}  // namespace orvenda
