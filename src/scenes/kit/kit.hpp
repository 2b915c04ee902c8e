#pragma once

/// The look of the game, and all that a screen's builder needs to describe a screen:
///
///     auto dialog = kit::Dialog(parent, "SureLeave", {.size = {900, 460}, .order = kit::order::kPopUps});
///     Text& question = kit::Label(dialog.body, "Question", place::Fill(), kit::type::kBody.Size(44));
///     auto yes = kit::PrimaryButton(dialog.footer, "Yes");
///     return dialog.root.Add<SureLeave>({.question = &question, .yesButton = yes.button});
///
/// A piece takes its parent, its node's name and its place. It returns its one component, or a `...Parts` with its
/// nodes as references and its components as pointers. Texts start empty: binders and behaviours write them.

#include "engine/assets.hpp"
#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "scenes/kit/basics.hpp"
#include "scenes/kit/buttons.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/inputs.hpp"
#include "scenes/kit/lists.hpp"
#include "scenes/kit/order.hpp"
#include "scenes/kit/palette.hpp"
#include "scenes/kit/panels.hpp"
#include "scenes/kit/tokens.hpp"
#include "scenes/kit/type.hpp"
